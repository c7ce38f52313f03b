/*
 * Maps a home list kind to its screen template and to the icon kinds it shows. The two switches
 * group the kinds differently: Picture has its own template but the unit icons, Item the shared
 * template but its own icons.
 */
#include "ui/lists/eHomeScrollViewType.h"

std::string cHomeScrollViewTypeExpand::GetPrefabPath(eHomeScrollViewType type) {
  switch (type) {
    case eHomeScrollViewType::Normal:
    case eHomeScrollViewType::Item:
    case eHomeScrollViewType::Interact: return "UI/ScrollView/ScrollView_Home.prefab";
    case eHomeScrollViewType::Picture: return "UI/ScrollView/ScrollView_Picture.prefab";
    default: return "";
  }
}

std::optional<std::vector<eIconType>> cHomeScrollViewTypeExpand::GetDisplayItem(eHomeScrollViewType type) {
  switch (type) {
    case eHomeScrollViewType::Normal:
    case eHomeScrollViewType::Picture:
    case eHomeScrollViewType::Interact:
      return std::vector<eIconType>{eIconType::Unit,         eIconType::PictureUnit, eIconType::NovelUnit,
                                    eIconType::FollowerUnit, eIconType::UnitList,    eIconType::EnemyPicture};
    case eHomeScrollViewType::Item: return std::vector<eIconType>{eIconType::PossItem, eIconType::PossEquip};
    // PresentBox, None and Max end here; nullopt keeps "no icons" distinct from an empty array.
    default: return std::nullopt;
  }
}
