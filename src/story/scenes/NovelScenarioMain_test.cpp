/*
 * Plays small scenarios through a NovelScenarioMain and a NovelEngine that sit on the same object
 * in a stepped test world. Each test opens the view in one of its ways, steps the world so that
 * the opening takes effect, and then reads the outcome from the player, the view or the save
 * manager. SetUp does by hand the wiring a scene would bring: the player, the button group and the
 * skip toggle.
 */
#include "story/scenes/NovelScenarioMain.h"

#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/testing/World.h"

namespace {

class NovelScenarioMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto host = engine::GameObject::Create("Scenario");
    player = host->AddComponent<engine::NovelEngine>();
    view = host->AddComponent<NovelScenarioMain>();
    view->m_engine = player;
    buttons = engine::GameObject::Create("Buttons");
    view->m_buttons = buttons;
    auto toggles = engine::GameObject::Create("Toggles");
    view->m_checkSkip = toggles->AddComponent<engine::Toggle>();
    // The last value of a page marks it as a save point. Only page two of s1 is one, which the
    // save point test relies on.
    engine::NovelScenario scenario{"s1", {{"one", {}, false}, {"two", {}, true}}};
    engine::NovelScenario other{"s2", {{"other", {}, false}}};
    player->SetScenarios({scenario, other});
    player->startLabel = "s1";
  }

  engine::testing::World world;
  engine::Ref<engine::NovelEngine> player;
  engine::Ref<NovelScenarioMain> view;
  engine::Ref<engine::GameObject> buttons;
};

TEST_F(NovelScenarioMainTest, EachBootTypeStartsThePlayerAfterItsBootLoading) {
  // The opening has to wait for as long as this is set, so two steps must leave the player idle
  // and one step after its release must start it.
  player->SetBootLoading(true);
  player->config.isSkip = true;
  view->OpenStartGame();
  world.Step(2);
  EXPECT_FALSE(player->IsPlaying()) << "waits while the player boots";
  player->SetBootLoading(false);
  world.Step(1);
  EXPECT_EQ(player->CurrentLabel(), "s1");
  EXPECT_TRUE(view->IsInit());
  EXPECT_EQ(view->GetBootType(), NovelScenarioMain::BootType::Default);
  EXPECT_FALSE(player->config.isSkip) << "skip is off after every opening";

  view->OpenStartLabel("s2");
  world.Step(1);
  EXPECT_EQ(player->CurrentLabel(), "s2");

  // Pages count from 0, so this loads the second page of s1.
  view->OpenLoadGame({"s1", 1});
  world.Step(1);
  EXPECT_EQ(player->CurrentPage(), 1);

  view->OpenSceneGallery("s2");
  world.Step(1);
  EXPECT_TRUE(player->IsSceneGallery());
}

TEST_F(NovelScenarioMainTest, TheEndOfAScenarioClosesTheViewAndRunsTheEndAction) {
  int ended = 0;
  view->Setup([&] { ++ended; });
  view->OpenStartGame();
  world.Step(1);
  // Set only after the opening, which turns skip off. With skip on, both pages run out within
  // three steps without a tap.
  player->config.isSkip = true;
  world.Step(3);
  EXPECT_TRUE(player->IsEndScenario());
  EXPECT_FALSE(view->IsOpen());
  EXPECT_FALSE(player->uiManager.isOpen);
  EXPECT_EQ(ended, 1);
  // More steps after the end show that the end action does not run again.
  world.Step(3);
  EXPECT_EQ(ended, 1);
}

TEST_F(NovelScenarioMainTest, ButtonsAndTogglesFollowThePlayer) {
  view->OpenStartGame();
  world.Step(1);
  player->config.isSkip = true;
  // The view reads the player's state as the world steps: status 2 hides the button group and
  // status 0 brings it back.
  player->uiManager.status = 2;
  world.Step(1);
  EXPECT_FALSE(buttons->activeSelf());
  EXPECT_TRUE(view->m_checkSkip->isOn());
  player->uiManager.status = 0;
  player->config.isSkip = false;
  world.Step(1);
  EXPECT_TRUE(buttons->activeSelf());
  EXPECT_FALSE(view->m_checkSkip->isOn());
  // This way round the view writes to the player, at once and without a step.
  view->OnTapAuto(true);
  EXPECT_TRUE(player->config.isAutoPageAdvance);
}

TEST_F(NovelScenarioMainTest, SceneGalleryIgnoresSaveAndLoadButtons) {
  view->OpenSceneGallery("s1");
  world.Step(1);
  view->OnTapSave();
  view->OnTapLoad();
  view->OnTapQSave();
  // A capture may wait for a later frame, so a step passes before checking that none of the three
  // taps did anything.
  world.Step(1);
  EXPECT_FALSE(view->m_saveLoad.isOpen);
  EXPECT_FALSE(player->saveManager.quickSave.has_value());
  EXPECT_TRUE(view->IsOpen());
}

TEST_F(NovelScenarioMainTest, QuickSaveCapturesThenClearsAndTurnsSkipOff) {
  view->OpenStartGame();
  world.Step(1);
  player->config.isSkip = true;
  view->OnTapQSave();
  // Skip goes off within the tap itself; the quick save is there only after the next step.
  EXPECT_FALSE(player->config.isSkip);
  world.Step(1);
  ASSERT_TRUE(player->saveManager.quickSave.has_value());
  EXPECT_EQ(player->saveManager.captureTexture, nullptr) << "cleared after the quick save";
  player->Tap();
  player->config.isSkip = true;
  view->OnTapQLoad();
  EXPECT_FALSE(player->config.isSkip);
  EXPECT_EQ(player->CurrentPage(), 0);

  // Unlike the quick save, this keeps the capture while the save page is open, and the view closes
  // behind it.
  view->OnTapSave();
  world.Step(1);
  EXPECT_TRUE(view->m_saveLoad.isOpen);
  EXPECT_TRUE(view->m_saveLoad.isSave);
  EXPECT_NE(player->saveManager.captureTexture, nullptr);
  EXPECT_FALSE(view->IsOpen());
}

TEST_F(NovelScenarioMainTest, SavePointsCaptureTheLetterBoxArea) {
  engine::Screen::SetResolution(1000, 500);
  player->saveManager.type = engine::NovelEngine::SaveType::SavePoint;
  // On a 1000 x 500 screen the left edge is 100.5 and becomes 101, the lower edge is 125, the
  // width is 800, and the height of 299.95 is cut to 299.
  player->letterBoxCamera.viewport = engine::Rect(0.1005f, 0.25f, 0.8f, 0.5999f);
  view->OpenStartGame();
  world.Step(1);
  player->Tap();  // page one is no save point
  world.Step(1);
  EXPECT_EQ(player->saveManager.captureTexture, nullptr);
  player->Tap();  // page two is one
  world.Step(1);
  ASSERT_NE(player->saveManager.captureTexture, nullptr);
  const auto& meta = player->saveManager.captureTexture->Metadata();
  EXPECT_EQ(meta.width, 800);
  EXPECT_EQ(meta.height, 299);
  ASSERT_TRUE(meta.rect.has_value());
  EXPECT_EQ(meta.rect->x, 101.f);
  EXPECT_EQ(meta.rect->y, 125.f);
  EXPECT_TRUE(world.HasLog("Capture"));
}

}  // namespace
