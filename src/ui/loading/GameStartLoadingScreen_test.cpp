/*
 * Drives the loading picture screen in a simulated world, with the clock pinned and small picture
 * files in a temporary directory. The fixture builds the screen inactive. Most tests then put rows
 * into the table source, show the screen and step the world until its routines settle. Results are
 * read from the two image layers, the caption, the group and the screen's index. The first picture
 * is random, so tests either tap to a known index or compare with the one they started from.
 */
#include "ui/loading/GameStartLoadingScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/tables/MasterDataPlayerFake.h"

namespace {

using Row = cGameStartLoadingImage;

// A screen with both layers, a caption, a group and a tap button, over pictures on disk.
class GameStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Rows dated to this very second sit exactly on a period boundary.
    masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
    // The test name in the path keeps tests that run side by side out of each other's directory.
    root = std::filesystem::temp_directory_path() /
           ("game_start_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root / "Loading");
    engine::Resources::SetRoot(root);
    for (const char* name : {"a", "b", "c"}) {
      std::ofstream(root / "Loading" / (std::string(name) + ".png")) << R"({"width": 64, "height": 32})";
    }
    auto obj = engine::GameObject::Create("GameStartLoadingScreen");
    screen = obj->AddComponent<GameStartLoadingScreen>();
    back = engine::GameObject::Create("Back", obj->transform())->AddComponent<engine::Image>();
    fore = engine::GameObject::Create("Fore", obj->transform())->AddComponent<engine::Image>();
    caption = engine::GameObject::Create("Message", obj->transform())->AddComponent<engine::Text>();
    group = obj->AddComponent<engine::CanvasGroup>();
    button = engine::GameObject::Create("Button", obj->transform())->AddComponent<engine::Button>();
    screen->SetParts(back, fore, caption, group, button);
    screen->resourceDirectory = "Loading";
    screen->imageChangeDuration = 0.5f;
    // Show does nothing on an active screen, so the fixture has to hand it over inactive.
    obj->SetActive(false);
  }
  void TearDown() override {
    // The error_code overload reports a failed removal instead of throwing out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  // Goes before ShowAndSettle; a test that leaves it out runs with no table at all.
  void Table(std::vector<Row> rows) {
    cGameStartLoadingImageTable table;
    table.table = std::move(rows);
    w.source->AddTable(std::string(pav::database::DataBaseManager::FILE_NAME_GAME_START_LOADING_IMAGE_DATA), table);
  }
  // Shows the screen and waits for the fade-in and the first picture.
  void ShowAndSettle() {
    screen->Show();
    // The fade-in and the picture change are separate routines, so both have to be finished;
    // without pictures the alpha alone decides.
    ASSERT_TRUE(w.world.StepUntil([&] { return group->alpha() >= 1.f && !screen->IsChanging(); }, 200));
  }
  // A tap that starts no change also satisfies the wait, so callers check the index themselves.
  void TapAndSettle() {
    screen->OnClick();
    ASSERT_TRUE(w.world.StepUntil([&] { return !screen->IsChanging(); }, 200));
  }

  // Declared before the refs, so the world is built first and destroyed last.
  masterdata_test::MasterDataWorld w;
  std::filesystem::path root;
  engine::Ref<GameStartLoadingScreen> screen;
  engine::Ref<engine::Image> back, fore;
  engine::Ref<engine::Text> caption;
  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<engine::Button> button;
};

TEST_F(GameStartTest, PicturesInPeriodBySortOrderWithTiesInTableOrder) {
  // A period includes its start and excludes its end, and an empty date leaves that side open. At
  // noon rows 1, 2 and 4 remain. Order 1 holds rows 2 and 4, kept in table order, and order 2
  // holds row 1, which gives b, d, a. No d.png exists on disk, which is fine because building the
  // list loads nothing.
  cGameStartLoadingImageTable table;
  table.table = {
      {1, "a.png", "one", 2, "", ""},
      {2, "b.png", "two", 1, "2024/05/10 12:00:00", ""},    // starts now: in
      {3, "c.png", "three", 1, "", "2024/05/10 12:00:00"},  // ends now: out
      {4, "d.png", "four", 1, "", ""},
      {5, "e.png", "five", 2, "2024/05/11 00:00:00", ""},  // not yet
  };
  const auto pictures = screen->MakeImageResources(table);
  ASSERT_EQ(pictures.size(), 3u);
  EXPECT_EQ(pictures[0]->Path, "Loading/b.png");
  EXPECT_EQ(pictures[1]->Path, "Loading/d.png");
  EXPECT_EQ(pictures[2]->Path, "Loading/a.png");
  EXPECT_EQ(pictures[2]->Message, "one");
}

TEST_F(GameStartTest, TapsCycleThroughThePicturesAndHideReleasesThem) {
  Table({{1, "a", "one", 1, "", ""}, {2, "b", "two", 2, "", ""}, {3, "c", "three", 3, "", ""}});
  ShowAndSettle();
  EXPECT_TRUE(group->blocksRaycasts());
  EXPECT_TRUE(button->gameObject()->activeSelf());
  ASSERT_EQ(screen->ImageResources().size(), 3u);
  // Go to picture 2 first, whatever the random start was.
  while (screen->ImageIndex() != 2) TapAndSettle();
  EXPECT_EQ(caption->text(), "three");
  // Once a change is over, the new picture is on the back layer at full alpha.
  EXPECT_EQ(back->sprite(), "c");
  EXPECT_EQ(back->color().a, 1.f);
  // The index wraps round: from 2 of three pictures, (2 + 1) % 3 is 0.
  TapAndSettle();
  EXPECT_EQ(screen->ImageIndex(), 0);
  EXPECT_EQ(caption->text(), "one");
  TapAndSettle();
  EXPECT_EQ(screen->ImageIndex(), 1);
  EXPECT_EQ(back->sprite(), "b");

  screen->Hide();
  // Checked before any step: input is let go in the Hide call itself, not when the fade ends.
  EXPECT_FALSE(group->blocksRaycasts());
  ASSERT_TRUE(w.world.StepUntil([&] { return !screen->gameObject()->activeSelf(); }, 200));
  EXPECT_EQ(group->alpha(), 0.f);
  EXPECT_TRUE(back->sprite().empty());
  for (const auto& picture : screen->ImageResources()) EXPECT_EQ(picture->Picture(), nullptr);
}

TEST_F(GameStartTest, ATapDuringACrossFadeIsIgnored) {
  Table({{1, "a", "one", 1, "", ""}, {2, "b", "two", 2, "", ""}, {3, "c", "three", 3, "", ""}});
  ShowAndSettle();
  const int start = screen->ImageIndex();
  screen->OnClick();
  // Two steps get the change going without finishing it, which the assertion below confirms before
  // the second tap.
  w.world.Step(2);
  ASSERT_TRUE(screen->IsChanging());
  screen->OnClick();
  ASSERT_TRUE(w.world.StepUntil([&] { return !screen->IsChanging(); }, 200));
  // Starting at 2, the one accepted tap leads to 0; had the second tap counted as well, the index
  // would be 1.
  EXPECT_EQ(screen->ImageIndex(), (start + 1) % 3);
  TapAndSettle();
  EXPECT_EQ(screen->ImageIndex(), (start + 2) % 3) << "from the picture that was faded in";
}

TEST_F(GameStartTest, HideDuringACrossFadeWaitsForItBeforeClearing) {
  Table({{1, "a", "one", 1, "", ""}, {2, "b", "two", 2, "", ""}});
  screen->imageChangeDuration = 0.2f;
  ShowAndSettle();
  // Set after settling, so only the change started by the next tap is slow.
  screen->imageChangeDuration = 2.f;  // a long cross-fade
  screen->OnClick();
  w.world.Step(2);
  ASSERT_TRUE(screen->IsChanging());
  // Shortened again before Hide: after 0.5 s a 0.2 s fade-out is over while the 2 s cross-fade
  // still runs, and the checks below look into that gap.
  screen->imageChangeDuration = 0.2f;
  screen->Hide();
  w.world.StepSeconds(0.5f);
  EXPECT_EQ(group->alpha(), 0.f);
  EXPECT_TRUE(screen->gameObject()->activeSelf()) << "waits for the cross-fade";
  EXPECT_FALSE(fore->sprite().empty());
  ASSERT_TRUE(w.world.StepUntil([&] { return !screen->gameObject()->activeSelf(); }, 200));
  EXPECT_TRUE(fore->sprite().empty());
  EXPECT_TRUE(back->sprite().empty());
}

TEST_F(GameStartTest, ShowWhileHidingDoesNothingAndTheHideCompletes) {
  Table({{1, "a", "one", 1, "", ""}});
  ShowAndSettle();
  screen->Hide();
  w.world.Step(2);
  // The screen is still active while it fades out, so this call has to be ignored.
  screen->Show();
  ASSERT_TRUE(w.world.StepUntil([&] { return !screen->gameObject()->activeSelf(); }, 200));
  // Further steps, in case a late routine would activate the screen again.
  w.world.Step(5);
  EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(GameStartTest, WithoutPicturesTapsDoNothingAndHideStillWorks) {
  // The period ended nine days before the pinned clock, so the table exists but yields no picture.
  Table({{1, "a", "one", 1, "", "2024/05/01 00:00:00"}});  // over
  ShowAndSettle();
  EXPECT_TRUE(screen->ImageResources().empty());
  screen->OnClick();
  w.world.Step(2);
  EXPECT_FALSE(screen->IsChanging());
  EXPECT_TRUE(back->sprite().empty());
  screen->Hide();
  ASSERT_TRUE(w.world.StepUntil([&] { return !screen->gameObject()->activeSelf(); }, 200));
}

TEST_F(GameStartTest, WithoutTheTableTheScreenStaysEmpty) {
  // Unlike an expired row, the table itself is absent here; the fade-in still has to complete.
  ShowAndSettle();
  EXPECT_TRUE(screen->ImageResources().empty());
  screen->OnClick();
  EXPECT_FALSE(screen->IsChanging());
}

TEST_F(GameStartTest, FadesRunWhileTheGameIsPaused) {
  Table({{1, "a", "one", 1, "", ""}});
  // With scaled time stopped, a fade that counted it would never end and the wait would run out of
  // steps.
  engine::Time::SetTimeScale(0.f);
  ShowAndSettle();
  EXPECT_EQ(back->sprite(), "a");
  // The scale is static state, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1.f);
}

}  // namespace
