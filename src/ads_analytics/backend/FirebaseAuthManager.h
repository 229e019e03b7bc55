#pragma once

#include <optional>

#include "foundation/patterns/PersistentSingleton.h"
#include "platform/services/Authentication.h"

namespace Game::SDK {

// Signs the player in without an account.
class FirebaseAuthManager : public PersistentSingleton<FirebaseAuthManager> {
 public:
  void Init();
  // None without a user. A failure is logged.
  Task<std::optional<Platform::SignInResult>> SignInAnonymously();
  bool IsLoggedIn() const;

 private:
  Task<std::optional<Platform::SignInResult>> SignIn();

  Platform::Authentication* _auth = nullptr;
};

}  // namespace Game::SDK
