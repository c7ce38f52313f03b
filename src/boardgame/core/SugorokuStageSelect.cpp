/*
 * Runs the stage select page from Setup to the start of a game. Setup stores the stages and picks
 * the first one to show; opening the page or shifting starts a view routine that fills in texts,
 * lock, cost, map preview and enemy icons, loading assets as it goes. The start button relies on
 * what that routine left behind: the lock image, the cost item and the cached stage file.
 * Overlapping view routines are told apart by a generation number, so only the newest one may
 * write after a wait. A suspended game brings up the resume popup once the page is open.
 */
#include "boardgame/core/SugorokuStageSelect.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "account/units/GameDataFactory.h"
#include "battle/stage/waves/MapStageEntryController.h"
#include "boardgame/core/cSugorokuDataUtl.h"
#include "boardgame/core/cSugorokuUtl.h"
#include "boardgame/scene/SugorokuMapPreview.h"
#include "boardgame/scene/SugorokuScene.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "foundation/core/SceneType.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/utils/cTextUtl.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "home/HomeScene.h"
#include "home/cHeader.h"
#include "masterdata/boardgame/SugorokuDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "quest/detail/WindowPageEnemyDetail.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/scroll/ExpandButton.h"

void cSugorokuSortieConsumption::Setup(const std::shared_ptr<cIconKeysData>& item, int num) {
  if (item == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  // Switched on again here because the same widget is reused when shifting from a stage without a
  // cost to one with a cost.
  gameObject()->SetActive(true);
  if (m_itemImage != nullptr) m_itemImage->SetSprite(item->IconPath());
  if (m_itemPossText != nullptr) cTextUtl::SetText(*m_itemPossText, item->GetPossNum());
  if (m_itemCostText != nullptr) cTextUtl::SetText(*m_itemCostText, num);
}

void cSugorokuSortieConsumption::OnCloned(const engine::CloneMap& map) {
  m_itemImage = map(m_itemImage);
  m_itemCostText = map(m_itemCostText);
  m_itemPossText = map(m_itemPossText);
}

// Must run before the page opens, since opening starts the view of the stage chosen here.
void SugorokuStageSelect::Setup(std::vector<const cSugorokuData*> stages, int eventId) {
  // Later code dereferences the entries without a check, so null rows are dropped first.
  std::erase(stages, nullptr);
  {
    engine::Ref<HomeScene> home = HomeScene::Current();
    if (home != nullptr && home->Header() != nullptr) {
      m_rememberedHeaderType = home->Header()->NowHeaderType();
      // The callbacks run later, when the home scene or its header may be gone, so both are
      // checked again there.
      engine::Ref<HomeScene> held = home;
      AddOnEnableFunction([held] {
        if (held != nullptr && held->Header() != nullptr) held->Header()->MotionPlayerZone(cHeader::None);
      });
      // Taken by value now: by the time the page closes, the header's current type is the None set
      // on enable, not the one to bring back.
      const int type = *m_rememberedHeaderType;
      AddStartCloseFunction([held, type] {
        if (held != nullptr && held->Header() != nullptr) held->Header()->MotionPlayerZone(type);
      });
    }
  }
  m_sugorokuDataList = std::move(stages);
  m_eventId = eventId;
  // With a single stage there is nothing to shift to.
  if (m_shiftButton != nullptr) m_shiftButton->SetActive(m_sugorokuDataList.size() > 1);
  // The suspended game's stage comes first, then the last one played; 0 means there is none. With
  // stages 4, 7 and 9 and play id 7 the page starts at index 1.
  int playId = UserData::Instance()->SugorokuState.PlayId();
  if (playId == 0) playId = SugorokuState::GetLastPlayId();
  // Stays at the first stage when the wanted one is no longer in the list.
  m_selectIndex = 0;
  for (std::size_t i = 0; playId != 0 && i < m_sugorokuDataList.size(); ++i) {
    if (m_sugorokuDataList[i]->stage_id == playId) {
      m_selectIndex = static_cast<int>(i);
      break;
    }
  }
}

const cSugorokuData* SugorokuStageSelect::SelectedStage() const {
  // Also covers the empty list, where index 0 is already out of range.
  if (m_selectIndex < 0 || m_selectIndex >= static_cast<int>(m_sugorokuDataList.size())) return nullptr;
  return m_sugorokuDataList[static_cast<std::size_t>(m_selectIndex)];
}

// Returns a pointer into m_stageDataList; adding another stage file may move the entries, so it
// must not be kept across a load.
const SugorokuStageData* SugorokuStageSelect::GetStageData(int stageId) const {
  for (const SugorokuStageData& data : m_stageDataList) {
    if (data.Data.id == stageId) return &data;
  }
  return nullptr;
}

int SugorokuStageSelect::GetBossQuestId(const SugorokuStageData& stageData) {
  if (stageData.Data.maps.empty()) return 0;
  const int goal = static_cast<int>(eSugorokuCellCategory::Goal);
  const cSugorokuCellInfoData* info = SugorokuDataBase::Instance()->GetCellInfoData(goal);
  // The ability type needed to read the quest comes from the goal's info row, so without that row
  // no quest can be found.
  if (info == nullptr) return 0;
  for (const oSugorokuCellData& cell : stageData.Data.maps.front().cells) {
    // The first goal cell decides, even when its quest id turns out to be 0.
    if (cell.category == goal) return cSugorokuDataUtl::GetBattleQuestId(info->AbilityType(), cell.values, 0);
  }
  return 0;
}

void SugorokuStageSelect::UpdateStageView() { StartStageView(); }

void SugorokuStageSelect::StartStageView() {
  // Makes older routines out of date. If view 1 is still loading when a shift raises the number to
  // 2, view 1 finds 1 != 2 after its wait and stops.
  ++m_viewGeneration;
  CoroutineRunner::Run(coStageView(engine::Ref<SugorokuStageSelect>(this)));
}

// Fills the page for the selected stage in steps. Texts, lock and cost appear at once; the stage
// file, map template and enemy data each need a wait, after which the page may have closed or
// moved to another stage.
engine::Routine SugorokuStageSelect::coStageView(engine::Ref<SugorokuStageSelect> self) {
  const cSugorokuData* stage = self != nullptr ? self->SelectedStage() : nullptr;
  if (stage == nullptr) co_return;
  // Copied before the first wait, so that it can be compared with the member afterwards.
  const int generation = self->m_viewGeneration;
  // A later shift starts a newer view; this one stops at its next step.
  auto current = [self, generation] {
    return self != nullptr && !self->IsClosing() && self->m_viewGeneration == generation;
  };
  self->m_viewLoading = true;
  auto covers = CanvasCoverManager::Instance();
  // Held across the waits to keep the loading cover up; each way out from here on disposes of it.
  std::shared_ptr<CanvasCoverManager::CoverScope> cover =
      covers != nullptr ? covers->CreateCoverScope(CanvasCoverManager::Type::LoadingText) : nullptr;
  if (self->m_name != nullptr) self->m_name->SetText(stage->name);
  if (self->m_desc != nullptr) self->m_desc->SetText(stage->detail_text);
  // A need_stage_id of 0 means no stage has to be cleared first.
  const bool locked = stage->need_stage_id != 0 && !UserData::Instance()->SugorokuState.IsStageCleared(stage->need_stage_id);
  if (self->m_lockImage != nullptr) self->m_lockImage->SetActive(locked);
  if (self->m_sortieButton != nullptr) self->m_sortieButton->SetGrayout(locked);
  // Kept on the page because OnSorieButton checks the held amount against it.
  self->m_consumptionItem = cSugorokuDataUtl::CreateConsumptionIconData(*stage);
  if (self->m_sortieConsumption != nullptr)
    self->m_sortieConsumption->Setup(self->m_consumptionItem, stage->consumption_num);
  // Hides the previous stage's map while the new one loads.
  if (self->m_mapPreview != nullptr) self->m_mapPreview->Hide();
  const int stageId = stage->stage_id;
  // Stage files are kept for the life of the page, so shifting back to a stage skips this load.
  if (self->GetStageData(stageId) == nullptr) {
    auto loaded = std::make_shared<std::optional<SugorokuStageData>>();
    co_yield cSugorokuUtl::coLoadStageData(stageId, loaded);
    // A routine that is out of date leaves m_viewLoading alone, since a newer view may be using
    // it.
    if (!current()) {
      if (cover != nullptr) cover->Dispose();
      co_return;
    }
    // A failed load adds nothing; the view goes on without a boss quest, and the start button will
    // refuse this stage.
    if (loaded->has_value()) self->m_stageDataList.push_back(std::move(**loaded));
  }
  auto mapTemplate = std::make_shared<std::shared_ptr<engine::Template>>();
  co_yield cSugorokuUtl::coLoadMapTemplate(stage->map_id, mapTemplate);
  if (!current()) {
    if (cover != nullptr) cover->Dispose();
    co_return;
  }
  // Without a template the preview stays hidden from the step above, and the enemy list is still
  // built.
  if (self->m_mapPreview != nullptr && *mapTemplate != nullptr) {
    // The preview is placed relative to the page's own sorting order, with 0 as the base if the
    // page has none.
    self->m_mapPreview->Setup(*stage, *mapTemplate, self->GetSortingOrderOpt().value_or(0) + self->m_mapPreviewOrderOffset);
    self->m_mapPreview->PlayFadeIn();
  }
  self->m_enemyIconList.clear();
  // Looked up again after the waits, because the list may have grown since the first check.
  const SugorokuStageData* stageData = self->GetStageData(stageId);
  const int bossQuestId = stageData != nullptr ? GetBossQuestId(*stageData) : 0;
  std::optional<QuestData> quest;
  if (bossQuestId != 0) quest = QuestDataBase::Instance()->GetDataFromId(bossQuestId);
  // The row is used only if it carries the requested id.
  if (quest.has_value() && quest->Id() == bossQuestId) {
    auto reader = std::make_shared<MapStageEntryController>();
    const int revision = quest->EnemyRevision();
    co_yield reader->LoadData(quest->MapId(), revision, true);
    if (!current()) {
      if (cover != nullptr) cover->Dispose();
      co_return;
    }
    MapStageEntryController::DeployPredicate notBoss = [](const oMapDeployData1& d) { return !d.isBoss(); };
    MapStageEntryController::DeployPredicate boss = [](const oMapDeployData1& d) { return d.isBoss(); };
    const std::pair<MapStageEntryController::DeployPredicate, eEnemyIconType> groups[] = {{notBoss, eEnemyIconType::Default},
                                                                                          {boss, eEnemyIconType::Boss}};
    // Two passes put ordinary enemies ahead of bosses in the list and give each group its own icon
    // type.
    for (const auto& [pick, iconType] : groups) {
      for (int enemyId : reader->GetAppEnemyIndexes(pick)) {
        std::shared_ptr<const cEnemyData> enemy = GameDataFactory::Instance()->GetEnemyData(enemyId);
        // Enemies without data or marked as uninvolved get no icon.
        if (enemy == nullptr || enemy->isUninvolved) continue;
        self->m_enemyIconList.push_back(
            std::make_shared<cIconKeysDataEnemy>(eIconType::EnemyPicture, enemyId, revision, iconType));
      }
    }
  }
  if (cover != nullptr) cover->Dispose();
  // Reached only by a view that was still current after its last wait.
  self->m_viewLoading = false;
}

void SugorokuStageSelect::OnShiftButton(int shift) {
  const int count = static_cast<int>(m_sugorokuDataList.size());
  if (count == 0) return;
  int index = m_selectIndex + shift;
  if (index < 0) index += count;
  // Wraps at both ends for any step size. With 3 stages, index 0 and shift -1 give 2, and index 2
  // and shift 1 give 0. A shift of -4 from 0 leaves -1 after the line above, and since % keeps the
  // sign, the added count turns it into 2.
  m_selectIndex = ((index % count) + count) % count;
  StartStageView();
}

void SugorokuStageSelect::OnEnemyButton() {
  // A copy goes to the detail page, so a later shift that rebuilds m_enemyIconList cannot change
  // what that page is given.
  const std::vector<std::shared_ptr<cIconKeysDataEnemy>> enemies = m_enemyIconList;
  WindowPageEnemyDetail::Open(
      [enemies](engine::Ref<WindowPageEnemyDetail> page) {
        if (page != nullptr) page->Setup(enemies, 0);
      },
      -1);
}

// Checks run in order: lock, cost, stage file. The first that fails ends the call, so no request
// reaches the server before all three have passed.
void SugorokuStageSelect::OnSorieButton() {
  const cSugorokuData* stage = SelectedStage();
  if (stage == nullptr) return;
  // The lock is read back from the image that coStageView switched, not worked out again.
  if (m_lockImage != nullptr && m_lockImage->activeSelf()) {
    // The toast names the stage to clear first, so it needs that stage's row; without it the press
    // just ends.
    if (const cSugorokuData* need = SugorokuDataBase::Instance()->GetData(stage->need_stage_id)) {
      if (m_fastToast != nullptr) {
        m_fastToast->PlayToast(cMessageExpand::GetMessage(eMessage::SUGOROKU_STAGE_LOCK_TEXT, {need->name}).message());
      }
    }
    return;
  }
  // No item means the stage has no cost to check. Holding exactly the cost is enough: with a cost
  // of 3, holding 2 opens the popup and holding 3 goes on.
  if (m_consumptionItem != nullptr && m_consumptionItem->GetPossNum() < stage->consumption_num) {
    WindowMessagePopupManager::OpenNotEnoughItem(GetSortingOrderOpt().value_or(0) + NotEnoughItemOrderOffset,
                                                 m_consumptionItem->IconName(), nullptr, nullptr);
    return;
  }
  const SugorokuStageData* stageData = GetStageData(stage->stage_id);
  // Happens while the file is still loading or after its load failed; the start needs the file's
  // DataVersion.
  if (stageData == nullptr) {
    engine::Debug::LogError("board game: the stage file of stage " + std::to_string(stage->stage_id) + " is not loaded");
    return;
  }
  SugorokuScene::PlayData request;
  request.stageId = stage->stage_id;
  request.difficulty = 0;
  const auto& homeUnit = UserData::Instance()->HomeUnitId();
  // Falls back to character id 0 when no home unit is set.
  request.charaId = homeUnit != nullptr ? homeUnit->CharaId : 0;
  request.eventId = m_eventId;
  ServerAccessManager::Instance()->StartSugorokuGame(
      request.stageId, stageData->DataVersion, request.difficulty + 1, request.charaId,
      [request](std::shared_ptr<ServerData::StartSugorokuGameResponseData> res) mutable {
        // Without response data the scene change is skipped and the player stays where they are.
        if (res == nullptr) return;
        request.txid = res->txid.value_or("");
        request.serverContext = res->context;
        SugorokuScene::CallSugorokuScene(std::move(request));
      },
      nullptr);
}

void SugorokuStageSelect::ActStartOpenFunction() {
  WindowCreatePage::ActStartOpenFunction();
  // Started as the page begins to open, so loading runs alongside the opening motion.
  StartStageView();
}

void SugorokuStageSelect::ActFinishOpenFunction() {
  WindowCreatePage::ActFinishOpenFunction();
  const int playId = UserData::Instance()->SugorokuState.PlayId();
  // 0 means no game is suspended, so there is nothing to offer.
  if (playId == 0) return;
  // The popup callbacks hold plain copies of the ids, so they do not depend on this page still
  // existing.
  const int eventId = m_eventId;
  WindowMessagePopupManager::OpenSugorokuResumePopup(
      ResumePopupOrder,
      [playId, eventId] {
        if (auto pages = WindowPageManager::Instance()) {
          // The routine is started on the page manager rather than on this page. This first choice
          // resumes the game under the page's event id.
          pages->StartRoutine(cSugorokuUtl::coResumeSugorokuGame(playId, eventId, false));
        }
      },
      [playId] {
        if (auto pages = WindowPageManager::Instance()) {
          // The second choice passes true, as SugorokuHomePages::ForceEndPlay does, and event id
          // 0.
          pages->StartRoutine(cSugorokuUtl::coResumeSugorokuGame(playId, 0, true));
        }
      });
}

void SugorokuStageSelect::ActStartCloseFunction() {
  WindowCreatePage::ActStartCloseFunction();
  // The preview fades on its own call, started together with the page's close.
  if (m_mapPreview != nullptr) m_mapPreview->PlayFadeOut();
}

// Each object reference of the page is listed here; one left out would still point at the
// template's object in a clone.
void SugorokuStageSelect::OnCloned(const engine::CloneMap& map) {
  m_name = map(m_name);
  m_desc = map(m_desc);
  m_shiftButton = map(m_shiftButton);
  m_sortieButton = map(m_sortieButton);
  m_lockImage = map(m_lockImage);
  m_mapPreview = map(m_mapPreview);
  m_sortieConsumption = map(m_sortieConsumption);
  m_fastToast = map(m_fastToast);
}
