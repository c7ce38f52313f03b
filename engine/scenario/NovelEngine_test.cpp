/*
 * Runs the scenario player inside a test world: books go in through the starter's routine, a label
 * is started, and taps or world steps move the pages on. The fixture installs a custom-load finder
 * that records each requested path and answers with an asset whose delay and outcome the test
 * chooses. The checks then read the player's page, label and loading state, and the page-end and
 * scenario-end reports. One test calls the book parser directly and needs no engine state.
 */
#include "engine/scenario/NovelEngine.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

// A file asset that finishes after a number of frames, as the owner's loader would.
class FramesAsset : public NovelFileAsset {
 public:
  FramesAsset(NovelEngine* manager, NovelFileInfo info, int frames, bool fail)
      : NovelFileAsset(manager, std::move(info), {}), m_frames(frames), m_fail(fail) {}
  // The result fields are set before the callback runs, so a callback that looks at the asset
  // finds them filled in.
  Routine LoadAsync(std::function<void()> onComplete, std::function<void()> onFailed) override {
    // With 3 frames the routine suspends three times and reports on the next resume; with 0 it
    // never suspends and reports in its first run.
    for (int i = 0; i < m_frames; ++i) co_yield nullptr;
    if (m_fail) {
      LoadErrorMsg = "gone";
      if (onFailed) onFailed();
    } else {
      IsLoadEnd = true;
      if (onComplete) onComplete();
    }
  }

 private:
  int m_frames;
  bool m_fail;
};

// Parses into two scenarios: "intro" with two pages, the first naming a file and the second a save
// point, and "next" with one page. A blank line ends a page, while consecutive text lines stay
// together.
const char* kBook =
    "ignored before the first label\n"
    "*intro\n"
    "@file bg/bg_title.png\n"
    "Hello.\n"
    "\n"
    "@savepoint\n"
    "Second page,\n"
    "two lines.\n"
    "\n"
    "*next\n"
    "Only page.\n";

class NovelEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto host = GameObject::Create("Novel");
    engine = host->AddComponent<NovelEngine>();
    starter = host->AddComponent<NovelStarter>();
    // The finder reads loadFrames and failLoads at the time of each request, so a test must set
    // them before StartGame.
    NovelCustomLoad::Add([this](NovelEngine* manager, const NovelFileInfo& info, const NovelSettingData&,
                                std::shared_ptr<NovelFileAsset>& asset) {
      asked.push_back(info.path);
      asset = std::make_shared<FramesAsset>(manager, info, loadFrames, failLoads);
      return true;
    });
  }

  // Wraps the books in a single chapter, runs the starter to its end and answers whether the
  // failure action stayed silent.
  bool Load(std::vector<NovelBook> books) {
    bool failed = false;
    NovelScenarioSet set;
    set.chapters.push_back(NovelChapter{"c", std::move(books)});
    auto handle = starter->StartRoutine(starter->LoadEngine(engine, std::move(set), [&] { failed = true; }));
    // The failure action writes to a local by reference, so the routine has to be finished before
    // this function returns.
    world.StepUntil([&] { return !handle.IsRunning(); });
    return !failed;
  }

  testing::World world;
  Ref<NovelEngine> engine;
  Ref<NovelStarter> starter;
  std::vector<std::string> asked;
  int loadFrames = 0;
  bool failLoads = false;
};

TEST_F(NovelEngineTest, BookParsesIntoLabelledPagesWithFilesAndSavePoints) {
  auto parsed = ParseNovelBook(NovelBook{"b", kBook});
  ASSERT_TRUE(parsed.has_value());
  ASSERT_EQ(parsed->size(), 2u);
  const NovelScenario& intro = (*parsed)[0];
  EXPECT_EQ(intro.label, "intro");
  ASSERT_EQ(intro.pages.size(), 2u);
  ASSERT_EQ(intro.pages[0].files.size(), 1u);
  EXPECT_EQ(intro.pages[0].files[0].kind, NovelFileKind::Texture);
  EXPECT_FALSE(intro.pages[0].isSavePoint);
  EXPECT_TRUE(intro.pages[1].isSavePoint);
  EXPECT_EQ(intro.pages[1].text, "Second page,\ntwo lines.");
  std::string error;
  // A command the parser does not know rejects the whole book, and the reason comes back through
  // the error string.
  EXPECT_FALSE(ParseNovelBook(NovelBook{"b", "*a\n@run rm -rf\n"}, &error).has_value());
  EXPECT_NE(error.find("unknown command"), std::string::npos);
}

TEST_F(NovelEngineTest, TapsAdvancePagesAndTheEndIsReportedOnce) {
  ASSERT_TRUE(Load({NovelBook{"b", kBook}}));
  std::vector<bool> pageEnds;
  int ends = 0;
  engine->OnPageTextEnd.Add([&](bool savePoint) { pageEnds.push_back(savePoint); });
  engine->SetEndScenarioEvent([&] { ++ends; });
  engine->startLabel = "intro";
  ASSERT_TRUE(engine->StartGame());
  // The file is requested as soon as the page is shown, before any tap.
  EXPECT_EQ(asked, (std::vector<std::string>{"bg/bg_title.png"}));
  EXPECT_EQ(engine->CurrentPageText(), "Hello.");
  engine->Tap();
  engine->Tap();
  // The first tap ends the plain page and the second ends the save-point page, which gives false
  // and then true.
  EXPECT_EQ(pageEnds, (std::vector<bool>{false, true}));
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(engine->IsEndScenario());
  // A tap after the end must not run the end listener again.
  engine->Tap();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(engine->StartGame("missing"));
}

TEST_F(NovelEngineTest, PagesWaitForTheirFilesAndFailedFilesDoNotStopThePlay) {
  loadFrames = 3;
  failLoads = true;
  ASSERT_TRUE(Load({NovelBook{"b", kBook}}));
  ASSERT_TRUE(engine->StartGame("intro"));
  EXPECT_TRUE(engine->IsLoading());
  engine->Tap();
  EXPECT_EQ(engine->CurrentPage(), 0) << "no advance while loading";
  // The asset waits three frames before it reports failure, so four steps cover it. The failure
  // has to end the loading state as well, or the next tap would be refused.
  world.Step(4);
  EXPECT_FALSE(engine->IsLoading());
  engine->Tap();
  EXPECT_EQ(engine->CurrentPage(), 1);
}

TEST_F(NovelEngineTest, SkipAndAutoAdvanceWithoutTaps) {
  ASSERT_TRUE(Load({NovelBook{"b", kBook}}));
  engine->config.isSkip = true;
  ASSERT_TRUE(engine->StartGame("intro"));
  world.Step(3);
  EXPECT_TRUE(engine->IsEndScenario());
  EXPECT_FALSE(engine->config.isSkip) << "skip ends with the scenario";
  engine->config.isAutoPageAdvance = true;
  engine->config.autoPageWaitSeconds = 1.0f;
  ASSERT_TRUE(engine->StartGame("intro"));
  // Half a second is short of the 1.0 second wait; the further 0.6 brings the total to 1.1 and
  // turns the page.
  world.StepSeconds(0.5f);
  EXPECT_EQ(engine->CurrentPage(), 0);
  world.StepSeconds(0.6f);
  EXPECT_EQ(engine->CurrentPage(), 1);
}

TEST_F(NovelEngineTest, QuickSaveAndLoadReturnToThePage) {
  ASSERT_TRUE(Load({NovelBook{"b", kBook}}));
  EXPECT_FALSE(engine->QuickLoad());
  ASSERT_TRUE(engine->StartGame("intro"));
  engine->Tap();
  engine->QuickSave();
  // This tap ends the scenario, so the quick load must bring back page 1 from a finished play.
  engine->Tap();
  ASSERT_TRUE(engine->QuickLoad());
  EXPECT_EQ(engine->CurrentLabel(), "intro");
  EXPECT_EQ(engine->CurrentPage(), 1);
}

TEST_F(NovelEngineTest, StarterRunsTheFailureActionForABadOrEmptySet) {
  EXPECT_FALSE(Load({NovelBook{"b", "*a\n@bogus\n"}}));
  // Here the chapter exists but holds no book, so the set yields no scenario.
  EXPECT_FALSE(Load({}));
  EXPECT_TRUE(Load({NovelBook{"b", "*a\nline\n"}}));
  EXPECT_TRUE(engine->HasScenario("a"));
  EXPECT_FALSE(engine->IsBootLoading());
}

}  // namespace
}  // namespace engine
