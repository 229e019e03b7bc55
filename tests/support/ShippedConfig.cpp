/*
 * Looks through the rows of a JSON table for one key and returns its value, stored as text, as a
 * number.
 */
#include "support/ShippedConfig.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetFiles.h"

int ShippedLevelCount() {
  const std::string path = AssetFiles::Locate() + "/tables/Config.json";
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("Cannot read " + path + ".");
  const auto table = nlohmann::json::parse(file);
  for (const auto& row : table.at("rows")) {
    // A row without a Key reads as empty and is passed over.
    if (row.value("Key", std::string()) == "TotalLevel_Mode1")
      return std::stoi(row.at("Value").get<std::string>());
  }
  throw std::runtime_error("tables/Config.json has no TotalLevel_Mode1.");
}
