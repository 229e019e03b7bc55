/*
 * Builds a small shop from the theme's parts and checks its layout, cloning, button handlers and
 * fading. Positions are compared after frames have run, since changes to the objects show in the
 * layout only then. Taps go through the same screen coordinates that a finger would use, and the
 * fading test reads the vertices of a built frame.
 */
#include "content/data/DataAssets.h"
#include "content/theme/Theme.h"
#include "engine/render/Drawing.h"
#include "support/EngineTest.h"
#include "support/Finger.h"
#include "support/SeenVertices.h"

namespace {

struct Shop : Component {
  Task<> Buy(int amount) {
    // The amount is added a frame after the press, so a test has to run frames before it reads
    // `bought`.
    co_await NextFrame();
    bought += amount;
  }

  Handle<Text> price;
  Handle<Object> advertisement;
  int bought = 0;
};

void BuildShop(Object& root) {
  auto& shop = root.Add<Shop>();
  const auto card = theme::PopUp(root, "shop.title");
  // The button is bound to this shop with the amount 3; a clone has to bind its own button to its
  // own shop.
  shop.price = theme::CoinButton(card, {"Buy", shop, &Shop::Buy, 3}, "shop.buy").Part<Text>("Price");
  shop.advertisement = theme::AdButton(card, "Watch", "shop.watch");
  theme::CloseButton(card, "Close");
}

class ThemeTest : public EngineTest {
 protected:
  ThemeTest() {
    Game::MainGame::RegisterData();
    _canvas.Add<Canvas>();
    RunFrames();
  }

  static RectTransform& Part(const Object& root, std::string_view name) {
    return RectOf(theme::placing::Part(root, name));
  }

  // Both members are set, in this order, before the constructor's body runs. The shop is therefore
  // built first, and the body then adds the Canvas and runs the frames that lay it out.
  Object& _canvas = Object::Create("Canvas");
  Object& _shop = _canvas.AddChild("Shop", BuildShop);
};

TEST_F(ThemeTest, APopUpCoversTheScreenAndItsCardFitsWhatIsShown) {
  // The corner of the screen lies outside the card, yet the scrim catches the touch there.
  EXPECT_EQ(Canvas::Pick({1, 1})->Name(), "Scrim");
  const RectTransform& card = Part(_shop, "Content");
  const float height = card.Size().y;

  _shop.Get<Shop>().advertisement->SetActive(false);
  RunFrames();
  // The card shrinks by more than the button's height, so the gap beside the hidden button closes
  // as well.
  EXPECT_LT(card.Size().y, height - theme::BUTTON_HEIGHT);
  EXPECT_TRUE(card.CanvasRect().Contains(Part(_shop, "Buy").CanvasRect().min));
  EXPECT_TRUE(Part(_shop, "Close").CanvasRect().Contains(card.CanvasRect().max));
}

TEST_F(ThemeTest, ACloneLooksLikeItsOriginalAndItsButtonsCallItsOwnHandlers) {
  _shop.Get<Shop>().price->SetText("300");
  Object& copy = _shop.Clone(_canvas);
  RunFrames();
  EXPECT_EQ(copy.Get<Shop>().price->GetText(), "300");
  EXPECT_EQ(Part(copy, "Buy").CanvasRect(), Part(_shop, "Buy").CanvasRect());

  Finger(*_engine).Tap(Part(copy, "Buy").ScreenCenter());
  RunFrames();
  EXPECT_EQ(copy.Get<Shop>().bought, 3);
  EXPECT_EQ(_shop.Get<Shop>().bought, 0);
}

TEST_F(ThemeTest, AGroupFadesEverythingBelowIt) {
  auto& group = _shop.Add<CanvasGroup>();
  group.SetAlpha(0.5f);
  const auto vertices = SeenVertices(Drawing::BuildFrame());
  ASSERT_FALSE(vertices.empty());
  // Half of 255 is 127.5, which is stored as 128. As this is the highest alpha in the frame,
  // nothing escaped the group.
  EXPECT_EQ(std::ranges::max(vertices, {}, [](const Vertex& vertex) { return vertex.color.a; }).color.a, 128);

  group.SetAlpha(0);
  EXPECT_TRUE(SeenVertices(Drawing::BuildFrame()).empty());
}

}  // namespace
