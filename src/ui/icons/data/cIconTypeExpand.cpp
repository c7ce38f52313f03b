/*
 * Maps each icon type to its prefab path, to whether it shows a unit, and to the suffixes that
 * choose between variants of its images. The functions are plain lookups without state, so they
 * can be called in any order. The suffixes are appended by the path builders, which pass the unit
 * when the choice depends on it.
 */
#include "ui/icons/data/cIconTypeExpand.h"

#include "account/units/CharacterDataBase.h"

// Several types share one prefab: PossItem, ViewerItem, Attachable and ShopIcon all use ItemIcon.
// There is no default label, so compilers that check enum switches can report an enumerator added
// without a case.
std::string cIconTypeExpand::GetPrefabName(eIconType type) {
  switch (type) {
    case eIconType::Player: return "UI/Icon/PlayerIcon.prefab";
    case eIconType::Unit: return "UI/Icon/UnitIcon.prefab";
    case eIconType::PictureUnit: return "UI/Icon/UnitIconPicture.prefab";
    case eIconType::NovelUnit: return "UI/Icon/UnitIconNovel.prefab";
    case eIconType::PossEquip: return "UI/Icon/EquipIcon.prefab";
    case eIconType::PossItem: return "UI/Icon/ItemIcon.prefab";
    case eIconType::Remove: return "UI/Icon/RemoveIcon.prefab";
    case eIconType::ViewerItem: return "UI/Icon/ItemIcon.prefab";
    case eIconType::ViewerEquip: return "UI/Icon/EquipIcon.prefab";
    case eIconType::FollowerUnit: return "UI/Icon/UnitIconRental.prefab";
    case eIconType::FollowerUnitEmpty: return "UI/Icon/UnitIconRentalEmpty.prefab";
    case eIconType::DeckUnit: return "UI/Icon/DeckIcon.prefab";
    case eIconType::UnitList: return "UI/Icon/UnitListIcon.prefab";
    case eIconType::PlayerBom: return "UI/Icon/PlayerBomIcon.prefab";
    case eIconType::Attachable: return "UI/Icon/ItemIcon.prefab";
    case eIconType::Npc: return "UI/Icon/NpcListIcon.prefab";
    case eIconType::ShopIcon: return "UI/Icon/ItemIcon.prefab";
    case eIconType::Enemy: return "UI/Icon/EnemyIcon.prefab";
    case eIconType::EnemyPicture: return "UI/Icon/EnemyIconPicture.prefab";
    case eIconType::UniqueWeapon: return "UI/Icon/UniqueWeaponIcon.prefab";
    case eIconType::None: break;
  }
  return "";
}

// A new unit type must be listed here, since anything unlisted counts as not a unit. Player and
// Npc are left out on purpose of the result, although both can receive a unit list suffix.
bool cIconTypeExpand::IsUnit(eIconType type) {
  switch (type) {
    case eIconType::Unit:
    case eIconType::PictureUnit:
    case eIconType::NovelUnit:
    case eIconType::FollowerUnit:
    case eIconType::FollowerUnitEmpty:
    case eIconType::DeckUnit:
    case eIconType::UnitList:
    case eIconType::PlayerBom:
    case eIconType::Enemy:
    case eIconType::EnemyPicture: return true;
    default: return false;
  }
}

// Decides by type alone, so PlayerBom always gets "_BeastGod" here.
std::string cIconTypeExpand::GetSuffix(eIconType type) {
  if (type == eIconType::PlayerBom) return "_BeastGod";
  if (type == eIconType::Npc) return "_UnitList";
  return "";
}

// Here the unit decides, not the type: PlayerBom with a null or ordinary unit gives "_UnitList",
// and Npc falls to the empty default, unlike in the overload above.
std::string cIconTypeExpand::GetSuffix(eIconType type, const CharacterDataBase* unitData) {
  switch (type) {
    case eIconType::Player:
    case eIconType::FollowerUnit:
    case eIconType::DeckUnit:
    case eIconType::UnitList:
    case eIconType::PlayerBom: {
      const bool beast = unitData != nullptr && (unitData->IsToken() || unitData->IsBom());
      return beast ? "_BeastGod" : "_UnitList";
    }
    default: return "";
  }
}

// Only the two picture types use the "_s" face images.
std::string cIconTypeExpand::GetFaceSuffix(eIconType type) {
  return type == eIconType::PictureUnit || type == eIconType::EnemyPicture ? "_s" : "";
}
