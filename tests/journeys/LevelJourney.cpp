/*
 * Builds the lane level, swaps it into the catalogue and plays it with real touches, for the
 * journey tests that derive from this class. The level has to be replaced after the launch and
 * before Play loads it, which is the order StartLevel keeps. Lookups by name throw when nothing of
 * that name is shown, so a test stops at the step that went wrong.
 */
#include "journeys/LevelJourney.h"

#include <fmt/core.h>

#include "engine/assets/Catalogue.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "playtest/Panels.h"

std::string LevelJourney::LaneLevel(int timeLimit) {
  std::string arrows;
  // Tails lie at x = 0, 2, 4 and 6 with each head one to the right, so the heads face the next
  // tail and only the last, at x = 7, faces the edge of the board.
  for (int tail = 0; tail < 8; tail += 2) {
    arrows +=
        fmt::format(R"({}{{"nodes":[{{"x":{},"y":3}},{{"x":{},"y":3}}]}})", tail ? "," : "", tail, tail + 1);
  }
  return fmt::format(R"({{"size":{{"x":8,"y":6}},"timeLimit":{},"name":"Lane","arrows":[{}]}})", timeLimit,
                     arrows);
}

void LevelJourney::ReplaceLevel(int level, std::string json) {
  // The loader holds its own copy of the text, since it may run long after this call has returned.
  Catalogue::Add<TextAsset>(fmt::format("lv{}", level), [json] { return TextAsset{json}; });
}

void LevelJourney::StartLevel(const SavedGame& save, std::string json) {
  LaunchWith(save);
  ReplaceLevel(save.level, std::move(json));
  _game->Press("HomePanel", "Play");
  AwaitPlay();
}

void LevelJourney::AwaitPlay() {
  _game->Until([&] { return _game->IsShown("GamePanel") && State().canTap == true; },
               "the board to take taps");
  AwaitUncovered();
}

void LevelJourney::TapArrow(int index) {
  _game->Tap({2 * index + 1, 3});
  _game->Wait(400ms);
}

void LevelJourney::LoseAllHearts() {
  for (int index : {0, 1, 2}) TapArrow(index);
  AwaitPanel("RevivePanel");
}

void LevelJourney::PressTogether(const std::string& first, const std::string& second) {
  const auto centreOf = [](const std::string& name) {
    for (const auto& button : Playtest::ShownButtons()) {
      if (button.name == name) return RectOf(*button.object).ScreenCenter();
    }
    throw std::runtime_error("No button " + name + " is shown.");
  };
  // Both centres are found before a finger goes down, so a missing button throws without leaving a
  // touch behind.
  const Vec2 points[] = {centreOf(first), centreOf(second)};
  for (int finger : {0, 1}) Input::QueueTouchDown(finger, points[finger]);
  _game->RunFrame();
  for (int finger : {0, 1}) Input::QueueTouchUp(finger, points[finger]);
  _game->RunFrame();
}

Object& LevelJourney::Shown(const std::string& name) {
  for (const RectTransform* rect : Scenes::Active().FindAllInChildren<RectTransform>()) {
    if (rect->GetObject().Name() == name) return rect->GetObject();
  }
  throw std::runtime_error("No " + name + " is shown.");
}

std::string LevelJourney::TextOf(const std::string& name) {
  const Text* text = Shown(name).FindInChildren<Text>();
  // An object without a text gives an empty string, whereas a missing object throws in Shown.
  return text ? text->GetText() : "";
}
