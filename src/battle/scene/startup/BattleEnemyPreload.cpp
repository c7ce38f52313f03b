/*
 * Finds the enemies a battle may need by following the ids that one enemy's data names to the next
 * enemy. The list of ids doubles as the work queue: new ids go to its end and are reached later by
 * the same loop.
 */
#include "battle/scene/startup/BattleEnemyPreload.h"

#include <algorithm>

#include "account/battle/EnemyData.h"
#include "battle/scene/startup/BattleResourceCollection.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/skills/Skill.h"
#include "battle/talents/skills/SpSkill.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"

std::vector<int> BattleEnemyPreload::NamedEnemyIds(const EnemyData& enemy) {
  std::vector<int> ids;
  if (enemy.ModeChangeId() > 0) ids.push_back(enemy.ModeChangeId());
  for (const auto& ability : enemy.GetAbilityList()) {
    if (ability != nullptr) BattleResourceCollection::AddIds(ids, ability->GetExtraEnemyIndexes());
  }
  if (const auto skill = enemy.GetSkill()) BattleResourceCollection::AddIds(ids, skill->GetExtraEnemyIndexes());
  if (const auto special = enemy.GetSpecialSkill()) BattleResourceCollection::AddIds(ids, special->GetExtraEnemyIndexes());
  return ids;
}

std::vector<int> BattleEnemyPreload::CollectEnemyIds(std::vector<int> appearingIds, const CreateEnemy& create,
                                                     const std::function<void(const std::shared_ptr<EnemyData>&)>& onEnemy) {
  std::vector<int> ids;
  // Not a plain copy: AddIds drops repeats among the map's own ids.
  BattleResourceCollection::AddIds(ids, appearingIds);
  // By index: the list grows while it is walked.
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const int id = ids[i];
    std::shared_ptr<EnemyData> enemy = create ? create(id) : nullptr;
    if (enemy == nullptr) {
      engine::Debug::LogError(engine::text::Format("Enemy Data not found. id:{0}", id));
      // The id itself stays in the returned list; it just names no further enemies and is not
      // handed to onEnemy.
      continue;
    }
    // Uniqueness is what ends the walk: if 1 names 2 and 2 names 1, the list stays at 1, 2.
    BattleResourceCollection::AddIds(ids, NamedEnemyIds(*enemy));
    if (onEnemy) onEnemy(enemy);
  }
  return ids;
}
