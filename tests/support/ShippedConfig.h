#pragma once

// The shipped `TotalLevel_Mode1` of assets/tables/Config.json: how many levels the game ships. It needs no
// running engine, so that a test can be made from it.
int ShippedLevelCount();
