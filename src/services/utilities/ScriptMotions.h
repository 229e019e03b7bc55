#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Object.h"

class RectTransform;
class ScrollView;

// Motions that count in fixed steps. Each ends quietly when its target is destroyed. A rectangle is moved by
// its anchored position.
namespace Game::Modules::Utilities::ScriptExtension {

// Holds still for `freqency` seconds, jitters within `amplitude` of `defaultPosition` for the rest of `time`,
// and ends there. An object is moved by its local position.
Task<> Shake(Handle<Object> target, float time, float freqency, float amplitude, Vec2 defaultPosition,
             CancellationToken token = {});
Task<> Shake(Handle<RectTransform> target, float time, float freqency, float amplitude, Vec2 defaultPosition,
             CancellationToken token = {});

// Each step covers the fraction `lerp` of what is left, until that is `min` or less and is covered at once.
Task<> LerpPosition(Handle<Object> target, float lerp, Vec2 destination, float min,
                    CancellationToken token = {});
Task<> LerpLocalPosition(Handle<Object> target, float lerp, Vec2 destination, float min,
                         CancellationToken token = {});
Task<> LerpPosition(Handle<RectTransform> target, float lerp, Vec2 destination, float min,
                    CancellationToken token = {});

// Begins on the next frame, when the content has been laid out.
void ScrollTo(Handle<ScrollView> view, Handle<RectTransform> target, Seconds duration);

// Its own anchored position when it has no canvas above it.
Vec2 GetAnchoredPositionRelativeToCanvas(const RectTransform& rect);

}  // namespace Game::Modules::Utilities::ScriptExtension
