#include "ads_analytics/backend/FirebaseCloudMessageManager.h"

#include "ads_analytics/ServiceCall.h"

namespace Game::SDK {

void FirebaseCloudMessageManager::Init() {
  CallService<Platform::PushMessaging>([this](auto& messaging) {
    messaging.onTokenReceived.Subscribe(WhileAlive(), OnTokenReceived);
    messaging.onMessageReceived.Subscribe(WhileAlive(), OnMessageReceived);
    messaging.Register();
  });
}

// The token is a secret, so the line ends without it.
void FirebaseCloudMessageManager::OnTokenReceived(const std::string& /*token*/) {
  Log::Info("Received Registration Token: ");
}

void FirebaseCloudMessageManager::OnMessageReceived(const Platform::PushMessage& message) {
  Log::Info("Received a new message from: {}", message.from);
}

}  // namespace Game::SDK
