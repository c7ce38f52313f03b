// The attack-motion table of characters: master motions where the art has them, fallback names
// otherwise, and the choice of the motion an attack plays.

#include <array>
#include <cstddef>

#include "battle/units/characters/Character.h"
#include "engine/core/Debug.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/unit/presentation/cPresentationTables.h"

using Key = Character::AttackMotion;
using pav::database::DataBaseManager;

const std::map<Key, Character::MotionNameData>& Character::ClassActionAttackMotionDict() {
  static const std::map<Key, MotionNameData> dict = [] {
    const std::string m = "move_";
    std::map<Key, MotionNameData> d;
    d[Key::ClassAction] = {"attack", {"attack_class"}};
    d[Key::ClassActionBlock] = {"attack", {"attack_b_class", "attack_class"}};
    d[Key::ClassActionSkill] = {"attack", {"skill_attack_class", "skill_attack", "attack_class"}};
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
        {"attack_b_class_oc", "attack_class_oc", "skill_attack_b_class", "skill_attack_class", "attack_b_oc",
         "attack_oc", "skill_attack_b", "skill_attack", "attack_b_class", "attack_class", "attack_b"}};
    d[Key::ClassActionOverChargeMove] = {
        "attack",
        {m + "attack_class_oc", "attack_class_oc", m + "skill_attack_class", "skill_attack_class", m + "attack_oc",
         "attack_oc", m + "skill_attack", "skill_attack", m + "attack_class", "attack_class", m + "attack"}};
    return d;
  }();
  return dict;
}

namespace {

constexpr std::array<const char*, 26> kKeyNames = {
    "Normal", "Block", "SkillNormal", "SkillBlock", "Move", "SkillMove", "NormalTop", "NormalBottom",
    "ClassAction", "ClassActionBlock", "ClassActionSkill", "ClassActionSkillBlock", "ClassActionMove",
    "ClassActionSkillMove", "OverCharge", "OverChargeMove", "OverChargeBlock", "ClassActionOverCharge",
    "ClassActionOverChargeBlock", "ClassActionOverChargeMove", "Extra1", "Extra2", "Extra3", "Extra4", "Extra5",
    "Extra6"};

int MasterMotionId(const CharacterDataBase& d, Key key) {
  switch (key) {
    case Key::Normal: case Key::Move: case Key::SkillMove: case Key::NormalTop: case Key::NormalBottom:
      return d.AttackMotion();
    case Key::Block: return d.AttackMotionBlock();
    case Key::SkillNormal: return d.AttackSkillMotion();
    case Key::SkillBlock: return d.AttackSkillMotionBlock();
    case Key::ClassAction: case Key::ClassActionMove: return d.AttackClassActionMotion();
    case Key::ClassActionBlock: return d.AttackClassActionMotionBlock();
    case Key::ClassActionSkill: case Key::ClassActionSkillMove: return d.AttackSkillClassActionMotion();
    case Key::ClassActionSkillBlock: return d.AttackSkillClassActionMotionBlock();
    case Key::OverCharge: case Key::OverChargeMove: return d.AttackOverChargeMotion();
    case Key::OverChargeBlock: return d.AttackOverChargeMotionBlock();
    case Key::ClassActionOverCharge: case Key::ClassActionOverChargeMove: return d.AttackClassActionOverChargeMotion();
    case Key::ClassActionOverChargeBlock: return d.AttackClassActionOverChargeMotionBlock();
    default: return d.AttackExtraMotion();
  }
}

// A fallback rule: candidate names in order, else copies (the first key the table has), else
// keep the master motion. Fixed room: one rule is made per key of every unit that enters.
struct Fallback {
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

}  // namespace

void Character::SetupAttackMotion() {
  m_attackMotionData.clear();
  m_attackMotionList.clear();
  if (Data == nullptr) return;
  const InGameObjectData& art = *m_gameGeneralDrawData;
  const bool skeleton = art.IsSkeletonObject();
  const auto has = [&art](const std::string& name) { return art.IsEnableAnimation(name); };
  const auto append = [this](Key key, cMotionData row) {
    m_attackMotionList.push_back(row);
    m_attackMotionData[key] = std::move(row);
  };
  // The motion table once for all keys (its name is no short string: every lookup made one).
  const auto db = DataBaseManager::Instance();
  const auto motions = db != nullptr ? db->LoadFromCache<cMotionDataTable>(DataBaseManager::FILE_NAME_MOTION_DATA) : nullptr;
  const auto named = [](const std::string& name) {
    cMotionData row;
    row.motionName = name;
    return row;
  };
  const std::string m = "move_";
  for (int k = 0; k <= static_cast<int>(Key::Extra6); ++k) {
    const Key key = static_cast<Key>(k);
    const cMotionData* master = motions != nullptr ? motions->GetData(MasterMotionId(*Data, key)) : nullptr;
    if (master && (!skeleton || has(master->motionName))) {
      append(key, *master);
      continue;
    }
    const auto& dict = ClassActionAttackMotionDict();
    if (const auto it = dict.find(key); it != dict.end()) {
      std::string chosen = it->second.defaultMotion;
      bool found = false;
      for (const auto& name : it->second.motionList) {
        if (name.find("skill") != std::string::npos && has(GetSkillAnimName(name))) {
          chosen = GetSkillAnimName(name);
          found = true;
        } else if (has(name)) {
          chosen = name;
          found = true;
        }
        if (found) break;
      }
      const cMotionData* existing = nullptr;
      for (const auto& row : m_attackMotionList) {
        if (row.motionName == chosen) {
          existing = &row;
          break;
        }
      }
      if (existing != nullptr) {
        m_attackMotionData[key] = *existing;
      } else {
        append(key, named(chosen));
      }
      continue;
    }
    Fallback rule;
    switch (key) {
      case Key::Normal: rule.Name("attack"); break;
      case Key::Block: rule.Name("attack_b").Copy(Key::Normal); break;
      case Key::SkillNormal: rule.Name(GetSkillAnimName("skill_attack")).Name("skill_attack").Copy(Key::Normal); break;
      case Key::SkillBlock:
        rule.Name(GetSkillAnimName("skill_attack_b")).Name("skill_attack_b").Copy(Key::SkillNormal);
        break;
      case Key::Move: rule.Name(m + "attack").Keep(); break;
      case Key::SkillMove: rule.Name(GetSkillAnimName(m + "skill_attack")).Name(m + "skill_attack").Keep(); break;
      case Key::NormalTop: rule.Name("attack_top").Keep(); break;
      case Key::NormalBottom: rule.Name("attack_bottom").Keep(); break;
      case Key::OverCharge: rule.Name(GetSkillAnimName("attack_oc")).Name("attack_oc").Copy(Key::SkillNormal); break;
      case Key::OverChargeMove:
        rule.Name(GetSkillAnimName(m + "attack_oc")).Name(m + "attack_oc").Copy(Key::SkillMove).Copy(Key::SkillNormal);
        break;
      case Key::OverChargeBlock:
        rule.Name(GetSkillAnimName("attack_b_oc")).Name("attack_b_oc").Copy(Key::OverCharge);
        break;
      default:
        rule.Name("sp_attack" + std::to_string(k - static_cast<int>(Key::Extra1) + 1)).Keep();
        break;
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
    for (std::size_t c = 0; c < rule.copyCount; ++c) {
      const Key copy = rule.copies[c];
      if (stored) break;
      if (const auto it = m_attackMotionData.find(copy); it != m_attackMotionData.end()) {
        m_attackMotionData[key] = it->second;
        stored = true;
      }
    }
    if (!stored && rule.keep && master) m_attackMotionData[key] = *master;
  }
}

std::string Character::GetAttackAnimName(AttackMotion attackMotion) const {
  auto it = m_attackMotionData.find(attackMotion);
  if (it == m_attackMotionData.end()) {
    const int k = static_cast<int>(attackMotion);
    const std::string name = k >= 0 && k < static_cast<int>(kKeyNames.size()) ? kKeyNames[static_cast<size_t>(k)]
                                                                            : std::to_string(k);
    engine::Debug::LogError(name + " is not found.");
    it = m_attackMotionData.find(Key::Normal);
    if (it == m_attackMotionData.end()) return "attack";
  }
  if (it->second.motionName == "attack") {
    const AttackDirectionType direction = GetTargetAttackDirectionType();
    const Key turned = direction == AttackDirectionType::Bottom ? Key::NormalBottom
                       : direction == AttackDirectionType::Top  ? Key::NormalTop
                                                                : Key::Normal;
    if (turned != Key::Normal) {
      if (const auto t = m_attackMotionData.find(turned); t != m_attackMotionData.end()) return t->second.motionName;
    }
  }
  return it->second.motionName;
}
