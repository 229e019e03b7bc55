/*
 * Keeps what the board's code shares in one record per run: the board's size, the level's
 * cancellation source and two assets that load when first asked for.
 */
#include "gameplay/Common.h"

#include "engine/assets/Catalogue.h"
#include "engine/core/PerRun.h"
#include "engine/render/Screen.h"

namespace Game::MainGame::Gameplay {

using Modules::Sound::SoundData;

namespace {

struct Shared {
  Vec2Int boardSize{0};
  CancellationSource level;
  std::shared_ptr<const ColorConfig> colorConfig;
  std::shared_ptr<const SoundData> soundData;
};

template <class Asset>
const Asset& LoadOnce(std::shared_ptr<const Asset>& kept, const char* address) {
  // The record holds on to the asset, so the reference stays good after the call.
  if (!kept) kept = Catalogue::Require<Asset>(address);
  return *kept;
}

}  // namespace

Vec2Int Common::BoardSize() { return PerRun<Shared>().boardSize; }
void Common::SetBoardSize(Vec2Int size) { PerRun<Shared>().boardSize = size; }

float Common::GetBoardOutRange() {
  // Twice the longer side, but at least 15: a board of 6 by 10 gives 20, and one of 5 by 7 gives
  // 15.
  return static_cast<float>(std::max({15, 2 * BoardSize().x, 2 * BoardSize().y}));
}

const ColorConfig& Common::ColorConfig() {
  return LoadOnce(PerRun<Shared>().colorConfig, Gameplay::ColorConfig::PATH);
}
const SoundData& Common::SoundData() {
  return LoadOnce(PerRun<Shared>().soundData, Modules::Sound::SoundData::PATH);
}

CancellationToken Common::UntilNextLevel() { return PerRun<Shared>().level.Token(); }
void Common::BeginNextLevel() { PerRun<Shared>().level.Renew(); }

void Common::Init() { Screen::SetTargetFrameRate(60); }

}  // namespace Game::MainGame::Gameplay
