#pragma once

#include <string>

#include "foundation/patterns/PersistentSingleton.h"
#include "platform/services/Social.h"

namespace Game::SDK {

// Tells the social network that the game was opened.
class FacebookManager : public PersistentSingleton<FacebookManager> {
 public:
  // Without an id it does nothing.
  void Init(const std::string& id, const std::string& clientToken);
  // Logs how things stand.
  void Test() const;

 private:
  Task<> Activate(Platform::Social::Options options);
};

}  // namespace Game::SDK
