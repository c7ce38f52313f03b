/*
 * Shows, hides and places a row view through its scene object, whose own active flag is the one
 * record of whether the row is visible.
 */
#include "ui/lists/ScrollContentBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/utils/cObjUtl.h"

bool ScrollContentBase<void>::IsVisible() const { return gameObject() != nullptr && gameObject()->activeSelf(); }

void ScrollContentBase<void>::Show() { cObjUtl::SetActiveExpand(this, true); }

void ScrollContentBase<void>::Hide() { cObjUtl::SetActiveExpand(this, false); }

void ScrollContentBase<void>::SetPosition(engine::Vector2 pos) {
  // Each placement also resets the local z to 0.
  if (transform() != nullptr) transform()->SetLocalPosition({pos.x, pos.y, 0.f});
}

// Does nothing unless a row view overrides it to size a node that has no view yet.
void ScrollContentBase<void>::ActUpdateNodeSizeInPrefab(const IRecycleScrollNodePtr&) {}
