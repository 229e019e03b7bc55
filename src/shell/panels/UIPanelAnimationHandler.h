#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "shell/panels/UIAnimationClip.h"

namespace Game::MainGame {

// Plays its clips side by side on its own object, and calls back when all have finished.
class UIPanelAnimationHandler : public Component {
 public:
  Task<> Show(std::function<void()> onShown = {}, CancellationToken token = {}) {
    return Play(&UIAnimationClip::Show, std::move(onShown), token);
  }
  Task<> Hide(std::function<void()> onClosed = {}, CancellationToken token = {}) {
    return Play(&UIAnimationClip::Hide, std::move(onClosed), token);
  }

  // Filled by the template.
  std::vector<std::shared_ptr<const UIAnimationClip>> clips;

 private:
  using Direction = Task<> (UIAnimationClip::*)(Handle<Object>, CancellationToken) const;

  Task<> Play(Direction direction, std::function<void()> onDone, CancellationToken token);
};

}  // namespace Game::MainGame
