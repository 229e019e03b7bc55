#pragma once

#include <fmt/core.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Task.h"

namespace Platform {

// One language. Its table is the union of the flat key-to-text files in strings/<code>/, where the keys
// "locale.name" and "locale.font" describe the language itself.
struct Locale {
  std::string code;
  // In English, as the device names its language.
  std::string name;
  // A font family; empty for the default one.
  std::string font;
  std::map<std::string, std::string, std::less<>> texts;
};

// The locales and the choice among them. English comes first and is selected to begin with.
class Localization {
 public:
  // The shipped locales. Throws when a table is malformed or has a key twice.
  Localization();
  explicit Localization(const std::string& stringsDir);

  // Fails with ServiceError, as the two loads do.
  Task<> WhenReady() const;

  const std::vector<Locale>& Locales() const { return _locales; }
  const Locale& SelectedLocale() const { return _locales[_selected]; }
  // Throws std::out_of_range when there is no such locale.
  void SelectLocale(int index);

  // A text that the selected locale lacks is taken from the first. One that both lack reads as its key.
  std::string Text(std::string_view key) const;
  bool HasText(std::string_view key) const;
  // The same, on a later frame.
  Task<std::string> LoadText(std::string key) const;
  Task<std::string> LoadFont() const;

  Signal<> onLocaleChanged;

 private:
  const std::string* Find(std::string_view key) const;

  std::vector<Locale> _locales;
  std::size_t _selected = 0;
  CancellationSource _life;
};

// The key's text in the selected locale of PerRun<Localization>().
std::string Localize(std::string_view key);
// The same with the arguments in its numbered places: {0}, {1}... A text whose places do not fit them is
// shown as it stands, so that a slip of a translator costs no more than a wrong word.
std::string Localize(std::string_view key, fmt::format_args args);
template <class... Args>
std::string Localize(std::string_view key, const Args&... args) {
  return Localize(key, fmt::format_args(fmt::make_format_args(args...)));
}
// For a text that may also come from outside the game, written out: the key's text when it is a key, and
// otherwise the text itself.
std::string LocalizeIfKey(std::string_view keyOrText);

}  // namespace Platform
