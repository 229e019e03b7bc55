#pragma once

#include <optional>
#include <vector>

#include "data/entities/RewardEntity.h"

namespace Game::MainGame {

using Service::Database::RewardEntity;

// A slot may be empty, as a piece of a reward string may.
using RewardList = std::vector<std::optional<RewardEntity>>;

}  // namespace Game::MainGame
