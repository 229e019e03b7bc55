#include "platform/desktop/mediation/TestAd.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "platform/desktop/mediation/TestAdTemplates.h"

namespace Platform {

Task<bool> TestAd::Play(std::string headline, std::string note, CancellationToken token) {
  Object& root = Object::Create("TestAd", [=](Object& object) { BuildTestAd(object, headline, note); });
  root.KeepAcrossScenes();
  const Handle<TestAd> ad = root.Get<TestAd>();
  // A stay in the background does not count as watching.
  for (Seconds shown{0}; shown < DURATION && !ad->_isClosed;
       shown += Seconds(std::min(Time::Delta(Clock::Real), Time::MAX_DELTA))) {
    ad->_timeBar->SetFillAmount(shown / DURATION);
    co_await NextFrame(token);
  }
  ad->GetObject().SetActive(false);
  ad->GetObject().Destroy();
  co_return !ad->_isClosed;
}

}  // namespace Platform
