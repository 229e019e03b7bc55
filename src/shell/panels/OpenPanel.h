#pragma once

#include <functional>
#include <string>

#include "shell/panels/PanelManager.h"

namespace Game::MainGame {
namespace detail {

template <class T, class Method, class... Args>
Task<> CreateAndCall(std::string address, Method method, Args... args) {
  const Handle<T> panel = co_await PanelManager::CreateAsync<T>(std::move(address));
  if constexpr (requires { std::invoke(method, *panel, args...).Forget(); }) {
    co_await std::invoke(method, *panel, args...);
  } else {
    std::invoke(method, *panel, args...);
  }
}

}  // namespace detail

// Creates a panel and then calls one of its methods, which may be a task. Nobody waits for either:
//
//   OpenPanel<LevelFailedPanel>("LevelFailedPanel", &LevelFailedPanel::Setup, reason);
template <std::derived_from<Panel> T, class Method, class... Args>
void OpenPanel(std::string address, Method method, Args... args) {
  detail::CreateAndCall<T>(std::move(address), method, std::move(args)...).Forget();
}

// The same for a panel that needs only to be shown. Whoever needs the panel itself awaits CreateAsync.
inline void OpenPanel(std::string address) { OpenPanel<Panel>(std::move(address), &Panel::Show); }

}  // namespace Game::MainGame
