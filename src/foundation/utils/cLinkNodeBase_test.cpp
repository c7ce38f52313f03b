/*
 * Checks that the intrusive list gives records back last in, first out and unlinks them, and that
 * SetActiveExpand tolerates a null object.
 */
#include "foundation/utils/cLinkNodeBase.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "foundation/utils/cObjUtl.h"

namespace {

// Passes itself as the template argument, so Next and the list root are Entry pointers and need no
// cast.
struct Entry : cLinkNodeBase<Entry> {
  int id = 0;
};

TEST(cLinkNodeBaseTest, PopGivesTheLastPushedAndUnlinksIt) {
  Entry a;
  a.id = 1;
  Entry b;
  b.id = 2;
  Entry* root = nullptr;
  Entry::Push(root, &a);
  Entry::Push(root, &b);
  Entry* first = Entry::Pop(root);
  EXPECT_EQ(first, &b);
  // While listed, b pointed to a; Pop clears that link.
  EXPECT_EQ(first->Next, nullptr);
  EXPECT_EQ(Entry::Pop(root), &a);
  EXPECT_EQ(root, nullptr);
  EXPECT_EQ(Entry::Pop(root), nullptr);
}

TEST(cObjUtlTest, SetActiveExpandSetsOnlyPresentObjects) {
  engine::testing::World world;
  auto object = engine::GameObject::Create("O");
  cObjUtl::SetActiveExpand(object.get(), false);
  EXPECT_FALSE(object->activeSelf());
  cObjUtl::SetActiveExpand(object.get(), true);
  EXPECT_TRUE(object->activeSelf());
  cObjUtl::SetActiveExpand(static_cast<engine::GameObject*>(nullptr), false);  // ignored, no crash
}

}  // namespace
