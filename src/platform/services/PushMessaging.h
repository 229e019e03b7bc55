#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace Platform {

struct PushMessage {
  std::string from;
  std::string title;
  std::string body;
};

// Messages sent to this device from outside.
class PushMessaging {
 public:
  virtual ~PushMessaging() = default;

  // A token follows, and then any messages that were waiting.
  virtual void Register() = 0;

  // The token is a secret: it belongs in no log and no file.
  Signal<const std::string&> onTokenReceived;
  Signal<const PushMessage&> onMessageReceived;
};

}  // namespace Platform
