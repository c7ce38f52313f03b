/*
 * Holds the fixed table that gives each character state its animation name, extra names, loop type
 * and six permission flags. The rows live in a map built on first use; an array of pointers into
 * that map, indexed by state number, serves the lookups. GetData and HasRow both go through
 * FindRow, so they agree on which states have a row: None and Darkness have none.
 */
#include "battle/units/characters/CharacterState.h"

#include <map>
#include <utility>

// The order follows ExtraWaitType, whose values are positions here: Skill_Block is 2 and gives
// "skill_wait_b", OverCharge_Wait is 7 and gives "wait_oc".
const std::array<const char*, 11> CharacterState::WAIT_ANIM_NAME_EXTRA = {
    "wait_b",  "skill_wait", "skill_wait_b",  "wait_class",     "wait_b_class", "skill_wait_class", "skill_wait_b_class",
    "wait_oc", "wait_b_oc",  "wait_class_oc", "wait_b_class_oc"};
const std::array<const char*, 6> CharacterState::WALK_ANIM_NAME_EXTRA = {"skill_walk",       "move_warp", "walk_class",
                                                                         "skill_walk_class", "walk_oc",   "walk_class_oc"};
const std::array<const char*, 11> CharacterState::ATTACK_ANIM_NAME_EXTRA = {
    "attack_b",       "skill_attack",       "skill_attack_b",       "attack_class",
    "attack_b_class", "skill_attack_class", "skill_attack_b_class", "attack_oc",
    "attack_b_oc",    "attack_class_oc",    "attack_b_class_oc"};

CharacterState::Data::Data(InGameObjectData::LoopType loopType, std::string animName, std::vector<std::string> animNameExtra,
                           bool modeChangeNowPossible, bool modeChangeNextPossible, bool specialActionNowPossible,
                           bool specialActionNextPossible, bool specialActionAllocatePossible, bool moveChangeMotionPossible)
    : mLoopType(loopType),
      mAnimName(std::move(animName)),
      mAnimNameExtra(std::move(animNameExtra)),
      mModeChangeNowPossible(modeChangeNowPossible),
      mModeChangeNextPossible(modeChangeNextPossible),
      mSpecialActionNowPossible(specialActionNowPossible),
      mSpecialActionNextPossible(specialActionNextPossible),
      mSpecialActionAllocatePossible(specialActionAllocatePossible),
      mMoveChangeMotionPossible(moveChangeMotionPossible) {}

namespace {

using Loop = InGameObjectData::LoopType;
using Type = CharacterState::Type;

template <size_t N>
std::vector<std::string> Names(const std::array<const char*, N>& names) {
  return std::vector<std::string>(names.begin(), names.end());
}

// f0 to f5 are in the order of the Data constructor: mode change now and next, special action now,
// next and allocate, then motion change while moving.
CharacterState::Data Row(Loop loop, const char* name, std::vector<std::string> extra, bool f0, bool f1, bool f2, bool f3,
                         bool f4, bool f5) {
  return CharacterState::Data(loop, name, std::move(extra), f0, f1, f2, f3, f4, f5);
}

const std::map<Type, CharacterState::Data>& mTypeDataDictionary() {
  static const std::map<Type, CharacterState::Data> table = [] {
    // A list with one empty string, not an empty list, so a reader of the extra names finds one
    // entry in these rows.
    const std::vector<std::string> none{""};
    std::map<Type, CharacterState::Data> t;
    t.emplace(Type::Appear, Row(Loop::None, "appear", none, 0, 0, 0, 0, 0, 0));
    t.emplace(Type::Wait, Row(Loop::Normal, "wait", Names(CharacterState::WAIT_ANIM_NAME_EXTRA), 1, 1, 1, 1, 1, 1));
    t.emplace(Type::Move, Row(Loop::Normal, "walk", Names(CharacterState::WALK_ANIM_NAME_EXTRA), 1, 1, 1, 1, 1, 1));
    // The flags 0, 1, 0, 1, 0, 0 mean that neither a mode change nor a special action may start
    // during an attack, but both are allowed as the next step.
    t.emplace(Type::Attacking, Row(Loop::None, "attack", Names(CharacterState::ATTACK_ANIM_NAME_EXTRA), 0, 1, 0, 1, 0, 0));
    t.emplace(Type::Revival, Row(Loop::None, "revival", none, 0, 0, 0, 0, 0, 0));
    t.emplace(Type::Lost, Row(Loop::None, "dead", none, 0, 0, 0, 0, 0, 0));
    t.emplace(Type::Stun, Row(Loop::Normal, "slump", none, 1, 1, 0, 0, 0, 0));
    t.emplace(Type::Petrifaction, Row(Loop::None, "slump_stone", none, 0, 0, 0, 0, 0, 0));
    t.emplace(Type::BlowOff, Row(Loop::Normal, "slump", none, 0, 0, 0, 0, 0, 0));
    // An empty name still makes a row: HasRow is true for this state and for Special.
    t.emplace(Type::SpecialWait, Row(Loop::Midway, "", none, 0, 0, 0, 0, 0, 0));
    t.emplace(Type::Indomitable, Row(Loop::Normal, "slump", none, 0, 0, 0, 0, 0, 0));
    t.emplace(Type::Frozen, Row(Loop::None, "slump_stone", none, 0, 0, 0, 0, 0, 0));
    t.emplace(Type::Special, Row(Loop::None, "", none, 0, 0, 0, 0, 0, 0));
    t.emplace(Type::Victory, Row(Loop::Midway, "win", none, 0, 0, 0, 0, 0, 0));
    return t;
  }();
  return table;
}

}  // namespace

namespace {

// The rows by state number: every character reads them several times a tick, a map walk each time
// cost more than the read.
const std::array<const CharacterState::Data*, static_cast<size_t>(Type::Max)>& RowsByType() {
  static const auto rows = [] {
    // Starts as all null, so states without a row stay null. The pointers remain good because the
    // map is static and is not changed once built. A row's state has to be below Max to fit the
    // array.
    std::array<const CharacterState::Data*, static_cast<size_t>(Type::Max)> r{};
    for (const auto& [type, row] : mTypeDataDictionary()) r[static_cast<size_t>(type)] = &row;
    return r;
  }();
  return rows;
}

const CharacterState::Data* FindRow(Type type) {
  const auto index = static_cast<size_t>(type);
  const auto& rows = RowsByType();
  // A negative state turns into a huge index in the cast, so this one comparison catches both
  // ends; Max itself is 16 and is also outside.
  return index < rows.size() ? rows[index] : nullptr;
}

}  // namespace

const CharacterState::Data& CharacterState::GetData(Type type) {
  if (const Data* row = FindRow(type)) return *row;
  // Made once and never deleted, so the returned reference stays valid to the end of the program.
  // Every state without a row gets this same object, with no name and all flags false.
  static const Data* const kNone = new Data(Loop::None, "", {""}, false, false, false, false, false, false);
  return *kNone;
}

// Tells a state without a row from one whose row just has an empty name, which GetData's animation
// name alone cannot show.
bool CharacterState::HasRow(Type type) { return FindRow(type) != nullptr; }
