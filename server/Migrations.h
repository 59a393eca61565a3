#pragma once
// The store's schema, as numbered steps that each store applies in order
// when a server starts: a store is never changed by hand, and a store made
// by a newer server than this one is left alone.
#include "server/SqlSession.h"

namespace server {

// The version this server's steps reach.
int LatestSchemaVersion();
// Applies the steps the store lacks, in one transaction (one server at a
// time on PostgreSQL), with `now` as their time in milliseconds since 1970.
// Throws std::runtime_error for a store from a newer server.
void Migrate(SqlSession& session, int64_t now);
int SchemaVersion(SqlSession& session);

}  // namespace server
