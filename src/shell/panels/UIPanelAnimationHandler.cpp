#include "shell/panels/UIPanelAnimationHandler.h"

#include "engine/core/Recover.h"

namespace Game::MainGame {

Task<> UIPanelAnimationHandler::Play(Direction direction, std::function<void()> onDone,
                                     CancellationToken token) {
  std::vector<Task<>> playing;
  for (const auto& clip : clips) playing.push_back((clip.get()->*direction)(GetObject(), token));
  // A broken clip must not leave its panel over the screen for good.
  co_await Recover(WhenAll(std::move(playing)), {});
  if (onDone) onDone();
}

}  // namespace Game::MainGame
