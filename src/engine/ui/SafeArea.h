#pragma once

#include "engine/scene/Component.h"

// Keeps its rectangle on the part of the screen that nothing hides. Its parent must cover the whole screen.
class SafeArea : public Component {
 public:
  // Canvas units that are kept free at the bottom as well.
  void SetBottomMargin(float margin);
  // Lets it run to the top of the screen, under a notch.
  void SetReachesTop(bool reachesTop);

 protected:
  void OnEnable() override;
  void CopyStateFrom(const Component& original) override;

 private:
  void Fit();

  float _bottomMargin = 0;
  bool _reachesTop = false;
};
