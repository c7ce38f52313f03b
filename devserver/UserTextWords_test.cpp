/*
 * Checks that loaded words match inside longer names in either case, and that a missing file is
 * reported.
 */
#include "devserver/UserTextWords.h"

#include <gtest/gtest.h>

#include "engine/testing/SourceRoot.h"

namespace devserver {
namespace {

TEST(UserTextWordsTest, TheSampleListRefusesItsWordsAnywhereInANameWithoutCase) {
  std::string error;
  ASSERT_TRUE(UserTextWords::Load(engine::testing::SourceRoot() / "data/sample/server_ng_words.json", &error)) << error;
  EXPECT_TRUE(UserTextWords::Refuses("きんしご"));
  EXPECT_TRUE(UserTextWords::Refuses("My NGName 1"));
  EXPECT_FALSE(UserTextWords::Refuses("Rin 凛"));
  EXPECT_FALSE(UserTextWords::Load("/nonexistent/words.json", &error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos);
  // The failed load kept the sample words, so clearing them takes an explicit empty list, which
  // also resets the process-wide state.
  UserTextWords::Set({});
  EXPECT_FALSE(UserTextWords::Refuses("きんしご"));
}

}  // namespace
}  // namespace devserver
