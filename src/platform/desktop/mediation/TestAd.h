#pragma once

#include <string>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

class Image;

namespace Platform {

// The full-screen advertisement of the desktop. It runs on real time, since game time may stand still
// meanwhile.
class TestAd : public Component {
 public:
  static constexpr Seconds DURATION = 3s;

  // Covers the whole game with it. Ends when it has closed, and tells whether it was left to run out.
  static Task<bool> Play(std::string headline, std::string note, CancellationToken token);

  void Close() { _isClosed = true; }

  // Filled by the template.
  Handle<Image> timeBar;

 private:
  // Until the end, or until the player closes it. A stay in the background does not count as watching.
  static Task<> Watch(Handle<TestAd> ad, CancellationToken token);

  bool _isClosed = false;
};

}  // namespace Platform
