/*
 * Finds rarity rows and derives asset paths, unlocked talk events and experience figures from
 * them. RarityTable searches sorted index maps that it builds itself, whereas the info tables and
 * the experience indexer search their rows directly and so depend on the stored order. Missing
 * keys are also treated in two ways: RarityTable and the player ranks log and return a default by
 * value, while the indexers that return references throw.
 */
#include "masterdata/unit/RarityTable.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/text/CompareInfo.h"
#include "engine/text/Format.h"
#include "masterdata/sort/SearchAlgorithm.h"

namespace {

constexpr const char* kMissingRarityId = "存在しないレアリティIDが指定されました";

// These texts are the codes held in idName. ToRarity compares against them and the enum indexer
// searches by them, so both directions must keep the same spelling.
const char* RarityName(CharacterType::RarityType r) {
  switch (r) {
    case CharacterType::RarityType::R: return "R";
    case CharacterType::RarityType::HR: return "HR";
    case CharacterType::RarityType::SR: return "SR";
    case CharacterType::RarityType::SSR: return "SSR";
    default: return "Unknown";
  }
}

// The rows must be sorted by ascending id, as nothing here sorts them. A reference cannot stand
// for a missing row, hence the exception.
template <class Row>
const Row& ById(const std::vector<Row>& rows, int id) {
  const Row* found = nullptr;
  if (!SearchAlgorithm::BinaryCustom(found, id, rows, 0, static_cast<int>(rows.size()) - 1,
                                     [](int key, const Row& r) { return key < r.id ? -1 : (key > r.id ? 1 : 0); })) {
    throw std::invalid_argument(kMissingRarityId);
  }
  return *found;
}

}  // namespace

// ---- Rarity ----

// A rarity without a name has no picture: its paths are empty, so nothing is asked for.
std::string Rarity::NamedPath(std::string_view head, std::string_view tail) const {
  return idName.empty() ? std::string() : std::string(head) + idName + std::string(tail);
}

std::string Rarity::GetFramePath(std::string_view suff) const {
  return NamedPath("Icon/Icon_Face/Icon_Face_Frame_", std::string(suff) + ".png");
}
std::string Rarity::GetLogoPath() const { return NamedPath("ImgData/Rarity_Logo/Rarity_Logo_", ".png"); }
std::string Rarity::GetItemRarityFramePath() const { return NamedPath("Icon/Icon_Item/Icon_Item_Frame_", ".png"); }
std::string Rarity::GetItemBackPath() const { return NamedPath("Icon/Icon_Item/Icon_Item_Frame_bg_", ".png"); }
std::string Rarity::GetSubSkillBackPath() const { return NamedPath("ImgData/Rarity_Logo/Rarity_LogoSkill_", ".png"); }
std::string Rarity::GetDeckSubSkillBackPath() const {
  return NamedPath("ImgData/Rarity_Logo/Rarity_LogoDeckSkill_", ".png");
}
std::string Rarity::GetSubSkillRecipeIconPath() const { return NamedPath("Icon/Wallet/item_sskill_rcp_", ".png"); }
std::string Rarity::GetLootBoxEffectPath() const { return NamedPath("UI/Event/Event_TreasureChest_", ".prefab"); }

CharacterType::RarityType Rarity::ToRarity() const {
  using R = CharacterType::RarityType;
  // Unknown is among the candidates, so a row whose code is "Unknown" maps to it without an error
  // being logged. An empty code matches nothing and is logged.
  for (R r : {R::Unknown, R::R, R::HR, R::SR, R::SSR}) {
    if (idName == RarityName(r)) return r;
  }
  engine::Debug::LogError(" " + idName + " is not defined");
  return R::Unknown;
}

std::vector<int> Rarity::GetTalkEventUnlocked(int beforeLevel, int afterLevel) const {
  std::vector<int> out;
  for (const TalkEventBorder& b : talkEventBorderTable.talkEventBorders) {
    // Widening the unsigned border keeps the comparison signed, so a negative level is not turned
    // into a huge number. Passing the upper test also proves that the value fits in an int.
    const int64_t v = b.talkEventBorder;
    if (beforeLevel < v && v <= afterLevel) out.push_back(static_cast<int>(v));
  }
  return out;
}

// ---- RarityTable ----

void RarityTable::BuildMaps() const {
  // The maps are built once and not refreshed, so the table must be complete before the first
  // lookup. The searches also take their upper bound from the table's Count(), which has to match
  // the size of the maps.
  if (idMap && nameMap) return;
  std::vector<IdMap> ids;
  std::vector<NameMap> names;
  for (int i = 0; i < Count(); ++i) {
    ids.push_back({table[static_cast<size_t>(i)].id, i});
    names.push_back({table[static_cast<size_t>(i)].idName, i});
  }
  // Sorting moves the entries but idx keeps the original position: ids 4, 1 become (1, idx 1), (4,
  // idx 0).
  std::stable_sort(ids.begin(), ids.end(), [](const IdMap& a, const IdMap& b) { return a.id < b.id; });
  // The order must come from the same Compare that the name lookup uses, or the binary search
  // could miss existing names.
  std::stable_sort(names.begin(), names.end(),
                   [](const NameMap& a, const NameMap& b) { return engine::text::Compare(a.name, b.name) < 0; });
  idMap = std::move(ids);
  nameMap = std::move(names);
}

Rarity RarityTable::operator[](int rarity_id) const {
  BuildMaps();
  const IdMap* found = nullptr;
  if (SearchAlgorithm::BinaryCustom(found, rarity_id, *idMap, 0, Count() - 1, [](int key, const IdMap& e) {
        return key < e.id ? -1 : (key > e.id ? 1 : 0);  // compared, not subtracted: no overflow
      })) {
    return table[static_cast<size_t>(found->idx)];
  }
  // The exception is only logged, not thrown, so callers carry on with a default row whose id is
  // 0.
  engine::Debug::LogException(
      std::invalid_argument(engine::text::Format("存在しないレアリティID {0} が指定されました", rarity_id)));
  return Rarity{};
}

Rarity RarityTable::operator[](std::string_view rarity_name) const {
  BuildMaps();
  const NameMap* found = nullptr;
  if (SearchAlgorithm::BinaryCustom(
          found, rarity_name, *nameMap, 0, Count() - 1,
          [](std::string_view key, const NameMap& e) { return engine::text::Compare(key, e.name); })) {
    return table[static_cast<size_t>(found->idx)];
  }
  engine::Debug::LogException(std::invalid_argument("存在しないレアリティ名が指定されました:" + std::string(rarity_name)));
  return Rarity{};
}

Rarity RarityTable::operator[](CharacterType::RarityType rarity) const {
  // The enum's number is not used as an id; the row is found by its code, whatever id it has.
  return (*this)[std::string_view(RarityName(rarity))];
}

// ---- experience per rarity ----

const UnitRarityExperienceTable::ExpTableWithRarity& UnitRarityExperienceTable::operator[](int rarity_id) const {
  const ExpTableWithRarity* found = nullptr;
  if (!SearchAlgorithm::BinaryCustom(
          found, rarity_id, tables, 0, static_cast<int>(tables.size()) - 1,
          [](int key, const ExpTableWithRarity& e) { return key < e.rarityId ? -1 : (key > e.rarityId ? 1 : 0); })) {
    throw std::invalid_argument(kMissingRarityId);
  }
  return *found;
}

// A linear scan that needs no sorted order and answers null for a missing rarity, which lets the
// queries below return 0 where the indexer throws.
const UnitRarityExperienceTable::ExpTableWithRarity* UnitRarityExperienceTable::FirstOf(int rarityId) const {
  for (const auto& t : tables) {
    if (t.rarityId == rarityId) return &t;
  }
  return nullptr;
}

int UnitRarityExperienceTable::GetLevel(int rarity, uint32_t totalExp) const {
  const ExpTableWithRarity* t = FirstOf(rarity);
  return t != nullptr ? t->FindLevelByExp(totalExp) : 0;
}

int64_t UnitRarityExperienceTable::GetExp(int rarityId, int level) const {
  const ExpTableWithRarity* t = FirstOf(rarityId);
  // With a total of 0 the difference is the threshold itself, and levels outside the table are
  // clamped to its ends.
  return t != nullptr ? t->GetNowExp(level, 0) : 0;
}

int64_t UnitRarityExperienceTable::GetNextExp(int key, int nowLevel, int64_t totalExp) const {
  return GetDifferenceExp(key, static_cast<int>(std::min<int64_t>(int64_t{nowLevel} + 1, INT32_MAX)), totalExp);
}

int64_t UnitRarityExperienceTable::GetDifferenceExp(int key, int targetLevel, int64_t totalExp) const {
  // The level search takes 32 bits, so the total is clamped for it alone; the subtraction below
  // keeps the full value.
  const uint32_t level32 = static_cast<uint32_t>(std::clamp<int64_t>(totalExp, 0, UINT32_MAX));
  if (targetLevel == GetLevel(key, level32)) return 0;
  const ExpTableWithRarity* t = FirstOf(key);
  if (t == nullptr) return 0;
  // The indexer is used here, not the clamping ExpTable::GetDifferenceExp, so a target past the
  // last level yields 4294967295 less the total.
  return static_cast<int64_t>((*t)[targetLevel]) - totalExp;
}

int UnitRarityExperienceTable::GetNextExpRate(int key, int nowLevel, int64_t totalExp) const {
  // With thresholds 0, 100, 300, level 2 and a total of 150, a is 100 and b is 150. The divisor is
  // 200, so the rate is 25.
  const int64_t a = GetDifferenceExp(key, nowLevel, 0);
  const int64_t b = GetNextExp(key, nowLevel, totalExp);
  return ExpTable::NextExpRate(a, b, totalExp);
}

const UnitRarityInfo& UnitRarityInfoTable::operator[](int rarity_id) const { return ById(table, rarity_id); }
const GearRarityInfo& GearRarityInfoTable::operator[](int rarity_id) const { return ById(table, rarity_id); }

// Ranks count from 1, so the check also keeps rank - 1 from going below zero.
PlayerRankInfo PlayerRankInfoTable::operator[](int rank) const {
  if (rank < 1 || rank > static_cast<int>(table.size())) {
    engine::Debug::LogError(engine::text::Format("player rank {0} is outside the rank table", rank));
    return {};
  }
  return table[static_cast<size_t>(rank - 1)];
}
