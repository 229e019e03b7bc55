#pragma once

#include <optional>

#include "engine/core/EnumName.h"
#include "engine/core/Task.h"

namespace Platform {

enum class ReviewError { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };
BOOST_DESCRIBE_ENUM(ReviewError, NoError, ErrorRequestingFlow, ErrorLaunchingFlow)

// Good for one launch.
struct ReviewTicket {
  int number = 0;
};

struct ReviewRequest {
  ReviewError error = ReviewError::NoError;
  std::optional<ReviewTicket> ticket;
};

// The store's own review window. The store may show nothing, and does not tell.
class StoreReview {
 public:
  virtual ~StoreReview() = default;

  virtual Task<ReviewRequest> Request() = 0;
  virtual Task<ReviewError> Launch(ReviewTicket ticket) = 0;
};

}  // namespace Platform
