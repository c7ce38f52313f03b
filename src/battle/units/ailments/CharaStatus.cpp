/*
 * Keeps a character's status flags in two stages, collected and in force, beside a stun gauge and
 * a knock-back count. Each tick collects flags first, then calls PreUpdate, then Update.
 * BeginFlags and EndFlags compare the two stages, so they are meaningful only before Update
 * empties the collected one.
 */
#include "battle/units/ailments/CharaStatus.h"

#include <algorithm>
#include <cstdint>
#include <limits>

bool CharaStatus::AddStun(int stun) {
  if (stun < StunThreshold) {
    const int resistance = Resistance.Get(CharacterStatusResistance::Type::Stun);
    // With resistance 50, a stun of 60 adds 50 * 60 / 100 = 30. The 64-bit product cannot
    // overflow.
    const int64_t added = static_cast<int64_t>(CharacterStatusResistance::Max - resistance) * stun / 100;
    const int64_t sum = static_cast<int64_t>(mStun) + added;
    mStun = static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  } else {
    mStun = stun;
  }
  return mStun >= StunThreshold;
}

int CharaStatus::AddKnockBack() {
  // The count is read before it grows: calls 1 to 20 give 138 down to 100, clamped to 100, and the
  // 21st gives 98.
  const int64_t strength = 138 - 2 * static_cast<int64_t>(mKnockBackCount);
  if (mKnockBackCount < std::numeric_limits<int>::max()) ++mKnockBackCount;
  return static_cast<int>(std::clamp<int64_t>(strength, 0, 100));
}

void CharaStatus::PreUpdate() {
  mInvalidFlags = mNextInvalidFlags;
  mNextInvalidFlags = Type::None;
  mNextFlags = mNextFlags & ~mInvalidFlags;
}

void CharaStatus::Update() {
  mFlags = mNextFlags;
  mNextFlags = Type::None;
}
