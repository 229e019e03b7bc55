#include "content/Content.h"

#include "content/theme/Palette.h"
#include "engine/scene/Scenes.h"

void RegisterContent() { theme::RegisterInlineSprites(); }

void LaunchGame() {
  RegisterContent();
  Scenes::Load("FirstScene");
}
