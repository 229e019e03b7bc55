#pragma once

class Object;

namespace Game::MainGame {

void BuildAdBreakCanvas(Object& root);
void BuildDownloadProgressCanvas(Object& root);
void BuildWaitingCanvas(Object& root);

// Adds these to the catalogue, with the list of networks and the shipped rules.
void RegisterAds();

}  // namespace Game::MainGame
