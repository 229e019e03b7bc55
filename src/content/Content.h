#pragma once

// Fills the catalogue with everything that is shipped.
void RegisterContent();

// Registers the content and begins to load the first scene.
void LaunchGame();
