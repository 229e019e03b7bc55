#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

namespace SQLite {
class Database;
}

// The settings as they are on disk: one SQLite table.
class SettingsFile {
 public:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  explicit SettingsFile(std::string path);
  ~SettingsFile();

  const std::string& Path() const { return _path; }

  // A missing file is empty, and so is a damaged one once it has been moved aside. Other failures throw.
  Values Load();
  // Stores the changed keys' values and deletes those that have none: all of it, or nothing and it throws.
  void Store(const Values& values, const Keys& changed);

 private:
  SQLite::Database& Connect();
  Values ReadWithoutWriting() const;
  void MoveAside(const std::string& reason);

  std::string _path;
  std::unique_ptr<SQLite::Database> _database;
};
