/*
 * Builds the scene that holds the audio manager, a backdrop and the game loader. The loader gets
 * its loading screen by name, and that name has to match the template registered as
 * "LoadingScreen".
 */
#include "content/launch/LaunchContent.h"
#include "content/theme/Surfaces.h"
#include "engine/ui/Canvas.h"
#include "foundation/audio/AudioManager.h"
#include "platform/device/CanvasLayer.h"
#include "shell/bootstrap/GameLoader.h"

namespace Game::MainGame {
namespace {

constexpr float MUSIC_VOLUME = 0.6f;

void BuildAudioManager(Object& root) {
  auto& manager = root.Add<AudioManager>();
  // Both sources sit on one object and are told apart by these two fields alone. The clip, the
  // looping and the volume are set on the music's source only.
  manager._sfxSource = root.Add<AudioSource>();
  manager._bgmSource = root.Add<AudioSource>();
  manager._bgmSource->clip = AudioClip{"music"};
  manager._bgmSource->loop = true;
  manager._bgmSource->SetVolume(MUSIC_VOLUME);
}

// Fills the frames before the loading screen is up.
void BuildBackdrop(Object& root) {
  root.Add<Canvas>(Platform::CanvasLayer::Scene);
  theme::Backdrop(root);
}

}  // namespace

void BuildFirstScene(Object& root) {
  root.AddChild("AudioManager", BuildAudioManager);
  root.AddChild("Canvas", BuildBackdrop);
  root.AddChild("GameLoader").Add<GameLoader>()._loadingScreenRef.assetId = "LoadingScreen";
}

}  // namespace Game::MainGame
