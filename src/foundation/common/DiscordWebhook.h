#pragma once

#include <string>
#include <vector>

// Posts a message in the background, to one address after the other. An address that cannot be reached ends
// the sending, and nobody is told.
namespace DUZ::Common::DiscordWebhook {

void SendDiscordMessage(const std::string& webhook, const std::string& message);
void SendDiscordMessage(std::vector<std::string> webhooks, const std::string& message);

}  // namespace DUZ::Common::DiscordWebhook
