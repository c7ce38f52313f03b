#pragma once

#include "battle/scene/end/BattleEndReport.h"

// The battle-end requests through the access manager's queue; no error callback of their own, so
// failures take the manager's resend, maintenance and error roads and the chain waits.
class BattleEndServerAccess : public IBattleEndServer {
 public:
  void FinishQuest(const std::string& txid, const std::string& result, int rating, int ecScore,
                   const std::vector<int>& lootList, OnAnswer<ServerData::FinishQuestResponseData> done) override;
  void EndSugorokuIngameBattle(const std::string& txid, int rating, const std::vector<int>& usedUnits,
                               OnAnswer<ServerData::EndSugorokuIngameBattleResponseData> done) override;
  void PutBattleLog(int questId, const std::string& result, int rating, int defeat, int defeatMax,
                    const std::string& logData, const std::string& teamLogKey,
                    OnAnswer<ServerData::PutBattleLogResponseData> done) override;
  void ReceiveEveryoneKillEventData(const std::string& scene, int eventId,
                                    OnAnswer<ServerData::SubdueRaidResponseData> done) override;
  void ConfirmGrowChara(int eventId, OnAnswer<ServerData::ConfirmGrowCharaResponseData> done) override;
  void UpdateTeam(const DeckData& deck, std::function<void()> done) override;
};
