#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

// What an outside service has been told so far, one text for each event: `level_end level="1" play_count=1`.
// The parameters keep their order, and a text differs from a number by its quotes.
inline std::vector<std::string> Reports(const std::string& service) {
  std::vector<std::string> reports;
  const auto file = Files::Read(Files::InDataDir("services/" + service + ".jsonl"));
  for (const std::string& line : Strings::Split(file.value_or(""), '\n')) {
    if (line.empty()) continue;
    const auto json = nlohmann::ordered_json::parse(line);
    std::string& report = reports.emplace_back(json.at("event").get<std::string>());
    for (const auto& [key, value] : json.at("params").items()) report += " " + key + "=" + value.dump();
  }
  return reports;
}
