#pragma once

#include <memory>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/core/Component.h"
#include "engine/core/SpriteRenderer.h"

// Switches a sprite between its own material and the shared flickering one.
class FlickeringObject : public engine::Cloneable<FlickeringObject> {
 public:
  static constexpr const char* FlickeringMaterialPath = "Material/Shader/UI_Flickering";

  void Setup(engine::Ref<engine::SpriteRenderer> sprite);
  // Without the flickering material nothing changes.
  void SetEnable(bool on);
  // The switch as last asked for, whether or not the material could show it.
  bool IsEnabled() const { return mEnabled; }

 private:
  engine::Ref<engine::SpriteRenderer> mSprite;
  std::string mDefaultMaterial;
  bool mEnabled = false;
  // The material as a built-in resource; its path is the material's name.
  std::shared_ptr<engine::TextAsset> mFlickeringMaterial;
};
