#pragma once

#include "engine/core/GameObject.h"
#include "ui/filters/HomeSummonIconController.h"

// The selectable list of sub-skill recipe banners; its rows are copies of the banner template.
class SubSkillRecipeBannerScrollController
    : public engine::Cloneable<SubSkillRecipeBannerScrollController, HomeSummonIconController> {
 public:
  static constexpr const char* BannerPath = "UI/Icon/SubSkillRecipeBanner.prefab";

  // None when the banner template is not in the loader's stock.
  engine::Ref<engine::GameObject> InstantiateIcon() override;
};
