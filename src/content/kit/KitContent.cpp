/*
 * Puts the loading scene and the transitioner template in the catalogue, each under the name that
 * it is looked up by.
 */
#include "content/kit/KitContent.h"

#include "engine/assets/Catalogue.h"
#include "foundation/transition/Transitioner.h"

namespace Game::MainGame {

void RegisterKit() {
  Catalogue::AddScene("LoadingScene", BuildLoadingScene);
  Catalogue::AddTemplate(DUZ::Transitioner::Transitioner::ADDRESS, BuildKitTransitioner);
}

}  // namespace Game::MainGame
