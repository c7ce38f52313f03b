/*
 * Converts the battle end's record into the data the result screens take, and opens those screens.
 * OpenResult goes through MakeResultData, while a replay needs just its quest and outcome and
 * bypasses the record.
 */
#include "quest/result/BattleEndResultNeighbours.h"

#include "account/mirror/UserData.h"
#include "battle/scene/battlelog/BattleLogCache.h"
#include "engine/core/Debug.h"
#include "quest/result/WindowPageResult.h"
#include "quest/result/WindowPageResultReplay.h"

void BattleEndResultNeighbours::OpenReplayResult(const QuestData* quest, bool victory, std::function<void()> onClose) {
  if (quest == nullptr) {
    // Without its quest the replay has no page to show; it is left at once.
    engine::Debug::LogError("battle end: the replay has no quest; its result page is skipped");
    // The caller continues from onClose, so it has to run even though no page opens; otherwise the
    // replay would never be left.
    if (onClose) onClose();
    return;
  }
  WindowPageResultReplay::Open(*quest, victory, std::move(onClose));
}

std::shared_ptr<cResultData> BattleEndResultNeighbours::MakeResultData(const BattleResultRecord& record) {
  std::any additional;
  // A null pointer must stay out of the std::any: once stored, even a null shared_ptr makes
  // has_value() true, and a missing answer would pass for a real one.
  if (record.additional != nullptr) additional = record.additional;
  auto data = std::make_shared<cResultData>(record.callType, record.res, record.beforeExp.value_or(ServerData::ExpModule{}),
                                            record.deck, record.acquired, record.beforeDeck, record.tryCount, record.level,
                                            record.onFinish, record.prevWallet, record.questMode, std::move(additional),
                                            record.battleLogFileName.value_or(std::string()));
  // Each optional part is set only when the record has it, so the data keeps its own defaults for
  // the rest.
  if (record.endlessData) data->SetEndlessData(record.endlessData->first, record.endlessData->second);
  if (record.killEventData) data->SetKillEventData(record.killEventData->first, record.killEventData->second);
  if (record.dungeonAttack) data->SetDungeonAttackData();
  if (record.trainingRank) data->SetTrainingEventData(*record.trainingRank);
  if (record.isSugoroku) {
    data->SetSugorokuData();
    // The retire message counts only for a sugoroku record; on any other it is dropped.
    if (record.retireConfirmMessage) data->SetRetireConfirmMessage(*record.retireConfirmMessage);
  }
  return data;
}

void BattleEndResultNeighbours::OpenResult(const BattleResultRecord& record, std::optional<eMessage> popupMessage) {
  WindowPageResult::OpenResult(MakeResultData(record), popupMessage);
}

void BattleEndResultNeighbours::ClearBattleLogCache() { BattleLogCache::Of(*UserData::Instance()).ClearCache(); }
