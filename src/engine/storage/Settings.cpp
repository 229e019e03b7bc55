/*
 * Keeps the run's settings in memory and saves the changed ones to a file in the data folder. Open
 * gives the run a Store, which locks the folder and loads the values, and the other functions work
 * on that Store. Gets, sets and deletes touch only memory, and the changed keys wait in a set
 * until a commit succeeds. After a failed save CommitFrame holds off for a while, whereas Commit
 * tries at once.
 */
#include "engine/storage/Settings.h"

#include <sys/file.h>

#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/storage/FileDescriptor.h"
#include "engine/storage/SettingsFile.h"

namespace Settings {
namespace {

constexpr Seconds RETRY_INTERVAL = 1s;

class Store {
 public:
  explicit Store(const std::string& dataDir) : _dataDir(dataDir) {
    // With no folder name _file stays empty, so Commit returns early and nothing reaches the disk.
    if (dataDir.empty()) return;
    LockFolder();
    Load();
  }
  ~Store() { Commit(); }

  const SettingsFile::Value* Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
  }

  void Set(std::string_view key, SettingsFile::Value value) {
    // Setting the value already held marks no change, so repeating it causes no write.
    if (const auto* held = Find(key); held && *held == value) return;
    _values[std::string(key)] = std::move(value);
    _changed.emplace(key);
  }

  void Delete(std::string_view key) {
    // The key is noted though its value is gone, which is how the deletion reaches _file's Store.
    if (_values.erase(std::string(key))) _changed.emplace(key);
  }

  bool IsResting() const { return _retryAt && Time::Now(Clock::Real) < *_retryAt; }

  void Commit() {
    if (_changed.empty() || !_file) return;
    try {
      LockFolder();
      _file->Store(_values, _changed);
      // A throw above skips this, so the same keys go along with the next try.
      _changed.clear();
      if (std::exchange(_retryAt, std::nullopt)) Log::Alert("Saving to {} works again.", _file->Path());
    } catch (const std::exception& error) {
      NoteFailure(error);
    }
  }

 private:
  // The lock is on the folder itself, so it needs no file, and the system lifts it however the game ends.
  void LockFolder() {
    if (_folder && _folder->IsOpen()) return;
    std::error_code reportedByTheFirstCommit;
    std::filesystem::create_directories(_dataDir, reportedByTheFirstCommit);
    _folder.emplace(_dataDir, O_RDONLY | O_DIRECTORY);
    // A folder that cannot be opened is let pass, and the next commit with changes tries it again.
    // Only EWOULDBLOCK means that someone else holds the lock.
    if (!_folder->IsOpen() || flock(_folder->Number(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
      return;
    _folder.reset();
    throw std::runtime_error(fmt::format("Another copy of the game is already using {}.", _dataDir));
  }

  void Load() {
    _file.emplace(std::filesystem::path(_dataDir) / "settings.db");
    try {
      _values = _file->Load();
    } catch (const std::exception& error) {
      // Saving now would put a new player's progress over the one that could not be read.
      Log::Alert("Cannot read {} ({}). It is left as it is, and this run will not be saved.", _file->Path(),
                 error.what());
      _file.reset();
    }
  }

  void NoteFailure(const std::exception& error) {
    // _retryAt stays set through a row of failures, so only the first is reported.
    if (!_retryAt) {
      Log::Alert("Cannot save to {} ({}). The game goes on, and keeps trying.", _file->Path(), error.what());
    }
    _retryAt = Time::Now(Clock::Real) + RETRY_INTERVAL.count();
  }

  std::string _dataDir;
  // The lock lasts as long as this stays open.
  std::optional<FileDescriptor> _folder;
  // None in a run that keeps its settings in memory only.
  std::optional<SettingsFile> _file;
  SettingsFile::Values _values;
  SettingsFile::Keys _changed;
  // Set while writes are failing.
  std::optional<double> _retryAt;
};

}  // namespace

bool HasKey(std::string_view key) { return PerRun<Store>().Find(key) != nullptr; }

int GetInt(std::string_view key, int fallback) {
  // get_if gives null for a null pointer and for another type, so a missing key and a string both
  // lead to the fallback.
  const int* value = std::get_if<int>(PerRun<Store>().Find(key));
  return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = std::get_if<std::string>(PerRun<Store>().Find(key));
  return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { PerRun<Store>().Set(key, value); }

void SetString(std::string_view key, std::string_view value) { PerRun<Store>().Set(key, std::string(value)); }

void DeleteKey(std::string_view key) { PerRun<Store>().Delete(key); }

// When another copy holds the folder, the constructor throws before the run is given a Store.
void Open(const std::string& dataDir) { ProvidePerRun<Store>(std::make_unique<Store>(dataDir)); }

void CommitFrame() {
  if (!PerRun<Store>().IsResting()) Commit();
}

void Commit() { PerRun<Store>().Commit(); }

}  // namespace Settings
