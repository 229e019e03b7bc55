#include "platform/desktop/mediation/TestAd.h"

#include <algorithm>

#include "engine/core/Recover.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "platform/desktop/mediation/TestAdTemplates.h"

namespace Platform {
namespace {

void TakeAway(const Handle<TestAd>& ad) {
  if (ad) ad->GetObject().Dismiss();
}

}  // namespace

Task<bool> TestAd::Play(std::string headline, std::string note, CancellationToken token) {
  Object& root = Object::Create("TestAd", [=](Object& object) { BuildTestAd(object, headline, note); });
  root.KeepAcrossScenes();
  const Handle<TestAd> ad = root.Get<TestAd>();
  // It takes every touch, and it outlasts scenes, so a showing that is called off must take it away too.
  co_await Finally(Watch(ad, token), [ad] { TakeAway(ad); });
  co_return !ad->_isClosed;
}

Task<> TestAd::Watch(Handle<TestAd> ad, CancellationToken token) {
  for (Seconds shown{0}; shown < DURATION && !ad->_isClosed;
       shown += Seconds(std::min(Time::Delta(Clock::Real), Time::MAX_DELTA))) {
    ad->timeBar->SetFillAmount(shown / DURATION);
    co_await NextFrame(token);
  }
}

}  // namespace Platform
