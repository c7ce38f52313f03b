/*
 * Checks the path rules and the prefix matching as pure string work; the root folder need not
 * exist, since no file is served.
 */
#include "devserver/AssetHost.h"

#include <gtest/gtest.h>

namespace devserver {
namespace {

TEST(AssetHostTest, PathCheckRefusesEscapesAndOddShapes) {
  // The explicit length 3 keeps the NUL inside the string; without it the text would end at "a"
  // and be accepted.
  const std::vector<std::string> refused = {
      "", "/etc/passwd", "..", "../x", "a/../b", "a/..", "a//b", "a/", "a\\b", "..\\x", std::string("a\0b", 3),
  };
  for (const auto& path : refused) EXPECT_TRUE(CheckAssetPath(path).has_value()) << path;
  // Dots are refused just as a whole ".." segment, so "a..b" and ".hidden" pass.
  const std::vector<std::string> accepted = {"ablist.json", "assetbundles/ver_1/android_nrm/ablist.json",
                                             "0123abcd_unit.bytes", "a..b", ".hidden"};
  for (const auto& path : accepted) EXPECT_FALSE(CheckAssetPath(path).has_value()) << path;
}

TEST(AssetHostTest, PrefixIsNormalisedAndMatchesWholeSegments) {
  AssetHost host("/nonexistent", "assets/");
  EXPECT_EQ(host.Prefix(), "/assets");
  EXPECT_TRUE(host.Handles("/assets/x"));
  EXPECT_FALSE(host.Handles("/assets"));
  EXPECT_FALSE(host.Handles("/assetsx/y"));
  EXPECT_FALSE(host.Handles("/api/x"));
}

}  // namespace
}  // namespace devserver
