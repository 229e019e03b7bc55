#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/text/TextWidgets.h"
#include "services/transition/Transitioner.h"

// A transition with no looks, for tests that leave the loading screen out. Both of its fades just wait.
class PlainTransition : public Game::Modules::Transition::TransitionUI {
 public:
  // It is this run's Transitioner from the next frame on.
  static Game::Modules::Transition::Transitioner& Install() {
    return Object::Create("Transitioner", Build).Get<Game::Modules::Transition::Transitioner>();
  }

  void Init() override {}

  Task<> Trigger(Seconds fadeInDuration) override {
    ++_covers;
    GetObject().SetActive(true);
    co_await Delay(fadeInDuration);
  }

  Task<> Release(Seconds fadeOutDuration) override {
    const int covers = _covers;
    co_await Delay(fadeOutDuration);
    if (covers == _covers) GetObject().SetActive(false);
  }

 private:
  static void Build(Object& root) {
    auto& transitioner = root.Add<Game::Modules::Transition::Transitioner>();
    Object& block = root.AddChild("Block");
    block.SetActive(false);
    transitioner._block = block.Add<PlainTransition>();
    Object& loading = block.AddChild("Loading");
    transitioner._loadingObj = loading;
    transitioner._progressBar = loading.AddChild("Bar").Add<Image>();
    Object& caption = loading.AddChild("Caption");
    caption.Add<Text>();
    transitioner._progressText = caption.Add<Game::Modules::Text::MeshUIText>();
  }

  int _covers = 0;
};
