#pragma once

#include <functional>
#include <type_traits>

#include "content/theme/Basics.h"
#include "engine/ui/Button.h"

namespace theme {

// What a button is called and what it does: `{"Close", panel, &Panel::Close}`, with any arguments after the
// handler. A handler may be a task. With a name alone, whoever holds the button listens to it.
struct Action {
  Action(const char* name) : name(name) {}

  template <std::derived_from<Component> Owner, class Handler, class... Args>
  Action(std::string name, Owner& owner, Handler handler, Args... args)
      : name(std::move(name)), life(owner.WhileAlive()), call([&owner, handler, args...] {
          if constexpr (requires { (owner.*handler)(args...).Forget(); }) {
            (owner.*handler)(args...).Forget();
          } else {
            (owner.*handler)(args...);
          }
        }) {}

  std::string name;
  CancellationToken life;
  std::function<void()> call;
};

constexpr float BUTTON_HEIGHT = 168;

// Makes a button of an existing object, such as a template's root, and names it. It adds no looks.
Widget<Button> MakeButton(Object& object, Action action);
// A button with no looks of its own.
Widget<Button> BareButton(Object& parent, Action action);

// The glossy block of a button, over all of `parent`, as the part "Face".
Widget<Image> ButtonFace(Object& parent, const Hue& hue);

// The caption is the part "Label", the picture the part "Icon".
Widget<Button> TextButton(Object& parent, Action action, std::string key, const Hue& hue = GREEN);
Widget<Button> IconButton(Object& parent, Action action, std::string_view art, const Hue& hue = PURPLE);
Widget<Button> IconTextButton(Object& parent, Action action, std::string_view art, std::string key,
                              const Hue& hue = GREEN);
// For a choice that is paid for by watching an advertisement.
Widget<Button> AdButton(Object& parent, Action action, std::string key);
// For a choice that is paid for in coins. The game writes the part "Price".
Widget<Button> CoinButton(Object& parent, Action action, std::string key);
void PaintCoinButton(Object& button, const Hue& hue);
// The main button of a screen. The game writes the part "Label".
Widget<Button> HeroButton(Object& parent, Action action, const Hue& hue = GREEN);
// Bare words, for the choice that matters least.
Widget<Button> LinkButton(Object& parent, Action action, std::string key, Color color = SOFT_INK);
// The cross on a pop-up's corner.
Widget<Button> CloseButton(Object& card, Action action);
// Its two looks are the parts "On" and "Off", of which the game shows one.
Widget<Button> Switch(Object& parent, Action action);

}  // namespace theme
