#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentCast.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyStamp.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasEnables.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 r) {
  if (!(r.x > 0.f) || !(r.y > 0.f)) {
    Debug::LogError("CanvasScaler: the reference resolution must be positive");
    return;
  }
  referenceResolution_ = r;
  Handle();
}

void CanvasScaler::SetMatchWidthOrHeight(float m) {
  match_ = std::clamp(m, 0.f, 1.f);
  Handle();
}

void CanvasScaler::SetScaleFactor(float s) {
  if (!(s > 0.f)) {
    Debug::LogError("CanvasScaler: the scale factor must be positive");
    return;
  }
  constantScale_ = s;
  Handle();
}

float CanvasScaler::ComputeScaleFactor(float w, float h, float dpi) const {
  switch (scaleMode_) {
    case ScaleMode::ConstantPixelSize: return constantScale_;
    case ScaleMode::ConstantPhysicalSize: return dpi > 0.f ? dpi / defaultDpi_ : 1.f;
    case ScaleMode::ScaleWithScreenSize: break;
  }
  const float sx = w / referenceResolution_.x;
  const float sy = h / referenceResolution_.y;
  switch (matchMode_) {
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // Blended in log space so that halving one side and doubling the other cancel out.
  const float logW = std::log2(sx);
  const float logH = std::log2(sy);
  return std::exp2(logW + (logH - logW) * match_);
}

Canvas* CanvasScaler::FoundCanvas() {
  // The object's first canvas changes only with its components (its stamp); the canvases above it
  // only with its chain of parents (its parent, the parent's stamp and the ancestry revision), a
  // canvas enabled anywhere, or one of them destroyed or being destroyed. The parent's stamp changes
  // when the object leaves it and comes back: the parent may have moved meanwhile, childless, with
  // no new revision. A stamp is never 0, so a parent left for the top no longer matches; a parent
  // made where one gone was has a stamp that never matches the one kept.
  const Transform* t = transform();
  Transform* parent = t->parent();
  const std::uint64_t stamp = HierarchyStamp(*t);
  const std::uint64_t parentStamp = parent ? HierarchyStamp(*parent) : 0;
  // Objects with children move elsewhere on about a quarter of the frames: a new revision only
  // sends the scaler up its own chain, which is then checked parent by parent.
  bool held = found_ && stamp == foundStamp_ && parent == foundParent_ && parentStamp == foundParentStamp_ &&
              detail::CanvasEnables() == foundCanvasEnables_ &&
              (AncestryRevision() == foundAncestry_ || SameChainAbove(parent));
  for (std::size_t i = 0; held && i < above_.size(); ++i) held = above_[i] != nullptr && !above_[i]->IsDestroyRequested();
  if (held) {
    foundAncestry_ = AncestryRevision();
    return canvas_;
  }
  found_ = true;
  foundStamp_ = stamp;
  foundParent_ = parent;
  foundParentStamp_ = parentStamp;
  foundAncestry_ = AncestryRevision();
  foundCanvasEnables_ = detail::CanvasEnables();
  canvas_ = FindComponentByType<Canvas>(*gameObject());
  above_.clear();
  chain_.clear();
  for (const Transform* p = parent; p != nullptr; p = p->parent()) {
    if (p != parent) chain_.emplace_back(p, HierarchyStamp(*p));
    if (Canvas* c = FindComponentByType<Canvas>(*p->gameObject())) above_.emplace_back(c);
  }
  return canvas_;
}

bool CanvasScaler::SameChainAbove(const Transform* parent) const {
  // Each parent compared is alive (the object's own chain), so its stamp can be read. A transform
  // made later never holds a stamp handed out before it, so an equal one is the same transform,
  // its components unchanged.
  const Transform* p = parent;
  for (const auto& [kept, keptStamp] : chain_) {
    const Transform* up = p->parent();
    if (up != kept || HierarchyStamp(*up) != keptStamp) return false;
    p = up;
  }
  return p == nullptr || p->parent() == nullptr;
}

bool CanvasScaler::FoundRoot() const {
  // What Canvas::isRootCanvas answers: no canvas above is active and enabled.
  for (const Ref<Canvas>& c : above_)
    if (c->isActiveAndEnabled()) return false;
  return true;
}

void CanvasScaler::Handle() {
  // Runs every frame.
  Canvas* canvas = FoundCanvas();
  if (canvas == nullptr || !isActiveAndEnabled() || !FoundRoot()) return;
  const float f =
      ComputeScaleFactor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), Screen::dpi());
  if (f > 0.f && f != canvas->scaleFactor()) canvas->SetScaleFactor(f);
}

}  // namespace engine
