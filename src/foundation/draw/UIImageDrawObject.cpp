/*
 * Wraps a UI image as a draw object, with creation ending in a setup that finds the image
 * component or adds it. Colour, sprite, raycast and size calls go to that image and are ignored
 * while there is none.
 */
#include "foundation/draw/UIImageDrawObject.h"

#include "foundation/utils/cDisplayUtl.h"

engine::Ref<UIImageDrawObject> UIImageDrawObject::Create() {
  engine::Ref<engine::GameObject> obj = engine::GameObject::Create("ImageDrawObject");
  obj->AddComponent<engine::Image>();
  return Create(obj);
}

engine::Ref<UIImageDrawObject> UIImageDrawObject::Create(engine::Ref<engine::GameObject> obj) {
  // A missing object gives none here; only the overload without arguments makes a new one.
  if (obj == nullptr) return nullptr;
  engine::Ref<UIImageDrawObject> draw = obj->GetComponent<UIImageDrawObject>();
  if (draw == nullptr) draw = obj->AddComponent<UIImageDrawObject>();
  draw->Setup();
  return draw;
}

void UIImageDrawObject::Setup() {
  mImage = GetComponent<engine::Image>();
  if (mImage == nullptr) mImage = gameObject()->AddComponent<engine::Image>();
}

void UIImageDrawObject::SetSprite(const std::shared_ptr<engine::Sprite>& sprite) {
  if (mImage == nullptr) return;
  if (sprite == nullptr) {
    // Clears the picture but keeps the image component.
    mImage->SetSprite("");
    return;
  }
  // The sprite's rectangle is passed along as the size, so a 64 by 32 sprite arrives with those
  // measures.
  mImage->SetSprite(sprite->Name(), {sprite->Rect().width, sprite->Rect().height});
}

void UIImageDrawObject::SetSprite(const std::string& path) {
  if (mImage != nullptr) cImageUtl::LoadStockOfImageSprite(mImage, path, nullptr, false);
}

engine::Color UIImageDrawObject::GetColor() const { return mImage != nullptr ? mImage->color() : engine::Color::white(); }

void UIImageDrawObject::SetColor(engine::Color color) {
  if (mImage != nullptr) mImage->SetColor(color);
}

void UIImageDrawObject::SetRaycast(bool flag) {
  if (mImage != nullptr) mImage->SetRaycastTarget(flag);
}

void UIImageDrawObject::SetNativeSize() {
  if (mImage != nullptr) mImage->SetNativeSize();
}
