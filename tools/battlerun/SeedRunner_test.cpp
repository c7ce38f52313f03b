// Seeds of the reference battle run side by side in forked jobs: every seed is reported once, the
// summary counts what ran and failed, and a time budget only skips seeds.

#include "SeedRunner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(SeedRunner, JobsReportEverySeedOnceAndAllReplayExactly) {
  SeedRunner::Options options;
  options.enemies = 50;
  options.first = 5;
  options.count = 3;
  options.jobs = 2;
  options.maxTicks = 150;
  std::vector<std::string> lines;
  const SeedRunner::Summary summary = SeedRunner::Run(options, [&](const std::string& line) { lines.push_back(line); });
  EXPECT_EQ(summary.requested, 3);
  EXPECT_EQ(summary.run, 3);
  EXPECT_EQ(summary.failed, 0);
  EXPECT_EQ(summary.lost, 0);
  EXPECT_TRUE(summary.Ok());
  std::set<unsigned> seeds;
  for (const std::string& line : lines) {
    unsigned seed = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "seed %u ok:", &seed), 1) << line;
    EXPECT_NE(line.find(" ok: "), std::string::npos) << line;
    seeds.insert(seed);
  }
  EXPECT_EQ(seeds, (std::set<unsigned>{5, 6, 7}));
  EXPECT_NE(SeedRunner::SummaryLine(options, summary).find("seeds 3 of 3 run, replayed exactly 3, failed 0"),
            std::string::npos);
}

TEST(SeedRunner, AnExhaustedBudgetSkipsSeedsWithoutFailingThem) {
  SeedRunner::Options options;
  options.count = 4;
  options.jobs = 2;
  options.budgetSeconds = 1e-9;
  const SeedRunner::Summary summary = SeedRunner::Run(options);
  EXPECT_EQ(summary.run, 0);
  EXPECT_EQ(summary.lost, 0);
  EXPECT_TRUE(summary.Ok());
}

TEST(SeedRunner, LinesNameWhatFailed) {
  struct Case {
    HeadlessBattle::SeedCheck check;
    const char* expected;
  };
  HeadlessBattle::SeedCheck ok;
  ok.seed = 1;
  ok.outcome = ok.replayOutcome = "result none";
  HeadlessBattle::SeedCheck unloaded = ok;
  unloaded.error = "no pack";
  HeadlessBattle::SeedCheck differs = ok;
  differs.firstDifference = 42;
  HeadlessBattle::SeedCheck otherEnd = ok;
  otherEnd.replayOutcome = "result victory";
  for (const Case& c : std::vector<Case>{{ok, "seed 1 ok: result none"},
                                         {unloaded, "seed 1 FAILED: no pack"},
                                         {differs, "seed 1 FAILED: differs first at tick 42"},
                                         {otherEnd, "seed 1 FAILED: the replay ends \"result victory\""}}) {
    EXPECT_EQ(SeedRunner::Line(c.check).rfind(c.expected, 0), 0u) << SeedRunner::Line(c.check);
  }
}

}  // namespace
