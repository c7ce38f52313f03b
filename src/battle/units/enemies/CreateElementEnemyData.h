#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/battle/EnemyData.h"
#include "battle/stage/map/records/cMapPointData1.h"
#include "battle/units/managers/CreateElementBaseData.h"

// What an enemy is made from: its data, its route and where on it it starts, the map entry that
// made it and how it appears; an enemy also writes one of its own state when it leaves.
class CreateElementEnemyData : public CreateElementBaseData {
 public:
  static constexpr int InvalidSlaveMasterAppIndex = -1;

  CreateElementEnemyData(std::shared_ptr<EnemyData> sEnemyData, std::vector<cMapPointData1> sMoveRoute, bool sUseRandom,
                         int sEntryId, int sDeployId, bool sBossFlag, int sNowRouteIndex, float sMoveCounter,
                         int sMoveWaitCounter, bool noNeedToDestroyFlag, std::string dropId, bool appAnimFlag,
                         bool appInvincibleFlag, int slaveMasterAppIndex, std::vector<int> sParams)
      : CreateElementBaseData(std::move(sEnemyData)),
        MoveRoute(std::move(sMoveRoute)),
        UseRandom(sUseRandom),
        EntryId(sEntryId),
        DeployId(sDeployId),
        BossFlag(sBossFlag),
        NowRouteIndex(sNowRouteIndex),
        MoveCounter(sMoveCounter),
        MoveWaitCounter(sMoveWaitCounter),
        NoNeedToDestroyFlag(noNeedToDestroyFlag),
        DropId(std::move(dropId)),
        AppAnimFlag(appAnimFlag),
        AppInvincibleFlag(appInvincibleFlag),
        SlaveMasterAppIndex(slaveMasterAppIndex),
        Params(std::move(sParams)) {}

  std::shared_ptr<EnemyData> CharacterData() const { return std::dynamic_pointer_cast<EnemyData>(Data); }

  // A copy that comes back where this one left: the four appearance values are new.
  std::shared_ptr<CreateElementEnemyData> CreateReviveEnemy(bool noNeedToDestroyFlag, std::string dropId, bool appAnimFlag,
                                                            bool appInvincibleFlag) const {
    auto copy = std::make_shared<CreateElementEnemyData>(*this);
    copy->NoNeedToDestroyFlag = noNeedToDestroyFlag;
    copy->DropId = std::move(dropId);
    copy->AppAnimFlag = appAnimFlag;
    copy->AppInvincibleFlag = appInvincibleFlag;
    return copy;
  }

  std::vector<cMapPointData1> MoveRoute;
  bool UseRandom = false;
  int EntryId = -1;
  int DeployId = -1;
  bool BossFlag = false;
  int NowRouteIndex = 0;
  float MoveCounter = 0.f;
  int MoveWaitCounter = 0;
  bool NoNeedToDestroyFlag = false;
  std::string DropId;
  bool AppAnimFlag = false;
  bool AppInvincibleFlag = false;
  int SlaveMasterAppIndex = InvalidSlaveMasterAppIndex;
  std::vector<int> Params;
};
