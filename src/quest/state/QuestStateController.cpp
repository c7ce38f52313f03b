/*
 * Decides which quest page to show and opens it. A command arrives in ActSubFunction and is kept
 * in m_stateCmd; ShowQuestView turns category and quest into a selected chapter, a selected quest
 * and a page type, and ChangeMainState starts the matching page. Quest pages are created
 * asynchronously and finished in the SetupQuestMenuAsync coroutine, which reads the selection and
 * the command again, so both must be set before a page is asked for. Going back from a page leads
 * through ChangeMainState again.
 */
#include "quest/state/QuestStateController.h"

#include "account/states/TemporaryData.h"
#include "ui/pages/UiNeighbourServices.h"

#include "account/mirror/UserData.h"
#include "account/states/TemporaryData.h"
#include "boot/jumps/StateCommandBuilder.h"
#include "engine/core/Debug.h"
#include "foundation/save/cSaveUtl.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/sound/SoundManager.h"
#include "home/HomeScene.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/quest/QuestDataBase.h"
#include "quest/pages/entrance/cQuestStatePageEntrance.h"
#include "quest/pages/main/cQuestStatePageMain.h"
#include "quest/pages/substory/cQuestStatePageSubStory.h"
#include "server/access/MicroMaintenance.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/WindowPageManager.h"

void QuestStateController::ActSubFunction(const WindowStateManager::Cmd& subString) {
  if (auto cmd = std::dynamic_pointer_cast<QuestStateCmd>(subString)) {
    // Stored before the view is chosen, because ShowQuestView reads the command's tag through
    // Tag().
    m_stateCmd = cmd;
    ShowQuestView(cmd->m_questCategory, cmd->m_questId);
    return;
  }
  // Any other command, or none, clears the stored one, so an old tag or detail request cannot
  // affect the next page.
  m_stateCmd = nullptr;
  ShowQuestView(eQuestCategory::None, 0);
}

void QuestStateController::ActSetActiveUI(bool set) { gameObject()->SetActive(set); }

engine::Routine QuestStateController::ActLoadingResources() {
  UserData::Instance()->UpdateProfileUnit();
  co_return;
}

// The command's option, used as the event tag; empty when there is no command or it carries no
// option.
std::string QuestStateController::Tag() const {
  return m_stateCmd != nullptr ? m_stateCmd->Option.value_or(std::string()) : std::string();
}

// The id of the quest that the current tutorial step calls for, or 0 when the tutorial is over or
// the step needs none.
int QuestStateController::TutorialStepAction() const {
  const TutorialManager& tutorial = *TutorialManager::Instance();
  if (tutorial.IsEndTutorial()) return 0;
  switch (tutorial.CurrentTutorialStep()) {
    case eTutorialStep::Trans_Quest4: return tutorial.TUTORIAL_QUEST4_ID();
    case eTutorialStep::Trans_Quest5: return tutorial.TUTORIAL_QUEST5_ID();
    default: return 0;
  }
}

// Settles the selection first and the page type second. A usable quest that fits the category
// wins; otherwise the category's default is taken. With neither a category nor a usable quest, the
// selection stays as it was.
void QuestStateController::ShowQuestView(eQuestCategory category, int questId) {
  const QuestDataBase& quests = *QuestDataBase::Instance();
  // 1. A category without a quest comes back to the quest last chosen.
  if (category != eQuestCategory::None && questId == 0) {
    questId = cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectQuest, 0);
  }
  // 2. Only a known, unlocked quest counts.
  std::optional<QuestData> quest;
  if (questId > 0) {
    QuestData found = quests.GetDataFromId(questId);
    // A locked quest is treated like an unknown one, so a stale saved id leads to the default
    // selection.
    if (found.IsValid() && found.IsUnlocked()) quest = found;
  }
  const bool matches = quest && (category == eQuestCategory::None || category == quest->Category());
  // 3. The selection.
  auto defaultSelection = [&] {
    // The last chapter of the category and the first quest in it: chapters 1, 2 and 3 give chapter
    // 3. A category without chapters gives chapter 0.
    const std::vector<const cQuestChapterBaseData*> chapters = quests.GetCategoryQuestChapterData(category);
    m_selectChapter = chapters.empty() || chapters.back() == nullptr ? 0 : chapters.back()->id;
    const std::vector<QuestData> inChapter = quests.GetQuestFromChapter(category, m_selectChapter);
    m_selectQuestId = inChapter.empty() ? 0 : inChapter.front().Id();
  };
  if (category != eQuestCategory::None) {
    // Belonging to the category is not enough: the quest's chapter must also be among the
    // category's chapters, or the default is used.
    bool listed = false;
    if (matches) {
      for (const cQuestChapterBaseData* chapter : quests.GetCategoryQuestChapterData(category))
        listed |= chapter != nullptr && chapter->id == quest->Chapter();
    }
    if (listed) {
      m_selectChapter = quest->Chapter();
      m_selectQuestId = quest->Id();
    } else {
      defaultSelection();
    }
  } else if (matches) {
    m_selectChapter = quest->Chapter();
    m_selectQuestId = quest->Id();
    // With only a quest given, its category is adopted, because the page type below is derived
    // from the category.
    category = quest->Category();
  }
  // 4.
  eQuestStateType type = cQuestCategoryExpand::GetStateType(category);
  // 5. An event quest's page is the event's own.
  if (category == eQuestCategory::Event) {
    int chapter = m_selectChapter;
    if (chapter == 0 && m_selectQuestId != 0) {
      QuestData selected = quests.GetDataFromId(m_selectQuestId);
      chapter = selected.IsValid() ? selected.Chapter() : 0;
    }
    const EventDataBase& events = *EventDataBase::Instance();
    const cEventData* event = chapter != 0 ? events.GetEventDataFromChapter(chapter) : nullptr;
    const std::string tag = Tag();
    // The chapter decides which event is meant; the tag is asked only when the chapter leads to
    // none.
    if (event == nullptr && !tag.empty()) event = events.GetEventDataFromTag(tag);
    if (event != nullptr) {
      // The layout is tested before the event type, so a dungeon-attack event with the portal
      // layout opens as a portal.
      if (event->EventLayout() == eEventLayout::EventPortal) {
        type = eQuestStateType::EventPortal;
        // The portal's template is named by the event's tag; the command may not carry one.
        if (tag.empty() && !event->tag.empty()) {
          // Written to the command and not to the local tag, because the later steps call Tag()
          // again. Without a command, one is made just to carry it.
          if (m_stateCmd == nullptr) m_stateCmd = std::make_shared<QuestStateCmd>(eQuestCategory::Event);
          m_stateCmd->Option = event->tag;
        }
      } else if (event->event_type == cEventData::TypeDungeonAttack) {
        type = eQuestStateType::DungeonAttack;
      }
    }
  }
  // 6.
  ChangeMainState(type);
}

// Maps a page type to the page class it is created as. Types not listed here change nothing.
void QuestStateController::ChangeMainState(eQuestStateType mainState) {
  switch (mainState) {
    case eQuestStateType::Entrance: SelectEntrance(); break;
    case eQuestStateType::Story:
    case eQuestStateType::SpecialChallenge: SelectQuestMenu<cQuestStatePageMain>(mainState); break;
    case eQuestStateType::Daily: SelectQuestMenu<cQuestStatePageDaily>(mainState); break;
    case eQuestStateType::SubStory: SelectQuestMenu<cQuestStatePageSubStory>(mainState); break;
    case eQuestStateType::Event:
    case eQuestStateType::BossChallenge:
    case eQuestStateType::Dungeon:
    case eQuestStateType::DungeonAttack:
    case eQuestStateType::EventPortal:
      // Each of these templates carries its own page class.
      SelectQuestMenu<cQuestStatePageBase>(mainState);
      break;
    default: break;
  }
}

// Creates the entrance page and wires its choices back into this controller, so that a chosen
// category, sub story or event opens the next page from here.
void QuestStateController::SelectEntrance() {
  engine::Ref<QuestStateController> self(this);
  WindowPageManager::CreateWindowAsync<cQuestStatePageEntrance>(
      cQuestStateTypeExpand::GetPrefabPath(eQuestStateType::Entrance, {}),
      [self](engine::Ref<cQuestStatePageEntrance> page) {
        // Creation is asynchronous: the controller may be gone by the time the page is ready, so
        // it is tested here and in each callback.
        if (self == nullptr || page == nullptr) return;
        page->SetSelectPanelEvent([self](eQuestCategory category) {
          if (self != nullptr) self->ShowQuestView(category);
        });
        page->SetSelectSubStoryEvent([self] {
          if (self != nullptr) self->ShowSubStoryView();
        });
        page->SetSelectEvent([self](const std::string& tag) {
          if (self != nullptr) self->ShowEventView(tag);
        });
        page->SetSelectResidentEvent([self](const std::string& tag, TransitionCategory transition) {
          if (self != nullptr) self->ShowResidentEventView(tag, transition);
        });
        page->SetBackAction([] { return true; });
        self->ActChangeMainState(engine::Ref<WindowPage>(page.get()), EntranceHierarchy, true,
                                 WindowPageManager::Adjunct::BackAndHeaderTitle);
        engine::Ref<SoundManager> sound = SoundManager::Instance();
        if (sound == nullptr) return;
        // An id of 0 means silence. Otherwise the music is started only if it is not already
        // playing, so coming back to the entrance does not restart it.
        if (self->BgmId() == 0) {
          sound->StopAll(eSoundPlayerType::Bgm);
        } else if (!sound->IsPlayBgm(self->BgmId())) {
          sound->UpdateBgm(self->BgmId());
        }
      },
      CanvasCoverManager::Type::None, true);
}

void QuestStateController::OpenQuestMenu(eQuestStateType type, const std::string& path) {
  // Tested before anything is loaded; during maintenance the dialog takes the page's place.
  if (MicroMaintenance::Instance()->ShowDialogIfInQuestMaintenance(type, m_selectQuestId, Tag())) return;
  if (path.empty()) {
    engine::Debug::LogError("quest: no template for the page " + cQuestStateTypeExpand::GetName(type));
    return;
  }
  engine::Ref<QuestStateController> self(this);
  WindowPageManager::CreateWindowAsync<cQuestStatePageBase>(
      path,
      [self, type](engine::Ref<cQuestStatePageBase> page) {
        if (self == nullptr || page == nullptr) return;
        // The set-up outlives the page if need be, so it runs on the cover manager.
        CoroutineRunner::Run(SetupQuestMenuAsync(self, type, page),
                             engine::Ref<engine::Behaviour>(CanvasCoverManager::Instance().get()));
      },
      CanvasCoverManager::Type::None, true);
}

// Says what the new page should do as it opens, and uses up the request. The deck comes first and
// leaves the detail request alone: with both set, the first call returns JumpToDeck and the next
// OpenDetail.
cQuestStatePageBase::eLateSetupInstruction QuestStateController::TakeLateSetupInstruction() {
  using I = cQuestStatePageBase::eLateSetupInstruction;
  if (m_stateCmd != nullptr && m_stateCmd->m_redirectToDeck) {
    // Cleared on use, because the same command stays stored and would send later pages to the deck
    // too.
    m_stateCmd->m_redirectToDeck = false;
    return I::JumpToDeck;
  }
  // Either reason opens the detail once: the show-detail request is used up with it.
  const bool transQuest = UserData::Instance()->HasTransQuestData(m_selectQuestId);
  const bool showDetail = m_stateCmd != nullptr && m_stateCmd->m_showDetail;
  if (showDetail) m_stateCmd->m_showDetail = false;
  if (transQuest || showDetail) return I::OpenDetail;
  return I::None;
}

// Sets up a created page, waits for its loading if it has any, and opens it. The references are
// taken by value because they must live in the coroutine across each wait; a reference parameter
// could dangle after the first one.
engine::Routine QuestStateController::SetupQuestMenuAsync(engine::Ref<QuestStateController> self, eQuestStateType type,
                                                          engine::Ref<cQuestStatePageBase> page) {
  if (self == nullptr || page == nullptr) co_return;
  const std::string tag = self->Tag();
  // Given before Setup, so the page already knows its tag when it is filled.
  if (!tag.empty()) page->SetTag(tag);
  engine::Ref<HomeScene> home = HomeScene::Current();
  page->Setup(self->m_selectChapter, self->m_selectQuestId, home != nullptr ? home->Header() : nullptr);
  page->SetupStateManager(self->GetStateManager());
  page->SetHideBehind(true);
  page->SetBackAction([self, page] { return self != nullptr && self->BackButton(page); });
  // A null runner means that there is nothing to wait for, and the page opens without the loading
  // cover.
  if (std::shared_ptr<CoroutineRunner> runner = page->SetupAsyncRunner()) {
    engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance();
    if (covers != nullptr) covers->SetActiveCover(CanvasCoverManager::Type::LoadingText, true);
    while (runner->IsRunning()) co_yield nullptr;
    // Taken off before the result is looked at, so a failed set-up does not leave the cover on the
    // screen.
    if (covers != nullptr) covers->SetActiveCover(CanvasCoverManager::Type::LoadingText, false);
    if (page == nullptr || page->SetupError() != nullptr) {
      engine::Debug::LogError("quest: the page " + cQuestStateTypeExpand::GetName(type) + " failed to set up");
      // The page was never opened, so no page manager will remove it; it is destroyed here.
      if (page != nullptr) engine::Destroy(page->gameObject());
      co_return;
    }
  }
  // Tested again, since the controller or the page may have gone during the wait.
  if (self == nullptr || page == nullptr) co_return;
  engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
  if (pages == nullptr) {
    engine::Debug::LogError("quest: no page manager to open the page");
    co_return;
  }
  pages->OpenPage(engine::Ref<WindowPage>(page.get()), cQuestStateTypeExpand::GetHierarchy(type),
                  WindowPageManager::Adjunct::BackAndHeaderTitle, WindowPageManager::ParentType::State);
  // Taken only after the page has been passed on for opening, so a failed set-up does not use up
  // the command's requests.
  const cQuestStatePageBase::eLateSetupInstruction instruction = self->TakeLateSetupInstruction();
  // A copy of the pointer keeps this command for the late set-up even if another one replaces
  // m_stateCmd first.
  std::shared_ptr<QuestStateCmd> cmd = self->m_stateCmd;
  // The two hooks run at different moments: the late set-up when the opening starts,
  // OpenNewRecomend when it has finished.
  if (page->IsPlayRecomendInControl()) page->AddFinishOpenFunction(&QuestStateController::OpenNewRecomend);
  page->AddStartOpenFunction([page, cmd, instruction] {
    if (page != nullptr) page->ActLateSetup(cmd, instruction);
  });
}

void QuestStateController::OpenNewRecomend() {
  engine::Ref<TemporaryData> temporary = TemporaryData::Instance();
  // Opens nothing unless TemporaryData exists and its check agrees; no follow-up action is passed
  // on.
  if (temporary != nullptr && temporary->CheckRecomend().CheckRecomend()) UiNeighbourServices::OpenRecomend()(nullptr);
}

// The page gets the first say. Only if its own handler returns false does the controller change to
// the state the page names; the result is true in both cases.
bool QuestStateController::BackButton(engine::Ref<cQuestStatePageBase> page) {
  if (page != nullptr && !page->ActBackButton()) ChangeMainState(page->GetQuestStateOnBackAction());
  return true;
}

// Goes through the state manager and not through ShowQuestView, as the command is built from the
// transition and need not be a quest command.
void QuestStateController::ShowResidentEventView(const std::string& eventTag, TransitionCategory transition) {
  StateCommandFactory factory;
  WindowStateManager::Cmd cmd = StateCommandBuilder::BuildStateCommand(transition, factory, eventTag);
  std::shared_ptr<WindowStateManager> manager = GetStateManager();
  // Without a command or a manager the current page stays, and only the error is logged.
  if (cmd == nullptr || manager == nullptr) {
    engine::Debug::LogError("quest: the event page of \"" + eventTag + "\" cannot be asked for");
    return;
  }
  manager->ChangeState(cmd);
}
