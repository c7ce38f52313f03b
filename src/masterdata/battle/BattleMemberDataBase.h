#pragma once

#include <memory>

#include "foundation/core/Singleton.h"
#include "masterdata/battle/cBattleMemberDataTable.h"
#include "masterdata/battle/cBattleNPCDataTable.h"

// The units a quest lends to the player's side, by group; asks the table cache on every call.
class BattleMemberDataBase : public Singleton<BattleMemberDataBase> {
 public:
  static constexpr const char* AssetName = "battle_member_data.asset";
  // The group and the table that holds it; none when either is missing.
  std::shared_ptr<const cBattleMemberGroupData> GetGroupData(int key) const;
};

// The units a quest places on the map's deploy points, by group.
class BattleNPCDataBase : public Singleton<BattleNPCDataBase> {
 public:
  static constexpr const char* AssetName = "battle_npc_data.asset";
  std::shared_ptr<const cBattleNPCGroupData> GetGroupData(int key) const;
  // The first NPC of the group on that deploy point.
  std::shared_ptr<const cBattleNPCData> GetData(int key, int summonPointId) const;
};
