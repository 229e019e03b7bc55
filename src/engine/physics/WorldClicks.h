#pragma once

// For a component that takes clicks on the collider of its own object, or of one below it.
class WorldClickHandler {
 public:
  virtual ~WorldClickHandler() = default;

  // A finger that the interface did not take went down and came up on it.
  virtual void OnWorldClick() = 0;
};
