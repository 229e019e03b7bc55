#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "platform/desktop/DesktopForm.h"
#include "platform/http/Http.h"
#include "platform/services/JsonObject.h"
#include "platform/services/RemoteConfig.h"

namespace Platform {
namespace {

constexpr const char* URL_VARIABLE = "QUILLMORE_REMOTE_CONFIG_URL";
constexpr std::string_view SOURCE_FILE = "remote_config.json";
constexpr std::string_view ACTIVE_FILE = "remote_config_active.json";

// A value that is not a text stands for its own JSON, so that a number or a rule set needs no quoting.
std::optional<RemoteConfig::Values> ParseValues(const std::string& text) {
  const auto object = ParseJsonObject(text);
  if (!object) return std::nullopt;
  RemoteConfig::Values values;
  for (const auto& [key, value] : object->items()) {
    if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : ToText(value);
  }
  return values;
}

// The values of the last activation, kept for this launch.
RemoteConfig::Values ReadActive() {
  const auto parse = [](const std::string& text) {
    auto values = ParseValues(text);
    if (!values) throw ServiceError("It is no JSON object.");
    return std::move(*values);
  };
  return ReadServiceJson(ACTIVE_FILE, parse).value_or(RemoteConfig::Values{});
}

// Something that is there and wrong is worth a line even while the log is off.
[[noreturn]] void ThrowAndAlert(const std::string& reason) {
  Log::Alert("{}", reason);
  throw ServiceError(reason);
}

Task<std::string> Download(Seconds timeout) {
  const char* url = std::getenv(URL_VARIABLE);
  if (!url || !*url) {
    if (auto text = ReadServiceFile(SOURCE_FILE)) co_return std::move(*text);
    throw ServiceError("There is no remote configuration.");
  }
  // What it fetches drives the advertisements and campaigns, so nobody on the way may read or change it. The
  // address may be secret, so the refusal does not repeat it.
  if (!Http::IsSecureWebAddress(url)) {
    ThrowAndAlert(fmt::format("{} is not https, nor plain http to this machine.", URL_VARIABLE));
  }
  Http::Response response = co_await Http::Get(url, timeout);
  if (!response.IsSuccess()) ThrowAndAlert("Cannot fetch the remote configuration: " + response.error);
  co_return std::move(response.body);
}

// Only fetching reaches out, so an outage leaves the options and the activation working.
class DesktopRemoteConfig : public DesktopForm<RemoteConfig> {
 public:
  Task<> SetOptions(Options options) override {
    co_await NextFrame(WhileAlive());
    _options = options;
  }

  Task<> Fetch(Seconds cacheExpiration) override {
    if (IsYoungerThan(std::max(cacheExpiration, _options.minimumFetchInterval))) {
      co_return co_await NextFrame(WhileAlive());
    }
    co_await Reach();
    auto values = ParseValues(co_await WithCancellation(Download(_options.fetchTimeout), WhileAlive()));
    if (!values) ThrowAndAlert("The remote configuration is no JSON object.");
    _fetched = std::move(values);
    _fetchedAt = Time::Now(Clock::Real);
  }

  Task<bool> Activate() override {
    co_await NextFrame(WhileAlive());
    if (!_fetched) co_return false;
    if (*_fetched != _active) KeepForNextLaunch(*_fetched);
    _active = *std::exchange(_fetched, std::nullopt);
    co_return true;
  }

  const Values& AllValues() const override { return _active; }

 private:
  bool IsYoungerThan(Seconds age) const {
    return _fetchedAt && Time::Now(Clock::Real) - *_fetchedAt < age.count();
  }

  Task<> Reach() {
    const CancellationSource attempt;
    const Task<> answer = Platform::AnswerOrFail<RemoteConfig>(attempt.Token());
    if (!co_await EndsWithin(answer, _options.fetchTimeout, Clock::Real, WhileAlive())) {
      throw ServiceError("The remote configuration did not answer in time.");
    }
    answer.Result();
  }

  static void KeepForNextLaunch(const Values& values) try {
    Files::Write(ServiceFile(ACTIVE_FILE), ToText(nlohmann::json(values), 2));
  } catch (const std::system_error& error) {
    Log::Alert("The remote configuration holds for this run only. {}", error.what());
  }

  Options _options;
  Values _active = ReadActive();
  std::optional<Values> _fetched;
  std::optional<double> _fetchedAt;
};

}  // namespace

void InstallDesktopRemoteConfig() { ProvidePerRun<RemoteConfig>(std::make_unique<DesktopRemoteConfig>()); }

}  // namespace Platform
