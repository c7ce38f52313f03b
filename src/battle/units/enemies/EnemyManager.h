#pragma once

#include <memory>
#include <vector>

#include "battle/units/enemies/Enemy.h"
#include "battle/units/managers/BattleObjectManager.h"

// The enemy family: bosses or plain enemies by record, slaves linked to their masters, a record
// of every enemy that left, and the masters' kill, heal and resurrection of their slaves.
class EnemyManager : public BattleObjectManager<EnemyManager, Enemy, CreateElementEnemyData> {
 public:
  static constexpr int AppFadeTime = 30;
  static constexpr const char* SlaveRevivalCauseName = "スレーブ蘇生";

  static const char* ClassName() { return "EnemyManager"; }

  bool IsExcludeAllBattleObject() const override;
  // The family's pass, each enemy's first reads asked for a step or two ahead of its turn.
  void Action() override;
  engine::Ref<Enemy> GetBattleEnemyByAppIndex(int index) const;
  std::vector<engine::Ref<Enemy>> GetBattleEnemyEnumerableByEnemyIndex(int index) const;
  int GetBattleEnemyCountByEnemyIndex(int index) const;
  void DeadAllEnemyBySlaveMasterAppIndex(int index);
  void ResurrectionEnemyBySlaveMasterAppIndex(int index, bool appAnimFlag, bool appInvincibleFlag);
  void FullRecoveryEnemyByObject(const engine::Ref<Enemy>& enemy);
  // Talent target lists: the enemies on the field whose collider is active.
  std::vector<BattleObject*> GetTargetableEnemies() const;

 protected:
  void ActLost(const engine::Ref<Enemy>& target) override;
  void AddDeathObject(const engine::Ref<Enemy>& enemy) override;
  engine::Ref<Enemy> CreateBattleObject(const std::shared_ptr<CreateElementEnemyData>& data) override;
  void CreateBattleObjectAfter(const engine::Ref<Enemy>& enemy,
                               const std::shared_ptr<CreateElementEnemyData>& data) override;
};
