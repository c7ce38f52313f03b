/*
 * Fills missile records and keeps the launched ones in one shared list. CreateMissile only builds
 * a record; it joins the list when MissileManager::Add stores it, and LostMissileTarget later
 * walks that same list.
 */
#include "battle/units/standins/MissileStandIns.h"

#include "battle/units/objects/BattleObject.h"
#include "engine/core/StaticReset.h"

namespace {

std::vector<std::shared_ptr<Missile>>& Flying() {
  static auto* list = [] {
    auto* l = new std::vector<std::shared_ptr<Missile>>();
    // A reset empties the list in place, so the captured pointer and references handed out by
    // Flying stay valid.
    engine::RegisterStaticReset([l] { l->clear(); });
    return l;
  }();
  return *list;
}

}  // namespace

std::shared_ptr<Missile> MissileResourceLoader::CreateMissile(int missileId, int unitResourceIndex,
                                                              std::shared_ptr<DamageCalculater> damage,
                                                              engine::Vector3 origin, BattleObject* target,
                                                              eBattleObjectType targetSide, bool isReflection) {
  auto missile = std::make_shared<Missile>();
  missile->missileId = missileId;
  missile->unitResourceIndex = unitResourceIndex;
  missile->damage = std::move(damage);
  missile->origin = origin;
  missile->target = engine::Ref<BattleObject>(target);
  missile->targetSide = targetSide;
  missile->isReflection = isReflection;
  return missile;
}

void MissileManager::Add(std::shared_ptr<Missile> missile) {
  if (missile != nullptr) Flying().push_back(std::move(missile));
}

void MissileManager::LostMissileTarget(const BattleObject* target) {
  if (target == nullptr) return;
  // The loop runs to the end because several missiles can share a target; each one stays in the
  // list with its target cleared.
  for (const auto& missile : Flying())
    if (missile->target.get() == target) missile->target = nullptr;
}

const std::vector<std::shared_ptr<Missile>>& MissileManager::MissilesStandIn() { return Flying(); }
