/*
 * Swaps a sprite's material by name, going back to the one recorded in Setup, which therefore has
 * to run first.
 */
#include "battle/core/gauges/FlickeringObject.h"

#include "engine/assets/Resources.h"

void FlickeringObject::Setup(engine::Ref<engine::SpriteRenderer> sprite) {
  mSprite = std::move(sprite);
  mDefaultMaterial = mSprite != nullptr ? mSprite->material() : std::string();
  mFlickeringMaterial = engine::Resources::Load<engine::TextAsset>(FlickeringMaterialPath);
}

void FlickeringObject::SetEnable(bool on) {
  mEnabled = on;
  // Only switching on needs the loaded material; switching off still restores the sprite's own.
  if (on && mFlickeringMaterial == nullptr) return;
  if (mSprite == nullptr) return;
  const std::string wanted = on ? std::string(FlickeringMaterialPath) : mDefaultMaterial;
  if (mSprite->material() != wanted) mSprite->SetMaterial(wanted);
}
