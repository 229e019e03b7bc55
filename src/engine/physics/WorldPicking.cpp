/*
 * Turns a touch position into a world point through the main camera and gives the object whose
 * collider is picked there, or null without a camera or a hit.
 */
#include "engine/physics/WorldPicking.h"

#include "engine/input/Pointers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

void EnableWorldPicking() {
  Pointers::SetWorldPicker([](Vec2 screenPosition) -> Object* {
    const Camera* camera = Camera::Main();
    const Collider* collider = camera ? Physics::Pick(camera->ScreenToWorld(screenPosition)) : nullptr;
    return collider ? &collider->GetObject() : nullptr;
  });
}
