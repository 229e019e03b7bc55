/*
 * Plays the part of a push service: registering emits a new token, then each message waiting in
 * the inbox file. An outage that fails ends this early, and the inbox stays as it was.
 */
#include <nlohmann/json.hpp>

#include "engine/storage/Files.h"
#include "platform/desktop/DesktopForm.h"
#include "platform/services/JsonObject.h"
#include "platform/services/PushMessaging.h"

namespace Platform {
namespace {

constexpr std::string_view INBOX_FILE = "push_messages.json";

// The messages that wait are an array of {"from", "title", "body"} in the inbox file, which delivery removes.
class DesktopPushMessaging : public DesktopForm<PushMessaging> {
 public:
  // The caller does not wait, so the token and messages arrive through the events on a later
  // frame.
  void Register() override { Deliver().Forget(); }

 private:
  Task<> Deliver() {
    if (!co_await Answer()) co_return;
    onTokenReceived.Emit(RandomIdentifier());
    for (const PushMessage& message : TakeMessages()) onMessageReceived.Emit(message);
  }

  static std::vector<PushMessage> ParseMessages(const std::string& text) {
    std::vector<PushMessage> messages;
    for (const auto& entry : ParseJsonOrThrow(text)) {
      // A missing key becomes an empty text. A value of another type throws, and then the whole
      // file is set aside.
      messages.push_back({entry.value("from", ""), entry.value("title", ""), entry.value("body", "")});
    }
    return messages;
  }

  static std::vector<PushMessage> TakeMessages() try {
    auto messages = ReadServiceJson(INBOX_FILE, ParseMessages);
    // The file goes before any message is emitted. If removing it fails with a system error, none
    // is delivered, so none can arrive twice.
    if (messages) Files::Remove(ServiceFile(INBOX_FILE));
    return std::move(messages).value_or(std::vector<PushMessage>{});
  } catch (const std::system_error& error) {
    Log::Alert("The messages in {} were not delivered: {}", INBOX_FILE, error.what());
    return {};
  }
};

}  // namespace

void InstallDesktopPushMessaging() { ProvidePerRun<PushMessaging>(std::make_unique<DesktopPushMessaging>()); }

}  // namespace Platform
