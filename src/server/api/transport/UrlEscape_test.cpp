#include "server/api/transport/UrlEscape.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

TEST(UrlEscape, JsonIsEscapedTwiceOnTheWire) {
  const std::string first = UrlEscape(R"({"a":"b c"})", "+");
  EXPECT_EQ(first, "%7b%22a%22%3a%22b+c%22%7d");
  EXPECT_EQ(UrlEscape(first, "%20"), "%257b%2522a%2522%253a%2522b%2bc%2522%257d");
}

TEST(UrlEscape, ReservedControlAndNonAsciiBytesAreLowerHex) {
  EXPECT_EQ(UrlEscape("@&;:<>=?\"'/\\!#%+$,{}|^[]`", "+"),
            "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60");
  EXPECT_EQ(UrlEscape("a\nb\x7f"
                      "é",
                      "%20"),
            "a%0ab%7f%c3%a9");
  EXPECT_EQ(UrlEscape("AZaz09-_.~()*", "+"), "AZaz09-_.~()*");  // not reserved: kept
  EXPECT_EQ(UrlEscape(" ", "%20"), "%20");
}

}  // namespace
}  // namespace pav::api
