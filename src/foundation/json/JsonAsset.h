#pragma once

#include "engine/assets/AssetFiles.h"
#include "engine/assets/Catalogue.h"
#include "foundation/json/Json.h"

// Puts a record that ships as a JSON file into the catalogue. Asking for it throws when the file is
// malformed.
template <class T>
void AddJsonAsset(std::string address, std::string assetFile) {
  Catalogue::Add<T>(std::move(address), [file = std::move(assetFile)] {
    try {
      return FromJson<T>(Json::parse(AssetFiles::Read(file)));
    } catch (const std::exception& error) {
      throw JsonError(file + " cannot be read: " + error.what());
    }
  });
}
