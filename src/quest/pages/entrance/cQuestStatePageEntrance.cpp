/*
 * Runs the quest entrance: it wires the banner buttons to the selection callbacks, decides which
 * are unlocked, and shows the navigator with a guide line. Awake adds the listeners, sets up the
 * sub-story or welcome button, starts the banner load and applies the tutorial locks. The event
 * banners arrive later through a callback, which fills eventTags and eventButtons in step so that
 * a tapped index finds its tag. The opening functions then add the guide line, the navigator
 * picture and, during the tutorial, the current step.
 */
#include "quest/pages/entrance/cQuestStatePageEntrance.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "foundation/clock/ClientTime.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "missions/news/NewsDataBase.h"
#include "ui/widgets/standing/StandingPicture.h"

void cQuestStatePageEntrance::Awake() {
  cQuestStatePageBase::Awake();
  engine::Ref<cQuestStatePageEntrance> self(this);
  for (const engine::Ref<EntranceButton>& entry : m_status) {
    if (entry == nullptr || entry->m_button == nullptr) continue;
    // Copied into the listener by value, so a later tap does not depend on the loop's entry.
    const eQuestCategory category = entry->m_category;
    entry->m_button->onClick().AddListener([self, category] {
      if (self != nullptr) self->OnBannerButton(category);
    });
  }
  for (const engine::Ref<ResidentEventButton>& entry : residentEventButton) {
    if (entry == nullptr || entry->m_button == nullptr) continue;
    const std::string tag = entry->m_eventTag;
    const TransitionCategory transition = entry->m_transition;
    entry->m_button->onClick().AddListener([self, tag, transition] {
      if (self != nullptr) self->OnResidentEventButton(tag, transition);
    });
  }
  // Taken once as the page wakes; ActFinishOpenFunction relies on it to decide whether to run a
  // tutorial step.
  m_tutorialRunning = !TutorialManager::Instance()->IsEndTutorial();
  InitializeEventButtons();
  AfterTutorialAction();
}

void cQuestStatePageEntrance::ActStartOpenFunction() {
  cQuestStatePageBase::ActStartOpenFunction();
  // Without a viewer for the navigator the guide line is not set here either.
  if (m_unitViwer == nullptr) return;
  SetGuideMessage(eQuestGuideType::Recommended);
  engine::Ref<cQuestStatePageEntrance> self(this);
  CreateUnitStandingPicture(NavigatorResource, m_unitViwer, [self] {
    // The guide root appears only once the picture is ready, and stays as it is if the page is
    // gone or closing by then.
    if (self != nullptr && !self->IsStartClosing() && self->guideRoot != nullptr) self->guideRoot->SetActive(true);
  });
}

void cQuestStatePageEntrance::ActFinishOpenFunction() {
  cQuestStatePageBase::ActFinishOpenFunction();
  if (m_tutorialRunning) TutorialStepAction();
}

void cQuestStatePageEntrance::OnBannerButton(eQuestCategory category) {
  // The selection callbacks may be unset, and a tap then does nothing.
  if (m_selectCategory) m_selectCategory(category);
}

void cQuestStatePageEntrance::OnSubStoryButton() {
  if (m_selectSubStory) m_selectSubStory();
}

void cQuestStatePageEntrance::OnWelcomeEventButton() {
  if (m_selectEvent) m_selectEvent(WelcomeEventTag);
}

void cQuestStatePageEntrance::OnEventButton(int index) {
  // eventTags is empty until the banners have arrived, so an early tap is refused here, as is an
  // index past the last tag.
  if (!m_selectEvent || index < 0 || index >= static_cast<int>(eventTags.size())) return;
  m_selectEvent(eventTags[static_cast<size_t>(index)]);
}

void cQuestStatePageEntrance::OnResidentEventButton(const std::string& tag, TransitionCategory transition) {
  if (m_selectResidentEvent) m_selectResidentEvent(tag, transition);
}

// Null means either that no entry has the category or that the first one found has no button.
engine::Ref<engine::Button> cQuestStatePageEntrance::CategoryButton(eQuestCategory category) const {
  for (const engine::Ref<EntranceButton>& entry : m_status)
    if (entry != nullptr && entry->m_category == category) return entry->m_button;
  return nullptr;
}

// The condition text comes back in both states; the button drops it when unlocked.
std::pair<bool, std::string> cQuestStatePageEntrance::IsSubStoryUnlocked() {
  return {TutorialManager::Instance()->IsSubStoryUnlocked(),
          cMessageExpand::GetMessage(eMessage::QUEST_SUB_STORY_UNLOCK_CONDITION).message()};
}

// One unlocked quest in the event's chapter is enough to open the event. With three quests of
// which only the last is unlocked, the result is true. An unknown tag, a chapter without a quest
// list or a missing row for need_chapter gives false with an empty text, even if a quest is open.
// The text names the needed chapter and is filled in both states.
std::pair<bool, std::string> cQuestStatePageEntrance::IsEventUnlocked(const std::string& eventTag) {
  const cEventData* event = EventDataBase::Instance()->GetEventDataFromTag(eventTag);
  if (event == nullptr) return {false, {}};
  const QuestDataBase& quests = *QuestDataBase::Instance();
  const std::optional<std::vector<QuestData>> inChapter = quests.GetDataListByChapter(event->chapter);
  const cQuestChapterBaseData* needed = quests.GetQuestChapterData(event->need_chapter);
  if (!inChapter || needed == nullptr) return {false, {}};
  bool unlocked = false;
  for (const QuestData& quest : *inChapter) unlocked |= quest.IsUnlocked();
  return {unlocked, cMessageExpand::GetMessage(eMessage::CHAPTER_CLEAR_UNLOCK_CONDITION, {needed->title}).message()};
}

// Shows either the sub-story button or the welcome event button, never both, and then starts the
// banner load.
void cQuestStatePageEntrance::InitializeEventButtons() {
  const auto [subStoryUnlocked, subStoryText] = IsSubStoryUnlocked();
  if (subStoryUnlocked) {
    if (subStoryButton != nullptr) {
      subStoryButton->gameObject()->SetActive(true);
      subStoryButton->Setup(true, subStoryText);
    }
    if (welcomeEventButton != nullptr) welcomeEventButton->gameObject()->SetActive(false);
  } else {
    if (subStoryButton != nullptr) subStoryButton->gameObject()->SetActive(false);
    if (welcomeEventButton != nullptr) {
      welcomeEventButton->gameObject()->SetActive(true);
      const auto [unlocked, text] = IsEventUnlocked(WelcomeEventTag);
      welcomeEventButton->Setup(unlocked, text);
    }
  }
  // A repository set beforehand is kept; the asset one is only the default.
  if (m_bannerRepository == nullptr) m_bannerRepository = std::make_shared<AssetBannerDataRepository>();
  std::shared_ptr<IBannerDataRepository> repository = m_bannerRepository;
  engine::Ref<cQuestStatePageEntrance> self(this);
  repository->UpdateAsync(
      [self, repository](IBannerDataRepository& updated) {
        // The update can end after the page has gone or begun to close, and its buttons are then
        // left alone.
        if (self == nullptr || self->IsStartClosing()) return;
        self->ShowEventBanners(updated);
      },
      [](std::exception_ptr) { engine::Debug::LogError("quest: the entrance's event banners could not be read"); });
}

// Button i shows banner i and opens eventTags[i], so both are filled from the same filtered list.
// With 2 banners and 3 buttons the third button is hidden; with 4 banners the fourth has a tag but
// no button.
void cQuestStatePageEntrance::ShowEventBanners(IBannerDataRepository& repository) {
  std::vector<BannerData> shown;
  for (const BannerData& banner : repository.GetTermBannerDataList()) {
    if (!banner.IsInTerm()) continue;
    if (banner.Location() != BannerLocation::QuestBottomLeft || banner.Transition() != TransitionCategory::QuestEvent)
      continue;
    shown.push_back(banner);
  }
  eventTags.clear();
  for (const BannerData& banner : shown) eventTags.push_back(banner.Option());
  for (size_t i = 0; i < eventButtons.size(); ++i) {
    const engine::Ref<QuestEntranceEventButton>& button = eventButtons[i];
    // A missing button still uses up its index, so the banners after it stay matched to their
    // tags.
    if (button == nullptr) continue;
    if (i >= shown.size()) {
      button->gameObject()->SetActive(false);
      continue;
    }
    button->gameObject()->SetActive(true);
    const auto [unlocked, text] = IsEventUnlocked(shown[i].Option());
    button->Setup(shown[i].ImagePath(), unlocked, text);
  }
}

// Sets which category and resident buttons can be pressed, from the tutorial's unlock quests, and
// writes their unlock conditions.
void cQuestStatePageEntrance::AfterTutorialAction() {
  const TutorialManager& tutorial = *TutorialManager::Instance();
  const QuestDataBase& quests = *QuestDataBase::Instance();
  // Applies to each entry of the category. A label of nullopt keeps the entry's text, and a given
  // label is written whether or not the button is usable.
  auto setButton = [this](eQuestCategory category, bool usable, const std::optional<std::string>& label) {
    for (const engine::Ref<EntranceButton>& entry : m_status) {
      if (entry == nullptr || entry->m_category != category) continue;
      if (entry->m_button != nullptr) entry->m_button->SetInteractable(usable);
      if (label && entry->m_text != nullptr) entry->m_text->SetText(*label);
    }
  };
  setButton(eQuestCategory::BossChallenge,
            tutorial.QuestUnlockTutorial("boss_challenge_unlock", tutorial.AFTER_TUTORIAL_BOSS_CHANGE_UNLOCK__QUEST()),
            cMessageExpand::GetMessage(eMessage::QUEST_BOSS_CHALLENGE_UNLOCK_CONDITION).message());
  setButton(eQuestCategory::SpecialChallenge,
            tutorial.QuestUnlockTutorial("sp_challenge_unlock", tutorial.AFTER_TUTORIAL_SP_CHANGE_UNLOCK__QUEST()),
            cMessageExpand::GetMessage(eMessage::QUEST_SP_CHALLENGE_UNLOCK_CONDITION).message());
  // A single clear, that of the fifth tutorial quest, opens both the normal dungeons and the daily
  // quests.
  const bool fifthCleared = quests.GetQuestClear(tutorial.TUTORIAL_QUEST5_ID());
  setButton(eQuestCategory::NormalDungeon, fifthCleared, std::nullopt);
  setButton(eQuestCategory::Daily, fifthCleared, std::nullopt);
  for (const engine::Ref<ResidentEventButton>& entry : residentEventButton) {
    if (entry == nullptr || entry->m_transition != TransitionCategory::QuestDungeonAttack) continue;
    const int unlockQuest = tutorial.AFTER_TUTORIAL_DUNGEON_ATTACK_UNLOCK_QUEST();
    if (entry->m_button != nullptr)
      entry->m_button->SetInteractable(tutorial.QuestUnlockTutorial("dungeon_attack_unlock", unlockQuest));
    const QuestData quest = quests.GetDataFromId(unlockQuest);
    // The text changes only if the unlock quest exists; a quest whose chapter has no row gives the
    // message an empty title.
    if (quest.IsValid() && entry->m_text != nullptr) {
      const cQuestChapterBaseData* chapter = quests.GetQuestChapterData(quest.Chapter());
      entry->m_text->SetText(cMessageExpand::GetMessage(eMessage::CHAPTER_CLEAR_UNLOCK_CONDITION,
                                                        {chapter != nullptr ? chapter->title : std::string()})
                                 .message());
    }
    // Only the first dungeon-attack entry is handled.
    break;
  }
}

// Returns true only if a step was set up; an ended tutorial or a step that does not belong to this
// page gives false.
bool cQuestStatePageEntrance::TutorialStepAction() {
  TutorialManager& tutorial = *TutorialManager::Instance();
  if (tutorial.IsEndTutorial()) return false;
  // Left without a value on purpose of the switch below: each case that goes on assigns it, and
  // the default returns before it is read.
  eMessage message;
  switch (tutorial.CurrentTutorialStep()) {
    case eTutorialStep::Trans_Quest4: message = eMessage::TUTORIAL_QUEST_4_ENTRANCE; break;
    case eTutorialStep::Trans_Quest5: message = eMessage::TUTORIAL_QUEST_5_ENTRANCE; break;
    default: return false;
  }
  tutorial.SetupTutorial(CategoryButton(eQuestCategory::StoryNormal), message);
  return true;
}

// Hands out a reference, so the caller can both read and set the flag. The flag lives in static
// storage and not in the page, so reopening the entrance does not bring the first-time line back.
// The local struct gives the storage a type of its own.
bool& cQuestStatePageEntrance::HasShowedFirstTimeRecommended() {
  struct EntranceFirstRecommendShown {
    bool shown = false;
  };
  return engine::ResettableStatic<EntranceFirstRecommendShown>().shown;
}

void cQuestStatePageEntrance::SetGuideMessage(eQuestGuideType type) {
  // Created on first use with the time of that moment, then kept for later messages of this page.
  if (!guideMessageSet) guideMessageSet = QuestGuideMessageSet::Create(ClientTime::Now());
  // The first request for Recommended becomes FirstTimeRecommended and sets the flag; the second,
  // such as the pointer leaving a button, gets the plain Recommended line. Other types pass
  // through and leave the flag alone.
  if (type == eQuestGuideType::Recommended && !HasShowedFirstTimeRecommended()) {
    HasShowedFirstTimeRecommended() = true;
    type = eQuestGuideType::FirstTimeRecommended;
  }
  if (guideMessageText != nullptr) guideMessageText->SetText(guideMessageSet->GetMessage(type));
}

void cQuestStatePageEntrance::OnCloned(const engine::CloneMap& map) {
  cQuestStatePageBase::OnCloned(map);
  m_unitViwer = map(m_unitViwer);
  // The loop variable is a reference, so the mapped entry replaces the old one in the list itself.
  for (auto& entry : m_status) entry = map(entry);
  subStoryButton = map(subStoryButton);
  welcomeEventButton = map(welcomeEventButton);
  for (auto& entry : residentEventButton) entry = map(entry);
  for (auto& button : eventButtons) button = map(button);
  guideRoot = map(guideRoot);
  guideMessageText = map(guideMessageText);
}
