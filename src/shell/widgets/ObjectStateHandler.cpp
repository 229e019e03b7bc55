/*
 * Switches off the whole list before it switches on the object that the state selects, so a state
 * outside the list leaves none active.
 */
#include "shell/widgets/ObjectStateHandler.h"

namespace Game::MainGame {

void ObjectStateHandler::SetState(int status) {
  if (!Store(status)) return;
  for (const Handle<Object>& object : objs) {
    if (object) object->SetActive(false);
  }
  const auto index = static_cast<std::size_t>(status);
  if (index < objs.size() && objs[index]) objs[index]->SetActive(true);

  if (!_withChildren) return;
  // The search covers the whole subtree, so handlers of other groups are sorted out here.
  for (StateHandler* handler : HandlersBelow()) {
    if (handler->group == group) handler->SetState(status);
  }
}

}  // namespace Game::MainGame
