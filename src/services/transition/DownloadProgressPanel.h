#pragma once

#include <functional>

#include "engine/core/Task.h"
#include "foundation/patterns/SoleOverlay.h"

class Image;
class Text;

namespace Game::Modules::Transition {

// Shows how far a download has come, as a bar and a percentage.
class DownloadProgressPanel : public SoleOverlay<DownloadProgressPanel> {
 public:
  using Callback = std::function<void(DownloadProgressPanel&)>;

  static constexpr const char* ADDRESS = "DownloadProgressCanvas";

  // Hands over the overlay that exists at once, or else a new one when it has been made.
  static void Create(Callback callback);
  static void Show();
  // Always makes a new overlay, in place of any earlier one.
  static Task<Handle<DownloadProgressPanel>> ShowAsync();

  // From 0 to 1.
  void SetProgress(float progress);
  void SetUp();

  // Filled by the template.
  Handle<Image> progressImg;
  Handle<::Text> progressText;

 private:
  // Takes any earlier overlay away first.
  static DownloadProgressPanel& Replace();
  static Task<> HandOver(Callback callback);
};

}  // namespace Game::Modules::Transition
