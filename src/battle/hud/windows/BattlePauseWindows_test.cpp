/*
 * Drives the pause, retire and replay pause windows through their real templates and checks two
 * things after each way out: whether the battle is still suspended and at which speed it runs. A
 * PauseWorld is built per case; it suspends the battle, opens a window, presses buttons by their
 * path and records the actions that ran in a log. Loading and closing take time, so Settle has to
 * run before a page is looked up or expected to be gone. Closing a window gives back the suspended
 * speed, while retrying, retiring or finishing ends at speed 1.
 */
#include "battle/hud/windows/BattlePauseWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/system/GameSystem.h"
#include "battle/hud/windows/cPausePage.h"
#include "battle/hud/windows/cReplayPausePage.h"
#include "battle/hud/windows/cRetirePage.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/pause/BattlePauseMenu.h"
#include "engine/ui/Text.h"
#include "foundation/core/Global.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using Parent = WindowPageManager::ParentType;

// Builds a message row with only the id and the text set.
cMessageData Row(eMessage id, std::string text) {
  cMessageData row;
  row.id = id;
  row.message = std::move(text);
  return row;
}

// A page world with the top-popup layer, the battle windows' templates and the battle clock.
struct PauseWorld : uipages_test::PageWorld {
  engine::Ref<engine::Canvas> top;
  std::vector<std::string> log;

  // The types are registered and the layer is in place before a test opens a window; the messages
  // are the texts the popups and buttons look up.
  PauseWorld() {
    BattlePauseWindows::RegisterTemplateTypes();
    top = engine::GameObject::Create("UICanvasTopPopup")->AddComponent<engine::Canvas>();
    pages->SetPageParent(Parent::TopPopup, top->transform());
    LoadMessages({Row(eMessage::QUEST_RETRY, "もう一度挑戦しますか？"),
                  Row(eMessage::SUGOROKU_BATTLE_BOSS_RETIRE_CONFIRM, "ボス戦をリタイアしますか？"),
                  Row(eMessage::COMMON_RETIRE, "リタイア"), Row(eMessage::COMMON_CANCEL1, "キャンセル")});
  }
  // The battle clock and the time scale are global, so they are put back here; otherwise a
  // suspended battle would leak into the next case.
  ~PauseWorld() {
    GameSystem::Instance()->Clear();
    Global::ResetTimeScale();
  }

  // What the battle scene does on the menu button at that speed.
  static void Suspend(float speed) {
    // The speed is set first, because Suspend remembers the one in force and then stops the clock
    // at 0.
    Global::SetTimeScale(speed);
    GameSystem::Instance()->Suspend();
  }
  // The actions only write to the log, so a test can tell which one ran and how often. They
  // capture this world, which must outlive the windows holding them.
  IBattleSceneParts::PauseSetup Setup(std::string retirePrefab = "", bool hideRetry = false, bool deckRetry = false) {
    IBattleSceneParts::PauseSetup setup;
    setup.retireAction = [this] { log.push_back("retire"); };
    setup.retirePagePrefabName = std::move(retirePrefab);
    setup.hideRetryButton = hideRetry;
    // Without deckRetry the action stays an empty function, which is what makes the retire window
    // hide its button.
    if (deckRetry) setup.deckOrganizationRetryAction = [this] { log.push_back("deck retry"); };
    return setup;
  }
  // Answers null when the page did not open, so callers assert on it before using it.
  engine::Ref<cPausePage> OpenPause(IBattleSceneParts::PauseSetup setup, bool tutorialHidesRetire = false) {
    BattlePauseWindows::OpenPausePage(BattlePauseMenu::PausePrefabPath, std::move(setup), tutorialHidesRetire);
    Settle();
    return pages->FindPageType<cPausePage>();
  }
  // Goes through the pause window's own button, so the setup handed on by OnQuestRetire is tested
  // too.
  engine::Ref<cRetirePage> OpenRetire(cPausePage& pause) {
    EXPECT_TRUE(Press(pause, "Window/RetireButton"));
    Settle();
    return pages->FindPageType<cRetirePage>();
  }
  static bool Suspended() { return GameSystem::Instance()->IsSuspended(); }
  // Looks at the whole chain of parents, and answers false for a path that does not exist as well
  // as for a hidden object. A misspelt path would therefore pass an expectation of false.
  static bool Shown(const engine::Component& page, const std::string& path) {
    engine::Transform* t = page.transform()->Find(path);
    return t != nullptr && t->gameObject()->activeInHierarchy();
  }
};

// Both the resume button and the back key have to end in the same close function, and neither may
// run the retire action.
TEST(BattlePauseWindowsTest, ClosingThePauseWindowResumesAtTheSpeedInForceWhenTheBattleWasSuspended) {
  struct Case {
    float speed;
    bool byBackKey;
  };
  for (const Case c : {Case{1.f, false}, Case{2.f, false}, Case{3.f, true}, Case{0.5f, true}}) {
    SCOPED_TRACE(c.speed);
    PauseWorld w;
    PauseWorld::Suspend(c.speed);
    GameSystem::Instance()->Suspend();  // a second suspend keeps the first speed
    auto page = w.OpenPause(w.Setup());
    ASSERT_NE(page, nullptr);
    // Opening the window must not start the clock: the scale stays 0 until the close.
    EXPECT_EQ(Global::GetTimeScale(), 0.f);
    if (c.byBackKey) {
      EXPECT_TRUE(w.pages->BackAction());
    } else {
      ASSERT_TRUE(w.Press(*page, "Window/ResumeButton"));
    }
    w.Settle();
    EXPECT_EQ(w.pages->FindPageType<cPausePage>(), nullptr);
    EXPECT_FALSE(PauseWorld::Suspended());
    // The speed comes back exactly as it was, for instance 0.5 and not 1, even after the second
    // suspend at scale 0.
    EXPECT_EQ(Global::GetTimeScale(), c.speed);
    EXPECT_TRUE(w.log.empty());
  }
}

// A retry decided at speed 2 must leave speed 1, and the window must not take another press while
// it closes.
TEST(BattlePauseWindowsTest, RetryYesLeavesSpeedOneAndNoButtonOfThePauseWindowReacts) {
  PauseWorld w;
  PauseWorld::Suspend(2.f);
  auto page = w.OpenPause(w.Setup());
  ASSERT_NE(page, nullptr);
  // Collected before the press, since the page is gone from the manager by the end of the test.
  const auto buttons = page->gameObject()->GetComponentsInChildren<engine::Button>(true);
  // Resume, retry and retire.
  ASSERT_EQ(buttons.size(), 3u);
  ASSERT_TRUE(w.Press(*page, "Window/RetryButton"));
  w.Settle();
  auto popup = page->RetryPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(PauseWorld::Shown(*popup, "BGFilter"));  // the pause window's backdrop is the only one
  EXPECT_EQ(popup->m_messageText->text(), "もう一度挑戦しますか？");
  EXPECT_TRUE(PauseWorld::Suspended());

  // Deciding works at once: the checks up to the buttons run before Settle, while the pause window
  // is still closing.
  popup->OnDecideButton();
  EXPECT_FALSE(PauseWorld::Suspended());
  EXPECT_EQ(Global::GetTimeScale(), 1.f);
  for (const auto& button : buttons) EXPECT_FALSE(button->enabled());
  w.Settle();
  EXPECT_EQ(w.pages->FindPageType<cPausePage>(), nullptr);
  EXPECT_EQ(Global::GetTimeScale(), 1.f);  // the close's resume after the retry changes nothing
}

// Refusing the retry closes just the popup. The setup also carries its own message here, which
// replaces the standard question.
TEST(BattlePauseWindowsTest, RetryNoKeepsThePauseWindowAndTheBattleSuspended) {
  PauseWorld w;
  PauseWorld::Suspend(2.f);
  auto setup = w.Setup();
  setup.retryMessage = "別のデッキで挑戦しますか？";
  auto page = w.OpenPause(std::move(setup));
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(w.Press(*page, "Window/RetryButton"));
  w.Settle();
  auto popup = page->RetryPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_messageText->text(), "別のデッキで挑戦しますか？");
  popup->OnCancelButton();
  w.Settle();
  EXPECT_EQ(w.pages->FindPageType<WindowMessagePopup>(), nullptr);
  EXPECT_NE(w.pages->FindPageType<cPausePage>(), nullptr);
  EXPECT_TRUE(PauseWorld::Suspended());
  // Still 0: the popup's close must not resume the battle beneath the pause window.
  EXPECT_EQ(Global::GetTimeScale(), 0.f);
}

// The tutorial's wish is stronger than the setup's: it hides both buttons, even where hideRetry is
// false.
TEST(BattlePauseWindowsTest, TheRetryAndRetireButtonsAreHiddenAsTheSetupAndTheTutorialAsk) {
  struct Case {
    bool hideRetry;
    bool tutorialHidesRetire;
    bool retryShown;
    bool retireShown;
  };
  // In the third case hideRetry is false and the tutorial flag is true, so neither button is
  // shown; in the second only retry goes.
  for (const Case c : {Case{false, false, true, true}, Case{true, false, false, true}, Case{false, true, false, false},
                       Case{true, true, false, false}}) {
    SCOPED_TRACE(::testing::Message() << c.hideRetry << c.tutorialHidesRetire);
    PauseWorld w;
    PauseWorld::Suspend(1.f);
    auto page = w.OpenPause(w.Setup("", c.hideRetry), c.tutorialHidesRetire);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(PauseWorld::Shown(*page, "Window/RetryButton"), c.retryShown);
    EXPECT_EQ(PauseWorld::Shown(*page, "Window/RetireButton"), c.retireShown);
    EXPECT_TRUE(PauseWorld::Shown(*page, "Window/ResumeButton"));
  }
  // A template without the buttons is set up all the same.
  PauseWorld w;
  // This page has neither button reference set, so Setup has to pass over them, and the empty
  // prefab name must leave the default in place.
  auto bare = WindowPageManager::CreateEmptyWindow<cPausePage>("BarePause");
  bare->Setup(nullptr, "", true, nullptr, true);
  EXPECT_EQ(bare->RetirePagePrefabName(), cPausePage::DefaultRetirePrefabName);
}

// Takes the setup from BattlePauseMenu instead of the helper, to check that the prefab it names
// for an endless quest really opens as a retire window.
TEST(BattlePauseWindowsTest, AnEndlessQuestHidesRetryAndRetiresThroughTheEndlessRetireWindow) {
  PauseWorld w;
  // Only the setup is wanted of the scene: it never starts.
  auto sceneObject = engine::GameObject::Create("GameScene");
  // Switched off before the component is added, so that adding the scene does not start it.
  sceneObject->SetActive(false);
  auto scene = sceneObject->AddComponent<GameScene>();
  PauseWorld::Suspend(2.f);
  auto page = w.OpenPause(BattlePauseMenu::CreatePauseSetup(*scene, true, false));
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(PauseWorld::Shown(*page, "Window/RetryButton"));
  EXPECT_EQ(page->RetirePagePrefabName(), "UI/Game/Game_EndlessRetire.prefab");
  auto retire = w.OpenRetire(*page);
  ASSERT_NE(retire, nullptr);
  // The title tells this template apart from the ordinary retire window.
  EXPECT_EQ(retire->transform()->Find("Window/Title")->gameObject()->GetComponent<engine::Text>()->text(),
            "エンドレスのリタイア");
}

// Cancelling returns to a pause window that still works, which the second opening of the retire
// window proves.
TEST(BattlePauseWindowsTest, TheRetireWindowCancelsOverThePauseWindowOrRetiresAtSpeedOne) {
  PauseWorld w;
  PauseWorld::Suspend(3.f);
  auto page = w.OpenPause(w.Setup());
  ASSERT_NE(page, nullptr);
  auto retire = w.OpenRetire(*page);
  ASSERT_NE(retire, nullptr);
  EXPECT_NE(w.pages->FindPageType<cPausePage>(), nullptr);  // stays open beneath
  ASSERT_TRUE(w.Press(*retire, "Window/Cancel"));
  w.Settle();
  EXPECT_EQ(w.pages->FindPageType<cRetirePage>(), nullptr);
  EXPECT_NE(w.pages->FindPageType<cPausePage>(), nullptr);
  EXPECT_TRUE(PauseWorld::Suspended());
  EXPECT_TRUE(w.log.empty());

  // The pause window must still hold its retire action after the first opening; had it been moved
  // away, the log would stay empty below.
  retire = w.OpenRetire(*page);
  ASSERT_NE(retire, nullptr);
  ASSERT_TRUE(w.Press(*retire, "Window/Retire"));  // no confirmation asked by this template
  // Checked without Settle: the action runs within the press.
  EXPECT_EQ(w.log, std::vector<std::string>{"retire"});
  EXPECT_FALSE(PauseWorld::Suspended());
  EXPECT_EQ(Global::GetTimeScale(), 1.f);
}

// The same template runs twice, once with its own key and once with a name that is no message key.
// The second must not leave the player without a way to retire.
TEST(BattlePauseWindowsTest, ARetireWindowNamingAMessageKeyAsksFirstAndAnUnknownNameRetiresAtOnce) {
  for (const bool unknownKey : {false, true}) {
    SCOPED_TRACE(unknownKey);
    PauseWorld w;
    PauseWorld::Suspend(2.f);
    auto page = w.OpenPause(w.Setup(BattlePauseMenu::SugorokuRetireBossPrefabName, false, true));
    ASSERT_NE(page, nullptr);
    auto retire = w.OpenRetire(*page);
    ASSERT_NE(retire, nullptr);
    // The key comes from the template's confirmMessageId field, so this also checks the field's
    // registration.
    EXPECT_EQ(retire->m_confirmMessageId, "SUGOROKU_BATTLE_BOSS_RETIRE_CONFIRM");
    if (unknownKey) retire->m_confirmMessageId = "NOT_A_MESSAGE_KEY";
    ASSERT_TRUE(w.Press(*retire, "Window/Retire"));
    w.Settle();
    if (unknownKey) {
      EXPECT_EQ(w.log, std::vector<std::string>{"retire"});
      // Nothing was asked, so there is no popup to check in this case.
      continue;
    }
    // With a known key the press alone must not retire.
    EXPECT_TRUE(w.log.empty());
    auto confirm = w.pages->FindPageType<WindowMessagePopup>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->m_messageText->text(), "ボス戦をリタイアしますか？");
    ASSERT_TRUE(confirm->GetSortingOrderOpt().has_value());
    // The popup is placed relative to the retire window's order, which keeps it above wherever
    // that window was put.
    EXPECT_EQ(*confirm->GetSortingOrderOpt(), *retire->GetSortingOrderOpt() + cRetirePage::ConfirmOrderOffset);
    EXPECT_TRUE(PauseWorld::Suspended());
    // Only now does the action run, and the speed goes to 1 rather than back to 2.
    confirm->OnDecideButton();
    EXPECT_EQ(w.log, std::vector<std::string>{"retire"});
    EXPECT_EQ(Global::GetTimeScale(), 1.f);
  }
}

// The button's visibility follows from whether the setup holds a deck retry action.
TEST(BattlePauseWindowsTest, TheDeckRetryButtonRunsItsActionAtSpeedOneAndIsHiddenWithoutOne) {
  for (const bool withAction : {true, false}) {
    SCOPED_TRACE(withAction);
    PauseWorld w;
    PauseWorld::Suspend(2.f);
    auto page = w.OpenPause(w.Setup(BattlePauseMenu::SugorokuRetirePrefabName, false, withAction));
    ASSERT_NE(page, nullptr);
    auto retire = w.OpenRetire(*page);
    ASSERT_NE(retire, nullptr);
    EXPECT_EQ(PauseWorld::Shown(*retire, "Window/DeckOrganizationRetry"), withAction);
    if (!withAction) continue;
    ASSERT_TRUE(w.Press(*retire, "Window/DeckOrganizationRetry"));
    // Only the deck retry ran; the retire action in the same setup must stay out of the log.
    EXPECT_EQ(w.log, std::vector<std::string>{"deck retry"});
    EXPECT_FALSE(PauseWorld::Suspended());
    EXPECT_EQ(Global::GetTimeScale(), 1.f);
  }
}

// The second path does load, but holds a cRetirePage where a pause page is wanted, so no page of
// the right type arrives either.
TEST(BattlePauseWindowsTest, AWindowWhoseTemplateDoesNotArriveResumesTheBattle) {
  // A missing template, and a template that holds another page.
  for (const std::string path : {"UI/Game/Game_NoSuchPause.prefab", "UI/Game/Game_Retire.prefab"}) {
    SCOPED_TRACE(path);
    for (const bool replay : {false, true}) {
      PauseWorld w;
      PauseWorld::Suspend(2.f);
      if (replay) {
        BattlePauseWindows::OpenReplayPausePage(path, [&] { w.log.push_back("finish"); });
      } else {
        BattlePauseWindows::OpenPausePage(path, w.Setup(), false);
      }
      w.Settle();
      EXPECT_FALSE(w.pages->IsAnyOpened());
      EXPECT_FALSE(PauseWorld::Suspended());
      // Back to 2, not 1: a missing window only resumes and is no way out of the battle.
      EXPECT_EQ(Global::GetTimeScale(), 2.f);
      // Neither the finish nor the retire action may run because of a failed load.
      EXPECT_TRUE(w.log.empty());
    }
  }
}

// Resuming gives back speed 3 and finishing leaves 1, whether or not there is a finish action.
TEST(BattlePauseWindowsTest, TheReplayPauseWindowResumesAtItsSpeedOrFinishesAtSpeedOne) {
  struct Case {
    bool finish;
    bool withAction;
  };
  for (const Case c : {Case{false, true}, Case{true, true}, Case{true, false}}) {
    SCOPED_TRACE(::testing::Message() << c.finish << c.withAction);
    PauseWorld w;
    PauseWorld::Suspend(3.f);
    // Left empty when withAction is false; pressing finish must then still resume the battle.
    std::function<void()> finish;
    if (c.withAction) finish = [&] { w.log.push_back("finish"); };
    BattlePauseWindows::OpenReplayPausePage(BattlePauseMenu::ReplayPausePrefabPath, finish);
    w.Settle();
    auto page = w.pages->FindPageType<cReplayPausePage>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(w.Press(*page, c.finish ? "Window/FinishButton" : "Window/ResumeButton"));
    w.Settle();
    EXPECT_FALSE(PauseWorld::Suspended());
    EXPECT_EQ(Global::GetTimeScale(), c.finish ? 1.f : 3.f);
    // One entry is expected only for the case with both finish and an action; a resume never logs.
    EXPECT_EQ(w.log.size(), c.finish && c.withAction ? 1u : 0u);
    // Finishing leaves the window to the scene change the action starts.
    EXPECT_EQ(w.pages->FindPageType<cReplayPausePage>() != nullptr, c.finish);
  }
}

}  // namespace
