/*
 * Keeps the installed source as a bare pointer beside its token, so the source must outlive the
 * token's cancellation, after which callers get null instead.
 */
#include "data/config/ICampaignConfig.h"

#include "engine/core/PerRun.h"

namespace Game {
namespace {

struct Installation {
  ICampaignConfig* source = nullptr;
  CancellationToken token;
};

}  // namespace

void ICampaignConfig::Install(ICampaignConfig& source, CancellationToken token) {
  PerRun<Installation>() = {&source, token};
}

ICampaignConfig* ICampaignConfig::Installed() {
  const auto& installation = PerRun<Installation>();
  return installation.token.IsCancelled() ? nullptr : installation.source;
}

}  // namespace Game
