#include "quest/pages/entrance/cQuestStatePageEntrance.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "battle/scene/tutorial/TutorialAttractCover.h"
#include "engine/ui/ButtonPress.h"
#include "home/banners/NewsDataBase.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "quest/QuestRoadTestSupport.h"

namespace {

// Banners handed out at once, as the asset repository does once its tables are read.
class FixedBanners : public IBannerDataRepository {
 public:
  void UpdateAsync(std::function<void(IBannerDataRepository&)> onComplete,
                   std::function<void(std::exception_ptr)>) override {
    ++updates;
    if (onComplete) onComplete(*this);
  }
  std::vector<BannerData> GetTermBannerDataList() override { return banners; }
  void Add(int id, const std::string& tag, BannerLocation location, TransitionCategory transition) {
    cBannerData row;
    row.id = id;
    row.option = tag;
    row.imagePath = "Banner/" + tag + "/banner_event";
    row.location = location;
    row.transition = transition;
    banners.emplace_back(row);
  }
  std::vector<BannerData> banners;
  int updates = 0;
};

class EntrancePageTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    questroad_test::UseLocalSettings();
    cMessageDataTable messages;
    messages.table = {{eMessage::CHAPTER_CLEAR_UNLOCK_CONDITION, "", "「{0}」をクリア"},
                      {eMessage::QUEST_SUB_STORY_UNLOCK_CONDITION, "", "サイドストーリーは後で"}};
    w.source->AddTable("message_data.asset", messages);
    cQuestGuideMessageDataTable guides;
    guides.table = {Guide(1, eQuestGuideType::FirstTimeRecommended, "はじめまして"),
                    Guide(2, eQuestGuideType::Recommended, "いつもの"), Guide(3, eQuestGuideType::Story, "物語")};
    w.source->AddTable("quest_guide_message_data.asset", guides);
    ASSERT_TRUE(w.Run(w.manager->Preload()));
    UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
    UserData::Instance()->MetaData->TutorialProgress = 9999;
    cQuestChapterBaseData story;
    story.id = 1;
    story.quest_category = eQuestCategory::StoryNormal;
    story.title = "第一章";
    cQuestChapterBaseData welcomeChapter;
    welcomeChapter.id = 90;
    welcomeChapter.quest_category = eQuestCategory::Event;
    chapters.table = {story, welcomeChapter};
    quests.table = {Quest(1), Quest(9001, eQuestCategory::Event, 90)};
    cEventData welcome = Event(9, 90);
    welcome.tag = "welcome_event";
    welcome.need_chapter = 1;
    events.table = {welcome};
    Load();
    cQuestStatePageEntrance::ResetFirstTimeRecommendedForTest();
  }
  static cQuestGuideMessageData Guide(int id, eQuestGuideType type, const char* message) {
    cQuestGuideMessageData r;
    r.id = id;
    r.guide_type = type;
    r.message = message;
    return r;
  }
  static engine::Ref<QuestEntranceEventButton> EventButton(const std::string& name, engine::Transform* parent) {
    auto obj = engine::GameObject::Create(name, parent);
    auto button = obj->AddComponent<QuestEntranceEventButton>();
    button->button = obj->AddComponent<engine::Button>();
    button->lockedObject = engine::GameObject::Create("Lock", obj->transform());
    button->lockedText = engine::GameObject::Create("Text", button->lockedObject->transform())->AddComponent<engine::Text>();
    return button;
  }
  // The page as its template builds it; it wakes when activated.
  engine::Ref<cQuestStatePageEntrance> Page(int eventButtons) {
    root = engine::GameObject::Create("Quest_Entrance");
    root->SetActive(false);
    auto page = root->AddComponent<cQuestStatePageEntrance>();
    for (eQuestCategory category : {eQuestCategory::StoryNormal, eQuestCategory::Daily, eQuestCategory::BossChallenge}) {
      auto obj = engine::GameObject::Create("Category" + std::to_string(static_cast<int>(category)), root->transform());
      auto entry = obj->AddComponent<cQuestStatePageEntrance::EntranceButton>();
      entry->m_category = category;
      entry->m_button = obj->AddComponent<engine::Button>();
      entry->m_text = engine::GameObject::Create("Text", obj->transform())->AddComponent<engine::Text>();
      page->m_status.push_back(entry);
    }
    page->subStoryButton = EventButton("SubStory", root->transform());
    page->welcomeEventButton = EventButton("Welcome", root->transform());
    for (int i = 0; i < eventButtons; ++i)
      page->eventButtons.push_back(EventButton("Event" + std::to_string(i), root->transform()));
    page->guideMessageText = engine::GameObject::Create("Guide", root->transform())->AddComponent<engine::Text>();
    page->SetBannerRepository(banners);
    return page;
  }

  std::shared_ptr<FixedBanners> banners = std::make_shared<FixedBanners>();
  engine::Ref<engine::GameObject> root;
};

// Only the entrance's event banners fill its buttons, in order; more banners than buttons leave
// the extras out, fewer hide the spare buttons; a button hands its own banner's tag.
TEST_F(EntrancePageTest, EventBannersFillTheButtonsInOrderAndTheRestIsHidden) {
  using L = BannerLocation;
  using T = TransitionCategory;
  banners->Add(1, "ev_a", L::QuestBottomLeft, T::QuestEvent);
  banners->Add(2, "home_only", L::HomeBottomRight, T::QuestEvent);
  banners->Add(3, "ev_b", L::QuestBottomLeft, T::QuestEvent);
  banners->Add(4, "boss", L::QuestBottomLeft, T::QuestBossChallenge);
  banners->Add(5, "ev_c", L::QuestBottomLeft, T::QuestEvent);
  auto page = Page(2);
  std::vector<std::string> chosen;
  page->SetSelectEvent([&](const std::string& tag) { chosen.push_back(tag); });
  root->SetActive(true);
  EXPECT_EQ(banners->updates, 1);
  EXPECT_EQ(page->EventTags(), (std::vector<std::string>{"ev_a", "ev_b", "ev_c"}));
  EXPECT_TRUE(page->eventButtons[0]->gameObject()->activeSelf());
  EXPECT_TRUE(page->eventButtons[1]->gameObject()->activeSelf());
  page->OnEventButton(1);
  page->OnEventButton(2);  // no button shows the third banner: a stray index is ignored too
  page->OnEventButton(-1);
  EXPECT_EQ(chosen, (std::vector<std::string>{"ev_b", "ev_c"}));

  banners->banners.erase(banners->banners.begin() + 1, banners->banners.end());
  auto fewer = Page(3);
  root->SetActive(true);
  EXPECT_TRUE(fewer->eventButtons[0]->gameObject()->activeSelf());
  EXPECT_FALSE(fewer->eventButtons[1]->gameObject()->activeSelf());
  EXPECT_FALSE(fewer->eventButtons[2]->gameObject()->activeSelf());
}

// The first Recommended line of the process is the first-time one; every later one the ordinary.
TEST_F(EntrancePageTest, TheFirstRecommendedLineOfTheProcessIsTheFirstTimeOne) {
  auto page = Page(0);
  root->SetActive(true);
  page->SetGuideMessage(eQuestGuideType::Recommended);
  EXPECT_EQ(page->GuideText(), "はじめまして");
  page->SetGuideMessage(eQuestGuideType::Story);
  EXPECT_EQ(page->GuideText(), "物語");
  page->SetGuideMessage(eQuestGuideType::Recommended);
  EXPECT_EQ(page->GuideText(), "いつもの");
  // A new entrance page is still the same process.
  auto again = Page(0);
  root->SetActive(true);
  again->SetGuideMessage(eQuestGuideType::Recommended);
  EXPECT_EQ(again->GuideText(), "いつもの");
}

// Before side stories are unlocked the welcome event is offered, locked until a quest of its
// chapter is, naming the chapter to clear; a welcome event without its record is locked silently.
TEST_F(EntrancePageTest, BeforeSideStoriesTheWelcomeEventIsOfferedWithItsUnlockState) {
  auto page = Page(0);
  root->SetActive(true);
  EXPECT_FALSE(page->subStoryButton->gameObject()->activeSelf());
  EXPECT_TRUE(page->welcomeEventButton->gameObject()->activeSelf());
  // Quest 9001 has no needed quest: it is unlocked, so the event is.
  EXPECT_EQ(cQuestStatePageEntrance::IsEventUnlocked("welcome_event"),
            (std::pair<bool, std::string>{true, "「第一章」をクリア"}));
  EXPECT_TRUE(page->welcomeEventButton->button->interactable());
  EXPECT_FALSE(page->welcomeEventButton->lockedObject->activeSelf());
  EXPECT_EQ(cQuestStatePageEntrance::IsEventUnlocked("no_such_event"), (std::pair<bool, std::string>{false, ""}));
  page->welcomeEventButton->Setup(false, "「第一章」をクリア");
  EXPECT_FALSE(page->welcomeEventButton->button->interactable());
  EXPECT_TRUE(page->welcomeEventButton->lockedObject->activeSelf());
  EXPECT_EQ(page->welcomeEventButton->lockedText->text(), "「第一章」をクリア");
  std::vector<std::string> chosen;
  page->SetSelectEvent([&](const std::string& tag) { chosen.push_back(tag); });
  page->OnWelcomeEventButton();
  EXPECT_EQ(chosen, (std::vector<std::string>{"welcome_event"}));
}

// A category button pressed as a finger presses it hands its category to the controller; without
// the callback nothing happens. The daily button waits for the tutorial's fifth quest.
TEST_F(EntrancePageTest, ACategoryButtonHandsItsCategoryAndTheDailyOneWaitsForTheTutorial) {
  auto page = Page(0);
  root->SetActive(true);
  EXPECT_TRUE(engine::ButtonPress::Press(page->CategoryButton(eQuestCategory::StoryNormal)));
  std::vector<eQuestCategory> chosen;
  page->SetSelectPanelEvent([&](eQuestCategory category) { chosen.push_back(category); });
  EXPECT_TRUE(engine::ButtonPress::Press(page->CategoryButton(eQuestCategory::StoryNormal)));
  EXPECT_EQ(chosen, (std::vector<eQuestCategory>{eQuestCategory::StoryNormal}));
  EXPECT_FALSE(page->CategoryButton(eQuestCategory::Daily)->interactable());
  EXPECT_FALSE(page->CategoryButton(eQuestCategory::BossChallenge)->interactable());
  EXPECT_EQ(page->CategoryButton(eQuestCategory::SpecialChallenge), nullptr);
}

}  // namespace

namespace {

// The pointer over a button shows its guide line and leaving it the recommended one; a handler
// whose platform condition does not hold for this build stays off.
TEST_F(EntrancePageTest, HoveringAButtonShowsItsGuideLine) {
  auto page = Page(0);
  root->SetActive(true);
  page->SetGuideMessage(eQuestGuideType::Recommended);  // the first-time line is used up
  auto make = [&](PlatformCondition condition) {
    auto obj = engine::GameObject::Create("Hover", root->transform());
    obj->SetActive(false);
    auto hover = obj->AddComponent<QuestEntranceHoverHandler>();
    hover->entrance = page;
    hover->message = eQuestGuideType::Story;
    hover->platformCondition = condition;
    obj->SetActive(true);
    return hover;
  };
  auto hover = make({});
  engine::PointerEventData pointer;
  hover->OnPointerEnter(pointer);
  EXPECT_EQ(page->GuideText(), "物語");
  hover->OnPointerExit(pointer);
  EXPECT_EQ(page->GuideText(), "いつもの");
  PlatformCondition store;
  store.store = PlatformCondition::Store::Yes;
  auto off = make(store);
  EXPECT_FALSE(off->enabled());
  off->OnPointerEnter(pointer);
  EXPECT_EQ(page->GuideText(), "いつもの");
}

}  // namespace

namespace {

// The tutorial points at the main-story button only at its two quest steps.
TEST_F(EntrancePageTest, TheTutorialPointsAtTheStoryButtonOnlyAtItsQuestSteps) {
  auto page = Page(0);
  root->SetActive(true);
  EXPECT_FALSE(page->TutorialStepAction());
  struct Case {
    int progress;
    bool points;
    eMessage message;
  };
  // Progress 350 is the step 400 (Trans_Quest4), 700 the step 800 (Trans_Quest5), 500 the gacha step.
  for (const Case c : {Case{350, true, eMessage::TUTORIAL_QUEST_4_ENTRANCE},
                       Case{700, true, eMessage::TUTORIAL_QUEST_5_ENTRANCE}, Case{500, false, eMessage::NONE}}) {
    TutorialManager::Instance()->DeleteTutorialButtonCover();
    UserData::Instance()->MetaData->TutorialProgress = c.progress;
    EXPECT_EQ(page->TutorialStepAction(), c.points) << c.progress;
    auto cover = TutorialManager::Instance()->CurrentCover();
    EXPECT_EQ(cover != nullptr ? cover->CharacterMessage() : eMessage::NONE, c.message) << c.progress;
  }
}

}  // namespace
