#pragma once

#include <functional>
#include <memory>
#include <vector>

class EnemyData;

// The enemies a battle can show: the map's appearing enemies, then every enemy one already in
// the list can bring in (mode change, abilities, skill, special skill), to any depth.
class BattleEnemyPreload {
 public:
  using CreateEnemy = std::function<std::shared_ptr<EnemyData>(int id)>;
  // Each id once, in order of first appearance; each found enemy's data is handed to onEnemy.
  // A missing enemy is logged and skipped.
  static std::vector<int> CollectEnemyIds(std::vector<int> appearingIds, const CreateEnemy& create,
                                          const std::function<void(const std::shared_ptr<EnemyData>&)>& onEnemy);
  // The ids of the enemies this one can bring in.
  static std::vector<int> NamedEnemyIds(const EnemyData& enemy);
};
