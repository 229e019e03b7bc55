#include "services/localization/LocalizedFontHandler.h"

#include "engine/core/Recover.h"
#include "platform/localization/Localization.h"
#include "platform/services/ServiceError.h"
#include "services/localization/LocalizationManager.h"

namespace Game::Support {

Task<std::optional<Font>> LocalizedFont::Load() {
  // Not logged, for every text on the screen would log it. Each keeps the font it has.
  const std::optional<std::string> name = co_await Recover<Platform::ServiceError>(
      PerRun<Platform::Localization>().LoadFont(), {.level = std::nullopt});
  if (!name) co_return std::nullopt;
  if (name->empty()) co_return Font();
  co_return Font::IsInstalled(*name) ? std::optional(Font(*name)) : std::nullopt;
}

Signal<>& LocalizedFont::Changed() { return PerRun<Platform::Localization>().onLocaleChanged; }

void LocalizedFontHandler::OnEnable() {
  if (!_text) AdoptText();
  _localizedFont.Changed().Subscribe(WhileEnabled(), [this] { ApplyFont().Forget(); });
  ApplyFont().Forget();
}

void LocalizedFontHandler::AdoptText() {
  _text = GetObject().Find<Modules::Text::TextHandler>();
  const auto material = _text && _fontMaterialPresetData ? _text->GetMaterial() : std::nullopt;
  if (material) _defaultMaterialPreset = _fontMaterialPresetData->GetIndex(material->name);
}

Task<> LocalizedFontHandler::ApplyFont() {
  const CancellationToken enabled = WhileEnabled();
  const std::optional<Font> font = co_await _localizedFont.Load();
  if (enabled.IsCancelled() || !_text || !font) co_return;
  _text->SetFont(*font);
  if (!_fontMaterialPresetData) co_return;
  const PresetGroup& group = _fontMaterialPresetData->GetPreset(LocalizationManager::Instance().Language());
  _text->SetMaterial(group.GetMaterial(_defaultMaterialPreset));
}

}  // namespace Game::Support
