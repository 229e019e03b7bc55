#include "services/localization/LocalizedText.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "platform/localization/Localization.h"

namespace Game::Support {

void LocalizedText::SetKey(std::string key) {
  _key = std::move(key);
  Refresh();
}

void LocalizedText::OnEnable() {
  PerRun<Platform::Localization>().onLocaleChanged.Subscribe(WhileEnabled(), this, &LocalizedText::Refresh);
  Refresh();
}

void LocalizedText::Refresh() { GetObject().Get<Text>().SetText(Platform::Localize(_key)); }

}  // namespace Game::Support
