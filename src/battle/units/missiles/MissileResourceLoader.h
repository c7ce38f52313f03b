#pragma once

// Builds complete missile objects (picture, scale, sound, kind, set-up) for whoever fires one, and
// keeps the unit-specific missile pictures. The pictures are made by the battle's draw maker;
// without one a missile flies and strikes undrawn.

#include <map>
#include <memory>

#include "account/units/eBattleObjectType.h"
#include "battle/units/missiles/Missile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Routine.h"
#include "foundation/core/WorldSingleton.h"
#include "foundation/draw/art/BattleArt.h"

class MissileResourceLoader : public WorldSingleton<MissileResourceLoader> {
 public:
  // Marks a row whose picture is the firing unit's own.
  static constexpr int UniqueDrawIndex = 999999;

  // What a unit's attack keeps about its missile.
  struct ResourceData {
    ResourceData(int missileId, int characterResourceId, int skinId, bool isSpecial);
    int MissileId = 0;
    int CharacterResourceId = 0;
    int SkinId = 0;
    // None when the table has no row of that id.
    std::shared_ptr<const cMissileData> MissileData;
  };

  // The battle preloads every missile of its units; none when there is nothing to load.
  engine::RoutineHandle PreLoad(const ResourceData& resource);
  engine::RoutineHandle PreLoad(const cMissileData* row, int characterResourceIndex, int skinId);
  void Clear() { m_uniqueMissileCache.clear(); }
  // Keeps a unit's own picture; a later one replaces an earlier one.
  void StoreUniquePicture(int characterResourceIndex, engine::Ref<BattleArt> picture);
  engine::Ref<BattleArt> CreatePictureObject(int drawIndex, int characterResourceIndex) const;

  // The missile is returned, not yet added to the manager.
  engine::Ref<Missile> CreateMissile(const cMissileData& row, int characterResourceIndex,
                                     const DamageCalculater& assaultData, engine::Vector3 shotPos, BattleObject* target,
                                     eBattleObjectType targetGroup, bool isReflect);
  engine::Ref<Missile> CreateMissile(const cMissileData& row, int characterResourceIndex,
                                     const DamageCalculater& assaultData, engine::Vector3 shotPos, engine::Vector3 targetPos,
                                     eBattleObjectType targetGroup, bool isReflect);
  engine::Ref<Missile> CreateMissile(const cMissileData& row, int characterResourceIndex,
                                     const DamageCalculater& assaultData, engine::Vector3 shotPos, BattleObject* target,
                                     engine::Vector3 targetPos, eBattleObjectType targetGroup, bool isReflect);

 protected:
  void ActClear() override { Clear(); }

 private:
  std::map<int, engine::Ref<BattleArt>> m_uniqueMissileCache;
};
