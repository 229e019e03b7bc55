#pragma once

#include <functional>

#include "engine/core/Math.h"

class Object;

// Hands this frame's touches to the pointer handlers of what lies under them: the UI first, then the world.
namespace Pointers {

// Gives the topmost object at a screen position, or null.
using Picker = std::function<Object*(Vec2 screenPosition)>;

void SetUiPicker(Picker picker);
void SetWorldPicker(Picker picker);

bool IsOverUi(Vec2 screenPosition);
// The finger came down on the UI, wherever it is now.
bool IsTakenByUi(int touchId);

void Dispatch();

}  // namespace Pointers
