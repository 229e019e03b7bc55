/*
 * Reads the string tables of all locales when constructed and then looks texts up by key, first in
 * the selected locale and then in English. The tables stay as they were read; only the selection
 * changes. The free functions at the end work on the run's shared Localization.
 */
#include "platform/localization/Localization.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

#include "engine/assets/AssetFiles.h"
#include "engine/storage/Files.h"
#include "platform/desktop/Outage.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FIRST_LOCALE = "en";

std::vector<fs::path> SortedEntries(const fs::path& folder) {
  std::vector<fs::path> entries;
  if (fs::is_directory(folder)) entries.assign(fs::directory_iterator(folder), {});
  // A directory lists its entries in no set order. Sorting keeps the index of a locale the same on
  // every machine.
  std::ranges::sort(entries);
  return entries;
}

void AddTexts(Locale& locale, const fs::path& file) try {
  // A file that gives no text is parsed as "", which is not JSON, so it throws like a malformed
  // one. A value that is not a string throws in the next step.
  const auto table = nlohmann::json::parse(Files::Read(file).value_or(""));
  for (const auto& [key, text] : table.get<std::map<std::string, std::string>>()) {
    if (!locale.texts.emplace(key, text).second) throw std::runtime_error("another table has the key " + key);
  }
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("The string table {} is broken: {}", file.string(), error.what()));
}

Locale ReadLocale(const fs::path& folder) {
  Locale locale{.code = folder.filename()};
  for (const fs::path& file : SortedEntries(folder)) {
    if (file.extension() == ".json") AddTexts(locale, file);
  }
  // Without a name in its tables, the folder "de" is named "de". The font's entry is likewise
  // added, empty, when missing, so looking up either key never falls back to English.
  locale.name = locale.texts.try_emplace("locale.name", locale.code).first->second;
  locale.font = locale.texts["locale.font"];
  return locale;
}

}  // namespace

Localization::Localization() : Localization(AssetFiles::PathOf("strings")) {}

Localization::Localization(const std::string& stringsDir) {
  // Added even when its folder is missing, so there is always a first locale to select and to fall
  // back on.
  _locales.push_back(ReadLocale(fs::path(stringsDir) / FIRST_LOCALE));
  for (const fs::path& folder : SortedEntries(stringsDir)) {
    if (fs::is_directory(folder) && folder.filename() != FIRST_LOCALE) _locales.push_back(ReadLocale(folder));
  }
}

Task<> Localization::WhenReady() const { return AnswerOrFail<Localization>(_life.Token()); }

void Localization::SelectLocale(int index) {
  if (index < 0 || index >= std::ssize(_locales)) {
    throw std::out_of_range(fmt::format("There is no locale {}.", index));
  }
  const auto chosen = static_cast<std::size_t>(index);
  // The selection changes before the signal, so listeners already read the new locale. Choosing
  // the same one again emits nothing.
  if (std::exchange(_selected, chosen) != chosen) onLocaleChanged.Emit();
}

std::string Localization::Text(std::string_view key) const {
  if (const std::string* text = Find(key)) return *text;
  Log::Warning("No string table has the key {}.", key);
  return std::string(key);
}

bool Localization::HasText(std::string_view key) const { return Find(key) != nullptr; }

Task<std::string> Localization::LoadText(std::string key) const {
  co_await WhenReady();
  // Uses the locale selected by now, not the one at the time of the call.
  co_return Text(key);
}

Task<std::string> Localization::LoadFont() const {
  co_await WhenReady();
  co_return SelectedLocale().font;
}

// The pointer leads into a table of this object. An empty text counts as found.
const std::string* Localization::Find(std::string_view key) const {
  for (const Locale* locale : {&SelectedLocale(), &_locales.front()}) {
    if (const auto found = locale->texts.find(key); found != locale->texts.end()) return &found->second;
  }
  return nullptr;
}

std::string Localize(std::string_view key) { return PerRun<Localization>().Text(key); }

std::string Localize(std::string_view key, fmt::format_args args) {
  std::string text = Localize(key);
  try {
    // A text with "{1}" but only one argument throws here and is returned with its braces.
    return fmt::vformat(text, args);
  } catch (const fmt::format_error& error) {
    Log::Warning("The text of {} does not fit its arguments: {}", key, error.what());
    return text;
  }
}

std::string LocalizeIfKey(std::string_view keyOrText) {
  const Localization& localization = PerRun<Localization>();
  // Asking first keeps plain text from being logged as a missing key.
  return localization.HasText(keyOrText) ? localization.Text(keyOrText) : std::string(keyOrText);
}

}  // namespace Platform
