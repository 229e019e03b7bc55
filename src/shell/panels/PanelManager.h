#pragma once

#include <deque>
#include <string>
#include <typeindex>
#include <vector>

#include "shell/panels/Panel.h"

namespace Game::MainGame {

// Creates the scene's panels below itself, and knows which of them are shown.
class PanelManager : public Component {
 public:
  using OnPanelShown = Signal<Panel&>;
  using OnPanelHidden = Signal<Panel&>;

  // The manager that woke last. Throws when it has gone.
  static PanelManager& Instance();
  static OnPanelShown& OnPanelShownEvent();
  static OnPanelHidden& OnPanelHiddenEvent();

  // Makes a new panel, on a later frame, from the template at that address. The caller shows it. A queued
  // panel first waits `order` frames, and then until those queued before it have closed.
  template <std::derived_from<Panel> T>
  static Task<Handle<T>> CreateAsync(std::string type, bool queue = false, int order = -1) {
    const Handle<Panel> panel =
        co_await (queue ? Instance().Queue(std::move(type), order) : Create(std::move(type)));
    co_return panel->GetObject().Get<T>();
  }

  void Register(Panel& panel);
  void DeRegister(Panel& panel);
  void OnShown(Panel& panel);
  void OnHidden(Panel& panel);
  // From the bottom to the top.
  void CloseAll(const std::vector<std::type_index>& excludeTypes = {});

  Panel& GetPanel(int index) const { return *_panels.at(index); }
  // The first registered panel of exactly that class.
  template <std::derived_from<Panel> T>
  T* GetPanel() const {
    return static_cast<T*>(FindRegistered(typeid(T)));
  }

 protected:
  void OnCreate() override { Init(); }
  void OnDestroy() override;

 private:
  struct CreateTicket {
    void SetReady() { isReady = true; }

    std::string panelID;
    bool isReady = false;
  };

  static Task<Handle<Panel>> Create(std::string type);
  Task<Handle<Panel>> Queue(std::string type, int order);
  void CheckQueue();
  void Init();
  Panel* FindRegistered(const std::type_info& type) const;

  std::vector<Handle<Panel>> _panels;
  std::vector<Handle<Panel>> _stack;
  std::deque<std::shared_ptr<CreateTicket>> _queues;
};

}  // namespace Game::MainGame
