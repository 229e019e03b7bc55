/*
 * Builds the tile, the blocker, the black hole and the portal. The last two share AddVortex, which
 * adds a turning swirl to a still picture, and differ in their art, speed and sense of rotation.
 */
#include "content/board/BoardContent.h"
#include "content/board/BoardLayer.h"
#include "content/theme/Palette.h"
#include "engine/physics/Collider.h"
#include "gameplay/board/Grid.h"
#include "gameplay/pieces/BlackHole.h"
#include "gameplay/pieces/Portal.h"
#include "gameplay/pieces/WayBlocker.h"

namespace Game::MainGame::Gameplay {

namespace {

constexpr float PIECE_RADIUS = 0.48f;

// Turns its object for as long as it is shown.
class Spinner : public Component {
 public:
  explicit Spinner(float degreesPerSecond) : _speed(degreesPerSecond) {}

 protected:
  void Update() override {
    // The remainder keeps the angle within one turn, so that it does not lose precision as time
    // goes on. At 160 degrees per second, a step of 0.05 s takes 359 to 367, which becomes 7. With
    // a negative speed it runs from 0 down towards -360.
    GetObject().SetLocalRotation(std::fmod(GetObject().LocalRotation() + _speed * Time::Delta(), 360.0f));
  }

 private:
  float _speed;
};

void AddVortex(Object& root, const char* art, const char* swirlArt, float degreesPerSecond) {
  root.Add<CircleCollider>(PIECE_RADIUS);
  AddSprite(root, BoardLayer::Holes, Sprite(art));
  // The swirl is a child, so that it can turn while the picture and the collider on the root stay
  // still.
  Object& swirl = root.AddChild("Swirl");
  AddSprite(swirl, BoardLayer::Holes, Sprite(swirlArt));
  swirl.Add<Spinner>(degreesPerSecond);
}

}  // namespace

void BuildGrid(Object& root) {
  root.Add<Grid>();
  AddSprite(root, BoardLayer::Tiles, Sprite("board/tile"));
}

void BuildWayBlocker(Object& root) {
  auto& blocker = root.Add<WayBlocker>();
  root.Add<CircleCollider>(PIECE_RADIUS);
  blocker._sr = AddSprite(root, BoardLayer::Blockers, Sprite("board/way_blocker"));

  Object& count = root.AddChild("Count");
  count.SetLocalPosition({0, 0.04f});
  const TextStyle style{.size = 0.6f, .minSize = 0.2f, .color = theme::INK};
  blocker._lockText = count.Add<TextRenderer>(style, Vec2(0.68f, 0));
  blocker._lockText->SetSortingLayer(BoardLayer::Blockers);
  // The text shares its layer with the blocker's sprite, and the order of 1 keeps it in front.
  blocker._lockText->SetSortingOrder(1);
}

void BuildBlackHole(Object& root) {
  root.Add<BlackHole>();
  AddVortex(root, "board/black_hole", "board/black_hole_swirl", -110);
}

void BuildPortal(Object& root) {
  root.Add<Portal>();
  AddVortex(root, "board/portal", "board/portal_swirl", 160);
}

}  // namespace Game::MainGame::Gameplay
