/*
 * Registers the templates of the board's pieces, the colours and the level texts.
 */
#include "content/board/BoardContent.h"

#include "engine/assets/AssetFiles.h"
#include "engine/assets/Catalogue.h"

namespace Game::MainGame::Gameplay {

void RegisterBoard() {
  UseArrowView(ArrowView::Snake);
  Catalogue::AddTemplate("Body", BuildBody);
  Catalogue::AddTemplate("Grid", BuildGrid);
  Catalogue::AddTemplate("WayBlocker", BuildWayBlocker);
  Catalogue::AddTemplate("BlackHole", BuildBlackHole);
  Catalogue::AddTemplate("Portal", BuildPortal);
  Catalogue::Add<ColorConfig>(ColorConfig::PATH, LoadColorConfig);
  // The files decide which levels there are: one listed as "7" becomes the text "7", read from
  // levels/7.json.
  for (const std::string& level : AssetFiles::List("levels")) {
    Catalogue::AddText(level, "levels/" + level + ".json");
  }
}

void UseArrowView(ArrowView view) {
  // Both views go under the one name "Arrow", so code that creates arrows need not know the
  // choice.
  Catalogue::AddTemplate("Arrow", view == ArrowView::Snake ? BuildSnakeArrow : BuildLineArrow);
}

}  // namespace Game::MainGame::Gameplay
