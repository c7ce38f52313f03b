/*
 * Checks what the controller hands to the deck list page for a plain command, a command with a
 * team and a command of another type. A recording page service replaces the real one and keeps the
 * team of each call, so the test can compare them in order.
 */
#include "deck/state/DeckStateController.h"

#include <gtest/gtest.h>

#include "deck/state/IDeckListPage.h"
#include "engine/testing/World.h"
#include "foundation/core/ServiceLocator.h"
#include "home/HomeScene.h"
#include "home/states/cDeckViewStateData.h"
#include "home/states/cUnitStateData.h"
#include "ui/pages/WindowCreatePage.h"

namespace {

// Calls created before returning, so the controller has already installed the page when
// ActSubFunction ends and the test can check it without waiting.
struct RecordingDeckList : IDeckListPage {
  std::vector<std::shared_ptr<IBattleTeamInfo>> teams;
  engine::Ref<WindowCreatePage> page;
  void Create(std::shared_ptr<cUnitStateData> unitStateData, std::function<void(engine::Ref<WindowPage>)> created) override {
    teams.push_back(unitStateData != nullptr ? unitStateData->copyDeckTeamInfo : nullptr);
    page = engine::GameObject::Create("DeckList")->AddComponent<WindowCreatePage>();
    created(page);
  }
};

// Has no content because the test compares only the pointer.
struct ClearDeckTeam : IBattleTeamInfo {};

class DeckStateControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { ServiceLocator::Bind<IDeckListPage>(pages); }
  // Unbinding keeps this recorder from being found by tests that run later.
  void TearDown() override { ServiceLocator::Unbind<IDeckListPage>(); }

  engine::testing::World world;
  std::shared_ptr<RecordingDeckList> pages = std::make_shared<RecordingDeckList>();
};

TEST_F(DeckStateControllerTest, APlainVisitOpensTheDeckListWithoutACopyAndACopyVisitCarriesItsTeam) {
  auto controller = engine::GameObject::Create("Home_Deck")->AddComponent<DeckStateController>();
  auto plain = HomeScene::DefaultCommand(eHomeStateData::Deck);
  ASSERT_NE(dynamic_cast<DeckStateController::StateCmd*>(plain.get()), nullptr);
  EXPECT_EQ(plain->State, eHomeStateData::Deck);
  controller->ActSubFunction(plain);
  ASSERT_EQ(pages->teams.size(), 1u);
  EXPECT_EQ(pages->teams[0], nullptr);
  EXPECT_EQ(controller->CopyDeckTeamInfo(), nullptr);
  // The page's hierarchy shows up in the controller only if the created callback ran and installed
  // the page.
  EXPECT_EQ(controller->LowestHierarchy(), DeckStateController::PageHierarchy);
  EXPECT_TRUE(pages->page->GetBackAction() != nullptr);

  auto team = std::make_shared<ClearDeckTeam>();
  auto cmd = std::make_shared<DeckStateController::StateCmd>(team);
  auto back = std::make_shared<WindowStateManager::SceneStateCmd>(eHomeStateData::Quest);
  // SetBackCmd returns the command itself, so calls can be chained; the addresses prove it is no
  // copy.
  EXPECT_EQ(&cmd->SetBackCmd(back), cmd.get());
  EXPECT_EQ(cmd->BackCmd, back);
  controller->ActSubFunction(cmd);
  ASSERT_EQ(pages->teams.size(), 2u);
  EXPECT_EQ(pages->teams[1], team);
  EXPECT_EQ(controller->CopyDeckTeamInfo(), team);

  // Any other command is a plain visit.
  controller->ActSubFunction(std::make_shared<WindowStateManager::SceneStateCmd>(eHomeStateData::Deck));
  // The previous visit carried a team, so null here proves that it was cleared.
  EXPECT_EQ(pages->teams.back(), nullptr);
}

}  // namespace
