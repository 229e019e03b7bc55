#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/Object.h"

namespace DUZ::Audio {

enum class ToggleName { Sound, Music, Vibration };
BOOST_DESCRIBE_ENUM(ToggleName, Sound, Music, Vibration)

// Shows one of the audio manager's switches, and flips it when clicked.
class AudioToggleButton : public Component {
 public:
  // Also names its object after the switch.
  void SetToggleName(ToggleName toggleName);

  void ChangeState(bool isOn);
  void OnClick();

  // Filled by the template.
  Handle<Object> _on;
  Handle<Object> _off;

 private:
  void Start() override;

  ToggleName _toggleName = ToggleName::Sound;
};

}  // namespace DUZ::Audio
