/*
 * Checks text search and ordering under ICU collation, both through the free functions that use
 * the current culture and through CompareInfo objects for a named one. The search tests rely on
 * the start culture, ja-JP, being in force. The current culture is shared state, so the fixture
 * puts it back after each test and a test may change it freely.
 */
#include "engine/text/CompareInfo.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

class CultureSearch : public ::testing::Test {
 protected:
  void TearDown() override { ResetCurrentCulture(); }
};

TEST_F(CultureSearch, SensitivityOptions) {
  using O = CompareOptions;
  struct Row {
    const char* source;
    const char* value;
    CompareOptions options;
    int index;
  };
  // Each kind of difference needs its own option: half-width ｱｲｳ against hiragana い differs in
  // width and in kana type, so IgnoreWidth alone gives -1 and both options together give 1.
  const Row rows[] = {
      {"アイウ", "イ", O::None, 1},
      {"あいう", "イ", O::None, -1},
      {"あいう", "イ", O::IgnoreKanaType, 1},
      {"ｱｲｳ", "イ", O::None, -1},
      {"ｱｲｳ", "イ", O::IgnoreWidth, 1},
      {"ｱｲｳ", "い", O::IgnoreWidth, -1},
      {"ｱｲｳ", "い", O::IgnoreWidth | O::IgnoreKanaType, 1},
      {"ＡＢＣ", "B", O::None, -1},
      {"ＡＢＣ", "B", O::IgnoreWidth, 1},
      {"ＡＢＣ", "b", O::IgnoreWidth, -1},
      {"ＡＢＣ", "b", O::IgnoreWidth | O::IgnoreCase, 1},
      {"my Line id", "LINE", O::None, -1},
      {"my LINE id", "LINE", O::None, 3},
      {"my Line id", "LINE", O::IgnoreCase, 3},
      {"xガy", "ｶﾞ", O::None, -1},
      {"xガy", "ｶﾞ", O::IgnoreWidth, 1},
      {"xカ\u3099y", "ガ", O::None, 1},  // canonically equivalent forms match
      {"😀あ", "あ", O::None, 1},         // index in code points
      {"abc", "", O::None, 0},
      {"", "a", O::None, -1},
      {"abc", "abcd", O::None, -1},
  };
  for (const Row& r : rows)
    EXPECT_EQ(IndexOf(r.source, r.value, r.options), r.index)
        << r.source << " / " << r.value << " / " << static_cast<unsigned>(r.options);
}

TEST_F(CultureSearch, CompareOrdersByCultureAndHonoursOptions) {
  const CompareInfo ja = *CompareInfo::ForCulture("ja-JP");
  EXPECT_LT(ja.Compare("a", "b"), 0);
  EXPECT_GT(ja.Compare("b", "a"), 0);
  EXPECT_LT(ja.Compare("a", "B"), 0);  // culture order, not byte order
  EXPECT_NE(ja.Compare("あ", "ア"), 0);
  EXPECT_EQ(ja.Compare("あ", "ア", CompareOptions::IgnoreKanaType), 0);
  EXPECT_EQ(ja.Compare("Abc", "aBC", CompareOptions::IgnoreCase), 0);
  EXPECT_EQ(ja.Compare("x", "x"), 0);
}

TEST_F(CultureSearch, CurrentCultureIsSettableAndResets) {
  EXPECT_EQ(CurrentCulture(), "ja-JP");
  EXPECT_TRUE(SetCurrentCulture("en-US"));
  EXPECT_EQ(CurrentCulture(), "en-US");
  EXPECT_EQ(CompareInfo::Current().Name(), "en-US");
  // Both calls must fail and leave en-US in force, which the check after them confirms.
  EXPECT_FALSE(SetCurrentCulture(""));
  EXPECT_FALSE(SetCurrentCulture("qq-ZZ"));
  EXPECT_EQ(CurrentCulture(), "en-US");
  ResetCurrentCulture();
  EXPECT_EQ(CurrentCulture(), "ja-JP");
  EXPECT_EQ(CompareInfo::ForCulture("not a culture"), std::nullopt);
}

TEST_F(CultureSearch, IllFormedTextDoesNotBreakTheSearch) {
  // The literal is split because b is a hex digit and would otherwise join the \xFF escape. The
  // lone bad byte counts as one code point, so b is at 2.
  EXPECT_EQ(IndexOf("a\xFF"
                    "b",
                    "b"),
            2);
  EXPECT_EQ(IndexOf("\xFF", "\xFE"), 0);  // both decode to U+FFFD
}

}  // namespace
}  // namespace engine::text
