#pragma once

#include <string>
#include <string_view>

#include "engine/core/Task.h"

// Requests run off the frame loop and answer on a later frame. Their tasks never fail: the response tells.
namespace Platform::Http {

constexpr Seconds DEFAULT_TIMEOUT = 30s;

struct Response {
  bool IsSuccess() const { return error.empty(); }

  // 0 when no whole answer came.
  int status = 0;
  std::string body;
  // Why there was no answer, or that its status was not 2xx. It never repeats the address, which may be
  // secret.
  std::string error;
};

Task<Response> Get(std::string url, Seconds timeout = DEFAULT_TIMEOUT);
Task<Response> PostJson(std::string url, std::string json, Seconds timeout = DEFAULT_TIMEOUT);

// For a value in a query.
std::string Escape(std::string_view text);
// Whether it starts with http:// or https://, goes on, and has no blank or control character.
bool IsWebAddress(std::string_view url);
// A web address that no one on the way can read: https, or plain http to this machine itself.
bool IsSecureWebAddress(std::string_view url);

}  // namespace Platform::Http
