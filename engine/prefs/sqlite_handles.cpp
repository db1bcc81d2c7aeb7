/*
 * Frees SQLite handles here, so users of the header need no sqlite3.h.
 */
#include "engine/prefs/sqlite_handles.h"

#include <sqlite3.h>

namespace engine {

// Returns SQLITE_BUSY and leaves the connection open while statements remain unfinalized.
void SqliteDeleter::operator()(sqlite3* db) const { sqlite3_close(db); }
void SqliteDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

}  // namespace engine
