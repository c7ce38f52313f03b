/*
 * Turns point types, treasure-box states and object types into asset paths and display texts. The
 * functions are static and share no state, so they can be called in any order. A type or state
 * without art gives an empty string instead of an error, so callers have to test for it.
 * GetIconPath is the exception: it formats whatever number the type has.
 */
#include "battle/stage/map/layout/cSummonPointTypeExpand.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "masterdata/messages/cMessageExpand.h"

namespace {

// The path and text functions below branch on the same three types. A type added here needs a
// branch in each of them, or units could be deployed on a point that has no art and no text.
bool IsPlaceable(eSummonPointType type) {
  return type == eSummonPointType::Near || type == eSummonPointType::Far || type == eSummonPointType::All;
}

}  // namespace

std::string cSummonPointTypeExpand::GetDrawModeName(DrawMode drawMode) {
  switch (drawMode) {
    case DrawMode::Off: return "0";
    case DrawMode::On: return "1";
  }
  // Reached only by a number cast to DrawMode that is neither 0 nor 1; the prefab name then ends
  // in "_.prefab".
  return "";
}

// Near with attribute 3 and On gives "Battle/Btl_SummonPoint/Btl_Summon_SetNear_03_1.prefab".
std::string cSummonPointTypeExpand::GetPointPrefabPath(eSummonPointType pointType, int attributeId, DrawMode drawMode) {
  const char* format = pointType == eSummonPointType::Near  ? "Btl_Summon_SetNear_{0}_{1}.prefab"
                       : pointType == eSummonPointType::Far ? "Btl_Summon_SetFar_{0}_{1}.prefab"
                       : pointType == eSummonPointType::All ? "Btl_Summon_SetAll_{0}_{1}.prefab"
                                                            : nullptr;
  if (format == nullptr) return "";
  std::string attribute = std::to_string(attributeId);
  // Pads to two characters: 3 becomes "03" and 12 stays. The size test also keeps the unsigned
  // subtraction from wrapping for longer numbers.
  if (attribute.size() < 2) attribute.insert(0, 2 - attribute.size(), '0');
  return std::string(BasePath) + engine::text::Format(format, attribute, GetDrawModeName(drawMode));
}

// Seals do not vary by attribute, so the draw mode is the only placeholder: Far and Off end in
// "PointSealed_SetFar_0.prefab".
std::string cSummonPointTypeExpand::GetPointSealPrefabPaht(eSummonPointType pointType, DrawMode drawMode) {
  const char* format = pointType == eSummonPointType::Near  ? "Btl_Summon_PointSealed_SetNear_{0}.prefab"
                       : pointType == eSummonPointType::Far ? "Btl_Summon_PointSealed_SetFar_{0}.prefab"
                       : pointType == eSummonPointType::All ? "Btl_Summon_PointSealed_SetAll_{0}.prefab"
                                                            : nullptr;
  if (format == nullptr) return "";
  return std::string(BasePath) + engine::text::Format(format, GetDrawModeName(drawMode));
}

// The enum's number is part of the file name, so renumbering eSummonPointType would pick other
// icons.
std::string cSummonPointTypeExpand::GetIconPath(eSummonPointType pointType) {
  return engine::text::Format("Icon/Summon_Type/Summon_Type_{0}.png", static_cast<int>(pointType));
}

std::string cSummonPointTypeExpand::GetText(eSummonPointType pointType) {
  switch (pointType) {
    case eSummonPointType::Near: return cMessageExpand::GetMessage(eMessage::FILTER_PLACEMENT_1).message();
    case eSummonPointType::Far: return cMessageExpand::GetMessage(eMessage::FILTER_PLACEMENT_2).message();
    case eSummonPointType::All: return cMessageExpand::GetMessage(eMessage::FILTER_PLACEMENT_ALL).message();
    default: return "";
  }
}

bool cSummonPointTypeExpand::CanSummon(eSummonPointType pointType) { return IsPlaceable(pointType); }

std::string TreasureBoxExpand::GetPrefabPath(eTreasureBoxState state, int rarity) {
  switch (state) {
    case eTreasureBoxState::Drop:
      return engine::text::Format("Battle/Btl_TreasureBox/Btl_TreasureBox_{0}/Btl_TreasureBox_Drop_{0}.prefab", rarity);
    case eTreasureBoxState::App:
      return engine::text::Format("Battle/Btl_TreasureBox/Btl_TreasureBox_{0}/Btl_TreasureBox_App_{0}.prefab", rarity);
    case eTreasureBoxState::Open:
      return engine::text::Format("Battle/Btl_TreasureBox/Btl_TreasureBox_{0}/Btl_TreasureBox_Open_{0}.prefab", rarity);
    default: return "";
  }
}

// The number names both folder and file: Missile 12 gives "Missile/ef_12/ef_12.prefab".
std::string DataBaseTypeExpand::GetPrefabPath(eGeneralObjectType type, int id) {
  switch (type) {
    case eGeneralObjectType::Missile: return engine::text::Format("Missile/ef_{0}/ef_{0}.prefab", id);
    case eGeneralObjectType::EffectObject: return engine::text::Format("Effects/ef_{0}/ef_{0}.prefab", id);
    default: return "";
  }
}

// EffectObject with "ef_100_hit" gives "Effects/ef_100/ef_100_hit.prefab": the second "_" is at
// index 6, so the folder is the first six characters. "ef_100" has one "_" and is its own folder.
std::string DataBaseTypeExpand::GetPrefabPath(eGeneralObjectType type, const std::string& fileName) {
  const char* format = type == eGeneralObjectType::Missile        ? "Missile/{0}/{1}.prefab"
                       : type == eGeneralObjectType::EffectObject ? "Effects/{0}/{1}.prefab"
                                                                  : nullptr;
  if (format == nullptr) return "";
  // The name becomes a path: only [A-Za-z0-9_], and a folder part is needed.
  const bool safe = !fileName.empty() && std::all_of(fileName.begin(), fileName.end(),
                                                     [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
  const std::size_t first = fileName.find('_');
  // An unsupported type has already returned above without a log; only a bad name is reported.
  if (!safe || first == std::string::npos) {
    engine::Debug::LogError("map: the effect name \"" + fileName + "\" is refused");
    return "";
  }
  const std::size_t second = fileName.find('_', first + 1);
  const std::string folder = second == std::string::npos ? fileName : fileName.substr(0, second);
  return engine::text::Format(format, folder, fileName);
}
