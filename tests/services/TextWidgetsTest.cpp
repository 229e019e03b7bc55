/*
 * Drives three text widgets through the TextHandler interface and checks what the component
 * beneath them draws.
 */
#include "services/text/TextWidgets.h"
#include "support/EngineTest.h"

namespace Game::Modules::Text {
namespace {

using TextWidgetsTest = EngineTest;

template <class Widget, class Drawn>
void ExpectHandled(float drawnSize, float reportedSize) {
  Object& label = Object::Create("Label");
  const Color grey = Color::Rgb(0x808080);
  const auto& drawn = label.Add<Drawn>(TextStyle{.color = grey});
  TextHandler& handler = label.Add<Widget>();
  // The placeholders are in reverse order, so they must be filled by number and not by position.
  handler.SetText("{1}/{0}", {"5", "3"});
  handler.SetFontSize(12.9f);
  EXPECT_EQ(drawn.GetText(), "3/5");
  EXPECT_EQ(drawn.Style().size, drawnSize);
  EXPECT_EQ(handler.GetFontSize(), reportedSize);
  // No colour has been set through the handler yet, so it must read the component's own.
  EXPECT_EQ(handler.GetColor(), grey);
  const Color red = Color::Rgb(0xff0000, 0.5f);
  handler.SetColor(red);
  EXPECT_EQ(drawn.GetColor(), red);
  EXPECT_EQ(drawn.Style().color, red);
  EXPECT_EQ(handler.GetColor(), red);
}

TEST_F(TextWidgetsTest, EachKindOfTextIsReachedThroughTheOneInterface) {
  // The leading colons are needed because a bare Text here means the enclosing namespace. This
  // widget cuts 12.9 down to 12; it and the next report a size of 0.
  ExpectHandled<LegacyText, ::Text>(12, 0);
  ExpectHandled<MeshGameText, TextRenderer>(12.9f, 0);
  ExpectHandled<MeshUIText, ::Text>(12.9f, 12.9f);
}

}  // namespace
}  // namespace Game::Modules::Text
