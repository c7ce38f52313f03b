/*
 * Checks what a label would show for marked-up text, and that escaping followed by stripping gives
 * back the entered text.
 */
#include "engine/text/Markup.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

TEST(Markup, StripKeepsOnlyTheVisibleText) {
  struct Row {
    const char* markup;
    const char* visible;
  };
  // Tag names match in any letter case, an unclosed noparse block runs to the end, and brackets
  // without a known tag name stay.
  const Row rows[] = {
      {"<color=#FF0000>赤</color>", "赤"},
      {"<b>太字</b>と<i>x</i>", "太字とx"},
      {"<size=20>大</size><#F00>c", "大c"},
      {"<u><link=\"https://example.org\">y</link></u>", "y"},
      {"<COLOR=red>x</Color>", "x"},
      {"a < b > c", "a < b > c"},
      {"<unknown>x</unknown>", "<unknown>x</unknown>"},
      {"<noparse><b>bold?</b></noparse>", "<b>bold?</b>"},
      {"<noparse>unclosed <b>", "unclosed <b>"},
      {"1<2", "1<2"},
      {"<>", "<>"},
  };
  for (const Row& r : rows) EXPECT_EQ(StripMarkup(r.markup), r.visible) << r.markup;
}

TEST(Markup, EscapedTextShowsExactlyAsEntered) {
  // One input is a typed closing noparse tag, which would end the block early if a single block
  // wrapped the whole text.
  const char* inputs[] = {"plain",     "<color=red>x</color>", "a<b>c", "</noparse><b>x</b>", "<noparse>", "<<>>",
                          "1 < 2 > 0", "名前<size=100>",       ""};
  for (const char* input : inputs) {
    const std::string escaped = EscapeMarkup(input);
    EXPECT_EQ(StripMarkup(escaped), input) << escaped;
  }
  EXPECT_EQ(EscapeMarkup("no tags"), "no tags");
}

}  // namespace
}  // namespace engine::text
