#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"

class Object;

// What the test advertisements look like. They are the service's own, so they lie over every screen of the
// game and use neither its theme nor its translations.
namespace Platform {

void BuildTestAd(Object& root, const std::string& headline, const std::string& note);

// An adaptive banner fills the width; beside any other, `background` shows.
void BuildTestBanner(Object& root, Color background, bool isAdaptive, std::function<void()> onClick);

}  // namespace Platform
