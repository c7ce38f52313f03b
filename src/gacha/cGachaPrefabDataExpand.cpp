/*
 * Maps the gacha effect and popup kinds to prefab paths; effect paths carry the rarity name inside
 * the file name, while popup paths are fixed strings.
 */
#include "gacha/cGachaPrefabDataExpand.h"

#include "engine/text/Format.h"

std::string cGachaMotionPrefabDataExpand::GetPrefabPath(eGachaMotionPrefabData value, const std::string& rarityIdName) {
  // The rarity name is inserted as given: Result_Icon with "SSR" gives
  // "Motion/Gacha_D/Gacha_D_SSR_Icon.prefab".
  switch (value) {
    case eGachaMotionPrefabData::Result_Icon:
      return engine::text::Format("Motion/Gacha_D/Gacha_D_{0}_Icon.prefab", rarityIdName);
    case eGachaMotionPrefabData::Result_BgParticle:
      return engine::text::Format("Motion/Gacha_D/Gacha_D_{0}_BgParticle.prefab", rarityIdName);
    case eGachaMotionPrefabData::Result_BgColor:
      return engine::text::Format("Motion/Gacha_D/Gacha_D_{0}_BgColor.prefab", rarityIdName);
  }
  return "";
}

std::string cGachaPopupPrefabDataExpand::GetPrefabPath(eGachaPopupPrefabData value) {
  switch (value) {
    case eGachaPopupPrefabData::Gacha_Confirm: return "UI/Gacha/Gacha_Confirm.prefab";
    case eGachaPopupPrefabData::Gacha_ProvisionRate: return "UI/Gacha/Gacha_ProvisionRate.prefab";
    case eGachaPopupPrefabData::Gacha_Result: return "UI/Gacha/Gacha_Result.prefab";
  }
  // Reached by a value cast from outside the enumeration, since the switch has no default.
  return "";
}
