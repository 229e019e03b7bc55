/*
 * Registers the launch scenes and templates under plain strings. Builders repeat some of them,
 * such as "LoadingScreen" in the first scene and "TouchEffect" in the touch pointer, so a name has
 * to change in both places.
 */
#include "content/launch/LaunchContent.h"

#include "engine/assets/Catalogue.h"
#include "shell/bootstrap/LaunchFailure.h"

namespace Game::MainGame {

void RegisterLaunch() {
  Catalogue::AddScene("FirstScene", BuildFirstScene);
  Catalogue::AddScene("MainScene", BuildMainScene);
  Catalogue::AddTemplate("LoadingScreen", BuildLoadingScreen);
  Catalogue::AddTemplate(LaunchFailure::NOTICE, BuildLaunchFailure);
  Catalogue::AddTemplate("TouchEffect", BuildTouchEffect);
}

}  // namespace Game::MainGame
