/*
 * Turns summon point types, treasure box states and effect kinds into prefab paths, icon paths and
 * display texts. The functions keep no state and build each result from their arguments and fixed
 * name parts. A kind that a prefab path function does not know gives an empty string, so callers
 * have to check for that before loading.
 */
#include "battle/scene/map/layout/cSummonPointTypeExpand.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/core/Debug.h"
#include "masterdata/messages/cMessageExpand.h"

namespace {

// Null marks a type that has no point prefab. The path builders turn it into an empty string and
// CanSummon into false, so a new type needs its case here before it can be used.
const char* TypeName(eSummonPointType type) {
  switch (type) {
    case eSummonPointType::Near: return "Near";
    case eSummonPointType::Far: return "Far";
    case eSummonPointType::All: return "All";
    default: return nullptr;
  }
}

}  // namespace

std::string cSummonPointTypeExpand::GetDrawModeName(DrawMode drawMode) {
  switch (drawMode) {
    case DrawMode::Off: return "0";
    case DrawMode::On: return "1";
  }
  // Reached only for a value that is neither Off nor On.
  return "";
}

std::string cSummonPointTypeExpand::GetPointPrefabPath(eSummonPointType pointType, int attributeId, DrawMode drawMode) {
  const char* name = TypeName(pointType);
  if (name == nullptr) return "";
  // Large enough for any 32-bit int: eleven characters with the sign, and the closing zero.
  char attribute[16];
  // At least two digits: Near with attribute 3 and DrawMode::On ends in
  // Btl_Summon_SetNear_03_1.prefab, while attribute 12 stays 12.
  std::snprintf(attribute, sizeof attribute, "%02d", attributeId);
  return std::string(BasePath) + "Btl_Summon_Set" + name + "_" + attribute + "_" + GetDrawModeName(drawMode) + ".prefab";
}

std::string cSummonPointTypeExpand::GetPointSealPrefabPaht(eSummonPointType pointType, DrawMode drawMode) {
  const char* name = TypeName(pointType);
  if (name == nullptr) return "";
  return std::string(BasePath) + "Btl_Summon_PointSealed_Set" + name + "_" + GetDrawModeName(drawMode) + ".prefab";
}

std::string cSummonPointTypeExpand::GetIconPath(eSummonPointType pointType) {
  // Uses the enum's number, not its name, so renumbering the enum would change which icon is
  // loaded.
  return "Icon/Summon_Type/Summon_Type_" + std::to_string(static_cast<int>(pointType)) + ".png";
}

std::string cSummonPointTypeExpand::GetText(eSummonPointType pointType) {
  switch (pointType) {
    case eSummonPointType::Near: return cMessageExpand::GetMessage(eMessage::FILTER_PLACEMENT_1).message();
    case eSummonPointType::Far: return cMessageExpand::GetMessage(eMessage::FILTER_PLACEMENT_2).message();
    case eSummonPointType::All: return cMessageExpand::GetMessage(eMessage::FILTER_PLACEMENT_ALL).message();
    default: return "";
  }
}

bool cSummonPointTypeExpand::CanSummon(eSummonPointType pointType) { return TypeName(pointType) != nullptr; }

std::string TreasureBoxExpand::GetPrefabPath(eTreasureBoxState state, int rarity) {
  const char* kind = nullptr;
  switch (state) {
    case eTreasureBoxState::Drop: kind = "Drop"; break;
    case eTreasureBoxState::App: kind = "App"; break;
    case eTreasureBoxState::Open: kind = "Open"; break;
    default: return "";
  }
  // The rarity appears in both the folder and the file name: Open with rarity 2 gives
  // Btl_TreasureBox_2/Btl_TreasureBox_Open_2.prefab below the base folder.
  const std::string r = std::to_string(rarity);
  return "Battle/Btl_TreasureBox/Btl_TreasureBox_" + r + "/Btl_TreasureBox_" + kind + "_" + r + ".prefab";
}

std::string DataBaseTypeExpand::GetPrefabPath(eGeneralObjectType type, int id) {
  const std::string n = std::to_string(id);
  switch (type) {
    case eGeneralObjectType::Missile: return "Missile/ef_" + n + "/ef_" + n + ".prefab";
    case eGeneralObjectType::EffectObject: return "Effects/ef_" + n + "/ef_" + n + ".prefab";
    default: return "";
  }
}

std::string DataBaseTypeExpand::GetPrefabPath(eGeneralObjectType type, const std::string& fileName) {
  const char* root = type == eGeneralObjectType::Missile        ? "Missile/"
                     : type == eGeneralObjectType::EffectObject ? "Effects/"
                                                                : nullptr;
  if (root == nullptr) return "";
  // The name becomes a path: only [A-Za-z0-9_], and a folder part is needed.
  const bool safe = !fileName.empty() && std::all_of(fileName.begin(), fileName.end(), [](unsigned char c) {
    // The parameter is an unsigned char because isalnum is undefined for negative char values.
    return std::isalnum(c) != 0 || c == '_';
  });
  // The first underscore ends the prefix and the second, if there is one, ends the folder name. A
  // name without an underscore is refused.
  const std::size_t first = fileName.find('_');
  if (!safe || first == std::string::npos) {
    engine::Debug::LogError("map: the effect name \"" + fileName + "\" is refused");
    return "";
  }
  const std::size_t second = fileName.find('_', first + 1);
  // For an EffectObject, ef_12_hit gives Effects/ef_12/ef_12_hit.prefab; ef_12 has no second
  // underscore, so it is its own folder and gives Effects/ef_12/ef_12.prefab.
  const std::string folder = second == std::string::npos ? fileName : fileName.substr(0, second);
  return std::string(root) + folder + "/" + fileName + ".prefab";
}
