#include "engine/core/TypeCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

struct Base {
  virtual ~Base() = default;
  int base = 0;
};
struct Other {
  virtual ~Other() = default;
  int other = 0;
};
// The view cast to lies past Base in these: the distance is not zero.
struct Both : Base, Other {};
struct MoreOfBoth : Both {
  int more = 0;
};
template <int N>
struct Plain : Base {};

// Each case: the object, and whether it is an Other.
TEST(TypeCastTest, CastsAsDynamicCastDoesForEveryTypeAgainAndAgain) {
  std::vector<std::unique_ptr<Base>> objects;
  objects.push_back(std::make_unique<Both>());
  objects.push_back(std::make_unique<Plain<0>>());
  objects.push_back(std::make_unique<MoreOfBoth>());
  objects.push_back(std::make_unique<Base>());
  // More types than are kept: the oldest are worked out anew and still right.
  objects.push_back(std::make_unique<Plain<1>>());
  objects.push_back(std::make_unique<Plain<2>>());
  objects.push_back(std::make_unique<Plain<3>>());
  objects.push_back(std::make_unique<Both>());
  for (int round = 0; round < 3; ++round) {
    for (const auto& object : objects) {
      Base* from = object.get();
      EXPECT_EQ((CastByType<Other, Base, 4>(from)), dynamic_cast<Other*>(from)) << round;
      const Base* constFrom = from;
      EXPECT_EQ((CastByType<const Other, const Base, 4>(constFrom)), dynamic_cast<const Other*>(constFrom)) << round;
    }
  }
}

TEST(TypeCastTest, NoObjectCastsToNone) { EXPECT_EQ(CastByType<Other>(static_cast<Base*>(nullptr)), nullptr); }

}  // namespace
}  // namespace engine
