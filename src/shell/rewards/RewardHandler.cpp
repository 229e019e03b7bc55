/*
 * Turns reward texts into lists of rewards, merges such lists, and grants them to the player. A
 * text is split at semicolons into pieces and each piece at commas into fields, by way of scratch
 * lists that are shared between calls. Every grant runs through GrantUnsaved, which raises the
 * count, applies the perk and tells analytics; the public functions then save.
 */
#include "shell/rewards/RewardHandler.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "ads_analytics/advertisement/AdManager.h"
#include "data/database/DatabaseManager.h"
#include "data/database/ItemTable.h"
#include "data/records/ResourceData.h"
#include "data/records/ResourceEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "foundation/patterns/EventManager.h"

namespace Game::MainGame::RewardHandler {
namespace {

using Enum::RewardStatType;
using Texts = std::vector<std::string_view>;

// The parser's lists, which keep their memory from one parse to the next.
struct Scratch {
  // The pieces are still being walked while each one is split into fields, so the two levels need
  // a list each.
  Texts pieces;
  Texts fields;
};

// Holds the parts of a text in a scratch list, and empties that again however the parse ends.
class Split {
 public:
  // The parts are views into the text, which must outlive them. The scratch list must be empty on
  // entry, which the destructor of the previous Split sees to.
  Split(std::string_view text, char separator, Texts& scratch) : parts(scratch) {
    for (std::size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
      parts.push_back(text.substr(0, end));
    }
    // What follows the last separator is a part even when it is empty, so "a;;b" gives three parts
    // and a text without separators gives one.
    parts.push_back(text);
  }
  Split(const Split&) = delete;
  ~Split() { parts.clear(); }

  Texts& parts;
};

std::optional<RewardStatType> ParseStat(std::string_view text) {
  const std::optional<int> number = Strings::ParseInt(text);
  // A state may be written as a number or as a name. A number is turned into its name first, so
  // both end in the same lookup.
  return ParseEnum<RewardStatType>(number ? EnumName(RewardStatType{*number}) : std::string(text));
}

RewardEntity ParseReward(std::string_view piece) {
  const Split split(piece, COMMA, PerRun<Scratch>().fields);
  const Texts& fields = split.parts;
  const std::optional<int> amount = fields.size() > 1 ? Strings::ParseInt(fields[1]) : std::nullopt;
  if (!amount) throw std::invalid_argument(fmt::format("The reward '{}' has no valid amount.", piece));
  // A missing state means None, while one that is present but unknown gives nullopt and throws
  // below.
  const std::optional<RewardStatType> stat = fields.size() > 2 ? ParseStat(fields[2]) : RewardStatType::None;
  if (!stat) throw std::invalid_argument(fmt::format("The reward '{}' has an unknown state.", piece));

  RewardEntity reward = GetReward(fields[0], *amount);
  reward.stat = *stat;
  if (fields.size() > 3) reward.description = fields[3];
  return reward;
}

// Every slot in the heap must be filled, since the search looks into each without a check; Heap
// passes only filled ones. A merged reward keeps the state and description of its first
// appearance, and a sum too large for an int stops at the limit.
void AddToHeap(RewardList& heap, const RewardEntity& reward) {
  const auto same = std::ranges::find(heap, reward.item.id, [](const auto& held) { return held->item.id; });
  if (same == heap.end()) {
    heap.emplace_back(reward);
  } else {
    (*same)->value = SaturatingAdd((*same)->value, reward.value);
  }
}

// Leaves the saving to the caller, so that a list of rewards is written once and not once for each
// entry.
void GrantUnsaved(const std::string& source, const std::string& group, Enum::ResourceType type, int value) {
  PlayerSave::Get<ResourceData>().Add(type, value, 0, source);
  ApplyPerk(type);
  EventManager::Raise(
      Tracker::ResourceEarnEvent{.resourceType = type, .value = value, .source = source, .group = group});
}

}  // namespace

std::optional<RewardList> GetRewards(std::string_view data) {
  if (data.empty()) return std::nullopt;
  // Only one closing semicolon is dropped: "a,1;" gives one slot, "a,1;;" a second, empty one.
  if (data.back() == SEMICOLON) data.remove_suffix(1);
  const Split pieces(data, SEMICOLON, PerRun<Scratch>().pieces);
  RewardList rewards;
  for (const std::string_view piece : pieces.parts) {
    // An empty piece keeps its place as an empty slot, so the later rewards keep their positions.
    rewards.push_back(piece.empty() ? std::nullopt : std::optional(ParseReward(piece)));
  }
  return rewards;
}

std::optional<RewardList> GetRewards(const std::vector<std::optional<Reward>>& rewards) {
  std::string data;
  for (const std::optional<Reward>& reward : rewards) {
    // Goes through the text form, so the resource's enum name serves as the item id. Empty entries
    // are left out and take no slot, and if nothing remains the result is nullopt.
    if (reward) data += EnumName(reward->resourceType) + COMMA + std::to_string(reward->amount) + SEMICOLON;
  }
  return GetRewards(data);
}

RewardEntity GetReward(std::string_view itemID, int value) {
  using namespace Service::Database;
  return {.item = DatabaseManager::Instance().GetTable<ItemTable>().GetItem(itemID), .value = value};
}

std::optional<RewardList> Heap(const std::optional<RewardList>& rewards) {
  // No list stays no list, while a list of empty slots gives an empty one.
  if (!rewards) return std::nullopt;
  RewardList heap;
  for (const std::optional<RewardEntity>& reward : *rewards) {
    if (reward) AddToHeap(heap, *reward);
  }
  return heap;
}

void GrantReward(const std::string& source, const std::string& group, Enum::ResourceType resourceType,
                 int value) {
  GrantUnsaved(source, group, resourceType, value);
  PlayerSave::Save<ResourceData>();
}

void GrantRewards(const std::string& source, const std::string& group,
                  const std::optional<RewardList>& rewards) {
  if (!rewards) return;
  for (const std::optional<RewardEntity>& reward : *rewards) {
    if (reward) GrantUnsaved(source, group, reward->item.resourceType, reward->value);
  }
  PlayerSave::Save<ResourceData>();
}

void ApplyPerk(Enum::ResourceType resourceType) {
  if (resourceType != Enum::ResourceType::RemoveAdToken) return;
  Log::Info("RemoveAd Token Recive");
  Modules::Advertisement::AdManager::Instance().ActiveRemoveAd();
}

}  // namespace Game::MainGame::RewardHandler
