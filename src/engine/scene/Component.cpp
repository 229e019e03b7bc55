/*
 * Turns a component's flags into calls of its hooks. The setters change a flag and then call
 * RefreshRunning or RefreshUpdating, which compare the wanted state with the present one and act
 * only on a difference, so repeated calls do no harm.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/World.h"

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  RefreshRunning();
}

void Component::Remove() {
  ShutDown();
  _life.Cancel();
}

CancellationToken Component::WhileEnabled() const {
  if (_running && _run.IsCancelled()) _run.Renew();
  return _run.Token();
}

std::shared_ptr<const void> Component::KeepMemory() const {
  return _object ? _object->KeepMemory() : nullptr;
}

void Component::SetUpdating(bool updating) {
  _updating = updating;
  RefreshUpdating();
}

void Component::Create() {
  if (_created || _ended || !_object->IsActiveInScene()) return;
  _created = true;
  Log::Guarded([this] { OnCreate(); });
}

void Component::RefreshRunning() {
  const bool running = _created && _enabled && !_ended && _object->IsActiveInScene();
  if (running == _running) return;
  // Set before the hooks run, so that a hook that calls SetEnabled is compared with the new state.
  _running = running;
  RefreshUpdating();
  if (running) {
    // One that is switched off and on before its start is queued twice; RunStart passes over the
    // second entry.
    if (!_started) PerRun<World>()._toStart.emplace_back(this);
    Log::Guarded([this] { OnEnable(); });
  } else {
    // Tokens are cancelled before OnDisable, which therefore sees them cancelled.
    _run.Cancel();
    Log::Guarded([this] { OnDisable(); });
  }
}

void Component::RefreshUpdating() {
  const bool wanted = _running && _started && _updating;
  if (wanted == (_updateSlot != NOT_LISTED)) return;
  if (wanted) {
    PerRun<World>().List(*this);
  } else {
    PerRun<World>().Unlist(*this);
  }
}

void Component::RunStart() {
  if (_started || !_running) return;
  _started = true;
  Log::Guarded([this] { Start(); });
  RefreshUpdating();
}

void Component::ShutDown() {
  if (std::exchange(_ended, true)) return;
  RefreshRunning();
  if (_created) Log::Guarded([this] { OnDestroy(); });
}
