/*
 * Carries out one HTTP request with libcurl on the calling thread. Transfer prepares an easy
 * handle, Perform drives it until it ends or is stopped, and Conclude turns the library's result
 * into a Response. Receive gathers the answer in a string that Transfer owns, which must outlive
 * Perform.
 */
#include "platform/http/Transfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <variant>

#include "engine/core/FreedBy.h"

namespace Platform::Http {
namespace {

constexpr std::size_t MAX_BODY_BYTES = 32 << 20;
constexpr long MAX_REDIRECTS = 5;
constexpr int POLL_MS = 1000;

// What the library made of a transfer, or why it has no such answer.
using Outcome = std::variant<CURLcode, std::string>;

std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  // Taking fewer bytes than offered makes the library end with CURLE_WRITE_ERROR, which Conclude
  // reports as too large. A body of exactly the limit still passes.
  if (body.size() + count > MAX_BODY_BYTES) return 0;
  body.append(bytes, count);
  return count;
}

// A proxy cannot reach this machine's own addresses.
std::string HostsWithoutProxy() {
  const char* listed = std::getenv("no_proxy");
  if (!listed) listed = std::getenv("NO_PROXY");
  // The option set from this replaces the environment's list, so that list is carried over. A "*"
  // means every host only when it stands alone.
  if (listed && std::string_view(listed) == "*") return listed;
  return fmt::format("localhost,127.0.0.1,::1,{}", listed ? listed : "");
}

void SetTerms(CURL* easy, const Request& request) {
  // To the library, 0 would mean for ever.
  const long timeoutMs = std::max(1L, static_cast<long>(request.timeout.count() * 1000));
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.staysOnHttps ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
  // A POST is not led on: a 302 comes back as the answer and Conclude makes it an error.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.json ? 0L : 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Or a slow name look-up would hold up the stop.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
}

// The library copies neither the headers nor the body, so both must live until the transfer is
// over. The explicit size lets the body hold zero bytes.
void SetBody(CURL* easy, const std::string& json, const curl_slist* headers) {
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(json.size()));
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, json.data());
}

// Only the multi interface can be woken from another thread.
Outcome Perform(CURL* easy, const std::stop_token& stop) {
  const FreedBy<CURLM, curl_multi_cleanup> multi(curl_multi_init());
  // Declared after the multi handle, so it goes first. Its destructor waits for a callback running
  // on another thread, which therefore never wakes a freed handle.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
  curl_multi_add_handle(multi.get(), easy);
  int count = 0;
  CURLMcode state = CURLM_OK;
  while (!stop.stop_requested() && (state = curl_multi_perform(multi.get(), &count)) == CURLM_OK &&
         count > 0) {
    // Sleeps until a socket is ready, a timer of the library is due, the stop wakes it or POLL_MS
    // is over. A wake-up that comes just before the poll is kept and ends it at once.
    curl_multi_poll(multi.get(), nullptr, 0, POLL_MS, nullptr);
  }
  // The message goes with the handle, so its result is taken first.
  const CURLMsg* done = curl_multi_info_read(multi.get(), &count);
  // A transfer that finished keeps its result even if a stop came at the same moment.
  const Outcome outcome =
      done ? Outcome(done->data.result)
           : Outcome(stop.stop_requested() ? "The request was stopped" : curl_multi_strerror(state));
  curl_multi_remove_handle(multi.get(), easy);
  return outcome;
}

Response Conclude(CURL* easy, CURLcode code, std::string body) {
  if (code == CURLE_WRITE_ERROR) return {.error = "The answer is too large"};
  if (code != CURLE_OK) return {.error = curl_easy_strerror(code)};
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  // The body is kept for a failed status too: a 404 gives its page along with "HTTP status 404".
  return {.status = static_cast<int>(status),
          .body = std::move(body),
          .error = status / 100 == 2 ? "" : fmt::format("HTTP status {}", status)};
}

}  // namespace

Response Transfer(const Request& request, const std::stop_token& stop) {
  // Runs once, however many workers arrive together. A failure is remembered and fails each later
  // request.
  static const CURLcode s_startUp = curl_global_init(CURL_GLOBAL_DEFAULT);
  const FreedBy<curl_slist, curl_slist_free_all> headers(
      curl_slist_append(nullptr, "Content-Type: application/json; charset=utf-8"));
  const FreedBy<CURL, curl_easy_cleanup> easy(s_startUp == CURLE_OK ? curl_easy_init() : nullptr);
  if (!easy) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

  std::string body;
  SetTerms(easy.get(), request);
  if (request.json) SetBody(easy.get(), *request.json, headers.get());
  curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);
  const auto outcome = Perform(easy.get(), stop);
  if (const auto* failure = std::get_if<std::string>(&outcome)) return {.error = *failure};
  return Conclude(easy.get(), std::get<CURLcode>(outcome), std::move(body));
}

}  // namespace Platform::Http
