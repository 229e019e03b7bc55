/*
 * Reads a service's file of JSON lines and flattens each event into one text. Without a file the
 * list is empty.
 */
#include "support/Reports.h"

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

std::vector<std::string> Reports(const std::string& service) {
  std::vector<std::string> reports;
  const auto file = Files::Read(Files::InDataDir("services/" + service + ".jsonl"));
  for (const std::string& line : Strings::Split(file.value_or(""), '\n')) {
    if (line.empty()) continue;
    const auto json = nlohmann::ordered_json::parse(line);
    std::string& report = reports.emplace_back(json.at("event").get<std::string>());
    // Dumping the value as JSON is what leaves the quotes around texts.
    for (const auto& [key, value] : json.at("params").items()) report += " " + key + "=" + value.dump();
  }
  return reports;
}
