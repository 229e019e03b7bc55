#pragma once

// The shipped `TotalLevel_Mode1` of assets/tables/Config.json: how many levels the game ships. It needs no
// running engine, so that it can size a list of tests before any of them runs.
int ShippedLevelCount();
