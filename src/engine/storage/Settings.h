#pragma once

#include <string>
#include <string_view>

// The key-value store that outlives the run. Reads and writes go to memory and never fail; all that a frame
// changed reaches the disk together, or not at all.
namespace Settings {

bool HasKey(std::string_view key);
// A key that is missing, or holds the other kind of value, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

// The rest is the Engine's to call.

// Throws when another copy of the game is using the folder. With no folder, the settings last only for the
// run.
void Open(const std::string& dataDir);
// Like Commit, but leaves a disk that has just refused a write alone for a moment.
void CommitFrame();
// Writes what has changed as one durable transaction. What cannot be written is kept for the next try.
void Commit();

}  // namespace Settings
