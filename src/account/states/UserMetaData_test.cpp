/*
 * Feeds partial records into UserMetaData and checks what each merge keeps, replaces or announces.
 * Most tests build those records with Incoming and apply several in a row to one object, so each
 * expectation depends on the updates before it.
 */
#include "account/states/UserMetaData.h"

#include <gtest/gtest.h>

namespace {

// Passing nullopt makes a record that does not carry the field; the code is left unset as well.
UserMetaData Incoming(std::optional<std::string> nickname, std::optional<PlayerText> text, int tutorial) {
  UserMetaData data;
  data.Nickname = std::move(nickname);
  data.PlayerText = std::move(text);
  data.TutorialProgress = tutorial;
  return data;
}

TEST(UserMetaData, ConstructorsFillOnlyWhatTheyAreGiven) {
  const UserMetaData coded("P1");
  EXPECT_EQ(coded.Code, std::optional<std::string>("P1"));
  ASSERT_TRUE(coded.PlayerText.has_value());
  EXPECT_EQ(coded.PlayerText->Name, "");
  EXPECT_EQ(coded.PlayerText->Bio, "");
  const UserMetaData plain;
  EXPECT_FALSE(plain.Code || plain.Nickname || plain.PlayerText);
}

TEST(UserMetaData, NicknameChangesRaiseTheChannelOnce) {
  UserMetaData meta("P1");
  int raised = 0;
  meta.Subject = [&] { ++raised; };
  struct Case {
    std::optional<std::string> nickname;
    std::string expected;
    int raisedAfter;
  };
  // The cases run in order on one object and raisedAfter is a running total: repeated, empty and
  // absent names leave it at 1, and Ren brings it to 2.
  const Case cases[] = {{"Mio", "Mio", 1}, {"Mio", "Mio", 1}, {"", "Mio", 1}, {std::nullopt, "Mio", 1}, {"Ren", "Ren", 2}};
  for (const auto& c : cases) {
    meta.Update(Incoming(c.nickname, std::nullopt, 0));
    EXPECT_EQ(meta.Nickname, std::optional<std::string>(c.expected));
    EXPECT_EQ(raised, c.raisedAfter) << c.nickname.value_or("(none)");
  }
  UserMetaData silent;
  silent.Update(Incoming("Mio", std::nullopt, 0));  // no channel set: nothing to raise
  EXPECT_EQ(silent.Nickname, std::optional<std::string>("Mio"));
}

TEST(UserMetaData, ProfileTextsReplaceOnlyWhenGivenAndTutorialOnlyRises) {
  UserMetaData meta("P1");
  meta.Update(Incoming(std::nullopt, PlayerText("Aya", "hello"), 5));
  // The empty bio keeps "hello", and 3 is below the stored 5, so the progress stays.
  meta.Update(Incoming(std::nullopt, PlayerText("Bea", ""), 3));
  EXPECT_EQ(meta.PlayerText->Name, "Bea");
  EXPECT_EQ(meta.PlayerText->Bio, "hello");
  EXPECT_EQ(meta.TutorialProgress, 5);
  meta.Update(Incoming(std::nullopt, std::nullopt, 9));
  EXPECT_EQ(meta.PlayerText->Name, "Bea");
  EXPECT_EQ(meta.TutorialProgress, 9);
  UserMetaData other("P2");
  meta.Update(other);
  EXPECT_EQ(meta.Code, std::optional<std::string>("P1"));  // a merge never changes the code
}

}  // namespace
