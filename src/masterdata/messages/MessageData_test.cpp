/*
 * Checks how a message reads when its arguments match, run short, run over or meet a malformed
 * placeholder, and when row or text is absent. The rows are built in memory, so no table manager
 * takes part.
 */
#include "masterdata/messages/MessageData.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<const cMessageData> Row(std::string message) {
  auto row = std::make_shared<cMessageData>();
  row->title = "Title {0}";
  row->message = std::move(message);
  return row;
}

TEST(MessageDataTest, PlaceholdersAreFilledOnlyWhenEveryArgumentIsThere) {
  struct Case {
    const char* text;
    std::vector<engine::text::FormatArg> args;
    const char* expected;
  };
  // One argument for two placeholders leaves even "{0}" unfilled, because the whole raw text comes
  // back. Doubled braces turn into single ones, and D3 pads 7 to 007.
  const Case cases[] = {
      {"{0} has {1} stones", {"Pav", 12}, "Pav has 12 stones"},
      {"{0} has {1} stones", {"Pav"}, "{0} has {1} stones"},
      {"No placeholders", {"ignored", 3}, "No placeholders"},
      {"{{literal}} {0:D3}", {7}, "{literal} 007"},
      {"broken {0", {1}, "broken {0"},
  };
  for (const auto& c : cases) {
    MessageData m(Row(c.text), c.args);
    EXPECT_EQ(m.message(), c.expected) << c.text;
    EXPECT_EQ(m.messageBase(), c.text);
    EXPECT_EQ(m.title(), "Title {0}");  // the title is never formatted
  }
}

TEST(MessageDataTest, ARecordWithoutARowOrTextIsNotEnabled) {
  EXPECT_FALSE(MessageData(nullptr, {}).IsEnable());
  EXPECT_EQ(MessageData(nullptr, {}).message(), "");
  EXPECT_FALSE(MessageData(Row(""), {}).IsEnable());
  EXPECT_TRUE(MessageData(Row("x"), {}).IsEnable());
}

}  // namespace
