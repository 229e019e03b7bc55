#pragma once

#include "engine/scene/Component.h"

namespace DUZ::Initialize {

// Stands in a first scene and replaces it with the loading scene.
class InitLoader : public Component {
 private:
  void OnCreate() override;
  void Start() override;
};

}  // namespace DUZ::Initialize
