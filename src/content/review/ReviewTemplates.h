/*
 * Declares the review panel's builder and the call that registers it.
 */
#pragma once

class Object;

namespace Game::MainGame {

void BuildReviewPanel(Object& root);

void RegisterReview();

}  // namespace Game::MainGame
