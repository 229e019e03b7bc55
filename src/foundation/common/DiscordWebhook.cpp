/*
 * Builds one JSON body and posts it to each address in turn, without making the caller wait.
 */
#include "foundation/common/DiscordWebhook.h"

#include "foundation/json/Json.h"
#include "platform/http/Http.h"

namespace DUZ::Common::DiscordWebhook {
namespace {

// Takes its arguments by value: the coroutine outlives the call that started it.
Task<> Post(std::vector<std::string> webhooks, std::string body) {
  for (const std::string& webhook : webhooks) {
    const auto response = co_await Platform::Http::PostJson(webhook, body);
    if (response.status == 0) break;
  }
}

}  // namespace

void SendDiscordMessage(const std::string& webhook, const std::string& message) {
  SendDiscordMessage(std::vector{webhook}, message);
}

void SendDiscordMessage(std::vector<std::string> webhooks, const std::string& message) {
  const Json body{{"content", message}};
  // Invalid UTF-8 is replaced, where dump would otherwise throw.
  Post(std::move(webhooks), body.dump(-1, ' ', false, Json::error_handler_t::replace)).Forget();
}

}  // namespace DUZ::Common::DiscordWebhook
