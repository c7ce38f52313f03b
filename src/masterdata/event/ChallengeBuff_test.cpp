/*
 * Checks the wave cycle, the matching of assigned sets and the lookup of a buff record by id. The
 * first three cases build their rows by hand and need no engine set-up. The last one creates a
 * test world, whose log it reads, and installs a table in the singleton.
 */
#include "masterdata/event/ChallengeBuff.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "masterdata/event/EndlessChallengeBuffDataBase.h"

namespace {

cAssignBuffList Assign(bool isMul, std::vector<int> values, std::string text) {
  cAssignBuffList list;
  list.isMul = isMul;
  list.assignList = std::move(values);
  list.text = std::move(text);
  return list;
}

// Collects the values from 1 to upTo to which the set applies, so that a whole range is compared
// at once. Zero lies outside it and needs its own checks.
std::vector<int> Matches(const cAssignBuffList& list, int upTo) {
  std::vector<int> out;
  for (int v = 1; v <= upTo; ++v) {
    if (ChallengeBuff::Applies(list, v)) out.push_back(v);
  }
  return out;
}

TEST(ChallengeBuffTest, CyclingSetsStartAtWaveTwo) {
  auto data = std::make_shared<cChallengeBuffData>();
  data->buffList = {{{}, "one"}, {{}, "two"}, {{}, "three"}};
  const ChallengeBuff buff(data);
  EXPECT_EQ(buff.GetWaveBuffList(1), nullptr);
  EXPECT_EQ(buff.GetWaveBuffList(-5), nullptr);
  // With three sets, waves 2, 5 and 8 lie 0, 3 and 6 past the start, each 0 modulo 3.
  for (int wave : {2, 5, 8}) EXPECT_EQ(buff.GetWaveBuffList(wave)->text, "one") << wave;
  EXPECT_EQ(buff.GetWaveBuffList(4)->text, "three");
}

TEST(ChallengeBuffTest, EmptyListsPickNothing) {
  const ChallengeBuff buff(std::make_shared<cChallengeBuffData>());
  // An empty cycling list has to be caught before the modulo by its size, which would divide by
  // zero.
  EXPECT_EQ(buff.GetWaveBuffList(2), nullptr);
  EXPECT_TRUE(buff.GetAssignWaveBuffList(3).empty());
  EXPECT_TRUE(buff.GetAssignCountBuffList(3).empty());
  // A null row is accepted as well and must be tested before its lists are read.
  const ChallengeBuff none(nullptr);
  EXPECT_EQ(none.GetWaveBuffList(9), nullptr);
}

TEST(ChallengeBuffTest, MultiplesAndExactValues) {
  EXPECT_EQ(Matches(Assign(true, {3, 5}, ""), 15), (std::vector<int>{3, 5, 6, 9, 10, 12, 15}));
  EXPECT_EQ(Matches(Assign(false, {3, 5}, ""), 15), (std::vector<int>{3, 5}));
  EXPECT_TRUE(ChallengeBuff::Applies(Assign(true, {0}, ""), 0));
  EXPECT_FALSE(ChallengeBuff::Applies(Assign(true, {0}, ""), 4));
  auto data = std::make_shared<cChallengeBuffData>();
  data->waveBuffList = {Assign(true, {3, 5}, "a"), Assign(false, {15}, "b"), Assign(false, {4}, "c")};
  data->countBuffList = {Assign(false, {100}, "k")};
  const ChallengeBuff buff(data);
  // The exact set {4} drops out, and the two that apply keep their list order.
  const auto at15 = buff.GetAssignWaveBuffList(15);
  ASSERT_EQ(at15.size(), 2u);  // the multiple entry once, though both divisors match
  EXPECT_EQ(at15[0]->text, "a");
  EXPECT_EQ(at15[1]->text, "b");
  EXPECT_EQ(buff.GetAssignCountBuffList(100).size(), 1u);
}

TEST(ChallengeBuffTest, UnknownBuffIdLogs) {
  engine::testing::World world;
  auto table = std::make_shared<cEndlessChallengeBuffDataTable>();
  // A row without any sets still counts as found; only the id decides.
  table->table = {{4, {}, {}, {}}};
  EndlessChallengeBuffDataBase::Instance()->SetTable(table);
  EXPECT_TRUE(EndlessChallengeBuffDataBase::Instance()->GetChallengeBuff(4).has_value());
  EXPECT_FALSE(EndlessChallengeBuffDataBase::Instance()->GetChallengeBuff(8).has_value());
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "バフデータが見つかりませんでした[8]"));
}

}  // namespace
