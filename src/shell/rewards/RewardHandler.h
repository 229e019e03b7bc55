#pragma once

#include <string>
#include <string_view>

#include "data/entities/Reward.h"
#include "shell/rewards/ResourceKeys.h"
#include "shell/rewards/RewardList.h"

// Everything that the player receives comes through here, and is announced and saved at once.
namespace Game::MainGame::RewardHandler {

constexpr char SEMICOLON = ';';
constexpr char COMMA = ',';

// Reads "item,amount[,state[,description]];...". The empty text gives no list, and an unknown item the empty
// item. One malformed entry fails the whole text, with std::invalid_argument.
std::optional<RewardList> GetRewards(std::string_view data);
std::optional<RewardList> GetRewards(const std::vector<std::optional<Reward>>& rewards);
RewardEntity GetReward(std::string_view itemID, int value);
// One reward for each item, in the order of first appearance, with the amounts added up.
std::optional<RewardList> Heap(const std::optional<RewardList>& rewards);

void GrantReward(const std::string& source, const std::string& group, Enum::ResourceType resourceType,
                 int value);
void GrantRewards(const std::string& source, const std::string& group,
                  const std::optional<RewardList>& rewards);
// What receiving a resource does besides raising its count.
void ApplyPerk(Enum::ResourceType resourceType);

}  // namespace Game::MainGame::RewardHandler
