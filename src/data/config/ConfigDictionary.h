#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Game {

// The configuration store. A key is answered by the first of these that holds it: the install's campaign, the
// device's settings, the map in memory, the reader's default.
class ConfigDictionary {
 public:
  struct Config {
    std::string key;
    std::string value;
  };

  // The map in memory, by key. It starts out as `defaultConfigs`. Keys are told apart by their text, not by
  // a hash, so that two keys never answer for each other.
  std::unordered_map<std::string, Config>& ConfigDict();

  // The campaign is not asked.
  bool HasConfig(const std::string& key);
  void SetValue(const std::string& key, const std::string& value, bool overwriteLocalSave);

  // A stored text that does not parse reads as zero. A campaign value of the wrong kind throws.
  std::string GetString(const std::string& key, const std::string& defaultValue);
  int GetInt(const std::string& key, int defaultValue);
  std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
  float GetFloat(const std::string& key, float defaultValue);
  bool GetBool(const std::string& key, bool defaultValue);

  std::vector<Config> defaultConfigs;

 private:
  std::optional<std::string> FindStored(const std::string& key);

  std::optional<std::unordered_map<std::string, Config>> _configDict;
};

}  // namespace Game
