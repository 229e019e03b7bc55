#pragma once

#include <vector>

#include "engine/tween/Motion.h"
#include "engine/ui/Image.h"

namespace Game::MainGame {

// The hearts that are left. One that is lost swells and fades while the screen's edge flashes.
class HeartView : public Component {
 public:
  // Filled by the template. The last of the hearts is lost first.
  std::vector<Handle<Image>> _hearts;
  Handle<Image> _redBorder;

 protected:
  void OnEnable() override;

 private:
  void Reset();
  void SetUp();
  void OnHeartChanged(int value);
  void MakeDisappear(Handle<Image> image);
  Motion Flash() const;

  int _currentHeart = 3;
  Tween _flash;
};

}  // namespace Game::MainGame
