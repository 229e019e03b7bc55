#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"

// The store's own review window.
namespace Game::SDK::ReviewHandler {

Signal<>& OnRequested();
// Only when the store gave a ticket and its launch has ended.
Signal<>& OnReviewed();

// Runs the whole flow behind the wait overlay, and tells whether it went through. It never fails.
Task<bool> Request();
// Uses up the ticket of the last request, and fails when there is none.
Task<bool> LaunchReview();

}  // namespace Game::SDK::ReviewHandler
