/*
 * Instantiates the JSON record of FTUEData, with Json.h at hand.
 */
#include "data/records/FTUEData.h"

#include "foundation/json/Json.h"

template struct JsonRecord<Game::MainGame::FTUEData>;
