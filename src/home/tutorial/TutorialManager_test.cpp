/*
 * Checks how the stored tutorial progress number decides the next step, the end of the tutorial
 * and the one usable footer button, and how button covers follow each other. The tests that use
 * the manager build a HomeWorld first and set the progress where it matters; the conversion alone
 * needs no world.
 */
#include "home/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include "battle/scene/tutorial/TutorialAttractCover.h"
#include "home/HomeTestSupport.h"

namespace {

using home_test::HomeWorld;

TEST(TutorialSteps, ProgressConvertsToTheStepToDoNext) {
  struct Case {
    int progress;
    eTutorialStep step;
  };
  using T = eTutorialStep;
  // Only exact numbers name a step. A number between two steps, such as 123, a negative one such
  // as -5 and the finished 9999 all give End.
  for (const Case& c :
       {Case{0, T::Battle_Quest1}, Case{100, T::Battle_Quest2}, Case{200, T::Battle_Quest2_Deck},
        Case{250, T::Battle_Quest3}, Case{300, T::Battle_Quest3_Deck}, Case{350, T::Trans_Quest4}, Case{400, T::End},
        Case{500, T::Trans_Gacha}, Case{600, T::Trans_Deck}, Case{700, T::Trans_Quest5}, Case{800, T::End},
        Case{900, T::Trans_Last_Home}, Case{1000, T::End}, Case{9999, T::End}, Case{-5, T::End}, Case{123, T::End}}) {
    EXPECT_EQ(TutorialManager::Convert(c.progress), c.step) << c.progress;
  }
}

TEST(TutorialSteps, TheEndIsTheProgressItselfNotTheStep) {
  HomeWorld w;
  TutorialManager& tutorial = *TutorialManager::Instance();
  EXPECT_FALSE(tutorial.IsEndTutorial());  // no account yet
  EXPECT_FALSE(tutorial.IsFirstTutorial());
  HomeWorld::SetProgress(0);
  EXPECT_TRUE(tutorial.IsFirstTutorial());
  // At 1000 the step is already End, yet the tutorial does not count as ended; that takes the
  // progress 9999. Code that tests the step alone would stop the tutorial early.
  HomeWorld::SetProgress(1000);
  EXPECT_EQ(tutorial.CurrentTutorialStep(), eTutorialStep::End);
  EXPECT_FALSE(tutorial.IsEndTutorial());
  HomeWorld::SetProgress(9999);
  EXPECT_TRUE(tutorial.IsEndTutorial());
  // After the tutorial nothing continues by itself.
  EXPECT_FALSE(tutorial.MoveNextScene());
  HomeWorld::SetProgress(350);
  // The return value does not tell whether a step ran: it is false at 350 as it is at 9999, and
  // only the log shows that Trans_Quest4 was taken up.
  EXPECT_FALSE(tutorial.MoveNextScene());
  EXPECT_TRUE(w.scenes.world.HasLog("TutorialStep:Trans_Quest4"));
}

TEST(TutorialSteps, FooterBlockNamesTheOneUsableButton) {
  HomeWorld w;
  using S = eHomeStateData;
  struct Case {
    int progress;
    S usable;  // None: every button
  };
  for (const Case& c : {Case{0, S::Quest}, Case{350, S::Quest}, Case{500, S::Gacha}, Case{600, S::Deck}, Case{700, S::Quest},
                        Case{900, S::Home}, Case{9999, S::None}}) {
    HomeWorld::SetProgress(c.progress);
    for (S key : {S::Home, S::Unit, S::Quest, S::Gacha, S::Deck, S::Shop}) {
      // With progress 500 only Gacha stays open and the other five keys are blocked; with 9999 no
      // key is.
      const bool blocked = c.usable != S::None && key != c.usable;
      EXPECT_EQ(TutorialManager::Instance()->TutorialFooterBlock(key), blocked)
          << c.progress << " " << static_cast<int>(key);
    }
  }
}

TEST(TutorialCover, ASecondCoverReplacesTheFirstAndTheFirstButtonLeavesItAlone) {
  HomeWorld w;
  TutorialManager& tutorial = *TutorialManager::Instance();
  engine::Ref<engine::Button> first = engine::GameObject::Create("First")->AddComponent<engine::Button>();
  engine::Ref<engine::Button> second = engine::GameObject::Create("Second")->AddComponent<engine::Button>();
  tutorial.SetupTutorial(first, eMessage::TUTORIAL_GACHA_FOOTER);
  engine::Ref<TutorialAttractCover> firstCover = tutorial.CurrentCover();
  ASSERT_NE(firstCover, nullptr);
  EXPECT_EQ(firstCover->CharacterMessage(), eMessage::TUTORIAL_GACHA_FOOTER);
  tutorial.SetupTutorial(second, eMessage::NONE);
  // The Ref reads as null because the second setup destroyed the first cover.
  EXPECT_EQ(firstCover, nullptr);
  engine::Ref<TutorialAttractCover> secondCover = tutorial.CurrentCover();
  // The first button no longer has a cover, so its click must not remove the second one.
  first->onClick().Invoke();
  EXPECT_EQ(tutorial.CurrentCover(), secondCover);
  second->onClick().Invoke();
  EXPECT_EQ(tutorial.CurrentCover(), nullptr);
  EXPECT_FALSE(tutorial.DeleteTutorialButtonCover());
  // No button, no cover.
  tutorial.SetupTutorial(engine::Ref<engine::Button>(), eMessage::NONE);
  EXPECT_EQ(tutorial.CurrentCover(), nullptr);
}

}  // namespace
