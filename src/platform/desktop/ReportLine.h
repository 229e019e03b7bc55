#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

// Writes one report line, {"event":...,"params":{...}} and its newline, into a text that the caller keeps, so
// that a line no longer than an earlier one in the same text needs no memory. The report files are written
// this way rather than through the JSON library, whose every way of writing allocates. The text is what the
// library writes, bytes that are not UTF-8 replaced as it replaces them. A double is written in the shortest
// digits that read back as it; the library's are now and then a digit longer or differ in the last one, for
// doubles of twelve digits or more, and both read back as the same number.
class ReportLine {
 public:
  // Empties the text and starts the event's line in it.
  ReportLine(std::string& text, std::string_view event);

  // Each key once: a line does not look back for it.
  ReportLine& Add(std::string_view key, std::string_view value);
  ReportLine& Add(std::string_view key, double value);
  template <std::integral Integer>
  ReportLine& Add(std::string_view key, Integer value) {
    static_assert(!std::same_as<Integer, bool>, "A truth value would come out as a number.");
    return AddInteger(key, static_cast<std::int64_t>(value));
  }

  // The whole line. The text stays the caller's, and this view of it lasts until the text changes.
  std::string_view End();

 private:
  ReportLine& AddInteger(std::string_view key, std::int64_t value);
  void StartValue(std::string_view key);

  std::string& _text;
  bool _isFirst = true;
};

}  // namespace Platform
