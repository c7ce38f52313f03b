#include "engine/net/HttpHeaders.h"

#include <gtest/gtest.h>

namespace engine::net {
namespace {

TEST(HttpHeadersTest, LookupIgnoresCaseAndKeepsOrder) {
  HttpHeaders h;
  h.Add("X-One", "1");
  h.Add("set-cookie", "a");
  h.Add("Set-Cookie", "b");
  EXPECT_EQ(h.Get("x-one").value_or(""), "1");
  EXPECT_EQ(h.GetAll("SET-COOKIE"), (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(h.Get("missing").has_value());
  ASSERT_EQ(h.Size(), 3u);
  EXPECT_EQ(h.Entries()[0].name, "X-One");
}

TEST(HttpHeadersTest, SetReplacesAllInPlaceAndRemoveCounts) {
  HttpHeaders h{{"A", "1"}, {"b", "2"}, {"a", "3"}};
  h.Set("a", "9");
  ASSERT_EQ(h.Size(), 2u);
  EXPECT_EQ(h.Entries()[0].name, "a");
  EXPECT_EQ(h.Entries()[0].value, "9");
  EXPECT_EQ(h.Entries()[1].name, "b");
  h.Set("c", "4");
  EXPECT_EQ(h.Entries().back().name, "c");
  EXPECT_EQ(h.Remove("B"), 1u);
  EXPECT_EQ(h.Remove("B"), 0u);
  EXPECT_FALSE(h.Contains("b"));
}

}  // namespace
}  // namespace engine::net
