/*
 * Walks from an object up its parents and folds their active, enabled groups into one alpha or one
 * yes/no answer; a null object has no groups and gives 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

template <class F>
void ForEachGroup(const GameObject* go, F&& visit) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    bool stop = false;
    for (const auto& g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->isActiveAndEnabled()) continue;
      if (!visit(*g)) return;
      // Stops only after this object's other groups are visited, so just the parents' groups are
      // left out.
      stop = stop || g->ignoreParentGroups();
    }
    if (stop) return;
  }
}

}  // namespace

float CanvasGroup::GroupAlpha(const GameObject* go) {
  float a = 1.f;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    a *= g.alpha();
    return true;
  });
  return a;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
  bool ok = true;
  // An assignment: the first false is both the result and the end of the walk.
  ForEachGroup(go, [&](const CanvasGroup& g) { return ok = g.interactable(); });
  return ok;
}

bool CanvasGroup::GroupsAllowRaycasts(const GameObject* go) {
  bool ok = true;
  ForEachGroup(go, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts(); });
  return ok;
}

}  // namespace engine
