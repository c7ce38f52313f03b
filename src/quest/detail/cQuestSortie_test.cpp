/*
 * Tests the sortie window around its checks: the release of the button and back key after a failed
 * start, the choice to play the story, the hosted deck screen and the refusal popups.
 * SortieUnderTest opens the protected RequestStart and Refuse to the tests, so a start or a
 * refusal can be provoked without building an account that leads to it. Most cases use
 * QuestSortieTest for quest data and services, while the server case builds its own access world
 * with a fake sender.
 */
#include "quest/detail/cQuestSortie.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "deck/organise/HomeDeckViewController.h"
#include "deck/organise/SortieDeckViewMaker.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "quest/QuestRoadTestSupport.h"
#include "server/access/AccessTestSupport.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/Configuration.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// Reaches the quest start directly, past the checks.
class SortieUnderTest : public engine::Cloneable<SortieUnderTest, cQuestSortie> {
 public:
  // Sets the lock by hand, as ActGameStart would have done, so that a test can see it being
  // released.
  void StartWith(const QuestData& quest) {
    m_questData = quest;
    m_onGameStart = true;
    RequestStart(false, 0);
  }
  void RefuseWith(cQuestSortieChecks::eRefusal refusal) {
    // Locked first, otherwise the later check that closing the popup unlocks the button would pass
    // without proving anything.
    m_onGameStart = true;
    Refuse(refusal, SortieFacts{}, false, false);
  }
};

class QuestSortieTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    questroad_test::UseLocalSettings();
    UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
    UserData::Instance()->MetaData->TutorialProgress = 9999;
    // Setup finds the deck screen through this maker, since the bare test objects carry no deck
    // view component. It is unbound again in TearDown so that it does not leak into other tests.
    ServiceLocator::Bind<IQuestSortieDeckViewMaker>(std::make_shared<SortieDeckViewMaker>());
  }
  void TearDown() override { ServiceLocator::Unbind<IQuestSortieDeckViewMaker>(); }
};

TEST_F(QuestSortieTest, AFailedStartGivesTheButtonAndTheBackKeyBack) {
  quests.table = {Quest(71)};
  Load();
  engine::Ref<SortieUnderTest> sortie = engine::GameObject::Create("Sortie")->AddComponent<SortieUnderTest>();
  int backs = 0;
  // Counts real back presses. RequestStart replaces this action with one that does not count, so
  // the number tells which of the two is installed.
  sortie->SetBackAction([&] {
    ++backs;
    return true;
  });
  // No access manager: the start fails at once, as an error answer would.
  sortie->StartWith(QuestDataBase::Instance()->GetDataFromId(71));
  EXPECT_FALSE(sortie->IsGameStarting());
  ASSERT_TRUE(sortie->GetBackAction());
  // One counted press shows that the window's own action is back, and not merely that some action
  // is set.
  sortie->GetBackAction()();
  EXPECT_EQ(backs, 1);
}

// A start the server answers with an error: the access manager shows its own dialog, and the
// window must not keep the sortie button dead or the back key swallowed behind it.
TEST(QuestSortieServerTest, AStartTheServerRefusesGivesTheButtonAndTheBackKeyBack) {
  access_test::AccessWorld w;
  pav::api::Configuration::SetPassword(std::make_shared<pav::api::SecretString>("sortie-test-password"));
  questroad_test::UseLocalSettings();
  UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
  auto row = std::make_shared<cQuestData>();
  row->id = 71;
  engine::Ref<SortieUnderTest> sortie = engine::GameObject::Create("Sortie")->AddComponent<SortieUnderTest>();
  int backs = 0;
  sortie->SetBackAction([&] {
    ++backs;
    return true;
  });
  sortie->StartWith(QuestData(row, nullptr));
  // One step is enough for the request to reach the fake sender. No answer has been given yet, so
  // the window is still in its busy state for the checks that follow.
  w.pages.world.Step(1);
  ASSERT_EQ(w.sender->sent.size(), 1u);
  EXPECT_NE(w.sender->sent[0].url.find("quest/start"), std::string::npos);
  EXPECT_TRUE(sortie->IsGameStarting()) << "busy while the request runs";
  sortie->GetBackAction()();
  EXPECT_EQ(backs, 0) << "back presses are swallowed while the request runs";
  // An error status with a parsable body makes the access manager take its error path, which ends
  // in OnQuestStartFailed.
  w.sender->Answer(
      pav::api::testing::FakeHttpSender::Reply(400, R"({"status":{"code":1,"message":""},"data":{"errors":[]}})"));
  // The answer needs some frames to get through. The limit of 10 lets the test fail instead of
  // hanging if the lock is never released.
  for (int i = 0; i < 10 && sortie->IsGameStarting(); ++i) w.pages.world.Step(1);
  EXPECT_FALSE(sortie->IsGameStarting());
  sortie->GetBackAction()();
  EXPECT_EQ(backs, 1);
}

TEST_F(QuestSortieTest, TheStoryPlaysForANewQuestOrWhenAsked) {
  quests.table = {Quest(72), Quest(73)};
  Load();
  // Only quest 73 gets a record, so quest 72 still counts as new.
  Record(73, 1, 1, 2);
  struct Case {
    int quest;
    bool playStory;
    bool plays;
  };
  // Quest 72 plays its story because it is new, and 73 does not because it has a record. Asking
  // for the story then makes 73 play it after all, since playStory is tested before the rank.
  for (const Case c : {Case{72, false, true}, Case{73, false, false}, Case{73, true, true}}) {
    engine::Ref<cQuestSortie> sortie = engine::GameObject::Create("Sortie")->AddComponent<cQuestSortie>();
    cQuestSelectStateData data;
    data.selectQuestIndex = c.quest;
    data.playStory = c.playStory;
    // Has to run before ShouldPlayStory, which reads both the state data and the quest stored
    // here.
    sortie->Setup(data, nullptr);
    EXPECT_EQ(sortie->ShouldPlayStory(), c.plays) << c.quest;
  }
}

TEST_F(QuestSortieTest, TheWindowHostsTheDeckScreenSetUpForItsQuest) {
  quests.table = {Quest(74, eQuestCategory::BossChallenge)};
  Load();
  engine::Ref<cQuestSortie> sortie = engine::GameObject::Create("Sortie")->AddComponent<cQuestSortie>();
  cQuestSelectStateData data;
  data.selectQuestIndex = 74;
  // Setup copies this order into the deck screen's own state, where the test reads 30 back.
  data.canvasOrderInLayer = 30;
  sortie->Setup(data, nullptr);
  // The window knows its deck screen only by interface, so the cast is needed to reach the state
  // data and the friend slot.
  engine::Ref<HomeDeckViewController> deckView = engine::RefCast<HomeDeckViewController>(sortie->m_deckView);
  ASSERT_NE(deckView, nullptr);
  ASSERT_NE(deckView->StateData(), nullptr);
  EXPECT_EQ(deckView->StateData()->canvasOrderInLayer, 30);
  EXPECT_TRUE(deckView->FriendSlotGreyed());
  // Coming back in front, the window lets its deck screen tell of sub-skills a detail window took off.
  using Flags = cDeckViewStateData::SanitizeFlags;
  deckView->StateData()->noticeSanitizeFlags = Flags::RemoveAttachAbility;
  // Runs the callbacks registered with AddOnInfrontFunction, one of which passes the event to the
  // deck screen. The flag falling back to None shows that the notice was handled.
  sortie->ActionInfront();
  EXPECT_EQ(deckView->StateData()->noticeSanitizeFlags, Flags::None);
}

// Each refusal opens its popup over the window, and the sortie button works again once the
// popup has closed (for the level warning, once it closed with No).
TEST_F(QuestSortieTest, EveryRefusalOpensItsPopupAndClosingItGivesTheButtonBack) {
  using R = cQuestSortieChecks::eRefusal;
  engine::Resources::SetRoot(uipages_test::ResourceRoot());
  // The player loop may still hold this system from an earlier test, and adding it again would
  // update the asset operations twice per frame.
  if (!engine::PlayerLoop::HasSystem("assets.operations")) {
    engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                  [] { engine::AssetOperations::Update(); });
  }
  RegisterUiPageTemplateTypes();
  engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
  auto pages = engine::GameObject::Create("WindowPageManager")->AddComponent<WindowPageManager>();
  engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
  auto main = engine::GameObject::Create("UICanvasMain")->AddComponent<engine::Canvas>();
  auto top = engine::GameObject::Create("UICanvasTop")->AddComponent<engine::Canvas>();
  // Two separate parents let the test tell where a popup was opened: the level question belongs
  // under the top canvas, the other refusals under the main one.
  pages->SetPageParent(WindowPageManager::ParentType::Main, main->transform());
  pages->SetPageParent(WindowPageManager::ParentType::TopPopup, top->transform());
  struct Case {
    R refusal;
    const char* button;
    bool onTop;
  };
  // The stamina refusal is not in this table because it goes to the shop pages and opens no
  // WindowMessagePopup.
  for (const Case c : {Case{R::TermOver, "Window/OkButton", false}, Case{R::NotEnoughItem, "Window/OkButton", false},
                       Case{R::DeckEmpty, "Window/OkButton", false}, Case{R::SameRentalUnit, "Window/OkButton", false},
                       Case{R::LowLevel, "Window/NoButton", true}}) {
    engine::Ref<SortieUnderTest> sortie = engine::GameObject::Create("Sortie")->AddComponent<SortieUnderTest>();
    sortie->RefuseWith(c.refusal);
    w.world.StepUntil([&] { return pages->FindPageType<WindowMessagePopup>() != nullptr; }, 60);
    // The popup can be found before its opening has finished, so some more steps pass before
    // IsOpened is checked.
    w.world.Step(10);
    auto popup = pages->FindPageType<WindowMessagePopup>();
    ASSERT_NE(popup, nullptr) << static_cast<int>(c.refusal);
    EXPECT_TRUE(pages->IsOpened<WindowMessagePopup>()) << static_cast<int>(c.refusal);
    EXPECT_TRUE(popup->transform()->IsChildOf(c.onTop ? top->transform() : main->transform()))
        << static_cast<int>(c.refusal);
    // An open popup must not unlock the button; only closing it may.
    EXPECT_TRUE(sortie->IsGameStarting());
    EXPECT_TRUE(uipages_test::PageWorld::Press(*popup, c.button)) << static_cast<int>(c.refusal);
    // Waiting until the popup is gone also keeps the next case from finding this one instead of
    // its own.
    w.world.StepUntil([&] { return pages->FindPageType<WindowMessagePopup>() == nullptr; }, 120);
    w.world.Step(5);
    EXPECT_FALSE(sortie->IsGameStarting()) << static_cast<int>(c.refusal);
  }
}

}  // namespace
