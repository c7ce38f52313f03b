/*
 * Passes the battle-end requests on to the server access manager. Every method follows the same
 * path: it asks Access for the manager, moves the caller's callback into the manager's method of
 * the same name and gives nullptr as the last argument. No state is kept between calls, so the
 * order of the requests is wholly the caller's. When there is no manager the request is dropped
 * and done is never called.
 */
#include "battle/scene/end/BattleEndServerAccess.h"

#include "engine/core/Debug.h"
#include "server/access/ServerAccessManager.h"

namespace {

// Looks the manager up anew for each request and logs once per request when it is null. Callers
// test the returned reference and must not use it unchecked.
engine::Ref<ServerAccessManager> Access() {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) engine::Debug::LogError("battle end: no server access; the result is not reported");
  return access;
}

}  // namespace

void BattleEndServerAccess::FinishQuest(const std::string& txid, const std::string& result, int rating, int ecScore,
                                        const std::vector<int>& lootList,
                                        OnAnswer<ServerData::FinishQuestResponseData> done) {
  if (auto access = Access()) access->FinishQuest(txid, result, rating, ecScore, lootList, std::move(done), nullptr);
}

void BattleEndServerAccess::EndSugorokuIngameBattle(const std::string& txid, int rating, const std::vector<int>& usedUnits,
                                                    OnAnswer<ServerData::EndSugorokuIngameBattleResponseData> done) {
  if (auto access = Access()) access->EndSugorokuIngameBattle(txid, rating, usedUnits, std::move(done), nullptr);
}

void BattleEndServerAccess::PutBattleLog(int questId, const std::string& result, int rating, int defeat, int defeatMax,
                                         const std::string& logData, const std::string& teamLogKey,
                                         OnAnswer<ServerData::PutBattleLogResponseData> done) {
  if (auto access = Access())
    access->PutBattleLog(questId, result, rating, defeat, defeatMax, logData, teamLogKey, std::move(done), nullptr);
}

void BattleEndServerAccess::ReceiveEveryoneKillEventData(const std::string& scene, int eventId,
                                                         OnAnswer<ServerData::SubdueRaidResponseData> done) {
  if (auto access = Access()) access->ReceiveEveryoneKillEventData(scene, eventId, std::move(done), nullptr);
}

void BattleEndServerAccess::ConfirmGrowChara(int eventId, OnAnswer<ServerData::ConfirmGrowCharaResponseData> done) {
  if (auto access = Access()) access->ConfirmGrowChara(eventId, std::move(done), nullptr);
}

// Here done takes no argument, so a lambda wraps it and leaves the answer unread. The wrapper is
// always set, even for an empty done, which is why the test sits inside it.
void BattleEndServerAccess::UpdateTeam(const DeckData& deck, std::function<void()> done) {
  if (auto access = Access())
    access->UpdateTeam(
        deck,
        [done = std::move(done)](std::shared_ptr<ServerData::ResponseDataBase>) {
          if (done) done();
        },
        nullptr);
}
