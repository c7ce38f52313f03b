#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

enum class eScrollAlphaPattern : int { None = -1, BannerZone = 0, MyProfile = 1, ScrollView = 2 };

// Marks a scroll area whose edges fade; the fade is a material from the screen template, which
// ChangeMaterial gives to every graphic under an object.
class ScrollAlpha : public engine::Cloneable<ScrollAlpha> {
 public:
  void Setup() {}
  void ChangeMaterial(engine::GameObject* target) { ChangeMaterial(target, mImageMatInstance); }
  void ChangeMaterial(engine::GameObject* target, const std::string& setMaterial);

  eScrollAlphaPattern AlphaPattern = eScrollAlphaPattern::None;
  engine::Ref<engine::RectTransform> AlphaRect;
  engine::Ref<engine::RectTransform> ContentsParent;
  // The fade material, by name; empty when the template gives none.
  std::string mImageMatInstance;
};
