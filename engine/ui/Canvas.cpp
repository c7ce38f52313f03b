/*
 * Places root canvases over the screen and answers which canvas and camera a nested one draws and
 * takes input with. Setters that affect the placement call UpdatePlacement at once, so the
 * rectangle follows without waiting for a frame. The queries walk up the parents on each call and
 * skip canvases that are not active and enabled, so nothing cached has to be kept in step when the
 * hierarchy changes.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasEnables.h"
#include "engine/ui/SortingLayer.h"

namespace engine {

void Canvas::SetRenderMode(RenderMode m) {
  renderMode_ = m;
  UpdatePlacement();
}

void Canvas::SetWorldCamera(Ref<Camera> c) {
  worldCamera_ = c;
  UpdatePlacement();
}

void Canvas::SetPlaneDistance(float d) {
  planeDistance_ = d;
  UpdatePlacement();
}

void Canvas::SetSortingLayerName(std::string name) {
  // The name is stored even when it is unknown; this only warns.
  if (!SortingLayer::Exists(name))
    Debug::LogWarning("Canvas '" + gameObject()->name() + "': unknown sorting layer '" + name + "', sorted as Default");
  sortingLayerName_ = std::move(name);
}

void Canvas::SetScaleFactor(float s) {
  // Written this way round so that NaN is refused too. The old factor stays, and UpdatePlacement
  // can divide by it.
  if (!(s > 0.f)) {
    Debug::LogError("Canvas::SetScaleFactor: the scale factor must be positive");
    return;
  }
  scaleFactor_ = s;
  UpdatePlacement();
}

bool Canvas::isRootCanvas() const {
  // Asked every frame by the scalers.
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (Canvas* c = FindComponentByType<Canvas>(*t->gameObject()); c && c->isActiveAndEnabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  // Does not stop at the first canvas found: the last one on the way up is the root.
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (auto c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c.get();
  return root;
}

const Canvas* Canvas::sortingCanvas() const {
  if (overrideSorting_) return this;
  for (Transform* t = transform()->parent(); t; t = t->parent()) {
    auto c = t->gameObject()->GetComponent<Canvas>();
    // Asks the nearest enabled canvas above, which may override sorting itself or pass the
    // question further up.
    if (c && c->isActiveAndEnabled()) return c->sortingCanvas();
  }
  return this;
}

int Canvas::effectiveSortingLayerValue() const {
  return SortingLayer::GetLayerValueFromName(sortingCanvas()->sortingLayerName_);
}

int Canvas::effectiveSortingOrder() const { return sortingCanvas()->sortingOrder_; }

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  // The root's mode and camera decide; those set on a nested canvas are not used here.
  switch (root->renderMode_) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return root->worldCamera_.get();
    case RenderMode::WorldSpace: return root->worldCamera_ ? root->worldCamera_.get() : Camera::main();
  }
  return nullptr;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::Awake() { gameObject()->AddComponent<RectTransform>(); }

namespace detail {
namespace {
// Only grows, and is compared on the thread that took it.
thread_local constinit std::uint64_t tCanvasEnables = 0;
std::uint64_t& Enables() { return tCanvasEnables; }
}  // namespace
std::uint64_t CanvasEnables() { return Enables(); }
// A caller can keep the count and compare it later to learn whether a canvas was enabled on this
// thread in between.
void CountCanvasEnable() { ++Enables(); }
}  // namespace detail

void Canvas::OnEnable() {
  detail::CountCanvasEnable();
  UpdatePlacement();
}

void Canvas::UpdatePlacement() {
  RectTransform* rt = rectTransform();
  // World-space and nested canvases keep the rectangle they were given.
  if (!rt || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  rt->SetAnchorMin({0.f, 0.f});
  rt->SetAnchorMax({0.f, 0.f});
  rt->SetPivot({.5f, .5f});
  // Size times scale must cover the screen: at 1920 x 1080 with factor 2 the rectangle is 960 x
  // 540 and is drawn at scale 2.
  rt->SetSizeDelta({w / scaleFactor_, h / scaleFactor_});
  rt->SetLocalEulerAngles({});
  Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
  if (!cam) {
    rt->SetLocalScale({scaleFactor_, scaleFactor_, 1.f});
    // The pivot is the centre, so this puts the bottom left corner at (0, 0).
    rt->SetPosition({w * .5f, h * .5f, 0.f});
    return;
  }
  // The view height in world units divided by the screen height in pixels. With size 5 and 1000
  // pixels it is 0.01; at factor 2 the rectangle is 500 high with scale 0.02, which gives 10
  // units, the full view.
  const float worldPerPixel = cam->orthographicSize() * 2.f / h;
  const float s = worldPerPixel * scaleFactor_;
  rt->SetLocalScale({s, s, s});
  rt->SetPosition(cam->ScreenToWorldPoint({w * .5f, h * .5f, planeDistance_}));
  // Turned with the camera so that the canvas stays parallel to the view.
  rt->SetEulerAngles(cam->transform()->eulerAngles());
}

void Canvas::ForceUpdateCanvases() {
  // Nested canvases are called as well, but UpdatePlacement returns early for them.
  for (const auto& c : FindObjectsOfType<Canvas>())
    if (c->isActiveAndEnabled()) c->UpdatePlacement();
}

}  // namespace engine
