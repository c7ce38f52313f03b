/*
 * Drives the quest detail window. Open creates the page, and Setup fills it for one quest and runs
 * again whenever ShiftFunction moves to another, so hooks are guarded by flags and loads allow for
 * earlier ones. Labels are filled at once, while the map preview and the enemy icons come from two
 * coroutines that check whether the window is still alive. Extension behaviours can overrule
 * button visibility and adjust the result. The sortie and delegation buttons pass the current
 * quest to callbacks supplied by the opener.
 */
#include "quest/detail/cQuestMapDetail.h"

#include "quest/cleardeck/ClearDeckDialog.h"
#include "quest/detail/WindowPageEnemyDetail.h"
#include "quest/state/cQuestContent.h"

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/GameDataFactory.h"
#include "battle/scene/mapview/MapPreview.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/stage/waves/MapStageEntryController.h"
#include "boot/CanvasManager.h"
#include "engine/core/Debug.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/text/Format.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "ui/pages/WindowPageManager.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (obj != nullptr) obj->SetActive(on);
}
void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
  if (label != nullptr) label->SetText(std::move(text));
}

}  // namespace

// Gives this button the same visibility as the story button, including what the window's extension
// behaviours decide.
void cQuestDetailEveryonesKill::SetupThreeTimesScenarioButton(engine::Ref<cQuestMapDetail> mapDetail,
                                                              const QuestData& questData) {
  if (m_threeTimesScenarioButton == nullptr || mapDetail == nullptr) return;
  m_threeTimesScenarioButton->SetActive(mapDetail->GetActiveScenarioButton(questData));
}

// Creates the window asynchronously and opens it as a top popup. onComplete receives the page
// after it has been opened, which is where a caller can run Setup; it is not called if creation
// fails or there is no page manager.
std::shared_ptr<CoroutineRunner> cQuestMapDetail::Open(const std::string& path,
                                                       std::function<void(engine::Ref<cQuestMapDetail>)> onComplete,
                                                       int orderInLayer, WindowPageManager::Adjunct adjunct) {
  return WindowPageManager::CreateWindowAsync<cQuestMapDetail>(
      path,
      [onComplete, orderInLayer, adjunct](engine::Ref<cQuestMapDetail> page) {
        if (page == nullptr) return;
        page->SetupCanvasOrder(orderInLayer);
        engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
        if (pages == nullptr) {
          engine::Debug::LogError("quest: no page manager to open the quest detail");
          return;
        }
        pages->OpenPage(engine::Ref<WindowPage>(page.get()), adjunct, WindowPageManager::ParentType::TopPopup);
        if (onComplete) onComplete(page);
      },
      CanvasCoverManager::Type::None, true, false, false);
}

void cQuestMapDetail::SetupCanvasOrder(int orderInLayer) {
  // A negative order means that the canvas keeps the order it already has.
  if (orderInLayer < 0 || m_canvasOrderController == nullptr) return;
  m_canvasOrderController->SetupUICanvas(orderInLayer);
}

// Stores the callbacks before filling the window. Shifting calls the one-argument Setup, so they
// stay in force for the quests reached that way.
void cQuestMapDetail::Setup(const QuestData& data, Sortie sortie, Delegation delegation) {
  m_sortie = std::move(sortie);
  m_delegation = std::move(delegation);
  Setup(data);
}

// Fills the whole window for one quest and is safe to repeat. The button states set early are
// defaults: SetupDelegationButton, SetupQuest and the extensions refine them, and KeyCharaSetting
// comes last because it may switch the buttons off altogether.
void cQuestMapDetail::Setup(const QuestData& data) {
  SetupToast();
  SetActive(m_sortieButton, true);
  SetActive(m_delegationButton, GetActiveDelegationButton(data));
  SetActive(m_scenarioButton, true);
  // Stored before the loads start, because MapRoutine compares it with its own quest id to decide
  // which map to show.
  m_data = data;
  if (m_sortieButton != nullptr) {
    // A locked quest can still be viewed, but its sortie button does not react.
    if (auto button = m_sortieButton->GetComponent<engine::Button>()) button->SetInteractable(data.IsUnlocked());
  }
  SetupDelegationButton(data);
  SetLabel(m_questName, data.Name());
  SetLabel(m_questDesc, data.Text());
  SetupStar(data.Rank());
  SetupClearState(data);
  SetLabel(m_recommendLevelText, std::to_string(data.RecommendLevel()));
  SetLabel(m_rewardExpText, std::to_string(data.PlayerExp()));
  SetLabel(m_rewardUnitExpText, std::to_string(data.UnitExp()));
  SetLabel(m_rewardGoldText, std::to_string(data.Gold()));
  SetActive(m_clearDeckButton, data.IsTeamLoging());
  SetupPerfectReward(data);
  engine::Ref<cQuestMapDetail> self(this);
  // Both loads run on the scene-resident canvas manager: they outlive a closing window.
  if (m_mapParent != nullptr) CanvasManager::RunHosted(MapRoutine(self, data.Id(), m_mapParent));
  // A load still running for the previous quest is stopped, so that it cannot add its enemies to
  // this one.
  if (m_enemyLoadCoroutine != nullptr) m_enemyLoadCoroutine->Dispose();
  m_enemyLoadCoroutine = CanvasManager::RunHosted(EnemyRoutine(self, data.MapId(), data.EnemyRevision()));
  SetupQuest(data);
  SetActive(m_scenarioButton, GetActiveScenarioButton(data));
  // The hooks are added to the page's lists, so repeating this on each shift would run the fades
  // several times.
  if (!m_fadeHooksSet) {
    m_fadeHooksSet = true;
    // A window that closes on sortie fades its map out as closing starts. One that stays fades
    // along with its page being enabled and disabled, and only while the page is animating.
    if (m_closeOnSortie) {
      AddStartCloseFunction([self] {
        if (self != nullptr) self->MapFadeOut();
      });
    } else {
      AddOnEnableFunction([self] {
        if (self != nullptr && self->IsAnimating()) self->MapFadeIn();
      });
      AddOnDisableFunction([self] {
        if (self != nullptr && self->IsAnimating()) self->MapFadeOut();
      });
    }
  }
  if (!m_tutorialHookSet && !TutorialManager::Instance()->IsEndTutorial()) {
    // Setup runs again on every shift; the hook is needed once.
    m_tutorialHookSet = true;
    AddFinishOpenFunction([self] {
      if (self != nullptr) self->TutorialStepAction();
    });
  }
  // Must stay last: it hides buttons that the steps above have just shown.
  KeyCharaSetting();
}

void cQuestMapDetail::SetupToast() {
  if (m_toast == nullptr) return;
  // Setup runs again on every shift; one stop hook hides the toast.
  if (!m_toastHookSet && m_toast->m_animation != nullptr) {
    m_toastHookSet = true;
    m_toast->AddStopEvent(*m_toast->m_animation);
  }
  m_toast->gameObject()->SetActive(false);
}

void cQuestMapDetail::PlayToast(const std::string& message) {
  if (m_toast != nullptr) m_toast->PlayToast(message);
}

// Completes the first rank stars: rank 2 marks indexes 0 and 1 and leaves index 2 open.
void cQuestMapDetail::SetupStar(int rank) {
  for (size_t i = 0; i < m_starts.size(); ++i)
    if (m_starts[i] != nullptr) m_starts[i]->SetComplete(static_cast<int>(i) < rank);
}

// Passes three flags: not yet tried, cleared, and cleared with a rank above 2 in a category that
// allows skipping.
void cQuestMapDetail::SetupClearState(const QuestData& data) {
  if (m_clearStatus == nullptr) return;
  const bool cleared = data.ClearCount() > 0;
  m_clearStatus->Setup(data.TryCount() == 0, cleared, cleared && data.Rank() > 2 && data.CanSkipQuestCategory());
}

// Shows one of three texts: no reward exists, the reward was already received at rank 3, or the
// name and count of the first reward.
void cQuestMapDetail::SetupPerfectReward(const QuestData& data) {
  if (m_perfectRewardText == nullptr) return;
  const std::vector<cReward> rewards = data.GetHighRankRewards();
  if (rewards.empty()) {
    m_perfectRewardText->SetText(cMessageExpand::GetMessage(eMessage::QUEST_REWARD_NOTHING).message());
    return;
  }
  // Tested after the empty case, so a rank 3 quest without such rewards still reads as having
  // none.
  if (data.Rank() == 3) {
    m_perfectRewardText->SetText(cMessageExpand::GetMessage(eMessage::QUEST_REWARD_RECIEVED).message());
    return;
  }
  const cReward& reward = rewards.front();
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  std::optional<std::string> name =
      wallets != nullptr ? wallets->GetWalletName(reward.Category(), reward.Name()) : std::nullopt;
  // The reward's raw name stands in when there is no wallet manager or it knows no name for it.
  m_perfectRewardText->SetText(engine::text::Format("{0}×{1}", name.value_or(reward.Name()), reward.Count()));
}

// The shift buttons stay hidden while the user data holds a quest transition, even if the caller
// asks for them. The function itself is stored either way.
void cQuestMapDetail::SetupShiftFunc(bool isActive, ShiftFunc func) {
  SetActive(m_shiftButtonRoot, isActive && !UserData::Instance()->HasTransQuestData());
  m_getShiftFunction = std::move(func);
}

// Decides whether the skip button is greyed and whether the missing-ticket label shows. Greyed is
// just a flag here: the button still takes presses, and OnDelegationButton answers them
// differently. Special challenges are greyed, training events need a clear and a ticket, and other
// quests need rank 3 and a ticket.
void cQuestMapDetail::SetupDelegationButton(const QuestData& questData) {
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  const int64_t tickets = wallets != nullptr ? wallets->GetPossessCount("ticket", "quest_skip") : 0;
  const int rank = QuestDataBase::Instance()->GetDataFromId(questData.Id()).Rank();
  const bool cleared = questData.ClearCount() > 0;
  // Training events are recognised by chapter, and just within the event category.
  const bool training = questData.Category() == eQuestCategory::Event &&
                        EventDataBase::Instance()->IsTrainingEventForChapter(questData.Chapter());
  auto ticketText = [this](bool show) {
    if (m_delegationNotPossTicketText == nullptr) return;
    m_delegationNotPossTicketText->SetText(
        cMessageExpand::GetMessage(eMessage::QUEST_DELEGATE_NOT_POSSESS_TICKET).message());
    m_delegationNotPossTicketText->gameObject()->SetActive(show);
  };
  // Cleared first, since the quest shown before a shift may have been a special challenge.
  SetActive(m_SpetialCharange, false);
  if (questData.Category() == eQuestCategory::SpecialChallenge) {
    m_delegationGrayOut = true;
    SetActive(m_SpetialCharange, true);
    // A label left from the quest shown before a shift would tell of a missing ticket.
    if (m_delegationNotPossTicketText != nullptr) m_delegationNotPossTicketText->gameObject()->SetActive(false);
    return;
  }
  const bool noTicket = tickets < 1;
  if (training) {
    ticketText(noTicket);
    // A cleared training quest with one ticket is usable at any rank; without a clear or without a
    // ticket it is greyed.
    m_delegationGrayOut = !(cleared && !noTicket);
    return;
  }
  if (questData.IsEveryoneKillEvent()) {
    // These events have no skip at all, so the button is hidden rather than greyed.
    SetActive(m_delegationButton, false);
    return;
  }
  // The label appears just when the ticket is the one thing missing. Rank 3 with 0 tickets shows
  // it, while rank 2 with 0 tickets is greyed without it.
  ticketText(noTicket && rank == 3);
  m_delegationGrayOut = !(rank == 3 && !noTicket);
}

// Starts the skip when the button is not greyed. Otherwise a toast explains the condition, unless
// the quest's category cannot be skipped, in which case nothing happens.
void cQuestMapDetail::OnDelegationButton() {
  if (!m_data) return;
  if (!m_delegationGrayOut) {
    if (m_delegation) m_delegation(*m_data);
    return;
  }
  if (!m_data->CanSkipQuestCategory()) return;
  std::string text = cMessageExpand::GetMessage(eMessage::QUEST_SKIP_CONDITION_TEXT).message();
  if (text.empty()) text = cMessageExpand::GetMessage(eMessage::FOLLOW_TEXT_SEARCH_ERROR).message();
  PlayToast(text);
}

// Ignored while the window cannot be closed, which also stops a second press during closing from
// starting another sortie. The last callback argument tells a single sortie from a threefold one.
void cQuestMapDetail::OnSortieButton(bool isPlayStory) {
  if (!CanClosed() || !m_data) return;
  // Copied before Close, so the callback gets the quest that was on screen whatever closing does
  // to the window.
  const QuestData quest = *m_data;
  if (m_closeOnSortie) Close();
  if (m_sortie) m_sortie(quest, isPlayStory, false);
}

// Works as OnSortieButton does, but asks for the threefold sortie through the last argument.
void cQuestMapDetail::OnThreeTimesSortieButton(bool isPlayStory) {
  if (!CanClosed() || !m_data) return;
  const QuestData quest = *m_data;
  if (m_closeOnSortie) Close();
  if (m_sortie) m_sortie(quest, isPlayStory, true);
}

void cQuestMapDetail::Close() {
  // Checked before the hook is added, so a repeated call during closing does not queue the back
  // action again.
  if (!CanClosed()) return;
  // If the player came here through a quest transition, its back action runs once the window has
  // finished closing.
  if (std::function<void()> back = UserData::Instance()->GetTransQuestBackAction()) AddFinishCloseFunction(std::move(back));
  WindowCreatePage::Close();
}

void cQuestMapDetail::OnClearDeckButton() {
  if (!m_data) return;
  ClearDeckDialog::Open(m_data->Id(), ClearDeckCache::Of(*UserData::Instance()));
}

void cQuestMapDetail::OnIconLongPress(const std::shared_ptr<cIconKeysData>& iconData) {
  if (iconData != nullptr) iconData->OpenSimpleDetailPage(0, nullptr);
}

// The base rule asks for a cleared story quest outside the premium dungeons. Each extension then
// receives the result so far and may replace it, so the last one in the list decides.
bool cQuestMapDetail::GetActiveScenarioButton(const QuestData& quest) {
  bool active = quest.IsClear() && quest.IsStoryQuest() && quest.Category() != eQuestCategory::PremiumDungeon;
  for (const auto& b : m_extendBehaviours)
    if (b != nullptr) active = b->GetActiveScenarioButton(quest, active);
  return active;
}

// Starts from true and lets the extensions overrule it in turn. SetupDelegationButton may still
// hide the button afterwards.
bool cQuestMapDetail::GetActiveDelegationButton(const QuestData& quest) {
  bool active = true;
  for (const auto& b : m_extendBehaviours)
    if (b != nullptr) active = b->GetActiveDelegationButton(quest, active);
  return active;
}

// Chooses which blocks belong to the quest. Both dungeon categories show the dungeon block instead
// of the story block; events and other quests show the story block. Each block receives its flag
// even when it is false, so that one left from the previous quest can be put away.
void cQuestMapDetail::SetupQuest(const QuestData& questData) {
  bool story = true;
  bool dungeon = false;
  if (questData.Category() == eQuestCategory::Event) {
    if (questData.IsDungeonAttack()) m_shiftDirection = -1;
  } else {
    dungeon =
        questData.Category() == eQuestCategory::NormalDungeon || questData.Category() == eQuestCategory::PremiumDungeon;
    story = !dungeon;
  }
  if (m_addCostDetail != nullptr) m_addCostDetail->Setup(questData);
  if (m_addDungeonDetail != nullptr) m_addDungeonDetail->Setup(questData, dungeon);
  if (m_addStoryDetail != nullptr) m_addStoryDetail->Setup(questData, story);
  engine::Ref<cQuestMapDetail> self(this);
  if (m_addEveryonesKillDetail != nullptr) m_addEveryonesKillDetail->SetupThreeTimesScenarioButton(self, questData);
  // The extensions run after the built-in blocks, so what they change is what stays on screen.
  for (const auto& b : m_extendBehaviours)
    if (b != nullptr) b->ActSetupQuest(self, questData);
}

// When a required character is missing, the sortie, skip and story buttons give way to a notice
// naming the character. With no such text the buttons keep the states set before.
void cQuestMapDetail::KeyCharaSetting() {
  SetActive(m_battleMember, false);
  if (!m_data) return;
  std::optional<std::string> text = cQuestContent::MissingKeyCharaText(m_data->LimitMemberId());
  if (!text) return;
  SetActive(m_sortieButton, false);
  SetActive(m_delegationButton, false);
  SetActive(m_scenarioButton, false);
  SetActive(m_battleMember, true);
  SetLabel(m_questCharaName, *text);
}

void cQuestMapDetail::ShiftFunction(int shift) {
  if (!m_getShiftFunction || !m_data) return;
  // The sign of the step depends on m_shiftDirection: with -1, a press for shift 1 asks for the
  // neighbour at -1. An empty result leaves the window unchanged.
  std::optional<QuestData> next = m_getShiftFunction(*m_data, shift * m_shiftDirection);
  if (!next) return;
  m_data = next;
  if (next->Id() >= 0) Setup(*next);
}

// Points the tutorial at the sortie button in the two steps that enter a quest from this window;
// in other steps it does nothing.
void cQuestMapDetail::TutorialStepAction() {
  TutorialManager& tutorial = *TutorialManager::Instance();
  if (tutorial.IsEndTutorial() || m_sortieButton == nullptr) return;
  engine::Ref<engine::Button> button = m_sortieButton->GetComponent<engine::Button>();
  switch (tutorial.CurrentTutorialStep()) {
    case eTutorialStep::Trans_Quest4: tutorial.SetupTutorial(button, eMessage::TUTORIAL_QUEST_4_ENTER); break;
    case eTutorialStep::Trans_Quest5: tutorial.SetupTutorial(button, eMessage::TUTORIAL_QUEST_5_ENTER); break;
    default: break;
  }
}

// Counts a window that has begun to close as gone, so that late results are not attached to one on
// its way out.
bool cQuestMapDetail::IsAlive(const engine::Ref<cQuestMapDetail>& self) {
  return self != nullptr && !self->IsStartClosing() && !self->IsClosing();
}

void cQuestMapDetail::MapFadeIn() { PlayMapFade(engine::Color::clear(), engine::Color::white()); }
void cQuestMapDetail::MapFadeOut() { PlayMapFade(engine::Color::white(), engine::Color::clear()); }

void cQuestMapDetail::PlayMapFade(engine::Color start, engine::Color end) {
  if (m_fadeAnimation == nullptr) return;
  m_fadeAnimation->Stop();
  // The colours are handed over while the timeline is stopped, so that playback starts with the
  // new pair.
  if (m_mapFadeColorSetter != nullptr) m_mapFadeColorSetter->SetData(start, end);
  m_fadeAnimation->Play();
}

void cQuestMapDetail::AddSpriteRenderer(const std::vector<engine::Ref<engine::SpriteRenderer>>& renderers) {
  for (const auto& renderer : renderers) {
    if (renderer == nullptr) continue;
    // The map background keeps its own order; everything else is drawn above it.
    if (renderer->gameObject()->name() != "MapBackGround") renderer->SetSortingOrder(m_summonPointOrder);
    // Restricts drawing to the inside of a sprite mask, so the map does not spill over the rest of
    // the window.
    renderer->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
    // The fade can affect only what is registered with it, so each loaded part is added here.
    if (m_fadeBase != nullptr) m_fadeBase->m_fadeObjects.push_back(renderer);
  }
}

void cQuestMapDetail::AddParticle(const std::vector<engine::Ref<engine::ParticleSystem>>& systems) {
  for (const auto& system : systems) {
    if (system == nullptr) continue;
    // The sorting order belongs to the renderer beside the particle system; a system without one
    // is still registered for the fade.
    if (engine::Ref<engine::Renderer> renderer = system->GetComponent<engine::Renderer>()) {
      renderer->SetSortingOrder(MapSpriteOrder);
    }
    if (m_fadeBase != nullptr) m_fadeBase->m_fadeParticles.push_back(system);
  }
}

// Prepares everything drawable below a newly loaded object, for the map itself as well as for its
// summon points.
void cQuestMapDetail::AddDrawn(engine::GameObject& obj) {
  AddSpriteRenderer(obj.GetComponentsInChildren<engine::SpriteRenderer>(true));
  AddParticle(obj.GetComponentsInChildren<engine::ParticleSystem>(true));
}

void cQuestMapDetail::ShowOnly(int questId) {
  for (auto& [id, obj] : m_createMapObjects) SetActive(obj.Parent, id == questId);
}

engine::Routine cQuestMapDetail::SetupMapData(int questDataIndex, engine::Ref<engine::Transform> parent) {
  return MapRoutine(engine::Ref<cQuestMapDetail>(this), questDataIndex, std::move(parent));
}

// Shows the map of a quest, building it the first time and reusing it afterwards. It takes the
// window as a reference instead of using this, because it runs on the canvas manager and may still
// be going when the window is destroyed.
engine::Routine cQuestMapDetail::MapRoutine(engine::Ref<cQuestMapDetail> self, int questId,
                                            engine::Ref<engine::Transform> parent) {
  if (self == nullptr) co_return;
  self->MapFadeIn();
  // The entry is made before loading starts, so a quest whose map is still loading also ends here
  // and is not loaded twice.
  if (self->m_createMapObjects.count(questId) > 0) {
    self->ShowOnly(questId);
    co_return;
  }
  MapObject& created = self->m_createMapObjects[questId];
  created.MapManager = std::make_shared<MapManager>();
  created.SummonManager = std::make_shared<SummonPointManager>();
  created.Parent = engine::GameObject::Create("Map_" + std::to_string(questId));
  if (parent != nullptr) created.Parent->transform()->SetParent(parent.get(), false);
  // Hides the new holder together with the others, so no half-built map is seen while loading.
  for (auto& [id, obj] : self->m_createMapObjects) SetActive(obj.Parent, false);
  // Local copies keep the managers alive across the waits below, even if the window and its
  // entries go meanwhile.
  std::shared_ptr<MapManager> manager = created.MapManager;
  std::shared_ptr<SummonPointManager> points = created.SummonManager;
  engine::Ref<engine::GameObject> holder = created.Parent;
  engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance();
  if (covers != nullptr) covers->SetActiveCover(CanvasCoverManager::Type::LoadingUnit, true);
  co_yield manager->BeforeLoadData(QuestDataBase::Instance()->GetDataFromId(questId));
  co_yield manager->AfterLoadData();
  if (self->m_mapObjectCache == nullptr) self->m_mapObjectCache = std::make_shared<MapTemplateCache>();
  co_yield MapPreview::Build(
      *manager, points.get(),
      [self, questId, holder](engine::Ref<engine::GameObject> made) {
        if (made == nullptr) return;
        // Parts that arrive once closing has begun are destroyed here, since the window will no
        // longer take them over.
        if (!IsAlive(self)) {
          engine::Destroy(made.get());
          return;
        }
        // Looked up again by id, because time has passed since the entry was made.
        auto it = self->m_createMapObjects.find(questId);
        if (it != self->m_createMapObjects.end()) it->second.Obj = made;
        if (holder != nullptr) made->transform()->SetParent(holder->transform(), false);
        self->AddDrawn(*made);
      },
      [self](engine::Ref<engine::GameObject> point) {
        if (point == nullptr) return;
        if (!IsAlive(self)) {
          engine::Destroy(point.get());
          return;
        }
        self->AddDrawn(*point);
      },
      self->m_mapObjectCache, self->MapCamera.get());
  // Lifted whether or not the window still exists, because the cover belongs to the whole screen
  // and would otherwise stay up.
  if (covers != nullptr) covers->SetActiveCover(CanvasCoverManager::Type::LoadingUnit, false);
  // A later shift may have asked for another quest meanwhile: the one shown now stays shown.
  if (self != nullptr && self->m_data && self->m_data->Id() == questId) self->ShowOnly(questId);
}

engine::Routine cQuestMapDetail::SetupEnemyIcons(int mapId, int enemyRevision) {
  return EnemyRoutine(engine::Ref<cQuestMapDetail>(this), mapId, enemyRevision);
}

// Loads the enemies of a map and replaces the icon row. The old icons stay until the data is there
// and are then removed in one go, and nothing is changed if the window started closing during the
// load.
engine::Routine cQuestMapDetail::EnemyRoutine(engine::Ref<cQuestMapDetail> self, int mapId, int enemyRevision) {
  if (self == nullptr) co_return;
  if (self->m_originEnemyIcon != nullptr) self->m_originEnemyIcon->gameObject()->SetActive(false);
  // The local pointer keeps this reader usable after the wait, even if the member has been
  // replaced by then.
  auto reader = std::make_shared<MapStageEntryController>();
  self->m_mapStageEntryController = reader;
  co_yield reader->LoadData(mapId, enemyRevision, true);
  if (!IsAlive(self)) co_return;
  for (const auto& icon : self->m_enemyIcons)
    if (icon != nullptr) engine::Destroy(icon->gameObject());
  self->m_enemyIcons.clear();
  self->m_allEnemyIconData.clear();
  // Copies are not activated one by one, so the template is switched on while they are made and
  // hidden again after the loop.
  if (self->m_originEnemyIcon != nullptr) self->m_originEnemyIcon->gameObject()->SetActive(true);
  for (int enemyId : reader->GetAppEnemyIndexes()) {
    std::shared_ptr<const cEnemyData> enemy = GameDataFactory::Instance()->GetEnemyData(enemyId);
    // Enemies without master data or marked as uninvolved appear neither as icons nor in the
    // detail list.
    if (enemy == nullptr || enemy->isUninvolved) continue;
    auto key =
        std::make_shared<cIconKeysDataEnemy>(eIconType::EnemyPicture, enemyId, enemyRevision, eEnemyIconType::Default);
    // Recorded before the limit is tested: the row stops at MAX_ENEMY_ICON_COUNT icons, but the
    // detail page still receives the enemies beyond it.
    self->m_allEnemyIconData.push_back(key);
    if (static_cast<int>(self->m_enemyIcons.size()) >= MAX_ENEMY_ICON_COUNT || self->m_originEnemyIcon == nullptr) continue;
    engine::Ref<EnemyIcon> icon = engine::Instantiate(self->m_originEnemyIcon, self->m_enemyIconScroll.get());
    if (icon == nullptr) continue;
    icon->Setup(key);
    icon->ClickAction = [self, enemyId](engine::Ref<EnemyIcon>) {
      if (self != nullptr) self->OpenEnemyDetail(enemyId);
    };
    self->m_enemyIcons.push_back(icon);
  }
  if (self->m_originEnemyIcon != nullptr) self->m_originEnemyIcon->gameObject()->SetActive(false);
  // The load is finished, so the next Setup has nothing left to dispose.
  self->m_enemyLoadCoroutine = nullptr;
}

void cQuestMapDetail::OpenEnemyDetail(int enemyId) {
  // Copied because the page opens later, when a shift may already have refilled the member list or
  // the window may be gone.
  const std::vector<std::shared_ptr<cIconKeysDataEnemy>> enemies = m_allEnemyIconData;
  WindowPageEnemyDetail::Open(
      [enemies, enemyId](engine::Ref<WindowPageEnemyDetail> page) {
        if (page != nullptr) page->Setup(enemies, enemyId);
      },
      -1);
}
