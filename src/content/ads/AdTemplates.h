#pragma once

class Object;

namespace Game::MainGame {

// The canvas order of these overlays: over the panels and the transition, under the advertisements
// themselves.
constexpr int WAIT_OVERLAY_ORDER = 500;

void BuildAdBreakCanvas(Object& root);
void BuildDownloadProgressCanvas(Object& root);
void BuildWaitingCanvas(Object& root);

// Adds these to the catalogue, with the list of networks and the shipped rules.
void RegisterAds();

}  // namespace Game::MainGame
