/*
 * Finds the graphics of one canvas that lie under a pointer. Raycast visits the graphics below the
 * canvas, GraphicHit tests each against its rectangle and everything above it, and each hit is
 * appended with its sorting values. The results are not sorted here; EventSystem::RaycastAll does
 * that across all raycasters.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>().get(); }

Camera* GraphicRaycaster::eventCamera() const {
  Canvas* c = canvas();
  return c ? c->eventCamera() : nullptr;
}

bool GraphicRaycaster::GraphicHit(const Graphic& g, Vector2 sp, const Camera* cam) {
  if (!g.isActiveAndEnabled() || !g.raycastTarget()) return false;
  RectTransform* rt = g.rectTransform();
  if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(*rt, sp, cam)) return false;
  // Goes false above a group that ignores its parents. Masks and filters higher up still apply.
  bool groupsCount = true;
  for (Transform* t = rt; t; t = t->parent()) {
    bool stopGroups = false;
    for (Component* c : t->gameObject()->components()) {
      if (!ExecuteEvents::IsLive(c)) continue;
      if (dynamic_cast<Mask*>(c) || dynamic_cast<RectMask2D*>(c)) {
        auto* mrt = dynamic_cast<RectTransform*>(t);
        if (mrt && !RectTransformUtility::RectangleContainsScreenPoint(*mrt, sp, cam)) return false;
      } else if (auto* cg = dynamic_cast<CanvasGroup*>(c)) {
        if (!groupsCount) continue;
        if (!cg->blocksRaycasts()) return false;
        stopGroups = stopGroups || cg->ignoreParentGroups();
      } else if (auto* f = dynamic_cast<ICanvasRaycastFilter*>(c)) {
        if (!f->IsRaycastLocationValid(sp, cam)) return false;
      }
    }
    // Applied after the object's last component, so a second group on the same object counts
    // whichever comes first.
    if (stopGroups) groupsCount = false;
  }
  return true;
}

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) const {
  Canvas* c = canvas();
  if (!c || !c->isActiveAndEnabled() || !isActiveAndEnabled()) return;
  const Camera* cam = c->eventCamera();
  for (const auto& g : c->GetComponentsInChildren<Graphic>()) {
    // A graphic belongs to the raycaster nearest above it.
    if (g->GetComponentInParent<GraphicRaycaster>().get() != this) continue;
    if (!GraphicHit(*g, data.position, cam)) continue;
    // May be a canvas nested below c, in which case its sorting values are used.
    Canvas* gc = g->canvas();
    if (!gc) continue;
    RaycastResult r;
    r.gameObject = g->gameObject();
    r.module = const_cast<GraphicRaycaster*>(this);
    r.sortingLayer = gc->effectiveSortingLayerValue();
    r.sortingOrder = gc->effectiveSortingOrder();
    int depth = 0;
    // A direct child of the canvas object gets 1, its child 2.
    for (Transform* t = g->transform(); t && t != c->transform(); t = t->parent()) ++depth;
    r.depth = depth;
    r.screenPosition = data.position;
    r.worldPosition = RectTransformUtility::ScreenPointToWorldPointInRectangle(*g->rectTransform(), data.position, cam);
    // Only the z difference in world space, and 0 without a camera.
    r.distance = cam ? (r.worldPosition - cam->transform()->position()).z : 0.f;
    out.push_back(r);
  }
}

}  // namespace engine
