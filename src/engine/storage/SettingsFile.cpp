#include "engine/storage/SettingsFile.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace {

// Only an outside tool can hold the lock, and the frame waits while it does.
constexpr int BUSY_TIMEOUT_MS = 100;

// SQLITE_ERROR is a database whose table is not ours.
bool IsDamage(const SQLite::Exception& error) {
  const int code = error.getErrorCode();
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
}

SettingsFile::Values ReadValues(SQLite::Database& database) {
  SettingsFile::Values values;
  if (!database.tableExists("settings")) return values;
  SQLite::Statement rows(database, "SELECT key, value FROM settings WHERE value IS NOT NULL");
  while (rows.executeStep()) {
    const SQLite::Column value = rows.getColumn(1);
    values[rows.getColumn(0).getString()] =
        value.isInteger() ? SettingsFile::Value(value.getInt()) : value.getString();
  }
  return values;
}

void StoreValue(SQLite::Database& database, const std::string& key, const SettingsFile::Value* value) {
  SQLite::Statement statement(database, value ? "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)"
                                              : "DELETE FROM settings WHERE key = ?");
  statement.bind(1, key);
  if (value) std::visit([&](const auto& held) { statement.bind(2, held); }, *value);
  statement.exec();
}

std::string FileUri(const std::string& path) {
  std::string uri = "file:";
  for (const unsigned char letter : path) uri += fmt::format("%{:02X}", letter);
  return uri;
}

}  // namespace

SettingsFile::SettingsFile(std::string path) : _path(std::move(path)) {}

SettingsFile::~SettingsFile() = default;

SettingsFile::Values SettingsFile::Load() {
  // Only a missing file is a new player's: any other trouble throws, lest a save that is there be written
  // over.
  if (!Files::SizeOf(_path)) return {};
  try {
    return ReadValues(Connect());
  } catch (const SQLite::Exception& error) {
    _database.reset();
    if (!IsDamage(error)) return ReadWithoutWriting();
    MoveAside(error.what());
    return {};
  }
}

void SettingsFile::Store(const Values& values, const Keys& changed) try {
  SQLite::Database& database = Connect();
  SQLite::Transaction transaction(database);
  for (const std::string& key : changed) {
    const auto found = values.find(key);
    StoreValue(database, key, found == values.end() ? nullptr : &found->second);
  }
  transaction.commit();
} catch (...) {
  // A connection that was opened read-only would stay so after the folder is mended.
  _database.reset();
  throw;
}

SQLite::Database& SettingsFile::Connect() {
  if (_database) return *_database;
  _database = std::make_unique<SQLite::Database>(_path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                 BUSY_TIMEOUT_MS);
  _database->exec(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
      "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
  return *_database;
}

// Even reading a database with a write-ahead log makes files beside it, which a full disk or a read-only
// folder refuses. With no log the file is read as it stands; a log that a crash left is indexed in memory.
SettingsFile::Values SettingsFile::ReadWithoutWriting() const {
  const char* manner = Files::Exists(_path + "-wal") ? "?vfs=unix-none" : "?immutable=1";
  SQLite::Database database(FileUri(_path) + manner, SQLite::OPEN_READONLY | SQLite::OPEN_URI);
  database.exec("PRAGMA locking_mode = EXCLUSIVE");
  return ReadValues(database);
}

void SettingsFile::MoveAside(const std::string& reason) {
  std::string aside = _path + ".damaged";
  for (int number = 2; Files::Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", _path, number);
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (Files::Exists(_path + suffix)) std::filesystem::rename(_path + suffix, aside + suffix);
  }
  Log::Alert("The saved game is damaged ({}). It was moved to {}, and a new one begins.", reason, aside);
}
