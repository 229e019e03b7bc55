#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/enums/LoseReasonType.h"
#include "data/enums/ResourceType.h"
#include "engine/core/Handle.h"
#include "foundation/patterns/EventManager.h"
#include "gameplay/level/LevelData.h"

namespace Game::MainGame::Gameplay {

class Arrow;
using DUZ::DesignPattern::IEvent;

// A level's start, in this order

// Every piece is built.
struct LevelCreatedEvent : IEvent {
  LevelSession levelSession;
};

// The transition still covers the screen.
struct LevelLoadedEvent : IEvent {
  std::shared_ptr<const LevelData> levelData;
};

// The level is on screen.
struct GenerateLevelDoneEvent : IEvent {
  std::shared_ptr<const LevelData> levelData;
};

// Play

struct SnakeBodyClickedEvent : IEvent {
  Handle<Arrow> arrow;
};

// An arrow slid off, or a black hole or a portal took it.
struct ArrowGoAwayEvent : IEvent {
  Handle<Arrow> arrow;
  // Its nodes, from tail to head.
  std::vector<Cell> coords;
};

struct ArrowEscapeFailedEvent : IEvent {
  bool firstTimeFail = false;
};

struct BlockerDestroyEvent : IEvent {
  Cell coord{0};
};

struct GamePauseEvent : IEvent {
  bool isPause = false;
};

struct TracerToggleEvent : IEvent {
  bool isOn = false;
};

struct BoosterTutorialEvent : IEvent {
  Enum::ResourceType boosterType = Enum::ResourceType::None;
  std::string msg;
};

struct TutCompleteEvent : IEvent {
  LevelSession session;
};

// For input on a cell, which nothing reports yet.
struct HoldArrowEvent : IEvent {
  Cell coord{0};
};

struct CancelHoldEvent : IEvent {
  Cell coord{0};
};

struct TapArrowEvent : IEvent {
  Cell coord{0};
};

// A win, in this order

struct ClearBoardEvent : IEvent {
  // Where the last arrow's head was.
  Cell lastCoord{0};
};

struct LevelCompleteEvent : IEvent {};

struct EndGameShowEvent : IEvent {};

// A loss, in this order

// The hearts or the time ran out. The player may still go on.
struct GameOverEvent : IEvent {
  Enum::LoseReasonType loseReason = Enum::LoseReasonType::None;
  int timeRemaining = 0;
};

// The player gave up or left.
struct LevelFailedEvent : IEvent {
  Enum::LoseReasonType loseReason = Enum::LoseReasonType::None;
};

// The last word on a play, won or lost.
struct GameFinishEvent : IEvent {
  LevelSession session;
  bool result = false;
  Enum::LoseReasonType loseReason = Enum::LoseReasonType::None;
  // Whether the level tracker reports it.
  bool fireEvent = false;
};

}  // namespace Game::MainGame::Gameplay
