#pragma once

#include <stdexcept>

namespace Platform {

// An outside service could not do what it was asked. The message holds no key or token.
class ServiceError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

}  // namespace Platform
