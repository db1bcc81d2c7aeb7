#pragma once

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// SQLite objects owned by whoever opened or prepared them, closed and
// finalized by the library's own calls when the owner goes. Statements must go
// before the connection they were prepared on.
struct SqliteDeleter {
  void operator()(sqlite3* db) const;
  void operator()(sqlite3_stmt* statement) const;
};

using SqliteDb = std::unique_ptr<sqlite3, SqliteDeleter>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteDeleter>;

}  // namespace engine
