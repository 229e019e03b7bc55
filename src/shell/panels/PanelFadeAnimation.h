#pragma once

#include <functional>
#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/Object.h"

class Graphic;

namespace Game::MainGame {

// Fades and scales everything below it over ten frames, for a view that is no Panel.
class PanelFadeAnimation : public Component {
 public:
  void Show();
  void Hide();
  Task<> Open();
  // After the fade the object stays active, and `onClosed` decides what follows. One that is not in the scene
  // has no fade: it is deactivated at once.
  void Close(std::function<void()> onClosed);
  // Back to full size and the alphas it began with.
  void Clear();

  bool IsOpenning() const { return isOpenning; }
  bool IsClosing() const { return isClosing; }

  // Filled by the template.
  bool useScale = true;

 protected:
  void OnDisable() override;

 private:
  void Init();
  void SetOpacity(float share);
  Task<> RunOpening(CancellationToken token);
  Task<> RunClosing(std::function<void()> onClosed, CancellationToken token);

  std::vector<Handle<Graphic>> graphics;
  std::vector<float> alphas;
  CancellationSource openC;
  bool _captured = false;
  bool isOpenning = false;
  bool isClosing = false;
};

}  // namespace Game::MainGame
