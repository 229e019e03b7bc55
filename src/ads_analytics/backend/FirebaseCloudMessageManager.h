#pragma once

#include "foundation/patterns/PersistentSingleton.h"
#include "platform/services/PushMessaging.h"

namespace Game::SDK {

// Listens for push messages. The system shows them, so they are only logged.
class FirebaseCloudMessageManager : public PersistentSingleton<FirebaseCloudMessageManager> {
 public:
  void Init();

 private:
  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const Platform::PushMessage& message);
};

}  // namespace Game::SDK
