// Seeds of the reference battle run side by side on threads: every seed is reported once, the
// summary counts what ran, failed and threw, a time budget only skips seeds, and battles played on
// threads at once give, tick by tick, the hashes they give one at a time.

#include "SeedRunner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <latch>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Checks SeedRunner::Run by what it returns and by the lines it hands to a callback, which are
// collected and compared without regard to order. Two tests leave the playing to Run itself, while
// one passes its own battle function, so that a chosen seed throws and no battle is played.
// Another leaves SeedRunner aside and plays HeadlessBattle directly on threads. The last feeds
// hand-made checks to SeedRunner::Line to pin the wording that the first test parses.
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
    // sscanf returns 1 once the number is read, whether or not " ok:" follows, so the find below
    // is what proves the seed passed.
    ASSERT_EQ(std::sscanf(line.c_str(), "seed %u ok:", &seed), 1) << line;
    EXPECT_NE(line.find(" ok: "), std::string::npos) << line;
    seeds.insert(seed);
  }
  // The first seed 5 and a count of 3 give 5, 6 and 7; a set is compared because two jobs may
  // finish in either order.
  EXPECT_EQ(seeds, (std::set<unsigned>{5, 6, 7}));
  EXPECT_NE(SeedRunner::SummaryLine(options, summary).find("seeds 3 of 3 run, replayed exactly 3, failed 0"),
            std::string::npos);
}

TEST(SeedRunner, AnExhaustedBudgetSkipsSeedsWithoutFailingThem) {
  SeedRunner::Options options;
  options.count = 4;
  options.jobs = 2;
  // The budget is positive but a nanosecond long, so it is expected to be spent before the first
  // seed starts.
  options.budgetSeconds = 1e-9;
  const SeedRunner::Summary summary = SeedRunner::Run(options);
  EXPECT_EQ(summary.run, 0);
  EXPECT_EQ(summary.lost, 0);
  EXPECT_TRUE(summary.Ok());
}

TEST(SeedRunner, ABattleThatThrowsIsLostAndTheOthersStillRun) {
  SeedRunner::Options options;
  options.first = 1;
  options.count = 4;
  options.jobs = 3;
  std::vector<std::string> lines;
  const SeedRunner::Summary summary = SeedRunner::Run(
      options, [&](const std::string& line) { lines.push_back(line); },
      [](const HeadlessBattle::Setup& setup) {
        // The seed reaches the battle function as commandSeed, so of the seeds 1 to 4 only the
        // second throws.
        if (setup.commandSeed == 2u) throw std::runtime_error("no map");
        HeadlessBattle::SeedCheck check;
        check.seed = setup.commandSeed.value_or(0);
        // Both ends must be the same text for the check to pass; a differing pair would be
        // reported as FAILED.
        check.outcome = check.replayOutcome = "result none";
        return check;
      });
  EXPECT_EQ(summary.run, 3);
  EXPECT_EQ(summary.failed, 0);
  EXPECT_EQ(summary.lost, 1);
  EXPECT_FALSE(summary.Ok());
  std::multiset<std::string> got(lines.begin(), lines.end());
  EXPECT_EQ(got.count("seed 2 lost: no map"), 1u);
  EXPECT_EQ(lines.size(), 4u);
  // The printed line adds lost seeds to the failed ones: failed 0 and lost 1 in the summary read
  // as "failed 1" here.
  EXPECT_NE(SeedRunner::SummaryLine(options, summary).find("seeds 3 of 4 run, replayed exactly 3, failed 1"),
            std::string::npos);
}

// Four battles at once, each on a thread of its own with its own host and world, against the same
// four played one after another on this thread.
TEST(SeedRunner, FourSeedsOnFourThreadsGiveTheHashesOfOneThread) {
  constexpr int kSeeds = 4;
  const auto setupOf = [](int i) { return HeadlessBattle::RandomReference(50, 11 + static_cast<uint32_t>(i), 240); };
  std::vector<HeadlessBattle::Result> alone;
  for (int i = 0; i < kSeeds; ++i) alone.push_back(HeadlessBattle(setupOf(i)).Play());

  // Both vectors get their full size before a thread starts, and each thread writes only its own
  // index, so no lock is needed.
  std::vector<HeadlessBattle::Result> together(kSeeds);
  std::vector<std::string> thrown(kSeeds);
  std::latch start(kSeeds);
  std::vector<std::thread> threads;
  for (int i = 0; i < kSeeds; ++i) {
    threads.emplace_back([&, i] {
      // Holds each thread until all four have arrived, so that the battles overlap instead of the
      // first ending before the last begins.
      start.arrive_and_wait();
      // An exception leaving a thread's function would end the whole program, so its text is kept
      // for the assertion after the join.
      try {
        together[static_cast<std::size_t>(i)] = HeadlessBattle(setupOf(i)).Play();
      } catch (const std::exception& e) {
        thrown[static_cast<std::size_t>(i)] = e.what();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();

  for (std::size_t i = 0; i < kSeeds; ++i) {
    SCOPED_TRACE("seed " + std::to_string(11 + i));
    ASSERT_TRUE(thrown[i].empty()) << thrown[i];
    ASSERT_TRUE(alone[i].loaded) << alone[i].error;
    ASSERT_TRUE(together[i].loaded) << together[i].error;
    // Two empty hash lists would also compare equal, so a minimum length is required before the
    // comparison means anything.
    ASSERT_GT(alone[i].hashes.size(), 100u);
    EXPECT_EQ(together[i].hashes.size(), alone[i].hashes.size());
    EXPECT_EQ(HeadlessBattle::FirstDifference(alone[i].hashes, together[i].hashes), std::nullopt);
    EXPECT_EQ(together[i].digest, alone[i].digest);
    EXPECT_EQ(HeadlessBattle::Outcome(together[i]), HeadlessBattle::Outcome(alone[i]));
  }
  // The seeds are different battles: equal hashes are not all one battle's.
  EXPECT_NE(alone[0].digest, alone[1].digest);
}

TEST(SeedRunner, LinesNameWhatFailed) {
  struct Case {
    HeadlessBattle::SeedCheck check;
    const char* expected;
  };
  // Each failing case changes one field of this passing check, so the expected reason can come
  // only from that field.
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
    // rfind with position 0 matches only at the start of the line, which leaves the text after the
    // prefix open.
    EXPECT_EQ(SeedRunner::Line(c.check).rfind(c.expected, 0), 0u) << SeedRunner::Line(c.check);
  }
}

}  // namespace
