#pragma once

#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "masterdata/event/ChallengeBuff.h"
#include "masterdata/quest/QuestData.h"
#include "masterdata/talents/eBuffType.h"

class Enemy;
class EnemyData;

// The enemy buffs an endless quest adds wave by wave and by target kills. They only grow during a
// battle; enemies entering later receive the sum so far. Nothing acts for a quest that is not
// endless or has no challenge buff set.
class EndlessChallengeBuffs {
 public:
  // Types below this change an enemy's base parameters; from it on they are added as buffs.
  static constexpr int FirstAddedBuffType = 400;
  static constexpr const char* AuraEffectName = "ef_10046";
  static constexpr float AuraDelaySeconds = 1.5f;

  void Setup(const std::optional<QuestData>& quest);
  bool IsActive() const { return mChallengeBuff.has_value(); }

  // The lists of wave `wave` (and of the battle's target kill count), with their toast.
  void ActivateChallengeBuff(int wave);
  // Everything up to a check point, without toast.
  void ActivateAllChallengeBuff(int wave, int targetCount);
  void ApplyStatusAbility(EnemyData& enemyData) const;
  // The aura and the added buffs of an enemy that has just entered.
  void OnEnemyEntered(Enemy& enemy) const;
  std::vector<std::string> GetBuffInfos() const;

  const tsl::ordered_map<int, int>& ActivateBuffData() const { return mActivateBuffData; }

 private:
  // Applies the list and answers its text.
  const std::string& Apply(const std::vector<cBuffData>& list, const std::string& text);

  std::optional<ChallengeBuff> mChallengeBuff;
  tsl::ordered_map<int, int> mActivateBuffData;
};
