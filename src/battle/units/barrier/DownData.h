#pragma once

// The down gauge of a battle object: damage taken fills it; when full the object is down (its
// defence and magic resistance lowered) until it has taken a set amount of further damage.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"

class BattleObject;
class BuffBase;
class PointManagementObject;

class DownData {
 public:
  // With no battle object the record stays empty.
  DownData(BattleObject* battleObject, int addDownPoint, int removeDownDamage, int downTime, int downDefenseRate,
           int downMagicResistRate);

  // Fed by the owner's block talents after every hit it takes, in this order.
  void AddDownPoint(int point);
  void AddDownDamage(int point);
  void AddDownBuff();
  void RemoveDownBuff();
  int GetDownPercent() const;
  void SetOffset(engine::Vector2 offset);
  void Deallocate();

  bool IsDown() const { return mDownBuff != nullptr; }
  int DownPointMax() const { return mAddDownPoint; }
  int RemoveDownDamage() const { return mRemoveDownDamage; }
  int DownDamageCounter() const { return mDownDamageCounter; }
  const engine::Ref<PointManagementObject>& DownPoint() const { return mDownPoint; }
  const std::shared_ptr<BuffBase>& AddBlockBuff() const { return mAddBlockBuff; }

 private:
  int mAddDownPoint = 0;
  engine::Ref<PointManagementObject> mDownPoint;
  int mRemoveDownDamage = 0;
  int mDownDamageCounter = 0;
  int mDownTime = 0;
  int mDownDefenseRate = 0;
  int mDownMagicResistRate = 0;
  std::shared_ptr<BuffBase> mAddBlockBuff;
  std::shared_ptr<BuffBase> mDownBuff;
  std::shared_ptr<BuffBase> mDownDefenseBuff;
  std::shared_ptr<BuffBase> mDownMagicResistBuff;
  engine::Ref<BattleObject> mOwnerBattleObject;
};
