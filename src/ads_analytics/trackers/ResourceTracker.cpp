/*
 * Reports resource grants and spends to analytics. Init subscribes both handlers under one token,
 * and each starts from CreateResourceEvent, which adds the current level, the amount and the
 * balance, then appends its own item fields and pushes.
 */
#include "ads_analytics/trackers/ResourceTracker.h"

#include "ads_analytics/analytics/EventBuilder.h"
#include "ads_analytics/analytics/FBInAppEvents.h"
#include "data/records/ResourceData.h"
#include "data/records/ResourceEvents.h"
#include "engine/core/EnumName.h"
#include "foundation/patterns/EventManager.h"
#include "services/progress/ProgressManager.h"

namespace Game::MainGame::Tracker {
namespace {

using namespace SDK::FBInAppEvents;
using SDK::EventBuilder;

// Keeps an empty source or group from being sent as an empty parameter.
std::string OrUnknown(const std::string& key) { return key.empty() ? "unknown" : key; }

EventBuilder CreateResourceEvent(const char* name, Enum::ResourceType type, int amount) {
  return EventBuilder::Create(name)
      .Add(TRACKING_MODE, TRACKING_LEVEL)
      .Add(LEVEL, Modules::Progress::ProgressManager::Instance().GetCurrentLevel())
      .Add(AMOUNT, amount)
      .Add(BALANCE, PlayerSave::Get<ResourceData>().Get(type));
}

void OnEarn(const ResourceEarnEvent& event) {
  CreateResourceEvent(RESOURCE_EARN, event.resourceType, event.value)
      .Add(ITEM, OrUnknown(event.source))
      .Add(ITEM_TYPE, OrUnknown(event.group))
      .Add(RESOURCE_TYPE, EnumName(event.resourceType))
      .Push();
}

void OnSpend(const ResourceSpendEvent& event) {
  CreateResourceEvent(RESOURCE_SPEND, event.resourceType, event.value)
      .Add(ITEM, event.spendOnItem)
      .Add(RESOURCE_TYPE, EnumName(event.resourceType))
      .Push();
}

}  // namespace

void ResourceTracker::Init() {
  const CancellationToken token = _listening.Renew();
  EventManager::SubscribeTo<ResourceEarnEvent>(token, OnEarn);
  EventManager::SubscribeTo<ResourceSpendEvent>(token, OnSpend);
}

}  // namespace Game::MainGame::Tracker
