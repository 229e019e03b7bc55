#include "shell/panels/UIPanelAnimationHandler.h"

#include "engine/core/Log.h"

namespace Game::MainGame {

Task<> UIPanelAnimationHandler::Play(Direction direction, std::function<void()> onDone,
                                     CancellationToken token) {
  std::vector<Task<>> playing;
  for (const auto& clip : clips) playing.push_back((clip.get()->*direction)(GetObject(), token));
  try {
    co_await WhenAll(std::move(playing));
  } catch (const Cancelled&) {
    throw;
  } catch (...) {
    // A broken clip must not leave its panel over the screen for good.
    Log::Exception();
  }
  if (onDone) onDone();
}

}  // namespace Game::MainGame
