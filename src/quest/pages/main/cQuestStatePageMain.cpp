/*
 * Fills a quest page organised by chapters and drives its tutorial hints. Setup builds the tabs
 * and registers what runs when the page starts and finishes opening. Both the opening and a tab
 * press go through SelectChapter, which starts the coroutine ExecUpdateQuestView; that one updates
 * the quest list, the selection and the placement data shared with the scroll view. The callbacks
 * and the coroutine hold a Ref to the page and test it, because the page can be gone by the time
 * they run.
 */
#include "quest/pages/main/cQuestStatePageMain.h"

#include "account/states/TemporaryData.h"
#include "boot/CanvasManager.h"
#include "engine/core/Debug.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/quest/QuestDataBase.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/widgets/standing/StandingPicture.h"

void cQuestStatePageMain::Setup(int chapterId, int questId, engine::Ref<cHeader> header) {
  cQuestStatePageBase::Setup(chapterId, questId, header);
  engine::Ref<cQuestStatePageMain> self(this);
  if (m_tab != nullptr) {
    m_tab->SetPressEvent([self](int chapter) {
      // A press asks for no particular quest, hence the 0, and plays the hide and show animation;
      // the opening call below passes its quest and skips the animation.
      if (self != nullptr) self->SelectChapter(self->m_placementData, chapter, 0, true);
    });
  }
  SetupChapterTab();
  AddStartOpenFunction([self, chapterId, questId] {
    if (self == nullptr) return;
    // Relies on SetupChapterTab having filled the map. A chapter without a tab selects number 0,
    // yet its quests are still listed: with tabs 1 and 2, opening chapter 5 selects tab 0 and
    // shows chapter 5.
    if (self->m_tab != nullptr) self->m_tab->Select(self->m_chapterTabData.count(chapterId) != 0 ? chapterId : 0);
    self->SelectChapter(self->m_placementData, chapterId, questId, false);
    self->CreateUnitStandingPicture(NavigatorResource, self->m_standingPicture, nullptr);
  });
  // Read now and captured, so a tutorial that ends while the page is opening still leads to
  // TutorialStepAction, which then returns at once.
  const bool tutorialEnded = TutorialManager::Instance()->IsEndTutorial();
  AddFinishOpenFunction([self, tutorialEnded] {
    if (self == nullptr) return;
    if (tutorialEnded) {
      self->AfterTutorialAction();
    } else {
      self->TutorialStepAction();
    }
  });
  PlacementQuestIcon(m_placementData);
}

// Can be called again: a chapter that already has a tab is skipped, so no duplicate is made, but
// its achievement rate is not refreshed either. The model button is active while it is copied and
// hidden at the end.
void cQuestStatePageMain::SetupChapterTab() {
  const QuestDataBase& quests = *QuestDataBase::Instance();
  const std::vector<const cQuestChapterBaseData*> chapters =
      quests.GetCategoryQuestChapterData(quests.GetCategoryChapterIds(m_category));
  if (m_sectionButton == nullptr) return;
  m_sectionButton->gameObject()->SetActive(true);
  for (const cQuestChapterBaseData* chapter : chapters) {
    if (chapter == nullptr || m_chapterTabData.count(chapter->id) != 0) continue;
    engine::Ref<cQuestSectionToggleButton> tab =
        engine::Instantiate(m_sectionButton, m_sectionButton->transform()->parent());
    if (tab == nullptr) continue;
    tab->gameObject()->SetActive(true);
    tab->SetupChapter(*chapter, quests.GetAchievementRateChapterNormal(m_category, chapter->id));
    m_chapterTabData[chapter->id] = tab;
    if (m_tab != nullptr) m_tab->Add(engine::Ref<cToggleButtonBase>(tab.get()), chapter->id, true);
  }
  m_sectionButton->gameObject()->SetActive(false);
}

void cQuestStatePageMain::SelectChapter(std::shared_ptr<QuestViewController::AddInfo> placementData, int chapter,
                                        int selectQuestId, bool isPlayAnimation) {
  engine::Routine task = ExecUpdateQuestView(engine::Ref<cQuestStatePageMain>(this), std::move(placementData), chapter,
                                             selectQuestId, isPlayAnimation);
  // On the scene's canvas manager when there is one; else on the host that outlives scenes.
  engine::Ref<CanvasManager> canvas = CanvasManager::Instance();
  if (canvas == nullptr) {
    CoroutineRunner::Run(std::move(task));
    return;
  }
  CoroutineRunner::Run(std::move(task), engine::Ref<engine::Behaviour>(canvas.get()));
}

// Static, with the page passed as a Ref, so that the coroutine can notice after a yield that the
// page is gone. Without an animation, or without an animator, no yield is reached and the list is
// replaced in a single step.
engine::Routine cQuestStatePageMain::ExecUpdateQuestView(engine::Ref<cQuestStatePageMain> self,
                                                         std::shared_ptr<QuestViewController::AddInfo> placementData,
                                                         int chapter, int selectQuestId, bool isPlayAnimation) {
  if (self == nullptr || placementData == nullptr) co_return;
  const std::vector<QuestData> all = QuestDataBase::Instance()->GetQuest(self->m_category);
  self->SetQuestSynopsisMessage(chapter);
  if (isPlayAnimation && self->m_animation != nullptr) {
    self->m_animation->Play("Hide");
    // Gives the animator a frame to enter "Hide"; the time of a state that had already ended could
    // otherwise finish the wait below immediately.
    co_yield nullptr;
    while (self != nullptr && self->m_animation != nullptr &&
           self->m_animation->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.f)
      co_yield nullptr;
    // The page went while the list was hidden: nothing of it is left to touch.
    if (self == nullptr || self->IsStartClosing()) co_return;
  }
  std::vector<QuestData> inChapter;
  for (const QuestData& quest : all)
    if (quest.Chapter() == chapter) inChapter.push_back(quest);
  self->m_quests = inChapter;
  placementData->QuestDataArray = inChapter;
  // Cleared first, so a requested quest outside the chapter leaves nothing selected. If chapter 1
  // lists 12 and 11, asking for 21 selects none, while 0 selects the last entry, 11.
  self->m_selectedQuest.reset();
  if (selectQuestId != 0) {
    for (const QuestData& quest : inChapter)
      if (quest.Id() == selectQuestId) self->m_selectedQuest = quest;
  } else if (!inChapter.empty()) {
    self->m_selectedQuest = inChapter.back();
  }
  if (self->m_scrollView != nullptr) {
    // The new data goes in before the selection, so that Select works on the rows of this chapter
    // and not on the previous ones.
    self->m_scrollView->SetData(placementData);
    if (self->m_selectedQuest) {
      self->m_scrollView->Select(*self->m_selectedQuest);
    } else {
      self->m_scrollView->AllUnSelect();
    }
  }
  if (isPlayAnimation && self->m_animation != nullptr) self->m_animation->Play("Show");
}

// The message data is created on first use and kept by the page. An empty text hides the whole
// message root and leaves the old text in place behind it.
void cQuestStatePageMain::SetQuestSynopsisMessage(int chapter) {
  if (!m_questSynopsisMessageData) m_questSynopsisMessageData = QuestSynopsisMessageData::Create();
  const std::string text = m_questSynopsisMessageData->GetMessage(chapter);
  if (m_standingPictureMessageRoot != nullptr) m_standingPictureMessageRoot->SetActive(!text.empty());
  if (!text.empty() && m_standingPictureMessageText != nullptr) m_standingPictureMessageText->SetText(text);
}

// For the two quest steps the first quest of the list replaces the current selection: with 22 and
// 21 listed, opening selects 21 and this moves it to 22. The cover needs that quest's row and
// button, so without them nothing is pointed out. Steps not named here do nothing.
void cQuestStatePageMain::TutorialStepAction() {
  TutorialManager& tutorial = *TutorialManager::Instance();
  if (tutorial.IsEndTutorial()) return;
  const eTutorialStep step = tutorial.CurrentTutorialStep();
  if (step == eTutorialStep::Trans_Quest4 || step == eTutorialStep::Trans_Quest5) {
    if (m_scrollView == nullptr) return;
    m_selectedQuest = m_scrollView->FirstSelect();
    if (!m_selectedQuest) return;
    engine::Ref<cQuestContent> row = m_scrollView->FindQuestContent(*m_selectedQuest);
    if (row == nullptr || row->m_button == nullptr) return;
    tutorial.SetupTutorial(row->m_button, step == eTutorialStep::Trans_Quest4 ? eMessage::TUTORIAL_QUEST_4_SELECT
                                                                              : eMessage::TUTORIAL_QUEST_5_SELECT);
  } else if (step == eTutorialStep::Trans_Gacha) {
    tutorial.FooterAttractCover(eHomeStateData::Gacha, eMessage::TUTORIAL_GACHA_FOOTER);
  }
}

// Forms a loop with AfterTutorialBrowsing, whose callback calls this again, so several unlocks can
// be presented in turn. The recommendation is considered only once no unlock was shown.
void cQuestStatePageMain::AfterTutorialAction() {
  engine::Ref<cQuestStatePageMain> self(this);
  const bool shown =
      TutorialManager::Instance()->AfterTutorialUnlockQuest([self](const std::string& key, const std::string& helpId) {
        if (self != nullptr) self->AfterTutorialBrowsing(key, helpId);
      });
  if (shown) return;
  engine::Ref<TemporaryData> temporary = TemporaryData::Instance();
  if (temporary != nullptr && temporary->CheckRecomend().CheckRecomend()) UiNeighbourServices::OpenRecomend()(nullptr);
}

void cQuestStatePageMain::AfterTutorialBrowsing(const std::string& key, const std::string& helpId) {
  engine::Ref<cQuestStatePageMain> self(this);
  const bool opened = TutorialManager::Instance()->BrowseAfterTutorialHelp(key, helpId, [self] {
    // A page that is closing or gone ends the chain here, so no further window opens over its
    // successor.
    if (self != nullptr && !self->IsStartClosing()) self->AfterTutorialAction();
  });
  if (!opened) engine::Debug::LogWarning("quest: the help \"" + helpId + "\" of \"" + key + "\" was not shown");
}

void cQuestStatePageMain::OnCloned(const engine::CloneMap& map) {
  // The base redirects its references first, then this page its own; a new reference into the
  // page's object tree needs a line here as well.
  cQuestStatePageBase::OnCloned(map);
  m_sectionButton = map(m_sectionButton);
  m_tab = map(m_tab);
  m_standingPicture = map(m_standingPicture);
  m_standingPictureMessageText = map(m_standingPictureMessageText);
  m_standingPictureMessageRoot = map(m_standingPictureMessageRoot);
}

// A null result means the standard row is used, so only item-consuming quests get the separate
// template.
engine::Ref<cQuestContent> cQuestStatePageDaily::GetQuestScrollCustomContent(const QuestData& data) {
  return data.IsConsumption() ? m_superReinforceContentOrigin : nullptr;
}
