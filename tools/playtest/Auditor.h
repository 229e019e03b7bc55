#pragma once

#include <boost/describe/enum.hpp>

#include <map>
#include <set>
#include <string>

#include "data/records/ResourceEvents.h"

namespace Game::MainGame {
class Panel;
}

namespace Playtest {

// How often each thing happened.
using Tally = std::map<std::string, long>;

// Keeps books of its own on one player's plays and belongings, over any number of launches.
class Auditor {
 public:
  explicit Auditor(Tally& tally) : _tally(tally) {}

  // Before each launch. The first one opens the books with what the save holds.
  void Watch();
  // Throws at the first thing that went wrong.
  void Check() const;
  // The part of it that needs no running game.
  void ThrowIfFaulty() const;

 private:
  enum class Stage { None, Playing, SecondChance, Paid, Won, Rewarded, Lost };
  BOOST_DESCRIBE_NESTED_ENUM(Stage, None, Playing, SecondChance, Paid, Won, Rewarded, Lost)

  void OpenBooks();
  void WatchEndings();
  void Advance(const char* event, std::initializer_list<Stage> from, Stage to);
  void OnPanelShown(Game::MainGame::Panel& panel);
  void OnEarned(const Game::MainGame::Tracker::ResourceEarnEvent& event);
  void OnSpent(const Game::MainGame::Tracker::ResourceSpendEvent& event);
  void Require(bool condition, const std::string& fault);

  Tally& _tally;
  std::map<Game::Enum::ResourceType, int> _balance;
  std::set<Game::Enum::ResourceType> _gifts;
  int _level = 0;
  Stage _stage = Stage::None;
  bool _isFinished = false;
  std::string _fault;
};

}  // namespace Playtest
