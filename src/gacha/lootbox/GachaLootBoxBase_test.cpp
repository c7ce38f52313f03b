/*
 * Runs the chest popup through the real page manager and resource loader, with small chest
 * templates built into an in-memory bundle. SetUp registers the types, provides the popup parent
 * and the loader, and loads the bundle; the tests then open popups by rarity name and let the
 * world settle. They cover closing by a raised key, closing by the chest's own animator, and
 * closing when no chest can play.
 */
#include "gacha/lootbox/GachaLootBoxBase.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/TemplateEvent.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "gacha/GachaTemplateTypes.h"
#include "gacha/lootbox/GachaLootBoxAnimation.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// The shipped popup template; chests in a bundle: SR ends at "Open", SSR has no dispatcher.
class LootBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Needed before a template is loaded, since templates name their components by registered
    // type.
    RegisterGachaTemplateTypes();
    top = engine::GameObject::Create("UICanvasTop")->AddComponent<engine::Canvas>();
    // The popup opens under the TopPopup parent, which the first test compares with this canvas.
    ui.pages->SetPageParent(WindowPageManager::ParentType::TopPopup, top->transform());
    engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    // The bundle has to carry the file name the loader derives for this folder, or the chests
    // would not be found in it.
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("UI/Event"));
    std::string error;
    ASSERT_TRUE(builder.AddAsset("Event_TreasureChest_SR.prefab", R"({"name": "Event_TreasureChest_SR",
        "components": [{"type": "AnimationEventFunction"},
                       {"type": "GachaLootBoxAnimation", "fields": {"animationEventKey": "Open",
                          "animationEventFunction": "Event_TreasureChest_SR:AnimationEventFunction"}}],
        "children": [{"name": "Clip"}]})",
                                 &error))
        << error;
    // Its animation component gets no fields, so the dispatcher stays null and
    // SetAnimationEventFunc returns false.
    ASSERT_TRUE(builder.AddAsset("Event_TreasureChest_SSR.prefab",
                                 R"({"name": "Event_TreasureChest_SSR", "components": [{"type": "GachaLootBoxAnimation"}]})",
                                 &error))
        << error;
    // A chest whose animator raises the key itself, as the shipped chests do.
    ASSERT_TRUE(builder.AddAsset("Event_TreasureChest_R1.prefab", R"({"name": "Event_TreasureChest_R1",
        "components": [{"type": "AnimationEventFunction"},
                       {"type": "GachaLootBoxAnimation", "fields": {"animationEventKey": "Open",
                          "animationEventFunction": "Event_TreasureChest_R1:AnimationEventFunction"}},
                       {"type": "Animator", "fields": {"controller": "Motion/Controller/Event_TreasureChest"}}]})",
                                 &error))
        << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    // Held by the fixture, so that the bundle stays loaded for the length of the test.
    bundle = engine::AssetBundle::LoadFromMemory(*bytes);
  }

  // Only idName is set, which is enough to tell the chests apart here.
  static Rarity Of(const std::string& idName) {
    Rarity r;
    r.idName = idName;
    return r;
  }
  engine::Ref<GachaLootBoxBase> Popup() const { return ui.pages->FindPageType<GachaLootBoxBase>(); }
  // The chest effect's animation raising a key, as its clip does at an event frame.
  void Raise(const std::string& key) {
    // Only the SR chest has a child of this name, so Raise works with that chest alone.
    auto clip = Popup()->Effect()->transform()->Find("Clip");
    ASSERT_NE(clip, nullptr);
    auto handler = engine::TemplateHandlers::Find("AnimationEventFunction.CallEvent");
    ASSERT_TRUE(handler);
    // Goes through the registered template handler, the way a template's event call would, instead
    // of calling the popup directly.
    handler(engine::EventCall{engine::Ref<engine::Component>(clip), Popup()->Effect(), key, {}});
  }

  uipages_test::PageWorld ui;
  engine::Ref<engine::Canvas> top;
  std::shared_ptr<engine::AssetBundle> bundle;
};

TEST_F(LootBoxTest, TheChestPlaysOnTopAndThePopupClosesAtItsKeyedEvent) {
  std::vector<engine::Ref<GachaLootBoxBase>> called;
  ASSERT_NE(GachaLootBoxBase::Open(Of("SR"), 1052, [&](engine::Ref<GachaLootBoxBase> p) { called.push_back(p); }), nullptr);
  ui.Settle();
  auto popup = Popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(called.size(), 1u);
  EXPECT_EQ(called[0], popup);
  EXPECT_TRUE(popup->transform()->IsChildOf(top->transform()));
  // The order is passed on unchanged; this popup has no minimum as the history window does.
  EXPECT_EQ(popup->gameObject()->GetComponent<engine::Canvas>()->sortingOrder(), 1052);
  ASSERT_NE(popup->Effect(), nullptr);
  EXPECT_EQ(popup->Effect()->transform()->parent(), popup->transform());

  GachaLootBoxBase::Open(Of("SR"), 1052, [&](engine::Ref<GachaLootBoxBase> p) { called.push_back(p); });
  ui.Settle();
  // The second Open never reaches its callback, because a popup of this type is already up.
  EXPECT_EQ(called.size(), 1u) << "one popup at a time";

  // Other keys and time leave it open; its own key closes it.
  Raise("Shake");
  ui.Settle();
  ASSERT_NE(Popup(), nullptr);
  Raise("Open");
  ui.Settle();
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(LootBoxTest, AChestWhoseAnimatorRaisesTheKeyClosesThePopupWhenItsOpeningHasPlayed) {
  GachaLootBoxBase::Open(Of("R1"), 1052);
  ui.Settle(5);
  ASSERT_NE(Popup(), nullptr);
  ASSERT_NE(Popup()->Effect(), nullptr);
  // No key is raised by hand here; the animator has to get there within 300 steps.
  EXPECT_TRUE(ui.world.StepUntil([this] { return Popup() == nullptr; }, 300)) << "the chest's own event ends it";
  // The failure path closes the popup too, so the absence of an error log is what proves that the
  // event did it.
  EXPECT_FALSE(ui.world.HasLog(engine::LogType::Error, "GachaLootBoxBase"));
}

TEST_F(LootBoxTest, AChestThatCannotPlayClosesThePopupInsteadOfHoldingThePlayer) {
  // SSR loads but cannot report its end, while HR has no asset in the bundle; they reach the two
  // separate error branches.
  for (const char* rarity : {"SSR", "HR"}) {  // no dispatcher; no chest at all
    GachaLootBoxBase::Open(Of(rarity), 10);
    ui.Settle();
    // A close asked for during the opening waits until the page is open, so the popup may need
    // more than one round to go.
    ui.Settle();
    EXPECT_EQ(Popup(), nullptr) << rarity;
  }
}

}  // namespace
