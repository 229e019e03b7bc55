/*
 * Keeps a text in step with the player's count of one resource and offers itself as the place
 * where flying icons land. Both handlers are subscribed while the view is enabled, and the update
 * handler is then run once by hand so that the text is right before the first change.
 */
#include "shell/rewards/ResourceView.h"

#include "data/records/ResourceData.h"
#include "foundation/patterns/EventManager.h"
#include "shell/flow/CommonAction.h"

namespace Game::MainGame {
namespace {

// Longer than a shake, which has to start from the rest position.
constexpr Seconds SHAKE_INTERVAL = 150ms;

float GameTimeNow() { return static_cast<float>(Time::Now()); }

void Shake(Object& object) { CommonAction::Shake(object, 100ms, 50ms, 10, object.LocalPosition()).Forget(); }

}  // namespace

void ResourceView::OnEnable() {
  _createTime = GameTimeNow();
  ResourceData& resources = PlayerSave::Get<ResourceData>();
  resources.onUpdated.Subscribe(WhileEnabled(), this, &ResourceView::OnUpdated);
  EventManager::SubscribeTo(WhileEnabled(), this, &ResourceView::OnRewarded);
  // The current value is passed as the previous one too, so the change reported to
  // UpdatePurchaseLog is 0.
  OnUpdated(type, resources.Get(type), resources.Get(type), {});
}

void ResourceView::OnUpdated(Enum::ResourceType changed, int value, int previousValue,
                             const std::string& /*source*/) {
  if (changed != type) return;
  const bool isEmpty = value == 0;
  text->SetText(isEmpty && !emptyValue.empty() ? emptyValue : std::to_string(value));
  if (_showAddObjWhenEmpty) SetAddActive(isEmpty);
  if (disableIfEmpty && isEmpty) {
    GetObject().SetActive(false);
  } else {
    ShakeIfRested();
  }
  UpdatePurchaseLog(value, value - previousValue);
}

void ResourceView::ShakeIfRested() {
  // A skipped shake leaves _lastUpdate alone, so a steady stream of changes still shakes now and
  // then.
  if (GameTimeNow() - _lastUpdate < SHAKE_INTERVAL.count()) return;
  _lastUpdate = GameTimeNow();
  Shake(text->GetObject());
  if (_iconImg) Shake(_iconImg->GetObject());
}

void ResourceView::OnRewarded(RewardEvent& event) {
  // Of counters enabled at 3 and 8, the one at 8 wins whichever hears the event first. On a tie
  // the earlier answer stays.
  if (event.resourceType != type || event.createTime >= _createTime) return;
  event.targetView = _iconImg ? _iconImg->GetObject() : GetObject();
  event.createTime = _createTime;
}

void ResourceView::SetAddActive(bool active) {
  if (_addObj) _addObj->SetActive(active);
}

bool ResourceView::CanClick() const { return _addObj && _addObj->IsActiveSelf(); }

}  // namespace Game::MainGame
