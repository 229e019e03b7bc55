/*
 * Checks web addresses and sends GET and POST requests from a worker. Get and PostJson only fill
 * in a request; Send refuses a bad address, settles the redirect rule and hands the rest to
 * Transfer, whose response becomes the result of the task.
 */
#include "platform/http/Http.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Strings.h"
#include "engine/core/Workers.h"
#include "platform/http/Transfer.h"

namespace Platform::Http {
namespace {

bool HasScheme(std::string_view url, std::string_view scheme) {
  return url.size() > scheme.size() && Strings::ToLower(url.substr(0, scheme.size())) == scheme;
}

Task<Response> Send(Request request) {
  if (!IsWebAddress(request.url)) {
    // Keeps the promise of a later frame for a refusal too.
    co_await NextFrame();
    co_return Response{.error = "Not a web address"};
  }
  request.staysOnHttps = HasScheme(request.url, "https://");
  co_return co_await Workers::Compute<Response>(
      [request](const std::stop_token& stop) { return Transfer(request, stop); });
}

// The host of a web address, without the user before it or the port after it.
std::string HostOf(std::string_view url) {
  url.remove_prefix(url.find("://") + 3);
  url = url.substr(0, url.find_first_of("/?#"));
  if (const auto at = url.rfind('@'); at != url.npos) url.remove_prefix(at + 1);
  // The colons within "[::1]:80" belong to the host, so a bracketed host ends at its bracket.
  const auto end = url.starts_with('[') ? url.find(']') + 1 : url.find(':');
  return Strings::ToLower(url.substr(0, end));
}

// Plain http that never leaves the machine crosses no network.
bool IsThisMachine(std::string_view url) {
  constexpr std::string_view LOOPBACK_HOSTS[] = {"localhost", "127.0.0.1", "[::1]"};
  return std::ranges::find(LOOPBACK_HOSTS, HostOf(url)) != std::end(LOOPBACK_HOSTS);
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
    // Bytes from 128 up are escaped whatever the C locale says: "é" in UTF-8 becomes %C3%A9.
    const bool plain = letter < 128 && (std::isalnum(letter) ||
                                        std::string_view("-._~").find(letter) != std::string_view::npos);
    escaped += plain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
  }
  return escaped;
}

bool IsWebAddress(std::string_view url) {
  return (HasScheme(url, "http://") || HasScheme(url, "https://")) &&
         std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' ' || letter == 127; });
}

bool IsSecureWebAddress(std::string_view url) {
  return IsWebAddress(url) && (HasScheme(url, "https://") || IsThisMachine(url));
}

}  // namespace Platform::Http
