#include "quest/result/WindowPageResult.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "foundation/core/ServiceLocator.h"

namespace {

// Records the pages asked for; a test ends each page itself.
class RecordingResultPages : public IResultPages {
 public:
  void ShowVictory(const std::shared_ptr<cResultData>&, std::function<void()> finish) override { Note("victory", std::nullopt, finish); }
  void ShowTargetCount(const std::shared_ptr<cResultData>&, PopupMessage m, std::function<void()> finish) override {
    Note("kill", m, finish);
  }
  void ShowSummary(const std::shared_ptr<cResultData>&, PopupMessage m, std::function<void()> close) override {
    Note("summary", m, close);
  }
  void ShowDefeat(const std::shared_ptr<cResultData>&, PopupMessage m, std::function<void()> finish) override {
    Note("defeat", m, finish);
  }
  void EndPage() {
    std::function<void()> end = std::move(next);
    next = nullptr;
    if (end) end();
  }

  std::vector<std::string> shown;
  std::function<void()> next;

 private:
  void Note(const std::string& page, PopupMessage m, std::function<void()> end) {
    shown.push_back(page + (m ? " with " + std::to_string(static_cast<int>(*m)) : ""));
    next = std::move(end);
  }
};

class ResultFlowTest : public ::testing::Test {
 protected:
  ResultFlowTest() { ServiceLocator::Bind<IResultPages>(pages); }
  std::shared_ptr<cResultData> Record(eResultPagePrefabData type) {
    auto res = std::make_shared<ServerData::FinishQuestResponseData>();
    return std::make_shared<cResultData>(type, res, ServerData::ExpModule{}, nullptr, cResultData::Units{},
                                         cResultData::Units{}, 1, 1, [this] { ++finished; }, cResultData::WalletMap{},
                                         0, std::any{}, "");
  }

  engine::testing::World world;
  std::shared_ptr<RecordingResultPages> pages = std::make_shared<RecordingResultPages>();
  int finished = 0;
};

TEST_F(ResultFlowTest, PagesFollowTheCallType) {
  const eMessage popup = eMessage::BATTLE_LOG_SIZE_OVER;
  const std::string with = " with " + std::to_string(static_cast<int>(popup));
  struct Case {
    eResultPagePrefabData type;
    std::vector<std::string> pages;
  };
  const Case cases[] = {
      {eResultPagePrefabData::Victory, {"victory", "summary" + with}},
      {eResultPagePrefabData::DungeonAttackVictory, {"victory", "summary" + with}},
      {eResultPagePrefabData::EndlessVictory, {"kill" + with}},
      {eResultPagePrefabData::KillEventVictory, {"kill", "summary" + with}},
      {eResultPagePrefabData::Defeat, {"defeat" + with}},
      {eResultPagePrefabData::Delegate, {"summary"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    pages->shown.clear();
    finished = 0;
    std::shared_ptr<cResultData> record = Record(c.type);
    WindowPageResult::OpenResult(record, popup);
    for (size_t i = 0; i < c.pages.size(); ++i) {
      EXPECT_EQ(finished, 0);
      pages->EndPage();
    }
    EXPECT_EQ(pages->shown, c.pages);
    EXPECT_EQ(finished, 1);
    if (c.pages.size() == 2) {
      EXPECT_EQ(record->CallType, cResultData::Summary);
    }
  }
}

TEST_F(ResultFlowTest, ARecordWithNothingToShowEndsAtOnceAndOnlyOnce) {
  engine::Ref<WindowPageResult> screen = WindowPageResult::OpenResult(Record(eResultPagePrefabData::None), std::nullopt);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(pages->shown.empty());
  if (screen != nullptr) screen->OnClose();
  EXPECT_EQ(finished, 1);
}

TEST(ResultPaths, TemplatesOfThePagesAndPopups) {
  EXPECT_EQ(cResultPagePrefabDataExpand::GetPrefabPath(cResultData::Summary), "UI/Result/Result_Summary.prefab");
  EXPECT_EQ(cResultPagePrefabDataExpand::GetPrefabPath(cResultData::Victory_Finish), "UI/Result/Result_Victory_Finish.prefab");
  EXPECT_EQ(cResultPagePrefabDataExpand::GetPrefabPath(eResultPagePrefabData::None), "");
  EXPECT_EQ(cResultPopupDataExpand::GetPrefabPath(eResultPopupData::PopUp_4), "UI/Result/Result_Confirm_Retry.prefab");
  EXPECT_EQ(cResultPopupDataExpand::GetPrefabPath(static_cast<eResultPopupData>(5)), "");
}

}  // namespace
