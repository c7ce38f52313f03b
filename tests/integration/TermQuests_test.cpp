// The running client against the stand-in server and the sample world: a quest with a term
// template is listed while its term holds and dropped while it does not.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "LocalClientFixture.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/tables/TermDataBase.h"

namespace {

std::vector<int> QuestIds(const std::vector<QuestData>& quests) {
  std::vector<int> ids;
  for (const QuestData& q : quests) ids.push_back(q.Id());
  return ids;
}

bool HasQuest(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

class TermQuestsIntegration : public LocalClientFixture {
 protected:
  TermQuestsIntegration() : LocalClientFixture("term-quests", true) {}
  void SetUp() override {
    StartServer();
    if (HasFatalFailure()) return;
    StartClient();
  }
};

TEST_F(TermQuestsIntegration, AQuestInItsTermIsListedAndOneOutOfItsTermIsDropped) {
  ASSERT_TRUE(RunToHome());
  // The master-data load filled the term lookup from the downloaded table.
  ASSERT_NE(TermDataBase::Instance()->GetTermTemplate("sample_every_day"), nullptr);
  EXPECT_EQ(TermDataBase::Instance()->IsInTerm("sample_every_day"), std::optional<bool>(true));
  EXPECT_EQ(TermDataBase::Instance()->IsInTerm("sample_no_day"), std::optional<bool>(false));

  const std::shared_ptr<QuestDataBase>& quests = QuestDataBase::Instance();
  const std::vector<int> chapter = QuestIds(quests->GetQuestFromChapter(eQuestCategory::Daily, 30));
  EXPECT_TRUE(HasQuest(chapter, 3001)) << "in its term";
  EXPECT_FALSE(HasQuest(chapter, 3002)) << "out of its term";
  const std::optional<std::vector<QuestData>> released = quests->GetDataListByChapter(30);
  ASSERT_TRUE(released.has_value());
  EXPECT_TRUE(HasQuest(QuestIds(*released), 3001));
  EXPECT_FALSE(HasQuest(QuestIds(*released), 3002));
  const std::vector<int> unlocked = QuestIds(quests->GetAllUnlockedQuests());
  EXPECT_TRUE(HasQuest(unlocked, 3001));
  EXPECT_FALSE(HasQuest(unlocked, 3002));
}

}  // namespace
