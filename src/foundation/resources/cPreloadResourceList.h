#pragma once

#include <string_view>

// The resident preload set: the assets every screen expects in the loader's stock. Queued when
// the loader is created and again after the cache is cleared; it runs with the loader's Preload.
// Screens take the entries from the stock with the type they were queued under.
class cPreloadResourceList {
 public:
  // Icon part templates, queued as object templates.
  static constexpr std::string_view kIconPartPaths[] = {
      "UI/Icon/Icon_Face_Unit.prefab",         "UI/Icon/Icon_Face_Item.prefab",
      "UI/Icon/Icon_Rental.prefab",            "UI/Icon/Icon_Parts_Token.prefab",
      "UI/Icon/Icon_Parts_Story.prefab",       "UI/Icon/Icon_Parts_RightTopText.prefab",
      "UI/Icon/Icon_Parts_CenterText.prefab",  "UI/Icon/Icon_Parts_Check.prefab",
  };
  // The slot object and the list icons, queued as object templates.
  static constexpr std::string_view kListIconPaths[] = {
      "UI/Icon/Icon_SlotObject.prefab",
      "UI/Icon/BomListIcon.prefab",
      "UI/Icon/EnemyListIcon.prefab",
      "UI/Icon/SubSkillRecipeBanner.prefab",
  };
  // The two common sound effects.
  static constexpr int kCommonSeIds[] = {200001, 200002};

  // Queues the set with the loader's AddPreload; loads nothing itself.
  static void PreloadResources();
};
