#pragma once
// The store a server runs on: the SQLite file in a folder of its own, or a
// PostgreSQL database by its postgresql:// address. Migrated before use.
#include <filesystem>
#include <memory>
#include <string>

#include "server/Store.h"

namespace server {

struct StoreAddress {
  std::filesystem::path dataDir = "server-data";  // SQLite, when no database is given
  std::string databaseUrl;                        // PostgreSQL
  std::string boardReadUrl;  // a read replica of it for the boards; empty: the database itself
  size_t maxSessions = 16;
  int statementTimeoutMs = 5000;
};

// The SQLite file in a data folder.
inline constexpr const char* kSqliteFileName = "spinbolt.sqlite";

// Throws StoreUnavailable or std::runtime_error with a message for the operator.
std::unique_ptr<Store> OpenStore(const StoreAddress& address, int64_t now);

}  // namespace server
