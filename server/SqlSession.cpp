#include "server/SqlSession.h"

#include <charconv>
#include <stdexcept>

namespace server {

int64_t SqlRow::Int(size_t column) const {
  const SqlCell& cell = cells.at(column);
  if (!cell) return 0;
  int64_t value = 0;
  const char* end = cell->data() + cell->size();
  const auto [at, error] = std::from_chars(cell->data(), end, value);
  if (error != std::errc() || at != end) {
    throw std::runtime_error("the store answered \"" + *cell + "\" for a whole number");
  }
  return value;
}

Transaction::~Transaction() {
  if (!open_) return;
  try {
    session_.Rollback();
  } catch (const std::exception&) {
    // A session that cannot roll back is broken; the pool lets it go.
  }
}

}  // namespace server
