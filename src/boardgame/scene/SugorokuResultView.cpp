/*
 * Shows the outcome of a finished game: counts, the cheering unit and the reward icons. Figures
 * from the end answer are first written into a cSugorokuContext by ApplyEndGameData, and the const
 * Setup then draws from the context alone. Open serves callers that have no running game by
 * building such a context from the stage row and the start answer. The map clear view uses the
 * same unit loader.
 */
#include "boardgame/scene/SugorokuResultView.h"

#include <algorithm>

#include "account/battle/GameDataDrawCharacter.h"
#include "battle/units/characters/CharacterState.h"
#include "boardgame/core/cSugorokuUtl.h"
#include "boardgame/scene/SugorokuPageOpener.h"
#include "boardgame/scene/SugorokuRewardIconList.h"
#include "engine/anim/SkeletonAnimation.h"
#include "foundation/draw/SkeletonDrawObject.h"
#include "foundation/screen/SortingOrderController.h"
#include "foundation/utils/cTextUtl.h"
#include "masterdata/boardgame/SugorokuDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/lists/cPoolingScroll.h"

// The root is hidden first and shown again only when a skeletal figure arrives, so a failed load
// or a figure of another kind leaves the place empty.
void SugorokuLoadVictoryUnit(engine::Ref<engine::Transform> root, int charaId, int orderInLayer) {
  if (root == nullptr) return;
  root->gameObject()->SetActive(false);
  // The load finishes later, when the page may be gone, so the callback holds root as a Ref and
  // tests it again.
  GameDataDrawCharacter::LoadPlayerUnitSDAsyncToUI(charaId, root, orderInLayer, [root](engine::Ref<engine::GameObject> obj) {
    if (obj == nullptr || root == nullptr) return;
    if (obj->GetComponentInChildren<engine::SkeletonAnimation>(true) == nullptr) return;
    root->gameObject()->SetActive(true);
    if (engine::Ref<SkeletonDrawObject> figure = SkeletonDrawObject::Create(obj)) {
      figure->ChangeAnimation(CharacterState::GetData(CharacterState::Type::Victory).animName(),
                              SkeletonDrawObject::LoopType::Midway, false);
    }
  });
}

std::shared_ptr<CoroutineRunner> SugorokuResultView::Open(
    int playId, std::shared_ptr<ServerData::StartSugorokuGameResponseData> startGameData,
    std::shared_ptr<ServerData::EndSugorokuGameResponseData> endGameData, std::optional<int> orderInLayer) {
  const cSugorokuData* row = SugorokuDataBase::Instance()->GetData(playId);
  if (row == nullptr || startGameData == nullptr) {
    engine::Debug::LogError("board game: no stage row " + std::to_string(playId) + " for the result");
    return nullptr;
  }
  // The last summary decides which map the game ended on; with no summaries the main map is
  // assumed.
  bool mainMap = true;
  if (endGameData != nullptr && endGameData->map_summaries.has_value() && !endGameData->map_summaries->empty()) {
    mainMap = endGameData->map_summaries->back().map_no == 1;
  }
  const int mapId = mainMap ? row->map_id : row->bonus_map_id;
  const int gameLv = startGameData->context.has_value() ? startGameData->context->game_lv : 1;
  // The answer's level counts from 1 and the context's from 0: a game_lv of 3 becomes 2, and a
  // missing one counts as 1 and becomes 0.
  auto context = std::make_shared<cSugorokuContext>(startGameData->txid.value_or(""), row, std::max(0, gameLv - 1), mapId,
                                                    startGameData->piece_chara_id);
  // The result lists what the end answer gave, not the stage's start holdings.
  context->Inventory().ClearRewards();
  if (endGameData != nullptr) ApplyEndGameData(*context, *endGameData);
  return sugoroku_pages::Open<SugorokuResultView>(
      PrefabPath,
      [context, orderInLayer](SugorokuResultView& page) {
        // Event id 0 does no harm here: with the close-only flag set, OnNextButton never passes it
        // on.
        page.Setup(*context, orderInLayer, 0);
        page.SetNextButtonCloseOnly(true);
      },
      WindowPageManager::Adjunct::PanelBackNoTouch);
}

// Adds up all maps of the game, so laps of 2 on the first and 1 on the second give 3. The setters
// and the clearing replace earlier values, so applying the same answer twice does not double
// anything; an answer without summaries sets the counts to 0.
void SugorokuResultView::ApplyEndGameData(cSugorokuContext& context,
                                          const ServerData::EndSugorokuGameResponseData& endGameData) {
  int dice = 0, laps = 0, wins = 0;
  if (endGameData.map_summaries.has_value()) {
    for (const auto& summary : *endGameData.map_summaries) {
      dice += summary.times_of_rolled;
      laps += summary.laps;
      wins += summary.times_of_battle_win;
    }
  }
  context.SetDicePlayCount(dice);
  context.SetLoopCount(laps);
  context.SetBattleWinCount(wins);
  context.Inventory().ClearRewards();
  std::vector<cRewardDataPtr> list;
  if (endGameData.rewards.has_value()) AddRewards(list, *endGameData.rewards);
  context.AddRewardDatas(list);
}

// Goes depth first, which keeps a derived reward right behind its source: A with derived B,
// followed by C, gives A, B, C.
void SugorokuResultView::AddRewards(std::vector<cRewardDataPtr>& list,
                                    const std::vector<pav::api::ResourceDeliverResult>& results) {
  for (const auto& result : results) {
    list.push_back(std::make_shared<cRewardData>(result.rid, result.val));
    AddRewards(list, result.derived);
  }
}

// For a game still held in a context. With a null end answer the context is shown as it stands.
void SugorokuResultView::Setup(cSugorokuContext& context, const ServerData::EndSugorokuGameResponseData* endGameData,
                               std::optional<int> orderInLayer, int eventId) {
  if (endGameData != nullptr) ApplyEndGameData(context, *endGameData);
  Setup(static_cast<const cSugorokuContext&>(context), orderInLayer, eventId);
}

void SugorokuResultView::Setup(const cSugorokuContext& context, std::optional<int> orderInLayer, int eventId) {
  m_eventId = eventId;
  if (orderInLayer.has_value() && m_orderController != nullptr) m_orderController->SetValue(*orderInLayer);
  if (m_dicePlayCount != nullptr) cTextUtl::SetText(*m_dicePlayCount, context.DicePlayCount());
  // A negative lap count is shown as 0.
  if (m_loopCount != nullptr) cTextUtl::SetText(*m_loopCount, std::max(0, context.LoopCount()));
  if (m_battleWinCount != nullptr) cTextUtl::SetText(*m_battleWinCount, context.BattleWinCount());
  SetupSdUnit(context);
  SetupRewardScroll(context);
}

void SugorokuResultView::SetupSdUnit(const cSugorokuContext& context) {
  if (m_sdRoot == nullptr) return;
  // One above the page's own order, so the unit draws over it; a page without an order counts as
  // 0.
  SugorokuLoadVictoryUnit(m_sdRoot, context.HomeUnitCharaId(), GetSortingOrderOpt().value_or(0) + 1);
}

void SugorokuResultView::SetupRewardScroll(const cSugorokuContext& context) {
  // Stored before the scroll is checked, so IconData is filled even on a page without one.
  m_iconData = SugorokuRewardIconList::CreateIconData(context.RewardDataList(), m_iconSize, true);
  if (m_scroll == nullptr) return;
  // The list keeps these callbacks, so they hold a Ref and do nothing once the page is gone.
  engine::Ref<SugorokuResultView> self(this);
  SugorokuRewardIconList::Setup(
      *m_scroll, m_iconData,
      [self](const cIconKeysDataPtr& icon) {
        if (self != nullptr) self->OnIconSelect(icon);
      },
      [self](const cIconKeysDataPtr& icon) {
        if (self != nullptr) self->OnIconLongSelect(icon);
      });
}

void SugorokuResultView::SelectAction(const cIconKeysDataPtr& icon) { SugorokuRewardIconList::OpenDetail(icon); }

void SugorokuResultView::OnNextButton() {
  // The event id from Setup tells BackToHome where to go, so the page must have been set up before
  // this runs. The page closes in either case.
  if (!m_isNextButtonCloseOnly) cSugorokuUtl::BackToHome(m_eventId, true);
  Close();
}

// Points the copy at its own widgets; otherwise its Setup would write into the source page.
void SugorokuResultView::OnCloned(const engine::CloneMap& map) {
  m_orderController = map(m_orderController);
  m_sdRoot = map(m_sdRoot);
  m_dicePlayCount = map(m_dicePlayCount);
  m_loopCount = map(m_loopCount);
  m_battleWinCount = map(m_battleWinCount);
  m_scroll = map(m_scroll);
}

// Only the unit is read from the context; the text is a fixed message.
void SugorokuMapClearView::Setup(const cSugorokuContext& context) {
  if (m_text != nullptr) m_text->SetText(cMessageExpand::GetMessage(eMessage::SUGOROKU_MAP_CLEAR_DETAIL_TEXT).message());
  SugorokuLoadVictoryUnit(m_sdRoot, context.HomeUnitCharaId(), GetSortingOrderOpt().value_or(0) + 1);
}

void SugorokuMapClearView::OnCloned(const engine::CloneMap& map) {
  m_sdRoot = map(m_sdRoot);
  m_text = map(m_text);
}
