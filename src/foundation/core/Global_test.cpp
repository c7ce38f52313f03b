/*
 * Checks the Global helpers against worked values: time text and scale, planar ranges, lists,
 * object trees, sorting orders, canvases, fixed-step waits, the app version and the support mail.
 * One fixture loads the local settings and can feed rows into the message table; the other
 * supplies a world for tests that build objects or step routines. Tests that expect message texts
 * load their rows first, since the texts come from that table.
 */
#include "foundation/core/Global.h"
#include "engine/testing/SourceRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Renderer.h"
#include "engine/core/Time.h"
#include "engine/platform/AndroidJavaObject.h"
#include "engine/platform/Browser.h"
#include "engine/platform/MailComposer.h"
#include "engine/settings/Settings.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/messages/cMessageDataTable.h"

namespace {

std::string RepoPath(const std::string& relative) { return (engine::testing::SourceRoot() / relative).string(); }

class GlobalTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Settings::SetCurrent(engine::Settings::LoadFile(RepoPath("data/settings/local.json"))); }
  // Wraps the rows in a table asset and runs the preload to its end. A failing ASSERT_TRUE leaves
  // only this helper, so the calling test still goes on to its own checks.
  void LoadMessages(std::vector<cMessageData> rows) {
    cMessageDataTable t;
    t.table = std::move(rows);
    w.source->AddTable("message_data.asset", t);
    ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
  }
  masterdata_test::MasterDataWorld w;
};

// At 30 ticks a second, 59 ticks are 1 s, 29 ticks are 0 s and 90 ticks are exactly 3 s. The flag
// picks which of the two unit rows is used, so both are loaded.
TEST_F(GlobalTest, ConvertSecondTimeDropsFractions) {
  LoadMessages({{eMessage::COMMON_SECOND_J, "", "{0}秒"}, {eMessage::COMMON_SECOND_E, "", "{0}s"}});
  EXPECT_EQ(Global::ConvertSecondTime(59, true), "1s");
  EXPECT_EQ(Global::ConvertSecondTime(29, false), "0秒");
  EXPECT_EQ(Global::ConvertSecondTime(90, true), "3s");
}

TEST_F(GlobalTest, TimeScale) {
  Global::SetTimeScale(2.f);
  EXPECT_FLOAT_EQ(Global::GetTimeScale(), 2.f);
  // The result is read from engine::Time rather than through Global, which shows that the engine's
  // own scale went back to 1.
  Global::ResetTimeScale();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

// The offset (3, 4) has the squared length 9 + 16 = 25, exactly 5 squared, so it counts as inside;
// 4.01 pushes the sum to about 25.08 and out. The z values differ widely to show that they play no
// part.
TEST(GlobalRange, EdgeIsInsideAndZIsIgnored) {
  EXPECT_TRUE(Global::CheckInRange({0, 0, 0}, {3, 4, 100}, 5.f));
  EXPECT_FALSE(Global::CheckInRange({0, 0, 0}, {3, 4.01f, 0}, 5.f));
  // This variant takes the range already squared: the points are 2 apart in y, and 4 is compared
  // with 4.
  EXPECT_TRUE(Global::CheckInRangeProcessedRangeSquaring({1, 1, 0}, {1, 3, -9}, 4.f));
  // The result is the squared distance, 25, not 5.
  EXPECT_FLOAT_EQ(Global::GetTwoPointDistance({0, 0, 5}, {3, 4, 0}), 25.f);
}

TEST(GlobalLists, RemoveOnlyTheFirstEqualElement) {
  std::vector<int> list{1, 2, 1};
  EXPECT_TRUE(Global::RemoveListIsEquals(1, list));
  EXPECT_EQ(list, (std::vector<int>{2, 1}));
  EXPECT_FALSE(Global::RemoveListIsEquals(7, list));
  EXPECT_TRUE(Global::CheckDuplicateList(&list, 2));
  // The type argument is written out because T can't be deduced from a bare nullptr. A null list
  // counts as holding nothing.
  EXPECT_FALSE(Global::CheckDuplicateList<int>(nullptr, 2));
}

class GlobalTreeTest : public ::testing::Test {
 protected:
  engine::Ref<engine::Renderer> AddRenderer(engine::GameObject* obj, int order) {
    auto r = obj->AddComponent<engine::Renderer>();
    r->SetSortingOrder(order);
    return r;
  }
  // The test framework builds a new fixture for each test, so each one starts with its own world.
  engine::testing::World world;
};

// The tree is root with children a and c, and b under a. Finding b ahead of c is what tells depth
// first from level by level, and c is inactive to show that such objects are still listed.
TEST_F(GlobalTreeTest, ChildrenAreListedParentFirstAndTheRootOnce) {
  auto root = engine::GameObject::Create("root");
  auto a = engine::GameObject::Create("a", root->transform());
  auto b = engine::GameObject::Create("b", a->transform());
  auto c = engine::GameObject::Create("c", root->transform());
  c->SetActive(false);
  const auto all = Global::GetParentAndAllChildren(root.get());
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0], root.get());
  EXPECT_EQ(all[1], a.get());
  EXPECT_EQ(all[2], b.get());
  EXPECT_EQ(all[3], c.get());
  // The child gets its renderer before the root does, so finding the root's order 2 first proves
  // that the result follows the tree and not the order of creation.
  AddRenderer(c.get(), 1);
  AddRenderer(root.get(), 2);
  const auto found = Global::GetComponentParentAndChild<engine::Renderer>(root.get());
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->sortingOrder(), 2);
}

TEST_F(GlobalTreeTest, SortingOrdersAreRescaledOrShifted) {
  struct Case {
    int min;
    int max;
    std::vector<int> expected;
  };
  // The orders 0, 5 and 10 span 10. Stretched to 1050..1200, the middle one becomes 1050 + 5 * 150
  // / 10 = 1125. With min equal to max, 100 is added to each instead.
  const Case cases[] = {{1050, 1200, {1050, 1125, 1200}}, {100, 100, {100, 105, 110}}};
  for (const auto& c : cases) {
    auto root = engine::GameObject::Create("root");
    auto r0 = AddRenderer(root.get(), 0);
    auto r1 = AddRenderer(engine::GameObject::Create("a", root->transform()).get(), 5);
    auto r2 = AddRenderer(engine::GameObject::Create("b", root->transform()).get(), 10);
    Global::AdjustSortingOrderTargetAndAllChildren(root.get(), c.min, c.max);
    EXPECT_EQ((std::vector<int>{r0->sortingOrder(), r1->sortingOrder(), r2->sortingOrder()}), c.expected);
  }
}

// Two equal orders have a span of 0, which can't be divided by, so both must land on min. An
// object without renderers and a null target must simply return.
TEST_F(GlobalTreeTest, EqualOrdersLandOnMinAndNoRenderersIsFine) {
  auto root = engine::GameObject::Create("root");
  auto r0 = AddRenderer(root.get(), 4);
  auto r1 = AddRenderer(engine::GameObject::Create("a", root->transform()).get(), 4);
  Global::AdjustSortingOrderTargetAndAllChildren(root.get(), 10, 20);
  EXPECT_EQ(r0->sortingOrder(), 10);
  EXPECT_EQ(r1->sortingOrder(), 10);
  auto bare = engine::GameObject::Create("bare");
  Global::AdjustSortingOrderTargetAndAllChildren(bare.get(), 10, 20);
  Global::AdjustSortingOrderTargetAndAllChildren(nullptr, 10, 20);
  EXPECT_EQ(bare->transform()->childCount(), 0);
}

// The span is 4,000,000,000, beyond a 32-bit int. Multiplying an offset by the target span reaches
// 1.6e19, which is beyond a signed 64-bit integer too, so the rescaling can't be done naively in
// either type.
TEST_F(GlobalTreeTest, WideOrderSpansDoNotOverflow) {
  auto root = engine::GameObject::Create("root");
  auto low = AddRenderer(root.get(), -2000000000);
  auto high = AddRenderer(engine::GameObject::Create("a", root->transform()).get(), 2000000000);
  Global::AdjustSortingOrderTargetAndAllChildren(root.get(), -2000000000, 2000000000);
  EXPECT_EQ(low->sortingOrder(), -2000000000);
  EXPECT_EQ(high->sortingOrder(), 2000000000);
}

TEST_F(GlobalTreeTest, LocalCanvasTakesTheSortLayerAsDepthInRange) {
  auto sceneRoot = engine::GameObject::Create("scene");
  Global::SetCurrentSceneRoot([&] { return sceneRoot->transform(); });
  engine::Transform* inRange = Global::CreateLocalCanvas("Missiles", 300);
  // 901 is the first value above the accepted range, so the depth falls back to 0 while the canvas
  // is still created.
  engine::Transform* outOfRange = Global::CreateLocalCanvas("Texts", 901);
  EXPECT_EQ(inRange->parent(), sceneRoot->transform());
  EXPECT_EQ(inRange->gameObject()->name(), "Missiles");
  EXPECT_FLOAT_EQ(inRange->localPosition().z, 300.f);
  EXPECT_FLOAT_EQ(outOfRange->localPosition().z, 0.f);
}

TEST_F(GlobalTreeTest, FixedUpdateWaitOfZeroCallsAtOnce) {
  int calls = 0;
  // A wait of 0 steps runs its action inside Run, before any step of the world; a wait of 2 must
  // not have fired by the time Run returns.
  auto runner = CoroutineRunner::Run(Global::WaitForFixedUpdateAction(0, [&] { ++calls; }));
  EXPECT_EQ(calls, 1);
  auto two = CoroutineRunner::Run(Global::WaitForFixedUpdateAction(2, [&] { ++calls; }));
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(world.StepUntil([&] { return !two->IsRunning(); }));
  EXPECT_EQ(calls, 2);
  // Seconds become whole fixed steps, fractions dropped: 1.1 s of 0.25 s steps is 4 steps.
  engine::Time::SetFixedDeltaTime(0.25f);
  // Both start at -1, so equality alone would also hold if neither action ran; the final check for
  // a positive frame rules that out.
  int bySeconds = -1;
  int bySteps = -1;
  auto seconds =
      CoroutineRunner::Run(Global::WaitForFixedUpdateAction(1.1f, [&] { bySeconds = engine::Time::frameCount(); }));
  // Both routines start without a step between them, so ending on the same frame means that they
  // waited equally long.
  auto steps = CoroutineRunner::Run(Global::WaitForFixedUpdateAction(4, [&] { bySteps = engine::Time::frameCount(); }));
  ASSERT_TRUE(world.StepUntil([&] { return !seconds->IsRunning() && !steps->IsRunning(); }));
  EXPECT_EQ(bySeconds, bySteps);
  EXPECT_GT(bySeconds, 0);
}

TEST_F(GlobalTest, GameVersionComesFromThePackageInformation) {
  EXPECT_EQ(Global::GetGameVersion(), "1.0.0");
  EXPECT_EQ(engine::platform::AndroidBridge::LiveObjectCount(), 0);
  // Makes a call fail midway through the version lookup. The live count must be 0 again
  // afterwards, so the bridge objects have to be released while the exception unwinds too.
  engine::platform::AndroidBridge::FailCalls("getPackageManager");
  EXPECT_THROW(Global::GetGameVersion(), engine::platform::AndroidJavaException);
  EXPECT_EQ(engine::platform::AndroidBridge::LiveObjectCount(), 0);
}

// The subject template takes the game title as {0}, an empty {1}, the mail title as {2} and the
// player code as {3}. In the body only {0} and {1} are filled: {2} and the lone brace come through
// as text. The "?cc=" in the address is escaped as well, so it stays part of the address and adds
// no mail field.
TEST_F(GlobalTest, SupportMailEscapesEverythingAndFormatsOnlyTwoPlaceholders) {
  LoadMessages({{eMessage::GAME_TITLE, "", "Lanes"},
                {eMessage::MAIL_TITLE, "", "[{0}{1}] {2} ({3})"},
                {eMessage::URL_MAIL, "", "support@example.com?cc=x@example.org"}});
  const std::string url = Global::BuildSupportMailUrl("Bug & crash", "Device {0} / v{1} / {2} {", "U-42");
  EXPECT_EQ(url,
            "mailto:support%40example.com%3Fcc%3Dx%40example.org"
            "?subject=%5BLanes%5D%20Bug%20%26%20crash%20%28U-42%29"
            "&body=Device%20Pav%20Phone%207%20Android%20OS%2013%20%2F%20API-33%20%28TQ3A.230805.001%2F10316531%29"
            "%20%2F%20v1.0.0%20%2F%20%7B2%7D%20%7B");
  Global::OpenMailer("Bug & crash", "Device {0}", "U-42");
  ASSERT_EQ(engine::platform::MailComposer::Composed().size(), 1u);
  EXPECT_EQ(engine::platform::MailComposer::Composed()[0].subject, "[Lanes] Bug & crash (U-42)");
}

TEST_F(GlobalTest, SupportMailFallsBackToTheSavedPlayerCode) {
  // The subject template is {3} alone, so the subject consists of nothing but the player code.
  LoadMessages({{eMessage::MAIL_TITLE, "", "{3}"}, {eMessage::URL_MAIL, "", "help@example.com"}});
  ASSERT_TRUE(cSaveUtl::Save(std::string("SAVED-7"), cSaveUtl::SaveKind::UserId));
  const std::string url = Global::BuildSupportMailUrl("t", "b", "");
  // The trailing & pins the end of the subject: the saved code must be there whole, with nothing
  // after it.
  EXPECT_NE(url.find("?subject=SAVED-7&"), std::string::npos) << url;
  EXPECT_EQ(url.rfind("mailto:", 0), 0u);
}

TEST_F(GlobalTest, AcquisitionTargetsStartEmpty) {
  EXPECT_EQ(Global::GetCheckAcquisitionTargetEquipment(), "");
  Global::SetCheckAcquisitionTargetPiece("item.equip.3");
  EXPECT_EQ(Global::GetCheckAcquisitionTargetPiece(), "item.equip.3");
}

}  // namespace
