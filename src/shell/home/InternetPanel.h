#pragma once

#include <vector>

#include "shell/panels/Panel.h"

namespace Game::MainGame {

// Says that there is no connection, and stays above every panel that is shown after it.
class InternetPanel : public Panel {
 public:
  void SetUp(bool canClose, bool closeWhenConnected);
  void CheckForInternet();
  void Deactive() override;

  // Filled by the template.
  std::vector<Handle<Object>> _closeButtons;

 protected:
  void OnEnable() override;

 private:
  CancellationSource cancel;
};

}  // namespace Game::MainGame
