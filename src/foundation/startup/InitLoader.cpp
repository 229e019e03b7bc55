/*
 * Reports the first scene as fully drawn on creation, then loads and presents the loading scene.
 */
#include "foundation/startup/InitLoader.h"

#include "foundation/loader/SceneLoader.h"
#include "platform/device/Device.h"

namespace DUZ::Initialize {

void InitLoader::OnCreate() { Platform::GetDevice().ReportFullyDrawn(); }

void InitLoader::Start() { std::make_shared<Loader::SceneLoader>("LoadingScene")->LoadAndPresent(); }

}  // namespace DUZ::Initialize
