/*
 * Signs the player in anonymously and tells whether a user is present. Init looks up the
 * authentication service; until it has found one, signing in fails and IsLoggedIn returns false.
 * SignIn throws on trouble, which SignInAnonymously turns into a logged error and an empty result.
 */
#include "ads_analytics/backend/FirebaseAuthManager.h"

#include "engine/core/Recover.h"
#include "engine/core/Strings.h"
#include "platform/services/ServiceError.h"

namespace Game::SDK {

void FirebaseAuthManager::Init() { _auth = FindPerRun<Platform::Authentication>(); }

Task<std::optional<Platform::SignInResult>> FirebaseAuthManager::SignInAnonymously() {
  return Recover(SignIn(), {.level = Log::Level::Error, .context = "The anonymous sign-in failed: "},
                 std::nullopt);
}

Task<std::optional<Platform::SignInResult>> FirebaseAuthManager::SignIn() {
  Log::Info("Signin ");
  if (!_auth) throw Platform::ServiceError("Authentication has not been started.");
  const Platform::SignInResult result = co_await _auth->SignInAnonymously();
  // An empty result thus means an error or an answer without a user; a filled one has a user.
  if (!result.user) co_return std::nullopt;
  Log::Info("Signed in {}", result.user->id);
  co_return result;
}

bool FirebaseAuthManager::IsLoggedIn() const {
  const bool isLoggedIn = _auth && _auth->CurrentUser();
  Log::Info("IsLoggedin {}", Strings::FromBool(isLoggedIn));
  return isLoggedIn;
}

}  // namespace Game::SDK
