/*
 * Starts the social network's service without making the caller wait, then reports the app as
 * activated. Init lets go of the task, so a failure inside Activate ends up as a logged error and
 * does not reach Init's caller.
 */
#include "ads_analytics/attribution/FacebookManager.h"

#include "ads_analytics/ServiceCall.h"
#include "engine/core/Recover.h"
#include "engine/core/Strings.h"

namespace Game::SDK {

void FacebookManager::Init(const std::string& id, const std::string& clientToken) {
  if (id.empty()) return;
  Log::Info("{} INIT FACEBOOk", GetObject().Name());
  Recover(Activate({.appId = id, .clientToken = clientToken, .locale = "en_US"}),
          {.level = Log::Level::Error, .context = "The social network could not be started: "})
      .Forget();
}

// Takes the options by value, since the coroutine can outlive Init's temporary and still reads
// appId after the wait.
Task<> FacebookManager::Activate(Platform::Social::Options options) {
  co_await PerRun<Platform::Social>().Init(options);
  Log::Info("{} INIT COMPLTETED id:{}", GetObject().Name(), options.appId);
  auto& social = PerRun<Platform::Social>();
  if (social.IsInitialized()) social.ActivateApp();
}

void FacebookManager::Test() const {
  CallService<Platform::Social>([this](const auto& social) {
    Log::Info("{0} isInit:{1} id:{2}", GetObject().Name(), Strings::FromBool(social.IsInitialized()),
              social.AppId());
  });
}

}  // namespace Game::SDK
