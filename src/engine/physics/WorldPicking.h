#pragma once

// From now on, a touch that the UI does not take goes to the collider that the main camera shows under it.
void EnableWorldPicking();
