// The attack-motion table of characters: master motions where the art has them, fallback names
// otherwise, and the choice of the motion an attack plays.

#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "battle/units/characters/Character.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "foundation/core/StateWorld.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/unit/presentation/cPresentationTables.h"

using Key = Character::AttackMotion;
using pav::database::DataBaseManager;

// Gives each character a table from attack kind to motion row, and picks the animation name an
// attack plays. SetupAttackMotion either builds a table for the one unit or reuses one from a
// shared list, matched by what it was made from. The builder walks the kinds in number order, so a
// later kind can copy the row of an earlier one: a usable master row wins, then the names the art
// has, then a copy. GetAttackAnimName reads the finished table; before setup, or for a unit
// without data, the table is empty and the name is "attack".
const std::map<Key, Character::MotionNameData>& Character::ClassActionAttackMotionDict() {
  static const std::map<Key, MotionNameData> dict = [] {
    const std::string m = "move_";
    std::map<Key, MotionNameData> d;
    d[Key::ClassAction] = {"attack", {"attack_class"}};
    d[Key::ClassActionBlock] = {"attack", {"attack_b_class", "attack_class"}};
    d[Key::ClassActionSkill] = {"attack", {"skill_attack_class", "skill_attack", "attack_class"}};
    // The order of a list is the order of preference. Here the block pose is given up first, then
    // the class variant, then the skill: art with only "skill_attack" and "attack_class" plays
    // "skill_attack".
    d[Key::ClassActionSkillBlock] = {"attack",
                                     {"skill_attack_b_class", "skill_attack_class", "skill_attack_b", "skill_attack",
                                      "attack_b_class", "attack_class", "attack_b"}};
    d[Key::ClassActionMove] = {"attack", {m + "attack_class", "attack_class", m + "attack"}};
    d[Key::ClassActionSkillMove] = {"attack",
                                    {m + "skill_attack_class", "skill_attack_class", m + "skill_attack", "skill_attack",
                                     m + "attack_class", "attack_class", m + "attack"}};
    d[Key::ClassActionOverCharge] = {"attack", {"attack_class_oc", "skill_attack_class", "attack_oc", "skill_attack"}};
    d[Key::ClassActionOverChargeBlock] = {
        "attack",
        {"attack_b_class_oc", "attack_class_oc", "skill_attack_b_class", "skill_attack_class", "attack_b_oc", "attack_oc",
         "skill_attack_b", "skill_attack", "attack_b_class", "attack_class", "attack_b"}};
    d[Key::ClassActionOverChargeMove] = {
        "attack",
        {m + "attack_class_oc", "attack_class_oc", m + "skill_attack_class", "skill_attack_class", m + "attack_oc",
         "attack_oc", m + "skill_attack", "skill_attack", m + "attack_class", "attack_class", m + "attack"}};
    return d;
  }();
  return dict;
}

namespace {

// Indexed by the number of the attack kind, so a new kind needs its name at the same position. The
// length also sizes AttackMotionKey::motionIds; a kind left out here would not be compared when
// tables are shared.
constexpr std::array<const char*, 26> kKeyNames = {"Normal",
                                                   "Block",
                                                   "SkillNormal",
                                                   "SkillBlock",
                                                   "Move",
                                                   "SkillMove",
                                                   "NormalTop",
                                                   "NormalBottom",
                                                   "ClassAction",
                                                   "ClassActionBlock",
                                                   "ClassActionSkill",
                                                   "ClassActionSkillBlock",
                                                   "ClassActionMove",
                                                   "ClassActionSkillMove",
                                                   "OverCharge",
                                                   "OverChargeMove",
                                                   "OverChargeBlock",
                                                   "ClassActionOverCharge",
                                                   "ClassActionOverChargeBlock",
                                                   "ClassActionOverChargeMove",
                                                   "Extra1",
                                                   "Extra2",
                                                   "Extra3",
                                                   "Extra4",
                                                   "Extra5",
                                                   "Extra6"};

// Several kinds read the same master id: Move, SkillMove and the two directions use that of the
// normal attack, and the kinds without a case, the extras among them, all use the extra motion.
int MasterMotionId(const CharacterDataBase& d, Key key) {
  switch (key) {
    case Key::Normal:
    case Key::Move:
    case Key::SkillMove:
    case Key::NormalTop:
    case Key::NormalBottom: return d.AttackMotion();
    case Key::Block: return d.AttackMotionBlock();
    case Key::SkillNormal: return d.AttackSkillMotion();
    case Key::SkillBlock: return d.AttackSkillMotionBlock();
    case Key::ClassAction:
    case Key::ClassActionMove: return d.AttackClassActionMotion();
    case Key::ClassActionBlock: return d.AttackClassActionMotionBlock();
    case Key::ClassActionSkill:
    case Key::ClassActionSkillMove: return d.AttackSkillClassActionMotion();
    case Key::ClassActionSkillBlock: return d.AttackSkillClassActionMotionBlock();
    case Key::OverCharge:
    case Key::OverChargeMove: return d.AttackOverChargeMotion();
    case Key::OverChargeBlock: return d.AttackOverChargeMotionBlock();
    case Key::ClassActionOverCharge:
    case Key::ClassActionOverChargeMove: return d.AttackClassActionOverChargeMotion();
    case Key::ClassActionOverChargeBlock: return d.AttackClassActionOverChargeMotionBlock();
    default: return d.AttackExtraMotion();
  }
}

// A fallback rule: candidate names in order, else copies (the first key the table has), else
// keep the master motion. Fixed room: one rule is made per key of every unit that enters.
struct Fallback {
  // Two names and two copies are the most a rule can hold, and OverChargeMove uses all four
  // places. A longer rule needs bigger arrays first, because Name and Copy just write to the next
  // place.
  std::array<std::string, 2> names{};
  std::size_t nameCount = 0;
  std::array<Key, 2> copies{};
  std::size_t copyCount = 0;
  bool keep = false;

  Fallback& Name(std::string name) {
    names[nameCount++] = std::move(name);
    return *this;
  }
  Fallback& Copy(Key key) {
    copies[copyCount++] = key;
    return *this;
  }
  Fallback& Keep() {
    keep = true;
    return *this;
  }
};

// The table from the data's master motions, the art's animations and the object's skill names.
std::shared_ptr<const Character::AttackMotionTable> BuildAttackMotionTable(const Character& self,
                                                                           const CharacterDataBase& data,
                                                                           const InGameObjectData& art,
                                                                           const cMotionDataTable* motions) {
  auto table = std::make_shared<Character::AttackMotionTable>();
  std::map<Key, cMotionData>& byKey = table->data;
  std::vector<cMotionData>& list = table->list;
  const bool skeleton = art.IsSkeletonObject();
  const auto has = [&art](const std::string& name) { return art.IsEnableAnimation(name); };
  // Puts a row in both the list and the map. The list takes its copy before the row is moved into
  // the map; the other way round it would store a moved-from row. Rows that merely repeat another
  // kind skip this and go into the map alone.
  const auto append = [&](Key key, cMotionData row) {
    list.push_back(row);
    byKey[key] = std::move(row);
  };
  // A row made from a name has only motionName set; its other fields keep the defaults of
  // cMotionData.
  const auto named = [](const std::string& name) {
    cMotionData row;
    row.motionName = name;
    return row;
  };
  const std::string m = "move_";
  // The order matters: Block copies Normal and SkillBlock copies SkillNormal, so the source has to
  // be stored before the kind that copies it. Extra6 has to stay the last kind, or later ones get
  // no row.
  for (int k = 0; k <= static_cast<int>(Key::Extra6); ++k) {
    const Key key = static_cast<Key>(k);
    const cMotionData* master = motions != nullptr ? motions->GetData(MasterMotionId(data, key)) : nullptr;
    // Art without a skeleton takes the master row unasked. Skeleton art takes it only if it has
    // that animation; otherwise the fallbacks below decide, and master stays set for the rules
    // that keep it.
    if (master && (!skeleton || has(master->motionName))) {
      append(key, *master);
      continue;
    }
    const auto& dict = Character::ClassActionAttackMotionDict();
    if (const auto it = dict.find(key); it != dict.end()) {
      // Stands when no listed name is in the art, and is then used without asking the art for it.
      std::string chosen = it->second.defaultMotion;
      bool found = false;
      for (const auto& name : it->second.motionList) {
        // A name containing "skill" is tried first in the object's own form from GetSkillAnimName,
        // then as written, before the next name in the list gets its turn.
        if (name.find("skill") != std::string::npos && has(self.GetSkillAnimName(name))) {
          chosen = self.GetSkillAnimName(name);
          found = true;
        } else if (has(name)) {
          chosen = name;
          found = true;
        }
        if (found) break;
      }
      // Reuses a row already in the list under the same name, so the list gains no second one. If
      // Normal stored the master row "attack" and ClassAction also ends at "attack", ClassAction
      // gets that full master row and not a bare one with just the name.
      const cMotionData* existing = nullptr;
      for (const auto& row : list) {
        if (row.motionName == chosen) {
          existing = &row;
          break;
        }
      }
      if (existing != nullptr) {
        byKey[key] = *existing;
      } else {
        append(key, named(chosen));
      }
      continue;
    }
    Fallback rule;
    switch (key) {
      case Key::Normal: rule.Name("attack"); break;
      case Key::Block: rule.Name("attack_b").Copy(Key::Normal); break;
      // Tried in order: the object's own skill name, the plain skill name, then whatever Normal
      // holds. Normal is stored in every table, so this kind cannot end without a row.
      case Key::SkillNormal: rule.Name(self.GetSkillAnimName("skill_attack")).Name("skill_attack").Copy(Key::Normal); break;
      case Key::SkillBlock:
        rule.Name(self.GetSkillAnimName("skill_attack_b")).Name("skill_attack_b").Copy(Key::SkillNormal);
        break;
      case Key::Move: rule.Name(m + "attack").Keep(); break;
      case Key::SkillMove: rule.Name(self.GetSkillAnimName(m + "skill_attack")).Name(m + "skill_attack").Keep(); break;
      case Key::NormalTop: rule.Name("attack_top").Keep(); break;
      case Key::NormalBottom: rule.Name("attack_bottom").Keep(); break;
      case Key::OverCharge: rule.Name(self.GetSkillAnimName("attack_oc")).Name("attack_oc").Copy(Key::SkillNormal); break;
      case Key::OverChargeMove:
        // SkillMove may itself have no row, when the art lacks its animation and there is no
        // master to keep. SkillNormal is the second source for that case.
        rule.Name(self.GetSkillAnimName(m + "attack_oc")).Name(m + "attack_oc").Copy(Key::SkillMove).Copy(Key::SkillNormal);
        break;
      case Key::OverChargeBlock:
        rule.Name(self.GetSkillAnimName("attack_b_oc")).Name("attack_b_oc").Copy(Key::OverCharge);
        break;
      // The extras are numbered from one: Extra1 looks for "sp_attack1" and Extra6 for
      // "sp_attack6".
      default: rule.Name("sp_attack" + std::to_string(k - static_cast<int>(Key::Extra1) + 1)).Keep(); break;
    }
    bool stored = false;
    for (std::size_t n = 0; n < rule.nameCount; ++n) {
      const std::string& name = rule.names[n];
      // The Normal fallback counts whatever the art has.
      if (key == Key::Normal || has(name)) {
        append(key, named(name));
        stored = true;
        break;
      }
    }
    // A copy goes into the map only, so the list does not repeat the source's row.
    for (std::size_t c = 0; c < rule.copyCount; ++c) {
      const Key copy = rule.copies[c];
      if (stored) break;
      if (const auto it = byKey.find(copy); it != byKey.end()) {
        byKey[key] = it->second;
        stored = true;
      }
    }
    // Reached with a master only when skeleton art lacks its animation. The row is kept in the map
    // but not in the list. Without a master the kind stays out of the table, and GetAttackAnimName
    // turns to Normal.
    if (!stored && rule.keep && master) byKey[key] = *master;
  }
  return table;
}

// What a shared table was made from: the art's skeleton (its animations), the motion table and
// the data's master motion ids. Holding the first two keeps their addresses from being reused.
struct AttackMotionKey {
  bool skeleton = false;
  std::shared_ptr<const engine::SkeletonData> skeletonData;
  std::shared_ptr<const cMotionDataTable> motions;
  std::array<int, kKeyNames.size()> motionIds{};

  // Skeleton data and motion table are compared by address, not by content: two separately loaded
  // copies of the same data give two tables.
  bool operator==(const AttackMotionKey& other) const {
    return skeleton == other.skeleton && skeletonData == other.skeletonData && motions == other.motions &&
           motionIds == other.motionIds;
  }
};

// Searched from front to back and extended by SetupAttackMotion, with one entry for each different
// key.
struct SharedAttackMotions {
  std::vector<std::pair<AttackMotionKey, std::shared_ptr<const Character::AttackMotionTable>>> tables;
};

}  // namespace

// Both members are emptied first, so a unit without Data ends with no table instead of its former
// one. With Data set, m_gameGeneralDrawData must already be there, since it is dereferenced at
// once.
void Character::SetupAttackMotion() {
  m_attackMotions = nullptr;
  m_attackMotionList.clear();
  if (Data == nullptr) return;
  const InGameObjectData& art = *m_gameGeneralDrawData;
  // The motion table once for all keys (its name is no short string: every lookup made one).
  const auto db = DataBaseManager::Instance();
  auto motions = db != nullptr ? db->LoadFromCache<cMotionDataTable>(DataBaseManager::FILE_NAME_MOTION_DATA) : nullptr;
  // The builder also asks the character for its skill names, which the key does not hold.
  // Characters may share only if equal keys also mean equal names from GetSkillAnimName.
  if (!SharesAttackMotions()) {
    m_attackMotions = BuildAttackMotionTable(*this, *Data, art, motions.get());
  } else {
    AttackMotionKey key;
    key.skeleton = art.IsSkeletonObject();
    // The art's animations are those of its skeleton's data, which every clone of a figure shares.
    if (const engine::SkeletonAnimation* animation = art.FigureAnimation()) {
      if (const engine::Skeleton* bones = animation->skeleton()) key.skeletonData = bones->data();
    }
    // From here on only key.motions holds the motion table; the local pointer has been moved from.
    key.motions = std::move(motions);
    for (std::size_t k = 0; k < key.motionIds.size(); ++k) key.motionIds[k] = MasterMotionId(*Data, static_cast<Key>(k));
    auto& shared = WorldStatic<SharedAttackMotions>().tables;
    for (const auto& [made, table] : shared) {
      if (made == key) {
        m_attackMotions = table;
        break;
      }
    }
    if (m_attackMotions == nullptr) {
      // The build has to come before the key is moved into the shared list, because it reads the
      // motion table through the key.
      m_attackMotions = BuildAttackMotionTable(*this, *Data, art, key.motions.get());
      shared.emplace_back(std::move(key), m_attackMotions);
    }
  }
  // Each object's own list: setting up the attack data writes the frames of its motions.
  m_attackMotionList = m_attackMotions->list;
}

// The empty map is static so that a reference can be returned without a table too. A reference to
// a real table should not be kept across SetupAttackMotion, which lets go of the old one.
const std::map<Character::AttackMotion, cMotionData>& Character::AttackMotionData() const {
  static const std::map<AttackMotion, cMotionData> none;
  return m_attackMotions != nullptr ? m_attackMotions->data : none;
}

// A kind without a row is logged and played as Normal. Every built table has Normal, so the plain
// "attack" return is for the empty table.
std::string Character::GetAttackAnimName(AttackMotion attackMotion) const {
  const std::map<AttackMotion, cMotionData>& table = AttackMotionData();
  auto it = table.find(attackMotion);
  if (it == table.end()) {
    const int k = static_cast<int>(attackMotion);
    const std::string name =
        k >= 0 && k < static_cast<int>(kKeyNames.size()) ? kKeyNames[static_cast<size_t>(k)] : std::to_string(k);
    engine::Debug::LogError(name + " is not found.");
    it = table.find(Key::Normal);
    if (it == table.end()) return "attack";
  }
  // Only a row named exactly "attack" turns towards the target, whichever kind it was found under;
  // "attack_class", for example, is returned as it is. The directions share Normal's master id, so
  // their names can differ from Normal's only where that master was not usable and fallback names
  // were tried.
  if (it->second.motionName == "attack") {
    const AttackDirectionType direction = GetTargetAttackDirectionType();
    const Key turned = direction == AttackDirectionType::Bottom ? Key::NormalBottom
                       : direction == AttackDirectionType::Top  ? Key::NormalTop
                                                                : Key::Normal;
    if (turned != Key::Normal) {
      if (const auto t = table.find(turned); t != table.end()) return t->second.motionName;
    }
  }
  return it->second.motionName;
}
