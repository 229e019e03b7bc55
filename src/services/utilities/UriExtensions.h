#pragma once

#include <string>
#include <vector>

namespace Game::Modules::Utilities::UriExtensions {

// Joins each path on with exactly one slash.
std::string Append(std::string uri, const std::vector<std::string>& paths);

}  // namespace Game::Modules::Utilities::UriExtensions
