#pragma once

#include <optional>
#include <string>

#include "engine/core/Task.h"

namespace Platform {

struct User {
  std::string id;
};

struct SignInResult {
  std::optional<User> user;
};

// Gives the player an identity without an account. It stays the same from launch to launch.
class Authentication {
 public:
  virtual ~Authentication() = default;

  // Fails with ServiceError.
  virtual Task<SignInResult> SignInAnonymously() = 0;
  virtual std::optional<User> CurrentUser() const = 0;
};

}  // namespace Platform
