/*
 * Runs the path rules over a table of accepted and refused paths, then checks what CheckAssetPath
 * writes to the captured log.
 */
#include "engine/assets/AssetPath.h"

#include "engine/assets/AssetTestSupport.h"

namespace engine {
namespace {

struct PathCase {
  std::string path;
  bool valid;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in PathCase's namespace.
void PrintTo(const PathCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.path)); }

class AssetPathTable : public ::testing::TestWithParam<PathCase> {};

TEST_P(AssetPathTable, ValidatesAsDocumented) {
  EXPECT_EQ(IsValidAssetPath(GetParam().path), GetParam().valid) << GetParam().path;
}

// The NUL case gives its length, 3, because a string built from the bare literal would stop at the
// NUL and become the valid path "a".
INSTANTIATE_TEST_SUITE_P(Cases, AssetPathTable,
                         ::testing::Values(PathCase{"UI/Icon/Icon_Base.prefab", true}, PathCase{"a", true},
                                           PathCase{"a.b/c..d/e", true}, PathCase{"MdF_Output/Data/quest_data.asset", true},
                                           PathCase{"", false}, PathCase{"/etc/passwd", false}, PathCase{"../secret", false},
                                           PathCase{"a/../b", false}, PathCase{"a/..", false}, PathCase{"a/./b", false},
                                           PathCase{"a//b", false}, PathCase{"a/", false}, PathCase{"a\\b", false},
                                           PathCase{std::string("a\0b", 3), false}));

class AssetPathLog : public testing_assets::AssetTest {};

TEST_F(AssetPathLog, BadPathIsLoggedWithReasonAndNames) {
  EXPECT_FALSE(CheckAssetPath("x/../y", "Loader"));
  // ASSERT ends the test here on a wrong count, so errors[0] is not read from an empty vector.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Loader"), std::string::npos);
  EXPECT_NE(errors[0].find("\"..\""), std::string::npos);
  EXPECT_TRUE(CheckAssetPath("x/y", "Loader"));
  // Still one: a valid path logs nothing.
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_TRUE(IsValidAssetName("abc.bytes"));
  EXPECT_FALSE(IsValidAssetName("a/b"));
}

}  // namespace
}  // namespace engine
