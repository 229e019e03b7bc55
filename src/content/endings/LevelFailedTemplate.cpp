/*
 * Builds the card for a lost level, with two possible reasons on it and the ways to go home or
 * replay. Both reasons are built at once, and a state handler held by the panel picks between
 * them.
 */
#include "content/endings/EndingParts.h"
#include "content/endings/EndingTemplates.h"
#include "shell/endings/LevelFailedPanel.h"
#include "shell/widgets/ObjectStateHandler.h"

namespace Game::MainGame {

using namespace theme;

namespace {

Object& AddReason(Object& parent, std::string name, std::string_view art, std::string key) {
  const auto look = Column(parent).Named(std::move(name));
  // The tilt applies to the drawing alone, not to the circle it lies on.
  Picture(Picture(look, "circle").Size(380).Tinted(SAND), art).Size(280).Rotated(-8);
  Label(look, std::move(key), Plain(68, INK));
  return look;
}

}  // namespace

void BuildLevelFailedPanel(Object& root) {
  auto& panel = AddPanel<LevelFailedPanel>(root);
  const auto card = PopUp(root, "level_failed.title", RED);

  auto& reason = card.Add<ObjectStateHandler>();
  // The order matters, since a reason is picked by number: 0 is hearts, 1 is time.
  reason.objs = {AddReason(card, "OutOfHeart", "heart_broken", "level_failed.out_of_hearts"),
                 AddReason(card, "TimeOut", "alarm_clock", "level_failed.out_of_time")};
  reason.SetState(0);
  panel._reason = reason;

  AddWaysOut(card, {"Home", panel, &LevelFailedPanel::Home}, {"Replay", panel, &LevelFailedPanel::Replay},
             "level_failed.replay");
}

}  // namespace Game::MainGame
