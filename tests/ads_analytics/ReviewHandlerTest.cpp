/*
 * Runs a review request against a store that can go wrong at a chosen step, and checks the
 * overlay, the signals and the result. The handler first asks the store for a ticket and then
 * launches the review with it, all within one Request call. That call therefore uses up the
 * ticket, and a separate launch afterwards has nothing to work with.
 */
#include "ads_analytics/review/ReviewHandler.h"
#include "content/Content.h"
#include "platform/ServicesTest.h"
#include "platform/services/StoreReview.h"
#include "services/transition/WaitingPanel.h"

namespace Game::SDK {
namespace {

using Modules::Transition::WaitingPanel;
using Platform::ReviewError;

// Names the step at which the store fails. The description below lets EnumName turn each value
// into the name of its test.
enum class Trouble { None, RequestError, NoTicket, RequestThrows, LaunchError, LaunchThrows };
BOOST_DESCRIBE_ENUM(Trouble, None, RequestError, NoTicket, RequestThrows, LaunchError, LaunchThrows)

struct TroubledStore : Platform::StoreReview {
  explicit TroubledStore(Trouble trouble) : trouble(trouble) {}

  Task<Platform::ReviewRequest> Request() override {
    if (trouble == Trouble::RequestThrows) throw std::runtime_error("No store.");
    Platform::ReviewRequest request;
    if (trouble == Trouble::RequestError) request.error = ReviewError::ErrorRequestingFlow;
    // A request with an error still carries a ticket, and NoTicket comes without an error, so the
    // handler has to check both.
    if (trouble != Trouble::NoTicket) request.ticket.emplace();
    co_return request;
  }

  Task<ReviewError> Launch(Platform::ReviewTicket) override {
    if (trouble == Trouble::LaunchThrows) throw std::runtime_error("No window.");
    co_return trouble == Trouble::LaunchError ? ReviewError::ErrorLaunchingFlow : ReviewError::NoError;
  }

  Trouble trouble;
};

class ReviewHandlerTest : public ServicesTest, public testing::WithParamInterface<Trouble> {};

TEST_P(ReviewHandlerTest, TheOverlayGoesAndTheResultIsHonest) {
  RegisterContent();
  ProvidePerRun<Platform::StoreReview>(std::make_unique<TroubledStore>(GetParam()));
  std::string heard;
  ReviewHandler::OnRequested().Subscribe({}, [&] { heard += "requested"; });
  ReviewHandler::OnReviewed().Subscribe({}, [&] { heard += " reviewed"; });

  const Task<bool> request = ReviewHandler::Request();
  // At 900 ms the overlay is up and no request is logged yet. The result must then come within
  // another 300 ms.
  RunFor(900ms);
  EXPECT_NE(WaitingPanel::Instance(), nullptr);
  EXPECT_EQ(Logged("REQUEST"), 0);

  EXPECT_EQ(Await(request, 300ms), GetParam() == Trouble::None);
  RunFrames();
  EXPECT_EQ(WaitingPanel::Instance(), nullptr);
  // A launch that returns an error still raises the reviewed signal, though the result is false. A
  // launch that throws does not raise it.
  const bool launched = GetParam() == Trouble::None || GetParam() == Trouble::LaunchError;
  EXPECT_EQ(heard, launched ? "requested reviewed" : "requested");
}

INSTANTIATE_TEST_SUITE_P(, ReviewHandlerTest,
                         testing::Values(Trouble::None, Trouble::RequestError, Trouble::NoTicket,
                                         Trouble::RequestThrows, Trouble::LaunchError, Trouble::LaunchThrows),
                         [](const auto& test) { return EnumName(test.param); });

using ReviewLaunchTest = ServicesTest;

TEST_F(ReviewLaunchTest, EachLaunchNeedsARequestOfItsOwn) {
  EXPECT_THAT([&] { Await(ReviewHandler::LaunchReview()); },
              testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("no request")));
  RegisterContent();
  EXPECT_TRUE(Await(ReviewHandler::Request()));
  // The request above succeeded and has already launched its review, so its ticket is spent.
  EXPECT_THAT([&] { Await(ReviewHandler::LaunchReview()); },
              testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("no request")));
}

}  // namespace
}  // namespace Game::SDK
