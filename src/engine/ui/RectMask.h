#pragma once

#include "engine/scene/Component.h"

// Whatever is below its object is neither drawn nor touched outside the object's rectangle.
class RectMask final : public Component {};
