#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Game {

// A key of the configuration store, with the default that its reader carries. Each getter asks the store
// afresh.
struct ConfigValue {
  static constexpr const char* EMPTY = "";
  static constexpr const char* ZERO = "0";

  bool HasKey() const { return !key.empty(); }
  bool HasDefaultValue() const { return !defaultValue.empty(); }
  bool IsValid() const { return HasKey() || HasDefaultValue(); }
  bool IsNull() const { return !IsValid(); }

  // Throws when there is no store yet, or when the campaign's value is no text.
  std::string GetString() const;
  // These never throw: a failure, or a text that does not parse, reads as zero and not as the default. A
  // failure is logged with the key.
  int GetInt() const;
  std::int64_t GetLong() const;
  float GetFloat() const;
  bool GetBool() const;

  std::string key;
  std::string defaultValue;
};
BOOST_DESCRIBE_STRUCT(ConfigValue, (), (key, defaultValue))

}  // namespace Game
