/*
 * Declares the controller that owns one list of deployable units and reports its changes. Entries
 * are shared pointers, so one held by a caller or callback outlives its removal from the list.
 * Lookups return null when nothing matches.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/talents/conditions/InvokingCondition.h"
#include "battle/units/standby/CharacterStandbyData.h"

class CharacterDataBase;
class TokenData;

// One standby bar list: its entries in the order they were added, each with an index fixed for
// the battle, the summon restriction of the list and the callbacks the HUD follows.
class StandbyPlayerController {
 public:
  using Entry = std::shared_ptr<CharacterStandbyData>;
  using AddCallback = std::function<void(const Entry&, bool stockChanged)>;
  using RemoveCallback = std::function<void(const Entry&)>;

  void Initialize();
  void Update();
  void AddStandbyPlayer(const std::shared_ptr<PlayerData>& data);
  void RelocateStandbyPlayer(const std::shared_ptr<PlayerData>& data, int standbyCount);
  void ReplaceStandbyPlayer(const std::shared_ptr<PlayerData>& oldData, const std::shared_ptr<PlayerData>& newData,
                            int standbyCount);
  // Matches by the address of the data, so an equal copy of it is not found.
  Entry GetStandbyData(const PlayerData* data) const;
  Entry GetStanbyData(int id) const;
  Entry GetTokenStandbyData(const CharacterDataBase* ownerData) const;
  void RemoveStandbyPlayer(const Entry& entry, bool forciblyExhaust);
  void RemoveStandbyPlayerBom();
  void AddSummonRestrict(const InvokingCondition* condition);
  bool CheckSummonRestrict(const CharacterDataBase& data) const;
  void LostCallTokenOwner(const TokenData* tokenData);
  void IncreaseTokenStock(const CharacterDataBase* ownerData, int stock, bool isLimitOver);
  // There is no way to unsubscribe one callback; it stays until Initialize, so whatever it
  // captures must live as long.
  void AddAfterFuncOfAddStandbyPlayer(AddCallback callback) { mAddStandbyPlayerAfterFunc.push_back(std::move(callback)); }
  void AddAfterFuncOfRemoveStandbyPlayer(RemoveCallback callback) {
    mRemoveStandbyPlayerAfterFunc.push_back(std::move(callback));
  }
  // This is the live list, not a copy: adding or erasing entries while walking it invalidates the
  // iterators.
  const std::vector<Entry>& StandbyDataList() const { return mStandbyDataList; }
  // The number of indexes handed out since Initialize, which can exceed the current list size.
  int StandbyNum() const { return mStanbyNum; }

 private:
  void NotifyAdd(const Entry& entry, bool stockChanged) const;
  void NotifyRemove(const Entry& entry) const;

  // Null until the first restriction is added.
  std::unique_ptr<InvokingCondition> mSummonRestrictInvokingCondition;
  std::vector<Entry> mStandbyDataList;
  std::vector<AddCallback> mAddStandbyPlayerAfterFunc;
  std::vector<RemoveCallback> mRemoveStandbyPlayerAfterFunc;
  int mStanbyNum = 0;
};
