#include "platform/http/Http.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/core/Workers.h"
#include "platform/http/Transfer.h"

namespace Platform::Http {
namespace {

Task<Response> Send(Request request) {
  if (!IsWebAddress(request.url)) {
    co_await NextFrame();
    co_return Response{.error = "Not a web address"};
  }
  co_return co_await Workers::Compute<Response>(
      [request](const std::stop_token& stop) { return Transfer(request, stop); });
}

bool HasScheme(std::string_view url, std::string_view scheme) {
  return url.size() > scheme.size() && Strings::ToLower(url.substr(0, scheme.size())) == scheme;
}

}  // namespace

Task<Response> Get(std::string url, Seconds timeout) {
  return Send({.url = std::move(url), .timeout = timeout});
}

Task<Response> PostJson(std::string url, std::string json, Seconds timeout) {
  return Send({.url = std::move(url), .json = std::move(json), .timeout = timeout});
}

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const unsigned char letter : text) {
    const bool plain =
        letter < 128 && (std::isalnum(letter) || std::string_view("-._~").find(letter) != text.npos);
    escaped += plain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
  }
  return escaped;
}

bool IsWebAddress(std::string_view url) {
  return (HasScheme(url, "http://") || HasScheme(url, "https://")) &&
         std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' ' || letter == 127; });
}

}  // namespace Platform::Http
