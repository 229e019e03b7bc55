#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/transition/ITransitioner.h"

namespace DUZ::Loader {
class SceneLoader;
}

namespace DUZ::Initialize {

// Starts the services and preloads the main scene behind one bar, then switches to that scene, fades out and
// removes itself. After a failure it stays.
class LoadingScreen : public Component {
 public:
  // Filled by the template.
  Handle<Image> _fill;
  Handle<Text> _percent;
  float servicesWeight = 0.7f;
  float sceneWeight = 0.3f;
  // In bar lengths a second.
  float uiSmoothingSpeed = 2;
  float outDurationS = 0.5f;

 private:
  void OnCreate() override;
  void Start() override;

  Task<> SmoothProgress(CancellationToken ct);
  void ShowProgress();
  Task<> RunFlow(CancellationToken ct);
  Task<> FillBar(std::shared_ptr<Loader::SceneLoader> loader, CancellationToken ct);
  void RemoveSelf();
  Transitioner::ITransitioner* Overlay() const;

  // The object that held the fade at start. The fade is looked up on it each time, since it may be removed
  // while the flow waits.
  Handle<Object> _transitioner;
  float _uiProgress = 0;
  float _targetProgress = 0;
};

}  // namespace DUZ::Initialize
