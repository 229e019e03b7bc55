#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "platform/http/Http.h"

namespace Platform::Http {

struct Request {
  std::string url;
  // With one it is a POST.
  std::optional<std::string> json;
  Seconds timeout;
  // Asked for over https, so it is not led on in the clear.
  bool staysOnHttps = false;
};

// Blocks until the answer, the time-out or the stop, whichever comes first.
Response Transfer(const Request& request, const std::stop_token& stop);

}  // namespace Platform::Http
