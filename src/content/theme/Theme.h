#pragma once

// The words that templates are written in. Lengths are canvas units, and y points up.

#include "content/theme/Basics.h"
#include "content/theme/Buttons.h"
#include "content/theme/Gauges.h"
#include "content/theme/Panels.h"
#include "content/theme/Surfaces.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
