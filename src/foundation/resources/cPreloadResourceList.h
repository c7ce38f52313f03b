#pragma once

#include <string_view>

// The resident preload set: the assets every screen expects in the loader's stock. Queued when
// the loader is created and again after the cache is cleared; it runs with the loader's Preload.
// Screens take the entries from the stock with the type they were queued under, so each entry's
// stock type is part of the contract.
class cPreloadResourceList {
 public:
  // The stock names of the icon base and of the icon-type templates.
  static constexpr std::string_view kIconBaseStockName = "cIcon";
  static constexpr std::string_view kIconStockName = "SummonIcon";
  // The icon base, stocked as cIcon.
  static constexpr std::string_view kIconBasePath = "UI/Icon/Icon_Base.prefab";
  // The icon template of each icon type 1..20, in type order, stocked as SummonIcon; shared
  // templates are queued once per type.
  static constexpr std::string_view kIconTypePaths[] = {
      "UI/Icon/PlayerIcon.prefab",
      "UI/Icon/UnitIcon.prefab",
      "UI/Icon/UnitIconPicture.prefab",
      "UI/Icon/UnitIconNovel.prefab",
      "UI/Icon/EquipIcon.prefab",
      "UI/Icon/ItemIcon.prefab",
      "UI/Icon/RemoveIcon.prefab",
      "UI/Icon/ItemIcon.prefab",
      "UI/Icon/EquipIcon.prefab",
      "UI/Icon/UnitIconRental.prefab",
      "UI/Icon/UnitIconRentalEmpty.prefab",
      "UI/Icon/DeckIcon.prefab",
      "UI/Icon/UnitListIcon.prefab",
      "UI/Icon/PlayerBomIcon.prefab",
      "UI/Icon/ItemIcon.prefab",
      "UI/Icon/NpcListIcon.prefab",
      "UI/Icon/ItemIcon.prefab",
      "UI/Icon/EnemyIcon.prefab",
      "UI/Icon/EnemyIconPicture.prefab",
      "UI/Icon/UniqueWeaponIcon.prefab",
  };
  // Icon part templates 1..8, queued as object templates.
  static constexpr std::string_view kIconPartPaths[] = {
      "UI/Icon/Icon_Face_Unit.prefab",        "UI/Icon/Icon_Face_Item.prefab",   "UI/Icon/Icon_Rental.prefab",
      "UI/Icon/Icon_Parts_Token.prefab",      "UI/Icon/Icon_Parts_Story.prefab", "UI/Icon/Icon_Parts_RightTopText.prefab",
      "UI/Icon/Icon_Parts_CenterText.prefab", "UI/Icon/Icon_Parts_Check.prefab",
  };
  // The slot object and the list icons, queued as object templates.
  static constexpr std::string_view kListIconPaths[] = {
      "UI/Icon/Icon_SlotObject.prefab",
      "UI/Icon/BomListIcon.prefab",
      "UI/Icon/EnemyListIcon.prefab",
      "UI/Icon/SubSkillRecipeBanner.prefab",
  };
  // The tutorial's attract cover, stocked as TutorialAttractCover.
  static constexpr std::string_view kTutorialAttractCoverPath = "UI/Common/TutorialAttractCover.prefab";
  // The two common sound effects.
  static constexpr int kCommonSeIds[] = {200001, 200002};

  // Queues the set with the loader's AddPreload; loads nothing itself.
  static void PreloadResources();
};

// The common sprite atlas of the resident set, stocked as SpriteAtlas (read as its text
// description: the engine has no atlas type of its own).
class SpriteAtlasAsset {
 public:
  static constexpr std::string_view kCommonPath = "SpriteAtlas/Common/Common.spriteatlas";
  static void PreloadResident();
};
