/*
 * Asks the store for a review ticket and launches the review window with it, behind a wait
 * overlay. Request drives the flow: it raises OnRequested, shows the overlay, obtains a ticket,
 * launches, hides the overlay and raises OnReviewed. The ticket passes from RequestTicket to
 * LaunchReview through the per-run ReviewFlow.
 */
#include "ads_analytics/review/ReviewHandler.h"

#include "engine/core/PerRun.h"
#include "engine/core/Recover.h"
#include "platform/services/StoreReview.h"
#include "services/transition/WaitingPanel.h"

namespace Game::SDK::ReviewHandler {
namespace {

using Modules::Transition::WaitingPanel;
using Platform::ReviewError;
using Platform::StoreReview;

struct ReviewFlow {
  std::optional<Platform::ReviewTicket> s_playReviewInfo;
  Signal<> onRequested;
  Signal<> onReviewed;
};

// Whether the store gave one.
Task<bool> RequestTicket() {
  Log::Info("REQUEST");
  const Platform::ReviewRequest request = co_await PerRun<StoreReview>().Request();
  Log::Info("REQUEST {}", EnumName(request.error));
  if (request.error != ReviewError::NoError || !request.ticket) co_return false;
  // Stored only on success, so a refused request leaves the earlier state untouched.
  PerRun<ReviewFlow>().s_playReviewInfo = request.ticket;
  co_return true;
}

// How the launch went, or none when it did not run to its end.
Task<std::optional<bool>> Review() {
  co_await WaitingPanel::ShowAsync(/*backGroundAlpha=*/1, 5s);
  co_await Delay(1000ms);
  if (!co_await RequestTicket()) co_return std::nullopt;
  co_return co_await LaunchReview();
}

// It never throws: the overlay is hidden and the question settled however the review ends.
Task<std::optional<bool>> ReviewBehindOverlay() {
  return Settle(Review(), {.level = Log::Level::Error, .context = "The review failed: "}, std::nullopt);
}

}  // namespace

Signal<>& OnRequested() { return PerRun<ReviewFlow>().onRequested; }

Signal<>& OnReviewed() { return PerRun<ReviewFlow>().onReviewed; }

Task<bool> Request() {
  OnRequested().Emit();
  const std::optional<bool> launched = co_await ReviewBehindOverlay();
  // Hidden before OnReviewed is raised, so its listeners run after the overlay was told to go.
  WaitingPanel::Hide();
  // None means no ticket or an exception, and nothing is raised. A launch that ended with a store
  // error gives false: OnReviewed is still raised, and the caller gets false.
  if (launched.has_value()) OnReviewed().Emit();
  co_return launched.value_or(false);
}

Task<bool> LaunchReview() {
  Log::Info("LaunchReview");
  // The ticket is taken out before the launch is awaited, so a second call meanwhile finds none
  // and throws.
  const auto ticket = std::exchange(PerRun<ReviewFlow>().s_playReviewInfo, std::nullopt);
  if (!ticket) throw std::logic_error("There is no review to launch: no request has given a ticket.");
  const ReviewError error = co_await PerRun<StoreReview>().Launch(ticket.value());
  Log::Info("LaunchReview {}", EnumName(error));
  co_return error == ReviewError::NoError;
}

}  // namespace Game::SDK::ReviewHandler
