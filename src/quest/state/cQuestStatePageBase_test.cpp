/*
 * Tests how starting an endless quest passes through the checkpoint popup before the sortie window
 * is asked for. Each test starts a quest on a bare page, steps the world, and reads two traces:
 * the skip count in TemporaryData and the error logged when the sortie prefab is not found. That
 * error stands in for the opened window, so its presence means the start went on and its absence
 * means it waited or was cancelled.
 */
#include "quest/state/cQuestStatePageBase.h"

#include <gtest/gtest.h>

#include "account/states/TemporaryData.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "masterdata/quest/QuestData.h"
#include "quest/result/ResultTemplateTypes.h"
#include "quest/result/killcount/WindowEndlessAttackSkipPopup.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

// Must equal the logged text, since the tests use it as the sign that the start reached the sortie
// window.
constexpr const char* kSortieMissing = "UI/Quest/Quest_StandbySortie.prefab is not found.";

// Supplies the page, the scratch data the start writes to, and quests whose best score decides
// which checkpoints count as passed.
class QuestStartCheckPointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Done before any start, because the popup is opened from a template that needs its types
    // known.
    RegisterResultTemplateTypes();
    scratch = engine::GameObject::Create("TemporaryData")->AddComponent<TemporaryData>();
    page = engine::GameObject::Create("QuestPage")->AddComponent<cQuestStatePageBase>();
  }
  // An endless quest with checkpoints at 100 and 300 whose best run reached the given count.
  static QuestData Endless(int best, bool endless = true) {
    // With best 350 both checkpoints, 100 and 300, are passed; with best 50 neither is.
    auto row = std::make_shared<cQuestData>();
    row->id = 3;
    row->isEndless = endless;
    row->target_num_check_list = {100, 300};
    auto player = std::make_shared<ServerData::PlayerQuest>();
    player->ec_best_score = best;
    return QuestData(row, player);
  }
  // Starts the quest without a story, a back action or a boss rematch, then waits up to 30 steps
  // for a popup. Returns null if none has appeared by then.
  engine::Ref<WindowEndlessAttackSkipPopup> StartAndFindPopup(const QuestData& quest) {
    // A leftover value other than 0, so that a later 0 proves the start itself cleared the count.
    scratch->SetSkipBattleTargetCount = 77;
    page->StartQuest(quest, false, false, nullptr, false);
    pages.world.StepUntil([] { return !engine::FindObjectsOfType<WindowEndlessAttackSkipPopup>().empty(); }, 30);
    const auto found = engine::FindObjectsOfType<WindowEndlessAttackSkipPopup>();
    return found.empty() ? nullptr : found.front();
  }

  uipages_test::PageWorld pages;
  engine::Ref<TemporaryData> scratch;
  engine::Ref<cQuestStatePageBase> page;
};

// Row 1 stands for 300 and row 2 for 100, so pushing both in turn must leave 300, the first
// choice.
TEST_F(QuestStartCheckPointTest, AChosenCheckPointIsTheSkipCountAndTheSortieFollows) {
  const engine::Ref<WindowEndlessAttackSkipPopup> popup = StartAndFindPopup(Endless(350));
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Rows().size(), 3u);  // the beginning, 300, 100
  EXPECT_EQ(scratch->SetSkipBattleTargetCount, 0);
  pages.world.Step(5);
  EXPECT_FALSE(pages.world.HasLog(engine::LogType::Error, kSortieMissing));  // the start waits on the popup
  popup->Rows()[1]->OnPushButton();
  popup->Rows()[2]->OnPushButton();  // a second choice changes nothing
  pages.world.Step(30);
  EXPECT_EQ(scratch->SetSkipBattleTargetCount, 300);
  EXPECT_TRUE(pages.world.HasLog(engine::LogType::Error, kSortieMissing));  // the sortie window was asked for
}

// The back action must report true, meaning it handled the key; after that the count stays at 0
// and no sortie is asked for.
TEST_F(QuestStartCheckPointTest, TheBackKeyCancelsTheStart) {
  const engine::Ref<WindowEndlessAttackSkipPopup> popup = StartAndFindPopup(Endless(350));
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->GetBackAction());
  EXPECT_TRUE(popup->GetBackAction()());
  pages.world.Step(30);
  EXPECT_EQ(scratch->SetSkipBattleTargetCount, 0);
  EXPECT_FALSE(pages.world.HasLog(engine::LogType::Error, kSortieMissing));
}

TEST_F(QuestStartCheckPointTest, NoPopupWithoutAPassedCheckPointOrForAnotherQuestKind) {
  // The two quests fail one condition each: 50 lies below the first checkpoint, 100, while the
  // other has passed both but is not endless.
  for (const QuestData& quest : {Endless(50), Endless(350, false)}) {
    EXPECT_EQ(StartAndFindPopup(quest), nullptr);
    pages.world.Step(30);
    // Without a popup the preset 77 must still be cleared, or an old skip count would carry over
    // into this sortie.
    EXPECT_EQ(scratch->SetSkipBattleTargetCount, 0);
    EXPECT_TRUE(pages.world.HasLog(engine::LogType::Error, kSortieMissing));
  }
}

TEST_F(QuestStartCheckPointTest, AMissingPopupDoesNotHoldTheSortie) {
  // Pointing the resource root at a folder that does not exist makes the popup's template fail to
  // load.
  engine::Resources::SetRoot(std::filesystem::path("/nonexistent-resources"));
  page->StartQuest(Endless(350), false, false, nullptr, false);
  pages.world.Step(30);
  EXPECT_TRUE(pages.world.HasLog(engine::LogType::Error, "the checkpoint popup could not be opened"));
  EXPECT_TRUE(pages.world.HasLog(engine::LogType::Error, kSortieMissing));
}

}  // namespace
