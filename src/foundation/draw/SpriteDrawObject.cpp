/*
 * Wraps a sprite renderer as a draw object. Both ways of creating one end in the setup, which
 * finds the renderer or adds it, and the other methods work on that reference. Before setup they
 * do nothing or return neutral values: white, order 0, an empty size.
 */
#include "foundation/draw/SpriteDrawObject.h"

#include "foundation/utils/cDisplayUtl.h"

engine::Ref<SpriteDrawObject> SpriteDrawObject::Create() {
  engine::Ref<engine::GameObject> obj = engine::GameObject::Create("SpriteDrawObject");
  obj->AddComponent<engine::SpriteRenderer>();
  return Create(obj);
}

engine::Ref<SpriteDrawObject> SpriteDrawObject::Create(engine::Ref<engine::GameObject> obj) {
  if (obj == nullptr) obj = engine::GameObject::Create("SpriteDrawObject");
  // An existing component is reused, so calling this twice on one object gives the same draw
  // object.
  engine::Ref<SpriteDrawObject> draw = obj->GetComponent<SpriteDrawObject>();
  if (draw == nullptr) draw = obj->AddComponent<SpriteDrawObject>();
  draw->Setup();
  return draw;
}

void SpriteDrawObject::Setup() {
  mSpriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (mSpriteRenderer == nullptr) mSpriteRenderer = gameObject()->AddComponent<engine::SpriteRenderer>();
}

void SpriteDrawObject::SetSprite(const std::shared_ptr<engine::Sprite>& sprite) {
  if (mSpriteRenderer == nullptr) return;
  if (sprite == nullptr) {
    // An empty name clears the picture while the renderer stays.
    mSpriteRenderer->SetSprite("");
    return;
  }
  mSpriteRenderer->SetSprite(sprite->Name(), {sprite->Rect().width, sprite->Rect().height});
}

void SpriteDrawObject::SetSprite(const std::string& path) {
  if (mSpriteRenderer != nullptr) cImageUtl::LoadStockOfImageSprite(mSpriteRenderer, path);
}

engine::Color SpriteDrawObject::GetColor() const {
  return mSpriteRenderer != nullptr ? mSpriteRenderer->color() : engine::Color::white();
}

void SpriteDrawObject::SetColor(engine::Color color) {
  if (mSpriteRenderer != nullptr) mSpriteRenderer->SetColor(color);
}

int SpriteDrawObject::GetOrderInLayer() const { return mSpriteRenderer != nullptr ? mSpriteRenderer->sortingOrder() : 0; }

void SpriteDrawObject::SetOrderInLayer(int order) {
  if (mSpriteRenderer != nullptr) mSpriteRenderer->SetSortingOrder(order);
}

void SpriteDrawObject::SetDrawMode(engine::SpriteDrawMode mode) {
  if (mSpriteRenderer != nullptr) mSpriteRenderer->SetDrawMode(mode);
}

void SpriteDrawObject::SetScale(engine::Vector3 scale) {
  if (mSpriteRenderer == nullptr) return;
  // The mode at the time of the call decides, so set the draw mode first. A scale of (2, 3, 1)
  // makes a sliced sprite 2 by 3 and drops z; in other modes it becomes the local scale.
  if (mSpriteRenderer->drawMode() == engine::SpriteDrawMode::Sliced) {
    mSpriteRenderer->SetSize({scale.x, scale.y});
  } else {
    mSpriteRenderer->transform()->SetLocalScale(scale);
  }
}

engine::Vector2 SpriteDrawObject::GetSpriteBoundSize() const {
  // No sprite means no size to report, so the result is zero.
  if (mSpriteRenderer == nullptr || mSpriteRenderer->sprite().empty()) return {};
  return mSpriteRenderer->spriteSize();
}
