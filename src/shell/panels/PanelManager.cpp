/*
 * Keeps two lists: the registered panels, for lookup and teardown, and the stack of shown ones,
 * for CloseAll and the shown and hidden signals. New panels are instantiated below the manager,
 * either directly or through a queue of tickets in which the front ticket holds its place until a
 * panel's onClosed removes it. The current manager and both signals are held per run, outside any
 * single manager.
 */
#include "shell/panels/PanelManager.h"

#include <algorithm>

#include "engine/assets/Catalogue.h"
#include "engine/core/PerRun.h"
#include "engine/core/Recover.h"

namespace Game::MainGame {
namespace {

struct Shared {
  Handle<PanelManager> instance;
  PanelManager::OnPanelShown panelShown;
  PanelManager::OnPanelHidden panelHidden;
};

// Returns whether it was new.
bool AddOnce(std::vector<Handle<Panel>>& panels, Handle<Panel> panel) {
  if (std::ranges::find(panels, panel) != panels.end()) return false;
  panels.push_back(panel);
  return true;
}

}  // namespace

PanelManager& PanelManager::Instance() { return *PerRun<Shared>().instance; }
PanelManager::OnPanelShown& PanelManager::OnPanelShownEvent() { return PerRun<Shared>().panelShown; }
PanelManager::OnPanelHidden& PanelManager::OnPanelHiddenEvent() { return PerRun<Shared>().panelHidden; }

void PanelManager::Init() {
  PerRun<Shared>().instance = this;
  for (int i = 0; i < GetObject().ChildCount(); ++i) {
    Panel* panel = GetObject().Child(i).Find<Panel>();
    if (!panel) continue;
    Log::Guarded([&] {
      // Comes before Register, so a panel whose PostInit throws is not registered.
      panel->PostInit();
      Register(*panel);
    });
  }
}

void PanelManager::OnDestroy() {
  // The list is emptied first, so a panel that deregisters itself while being cleared does not
  // change the vector under this loop.
  for (const Handle<Panel>& panel : std::exchange(_panels, {})) {
    if (!panel) continue;
    panel->Clear();
    panel->OnDestroy();
  }
  _queues.clear();
}

Task<Handle<Panel>> PanelManager::Create(std::string type) {
  const Handle<Object> object = co_await Catalogue::InstantiateAsync(std::move(type), Instance().GetObject());
  Panel& panel = object->Get<Panel>();
  panel.PostInit();
  co_return panel;
}

Task<Handle<Panel>> PanelManager::Queue(std::string type, int order) {
  // The frames pass before the ticket is drawn, so a call with order 2 can be overtaken by one
  // made a frame later with order 0. The default of -1 skips the wait.
  for (; order > 0; --order) co_await NextFrame(WhileAlive());
  const auto ticket = _queues.emplace_back(std::make_shared<CreateTicket>(CreateTicket{.panelID = type}));
  // Tickets are compared by pointer, so two requests for the same address still wait for each
  // other.
  co_await Until([&] { return _queues.empty() || _queues.front() == ticket; }, WhileAlive());
  // A panel that was never made will never close, and must not hold up the rest.
  const Handle<Panel> panel =
      co_await UndoOnFailure(Create(std::move(type)), [this, ticket] { std::erase(_queues, ticket); });
  panel->onClosed.Subscribe(WhileAlive(), this, &PanelManager::CheckQueue);
  co_return panel;
}

void PanelManager::CheckQueue() {
  if (!_queues.empty()) _queues.pop_front();
}

void PanelManager::Register(Panel& panel) { AddOnce(_panels, panel); }

void PanelManager::DeRegister(Panel& panel) { std::erase(_panels, &panel); }

void PanelManager::OnShown(Panel& panel) {
  // A panel already on the stack keeps its position and is not announced again; OnHidden is just
  // as silent for one that is not there.
  if (AddOnce(_stack, panel)) OnPanelShownEvent().Emit(panel);
}

void PanelManager::OnHidden(Panel& panel) {
  if (std::erase(_stack, &panel) > 0) OnPanelHiddenEvent().Emit(panel);
}

void PanelManager::CloseAll(const std::vector<std::type_index>& excludeTypes) {
  // A copy, since closing takes panels off the stack.
  for (const Handle<Panel>& handle : std::vector(_stack)) {
    Panel* panel = handle.Get();
    // Compares the exact class: excluding a base class does not spare the panels derived from it.
    if (!panel || std::ranges::count(excludeTypes, std::type_index(typeid(*panel))) > 0) continue;
    Log::Guarded([panel] { panel->Close(); });
  }
}

Panel* PanelManager::FindRegistered(const std::type_info& type) const {
  for (const Handle<Panel>& handle : _panels) {
    Panel* panel = handle.Get();
    // The exact match is what makes the static_cast in GetPanel valid.
    if (panel && typeid(*panel) == type) return panel;
  }
  return nullptr;
}

}  // namespace Game::MainGame
