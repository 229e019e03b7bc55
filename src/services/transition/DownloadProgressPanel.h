#pragma once

#include <functional>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

class Image;
class Text;

namespace Game::Modules::Transition {

// Shows how far a download has come, as a bar and a percentage.
class DownloadProgressPanel : public Component {
 public:
  using Callback = std::function<void(DownloadProgressPanel&)>;

  static constexpr const char* ADDRESS = "DownloadProgressCanvas";

  // The overlay last made, while it exists.
  static DownloadProgressPanel* Instance();
  // Hands over the overlay that exists at once, or else a new one when it has been made.
  static void Create(Callback callback);
  static void Show();
  // Always makes a new overlay, in place of any earlier one.
  static Task<Handle<DownloadProgressPanel>> ShowAsync();
  static void Hide();

  // From 0 to 1.
  void SetProgress(float progress);
  void SetUp();
  void Active();
  void Deactive();

  // Filled by the template.
  Handle<Image> progressImg;
  Handle<::Text> progressText;
};

}  // namespace Game::Modules::Transition
