/*
 * Plays the review flow in two steps: Request hands out a numbered ticket, and Launch uses it up
 * and writes a report.
 */
#include "platform/desktop/DesktopForm.h"
#include "platform/desktop/ReportFile.h"
#include "platform/services/StoreReview.h"

namespace Platform {
namespace {

// There is no store, so no window shows: the launch is only reported.
class DesktopStoreReview : public DesktopForm<StoreReview> {
 public:
  Task<ReviewRequest> Request() override {
    if (!co_await Answer()) co_return ReviewRequest{.error = ReviewError::ErrorRequestingFlow};
    // Only the newest ticket counts: once ticket 2 is issued, launching ticket 1 fails.
    _validTicket = ++_ticketsIssued;
    co_return ReviewRequest{.ticket = ReviewTicket{_ticketsIssued}};
  }

  Task<ReviewError> Launch(ReviewTicket ticket) override {
    // An empty _validTicket equals no number, so a used ticket fails too. A failed launch leaves
    // the valid one in place.
    if (!co_await Answer() || _validTicket != ticket.number) co_return ReviewError::ErrorLaunchingFlow;
    _validTicket.reset();
    _reports.Write("review_launched");
    co_return ReviewError::NoError;
  }

 private:
  int _ticketsIssued = 0;
  std::optional<int> _validTicket;
  ReportFile _reports{"reviews.jsonl"};
};

}  // namespace

void InstallDesktopStoreReview() { ProvidePerRun<StoreReview>(std::make_unique<DesktopStoreReview>()); }

}  // namespace Platform
