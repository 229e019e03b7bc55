/*
 * Fades and scales an object by a quarter sine wave, one step per frame. Open hides the object for
 * a frame, resets it and starts RunOpening, while Close stops any opening and either runs
 * RunClosing or finishes at once. The two flags turn away repeated calls, and OnDisable clears
 * both, so a fade cut short by deactivation leaves the object ready for the next one.
 */
#include "shell/panels/PanelFadeAnimation.h"

#include "engine/ui/Graphic.h"

namespace Game::MainGame {
namespace {

constexpr float ANGLE_STEP = 0.15707964f;
constexpr float LAST_ANGLE = 1.5707964f;
constexpr float SMALL_SCALE = 0.95f;
constexpr Vec2 OUT_OF_SIGHT{0, 100000};

}  // namespace

void PanelFadeAnimation::Show() {
  GetObject().SetActive(true);
  Open().Forget();
}

void PanelFadeAnimation::Hide() {
  GetObject().SetActive(false);
  Clear();
}

Task<> PanelFadeAnimation::Open() {
  if (isOpenning || !GetObject().IsActiveInScene()) co_return;
  // Already now: a second call during the hidden frame would take the hiding place for the real one.
  isOpenning = true;
  const CancellationToken opening = openC.Renew();
  const Vec2 place = GetObject().LocalPosition();
  GetObject().SetLocalPosition(OUT_OF_SIGHT);
  // Waits on the object's life and not on `opening`, so that a close during this frame still lets
  // the next line put the object back.
  co_await NextFrame(WhileAlive());
  GetObject().SetLocalPosition(place);
  if (opening.IsCancelled()) co_return;
  Clear();
  RunOpening(opening).Forget();
}

Task<> PanelFadeAnimation::RunOpening(CancellationToken token) {
  float scale = SMALL_SCALE;
  for (float angle = 0; angle <= LAST_ANGLE; angle += ANGLE_STEP) {
    GetObject().SetLocalScale(scale);
    // Used one frame later, so scale trails opacity by a step. It runs from 0.95 + 0/20 = 0.95 to
    // 0.95 + 1/20 = 1.
    scale = SMALL_SCALE + std::sin(angle) / 20;
    SetOpacity(std::sin(angle));
    co_await NextFrame(token);
  }
  GetObject().SetLocalScale(1);
  isOpenning = false;
}

void PanelFadeAnimation::Close(std::function<void()> onClosed) {
  if (!GetObject().IsActiveSelf() || isClosing) return;
  isClosing = true;
  // The starting alphas must be known before the first fade, even if the object was never opened
  // through here.
  Init();
  openC.Cancel();
  isOpenning = false;
  if (GetObject().IsActiveInScene()) return RunClosing(std::move(onClosed), WhileEnabled()).Forget();
  GetObject().SetActive(false);
  if (onClosed) onClosed();
  isClosing = false;
}

Task<> PanelFadeAnimation::RunClosing(std::function<void()> onClosed, CancellationToken token) {
  float scale = 1;
  for (float angle = 0; angle <= LAST_ANGLE; angle += ANGLE_STEP) {
    GetObject().SetLocalScale(scale);
    scale = 1 - std::sin(angle) / 20;
    SetOpacity(1 - std::sin(angle));
    co_await NextFrame(token);
  }
  if (onClosed) onClosed();
  isClosing = false;
}

void PanelFadeAnimation::Clear() {
  Init();
  GetObject().SetLocalScale(1);
  SetOpacity(1);
}

void PanelFadeAnimation::OnDisable() {
  openC.Cancel();
  isOpenning = false;
  isClosing = false;
  Clear();
}

void PanelFadeAnimation::Init() {
  // Runs once, before any alpha is changed: a later capture would take half-faded values for the
  // real ones.
  if (std::exchange(_captured, true)) return;
  for (Graphic* graphic : GetObject().FindAllInChildren<Graphic>(Object::Search::All)) {
    graphics.emplace_back(graphic);
    alphas.push_back(graphic->Alpha());
  }
}

void PanelFadeAnimation::SetOpacity(float share) {
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    // A destroyed graphic keeps its slot, so both lists stay in step. A graphic that began at 0.5
    // gets 0.25 at a share of 0.5.
    if (graphics[i]) graphics[i]->SetAlpha(share * alphas[i]);
  }
}

}  // namespace Game::MainGame
