#pragma once

#include <string>
#include <string_view>
#include <vector>

// The files shipped in the asset folder, by their paths below it ("levels/lv1.json").
namespace AssetFiles {

// The asset folder beside the executable, or else the one in its install prefix. Throws when there is
// neither.
std::string Locate();

std::string PathOf(std::string_view file);
bool Exists(std::string_view file);
// Throws when it cannot be read.
std::string Read(std::string_view file);
// The names, sorted and without their extensions, of the files in one folder.
std::vector<std::string> List(std::string_view folder);

}  // namespace AssetFiles
