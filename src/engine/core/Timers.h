#pragma once

#include <functional>

#include "engine/core/Cancellation.h"
#include "engine/core/Time.h"

// Delayed and repeated calls. Cancelling the token stops them; a call's failure is logged.

void CallAfter(Seconds delay, CancellationToken token, std::function<void()> call, Clock clock = Clock::Game);

// The first call comes after one interval. The beat does not drift, and no frame gets more than one call.
void CallEvery(Seconds interval, CancellationToken token, std::function<void()> call,
               Clock clock = Clock::Game);
