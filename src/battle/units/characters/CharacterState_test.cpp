/*
 * Pins down the row table behind CharacterState and the attribute rate lookup with literal
 * expected values. The row tests read each state through CharacterState::GetData and cover states
 * with a row as well as states without one. The rate test needs a live test world for the
 * constants it reads, so that world is created before the first lookup.
 */
#include "battle/units/characters/CharacterState.h"

#include <gtest/gtest.h>

#include "battle/units/characters/CharacterTypeLookups.h"
#include "engine/testing/World.h"

namespace {

using S = CharacterState::Type;
using Loop = InGameObjectData::LoopType;

TEST(CharacterStateTest, TableRows) {
  struct Case {
    S state;
    Loop loop;
    const char* anim;
    size_t extras;
    bool modeNow, specialNow, moveMotion;
  };
  for (const Case c :
       {Case{S::Wait, Loop::Normal, "wait", 11, true, true, true}, Case{S::Move, Loop::Normal, "walk", 6, true, true, true},
        Case{S::Attacking, Loop::None, "attack", 11, false, false, false},
        Case{S::Lost, Loop::None, "dead", 1, false, false, false},
        Case{S::Stun, Loop::Normal, "slump", 1, true, false, false},
        Case{S::Frozen, Loop::None, "slump_stone", 1, false, false, false},
        Case{S::SpecialWait, Loop::Midway, "", 1, false, false, false},
        Case{S::Victory, Loop::Midway, "win", 1, false, false, false}}) {
    const auto row = CharacterState::GetData(c.state);
    // A failed EXPECT does not leave the loop, so the trace tells which row a failure belongs to.
    SCOPED_TRACE(c.anim);
    EXPECT_EQ(row.loopType(), c.loop);
    EXPECT_EQ(row.animName(), c.anim);
    EXPECT_EQ(row.animNameExtra().size(), c.extras);
    EXPECT_EQ(row.modeChangeNowPossible(), c.modeNow);
    EXPECT_EQ(row.specialActionNowPossible(), c.specialNow);
    EXPECT_EQ(row.moveChangeMotionPossible(), c.moveMotion);
  }
  EXPECT_TRUE(CharacterState::GetData(S::Attacking).modeChangeNextPossible());
  // Index 10 is the last of the 11 Wait variants, so this also fixes the order of the list's end.
  EXPECT_EQ(CharacterState::GetData(S::Wait).animNameExtra()[10], "wait_b_class_oc");
}

TEST(CharacterStateTest, StatesWithoutARowGetAFreshEmptyRow) {
  for (S state : {S::None, S::Darkness, S::Max}) {
    EXPECT_FALSE(CharacterState::HasRow(state));
    const auto first = CharacterState::GetData(state);
    EXPECT_EQ(first.animName(), "");
    EXPECT_EQ(first.loopType(), Loop::None);
    EXPECT_EQ(first.animNameExtra(), std::vector<std::string>{""});
  }
}

TEST(CharacterTypeLookupsTest, AttributeRate) {
  engine::testing::World w;
  // Without a property sheet the constants read 0; Normal stays exactly 1 whatever they are.
  EXPECT_EQ(CharacterType::GetAttributeRate(CharacterType::AttributeResult::Normal), 1.0f);
  // Advantage does read its constant: 0 / 100 is exactly 0, so comparing floats for equality
  // holds.
  EXPECT_EQ(CharacterType::GetAttributeRate(CharacterType::AttributeResult::Advantage), 0.0f);
}

}  // namespace
