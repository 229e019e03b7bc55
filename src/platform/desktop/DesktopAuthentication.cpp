/*
 * Gives the player an anonymous identity that lasts between runs, by keeping its identifier in a
 * file. The constructor loads it, and the first sign-in without one creates it.
 */
#include "engine/storage/Files.h"
#include "platform/desktop/DesktopForm.h"
#include "platform/services/Authentication.h"

namespace Platform {
namespace {

constexpr std::string_view USER_FILE = "user_id.txt";

class DesktopAuthentication : public DesktopForm<Authentication> {
 public:
  DesktopAuthentication() {
    // An empty file counts as no user, so the next sign-in creates one.
    if (const auto id = ReadServiceFile(USER_FILE); id && !id->empty()) _user = User{*id};
  }

  Task<SignInResult> SignInAnonymously() override {
    co_await AnswerOrFail();
    if (!_user) _user = CreateUser();
    co_return SignInResult{_user};
  }

  std::optional<User> CurrentUser() const override { return _user; }

 private:
  static User CreateUser() try {
    const User user{RandomIdentifier()};
    // Written before the user is returned: if this throws, `_user` stays empty and a later sign-in
    // tries again with a new identifier.
    Files::Write(ServiceFile(USER_FILE), user.id);
    return user;
  } catch (const std::system_error& error) {
    throw ServiceError(error.what());
  }

  std::optional<User> _user;
};

}  // namespace

void InstallDesktopAuthentication() {
  ProvidePerRun<Authentication>(std::make_unique<DesktopAuthentication>());
}

}  // namespace Platform
