/*
 * Runs a covering overlay whose look is left to _block, with an optional caption and bar. Trigger
 * resets the bar and covers the screen, Release uncovers it, and two flags decide whether a
 * trigger is ignored or takes over a closing overlay. Update eases the bar and cycles the
 * caption's dots while the loading object is active.
 */
#include "services/transition/Transitioner.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "platform/localization/Localization.h"
#include "services/text/TextHandler.h"

namespace Game::Modules::Transition {
namespace {

// The share of its remaining way that the bar covers in a frame.
constexpr float BAR_EASING = 0.2f;

}  // namespace

void Transitioner::Start() {
  Log::Info("Init");
  MonoSingleton::Start();
  Init();
}

Task<> Transitioner::Trigger(bool showLoading) {
  if (_isTriggered && !_isClosing) co_return;
  _targetProgress = 0;
  _progressBar->SetFillAmount(0);
  _loadingObj->SetActive(showLoading);
  _isTriggered = true;
  _isClosing = false;
  GetObject().SetActive(true);
  co_await _block->Trigger(_fadeInDuration);
}

Task<> Transitioner::Release() {
  _isClosing = true;
  co_await _block->Release(_fadeOutDuration);
  // A Trigger that came during the await has cleared _isClosing, and its cover must stay marked as
  // triggered.
  if (_isClosing) _isTriggered = false;
}

void Transitioner::Update() {
  if (!_loadingObj || !_loadingObj->IsActiveSelf()) return;
  _progressBar->SetFillAmount(Lerp(_progressBar->FillAmount(), _targetProgress, BAR_EASING));
  if (_time < _interval) {
    _time += Seconds(Time::Delta());
  } else {
    AdvanceCaption();
  }
}

void Transitioner::AdvanceCaption() {
  _time = 0s;
  _stringBuilder = Platform::Localize(LOADING);
  for (int dot = 0; dot < _currentDot; ++dot) _stringBuilder += DOT;
  _progressText->SetText(_stringBuilder);
  // With a _totalDot of 3 the count runs 0, 1, 2, so the caption has at most two dots.
  _currentDot = (_currentDot + 1) % _totalDot;
}

}  // namespace Game::Modules::Transition
