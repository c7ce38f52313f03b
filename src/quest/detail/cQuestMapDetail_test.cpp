/*
 * Drives a hand-built detail window through its public methods and checks the resulting texts,
 * flags, sprites and callbacks. The fixture attaches only some of the window's parts, and Show
 * loads a single quest, records a clear rank and sets the window up. Tests that need callbacks or
 * several quests fill the table themselves. Toasts and fades run on the two small timelines below,
 * which the tests advance with StepSeconds.
 */
#include "quest/detail/cQuestMapDetail.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "battle/hud/timeline/cTimelineFadeTracks.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestTestSupport.h"

namespace {

// The one-second length matters: the toast test picks its steps so that one falls short of the end
// and two run past it.
constexpr const char* kToastTimeline = R"({"name": "toast", "duration": 1.0,
  "tracks": [{"name": "Signals", "type": "signal", "markers": [{"time": 0.5, "name": "Half"}]}]})";
// The names MapFade and Fade must match the binding and the setter strings in the miniature test,
// and every step there must exceed the half second.
constexpr const char* kFadeTimeline = R"({"name": "fade", "duration": 0.5,
  "tracks": [{"name": "MapFade", "type": "cTimelineMapViewFadeTrack",
              "clips": [{"name": "Fade", "start": 0.0, "duration": 0.5}]}]})";

// Owns the window and its toast, rebuilt for each test on top of the quest world.
class QuestDetailTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    // UserData is a singleton, so fresh metadata keeps the progress of one test from reaching the
    // next.
    UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
    UserData::Instance()->MetaData->TutorialProgress = 9999;
    engine::Ref<engine::GameObject> obj = engine::GameObject::Create("QuestDetail");
    detail = obj->AddComponent<cQuestMapDetail>();
    // Captures obj by reference, so it is usable only while SetUp runs.
    auto child = [&](const std::string& n) {
      engine::Ref<engine::GameObject> c = engine::GameObject::Create(n);
      c->transform()->SetParent(obj->transform(), false);
      return c;
    };
    detail->m_perfectRewardText = child("Perfect")->AddComponent<engine::Text>();
    detail->m_delegationButton = child("Delegation");
    detail->m_delegationNotPossTicketText = child("NoTicket")->AddComponent<engine::Text>();
    detail->m_SpetialCharange = child("Special");
    engine::Ref<engine::GameObject> toastObj = child("Toast");
    toast = toastObj->AddComponent<ToastFastObject>();
    toast->m_text = toastObj->AddComponent<engine::Text>();
    toast->m_animation = toastObj->AddComponent<engine::PlayableDirector>();
    toast->m_animation->LoadPlayableAsset(kToastTimeline);
    // With None the timeline really ends after its second, and that end is what hides the toast.
    toast->m_animation->SetWrapMode(engine::DirectorWrapMode::None);
    // Keeps the object after its timeline ends, so the same toast can play another message.
    toast->m_NotAutoDestroy = true;
    detail->m_toast = toast;
    detail->m_sortieButton = child("Sortie");
    detail->m_scenarioButton = child("Scenario");
    detail->m_battleMember = child("KeyChara");
  }
  // Replaces the whole table, so quests from an earlier call are gone. The rank is recorded after
  // Load and before Setup, because the window's texts and buttons depend on it. A rank of 0 leaves
  // the quest without a record.
  QuestData Show(cQuestData row, int rank) {
    quests.table = {row};
    Load();
    if (rank > 0) Record(row.id, 1, 1, rank);
    QuestData quest = QuestDataBase::Instance()->GetDataFromId(row.id);
    detail->Setup(quest);
    return quest;
  }
  // Looks the text up by key, so the expectations follow the message data instead of fixed
  // wording.
  static std::string Text(eMessage key) { return cMessageExpand::GetMessage(key).message(); }

  engine::Ref<cQuestMapDetail> detail;
  engine::Ref<ToastFastObject> toast;
};

TEST_F(QuestDetailTest, TopRankRewardReadsReceivedAtRankThreeAndNameTimesCountBelow) {
  // One quest with a reward of 5 crystals gives two results: at rank 3 the text says it was
  // received, at rank 2 it reads crystal×5.
  cQuestData row = Quest(31);
  row.highLevelRewardtable = cHighLevelRewardTable({cReward("item", "crystal", 5)});
  Show(row, 3);
  EXPECT_EQ(detail->m_perfectRewardText->text(), Text(eMessage::QUEST_REWARD_RECIEVED));
  Show(row, 2);
  EXPECT_EQ(detail->m_perfectRewardText->text(), "crystal×5");
  // Quest 32 gets no high-level reward table here, so the text for no reward appears at the same
  // rank 2.
  Show(Quest(32), 2);
  EXPECT_EQ(detail->m_perfectRewardText->text(), Text(eMessage::QUEST_REWARD_NOTHING));
}

TEST_F(QuestDetailTest, SkipButtonStates) {
  struct Case {
    const char* what;
    eQuestCategory category;
    int rank;
    bool grey;
    bool ticketLabel;
    bool special;
  };
  // The player holds no skip ticket here.
  const Case cases[] = {
      {"special challenge", eQuestCategory::SpecialChallenge, 3, true, false, true},
      {"rank 3 without a ticket", eQuestCategory::StoryNormal, 3, true, true, false},
      {"rank 2 without a ticket", eQuestCategory::StoryNormal, 2, true, false, false},
  };
  // All three rows are grey, so the flag alone cannot tell them apart. The ticket label shows only
  // where rank 3 is reached and just the ticket is lacking; at rank 2 it stays off, and a special
  // challenge shows its own label instead.
  for (const Case& c : cases) {
    // Names the row in a failure message, since all rows share the same expectation lines.
    SCOPED_TRACE(c.what);
    Show(Quest(41, c.category), c.rank);
    EXPECT_EQ(detail->IsDelegationGrayOut(), c.grey);
    EXPECT_EQ(detail->m_delegationNotPossTicketText->gameObject()->activeSelf(), c.ticketLabel);
    EXPECT_EQ(detail->m_SpetialCharange->activeSelf(), c.special);
  }
  // A greyed special-challenge skip does nothing, not even a toast.
  int skips = 0;
  // Quest 41 is still in the table from the last pass of the loop, so it can be looked up without
  // another load.
  detail->Setup(QuestDataBase::Instance()->GetDataFromId(41), nullptr, [&](const QuestData&) { ++skips; });
  Show(Quest(41, eQuestCategory::SpecialChallenge), 3);
  detail->OnDelegationButton();
  EXPECT_EQ(skips, 0);
  EXPECT_FALSE(detail->m_toast->gameObject()->activeSelf());
  // A greyed skip of a skippable category explains why.
  Show(Quest(41, eQuestCategory::StoryNormal), 2);
  detail->OnDelegationButton();
  EXPECT_EQ(skips, 0);
  EXPECT_TRUE(detail->m_toast->gameObject()->activeSelf());
  std::string expected = Text(eMessage::QUEST_SKIP_CONDITION_TEXT);
  // Mirrors the fallback expected of the window: when the skip-condition message has no text, the
  // search error message is shown. The test therefore holds with either set of messages.
  if (expected.empty()) expected = Text(eMessage::FOLLOW_TEXT_SEARCH_ERROR);
  EXPECT_EQ(toast->m_text->text(), expected);
}

TEST_F(QuestDetailTest, TheToastHidesAgainWhenItsTimelineEndsAlsoAfterAShift) {
  Show(Quest(42, eQuestCategory::StoryNormal), 2);
  Show(Quest(42, eQuestCategory::StoryNormal), 2);  // a second Setup, as a shift makes
  detail->PlayToast("first");
  // Stops at 0.6 of 1.0 seconds, so the second message interrupts the first. After the next step
  // 1.2 seconds have passed since the first message but only 0.6 since the second, so the toast
  // must still show. The last step brings the second to 1.2 and hides it.
  w.world.StepSeconds(0.6f);
  detail->PlayToast("second");
  w.world.StepSeconds(0.6f);
  EXPECT_TRUE(toast->gameObject()->activeSelf()) << "the second message plays from the start";
  EXPECT_EQ(toast->m_text->text(), "second");
  w.world.StepSeconds(0.6f);
  EXPECT_FALSE(toast->gameObject()->activeSelf());
  EXPECT_NE(toast, nullptr) << "kept for the next message";
}

TEST_F(QuestDetailTest, MiniatureSpritesAndParticlesDrawAboveTheBackgroundInsideTheMaskAndFade) {
  // Comes before the asset is loaded, because the timeline's JSON names one of these track types.
  RegisterTimelineFadeTracks();
  engine::Ref<engine::GameObject> fader = engine::GameObject::Create("Fade");
  detail->m_fadeBase = fader->AddComponent<cTimelineMapViewFadeBase>();
  detail->m_fadeAnimation = fader->AddComponent<engine::PlayableDirector>();
  ASSERT_TRUE(detail->m_fadeAnimation->LoadPlayableAsset(kFadeTimeline));
  // The colours are read 0.7 seconds into a 0.5 second timeline, so the director has to hold its
  // final state.
  detail->m_fadeAnimation->SetWrapMode(engine::DirectorWrapMode::Hold);
  detail->m_fadeAnimation->SetGenericBinding("MapFade", engine::Ref<engine::Object>(fader.get()));
  detail->m_mapFadeColorSetter = fader->AddComponent<cTimelineMapViewFadeProxyRegister>();
  detail->m_mapFadeColorSetter->m_timeline = detail->m_fadeAnimation;
  // Track and clip are found by name, so both strings have to equal those in the fade timeline.
  detail->m_mapFadeColorSetter->m_trackName = "MapFade";
  detail->m_mapFadeColorSetter->m_clipName = "Fade";

  engine::Ref<engine::GameObject> map = engine::GameObject::Create("Map");
  // Every part starts at -5, which differs from the raised order of 100, so both a change and a
  // kept value can be seen. The object name is the only difference between the two parts.
  auto part = [&](const std::string& name) {
    engine::Ref<engine::GameObject> c = engine::GameObject::Create(name, map->transform());
    engine::Ref<engine::SpriteRenderer> sprite = c->AddComponent<engine::SpriteRenderer>();
    sprite->SetSortingOrder(-5);
    return sprite;
  };
  engine::Ref<engine::SpriteRenderer> ground = part("MapBackGround");
  engine::Ref<engine::SpriteRenderer> road = part("Road");
  engine::Ref<engine::GameObject> sparkObj = engine::GameObject::Create("Spark", map->transform());
  engine::Ref<engine::ParticleSystem> spark = sparkObj->AddComponent<engine::ParticleSystem>();
  // Particles draw through this separate Renderer, and its order is the one checked below.
  engine::Ref<engine::Renderer> sparkRenderer = sparkObj->AddComponent<engine::Renderer>();
  detail->AddSpriteRenderer(map->GetComponentsInChildren<engine::SpriteRenderer>(true));
  detail->AddParticle(map->GetComponentsInChildren<engine::ParticleSystem>(true));

  EXPECT_EQ(ground->sortingOrder(), -5);
  EXPECT_EQ(road->sortingOrder(), 100);
  EXPECT_EQ(sparkRenderer->sortingOrder(), 100);
  for (const auto& sprite : {ground, road})
    EXPECT_EQ(sprite->maskInteraction(), engine::SpriteMaskInteraction::VisibleInsideMask);
  // Counts the ground as well as the road: the background keeps its order but still fades. The
  // spark has no SpriteRenderer and is listed among the particles instead.
  EXPECT_EQ(detail->m_fadeBase->m_fadeObjects.size(), 2u);
  ASSERT_EQ(detail->m_fadeBase->m_fadeParticles.size(), 1u);
  EXPECT_EQ(detail->m_fadeBase->m_fadeParticles[0], spark);

  detail->MapFadeOut();
  w.world.StepSeconds(0.7f);
  EXPECT_EQ(road->color(), engine::Color::clear());
  EXPECT_EQ(ground->color(), engine::Color::clear());
  detail->MapFadeIn();
  w.world.StepSeconds(0.7f);
  EXPECT_EQ(road->color(), engine::Color::white());
}

TEST_F(QuestDetailTest, SortieHandsTheQuestBackUnlessTheCloseCheckRefuses) {
  quests.table = {Quest(51)};
  Load();
  std::vector<std::pair<int, bool>> sorties;
  // Keeps the window open after a sortie, so several presses can be made on it.
  detail->SetCloseOnSortie(false);
  detail->Setup(
      QuestDataBase::Instance()->GetDataFromId(51),
      [&](const QuestData& q, bool, bool threeTimes) {
        // Records the quest id and the three-times flag, and leaves out the story flag.
        sorties.push_back({q.Id(), threeTimes});
      },
      nullptr);
  detail->OnSortieButton(false);
  detail->OnThreeTimesSortieButton(false);
  bool allow = false;
  // From here the check refuses, so the third press adds nothing and the list ends with the two
  // earlier entries.
  detail->OnCloseFunc = [&] { return allow; };
  detail->OnSortieButton(false);
  EXPECT_EQ(sorties, (std::vector<std::pair<int, bool>>{{51, false}, {51, true}}));
}

TEST_F(QuestDetailTest, ShiftStepsThroughTheOpenersFunction) {
  quests.table = {Quest(61), Quest(62)};
  Load();
  std::vector<int> asked;
  detail->Setup(QuestDataBase::Instance()->GetDataFromId(61), nullptr, nullptr);
  // Swaps 61 and 62 whatever the step is, and notes the step so the test can see what the window
  // passed.
  detail->SetupShiftFunc(true, [&](const QuestData& q, int shift) -> std::optional<QuestData> {
    asked.push_back(shift);
    return QuestDataBase::Instance()->GetDataFromId(q.Id() == 61 ? 62 : 61);
  });
  detail->OnShiftButton(1);
  // Stops the test here if no quest is set, before the optional is dereferenced.
  ASSERT_TRUE(detail->QuestData_().has_value());
  EXPECT_EQ(detail->QuestData_()->Id(), 62);
  EXPECT_EQ(detail->ShiftDirection(), 1);
  // Exactly one entry means that installing the function does not call it, and that one press asks
  // once.
  EXPECT_EQ(asked, std::vector<int>{1});
}

}  // namespace
