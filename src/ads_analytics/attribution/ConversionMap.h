#pragma once

#include <map>
#include <string>

namespace Game::SDK {

// What the attribution service knows of the install, such as its "campaign_id", each value as a text.
using ConversionMap = std::map<std::string, std::string>;

}  // namespace Game::SDK
