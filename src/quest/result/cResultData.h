#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "account/units/UnitBasisData.h"
#include "account/units/decks/DeckData.h"
#include "battle/core/phases/eResultPagePrefabData.h"
#include "foundation/messages/eMessage.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/client/QuestResponseData.h"
#include "server/records/client/player/PlayerModules.h"
#include "tsl/ordered_map.h"

// The reward lists of a quest answer.
enum class eRewardType : int { None = 0, QuestFirstClear = 1, QuestFirstComplete = 2, QuestDrop = 3, QuestClear = 4 };

// Everything the result screens need about a finished battle or skip run: the page sequence, the
// server's answer, the state from before the play and the action that leaves the result screens.
// It refers to the builder's answer, deck and units and changes none of them.
class cResultData {
 public:
  // The page kinds the battle's own enumeration does not name.
  static constexpr eResultPagePrefabData Summary = static_cast<eResultPagePrefabData>(5);
  static constexpr eResultPagePrefabData DefeatSugoroku = static_cast<eResultPagePrefabData>(10);
  static constexpr eResultPagePrefabData Victory_Finish = static_cast<eResultPagePrefabData>(11);

  using Units = std::vector<std::shared_ptr<UnitBasisData>>;
  using WalletMap = std::unordered_map<std::string, std::array<int64_t, 2>>;
  using RewardsByType = tsl::ordered_map<eRewardType, std::vector<ServerData::ItemData>>;

  cResultData(eResultPagePrefabData callType, std::shared_ptr<const ServerData::FinishQuestResponseBase> res,
              ServerData::ExpModule beforeExpModule, std::shared_ptr<const DeckData> deck, Units resultAcquired,
              Units beforeUnits, int64_t tryNum, int beforeLevel, std::function<void()> finishCallback,
              WalletMap prevWalletList, int questMode, std::any additionalData, std::string battleLogFileName);

  eResultPagePrefabData CallType;
  std::shared_ptr<const ServerData::FinishQuestResponseBase> Res;
  ServerData::ExpModule BeforeExpModule;
  std::shared_ptr<const DeckData> Deck;
  Units ResultAcquired;
  std::function<void()> FinishCallback;
  int BeforeLevel = 0;
  int64_t TryNum = 1;
  std::any AdditionalData;
  Units BeforeUnits;
  WalletMap PrevWalletList;
  bool IsEndress = false;
  int TargetKillCount = 0;
  int TargetMaxKillCount = 0;
  bool IsDungeonAttack = false;
  bool IsTrainingEvent = false;
  int TrainingEventRank = 0;
  int QuestMode = 0;
  std::string BattleLogFileName;
  bool IsSugoroku = false;
  eMessage RetireConfirmMessage{};

  void SetEndlessData(int killCount, int maxKillCount);
  void SetKillEventData(int killCount, int maxKillCount);
  void SetDungeonAttackData() { IsDungeonAttack = true; }
  void SetTrainingEventData(int trainingRank);
  void SetSugorokuData();
  void SetRetireConfirmMessage(eMessage message) { RetireConfirmMessage = message; }
  void ChangeType(eResultPagePrefabData callType) { CallType = callType; }
  bool IsDelegate() const { return CallType == eResultPagePrefabData::Delegate; }

  std::vector<ServerData::ItemData> GetRewards() const;
  RewardsByType GetRewardsWithType() const;
  std::vector<ServerData::ItemData> GetAllRewords() const;
  std::vector<ServerData::ItemData> GetDelegateRewards() const;
  bool IsMaxWalletReword() const;
  // The character-growth confirmation that AdditionalData holds, or none.
  static std::shared_ptr<const ServerData::ConfirmGrowCharaResponseData> GrowthConfirmation(const cResultData& data);
};
