/*
 * Gives every graphic a RectTransform when it wakes and finds its canvas by climbing from its own
 * object towards the root.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Graphic::Awake() { gameObject()->AddComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
  for (Transform* t = transform(); t; t = t->parent())
    for (const auto& c : t->gameObject()->GetComponents<Canvas>())
      if (c->isActiveAndEnabled()) return c.get();
  return nullptr;
}

}  // namespace engine
