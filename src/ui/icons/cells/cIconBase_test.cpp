/*
 * Tests the icon cell and several views against small templates built in memory. The fixture packs
 * two templates into a bundle, preloads them into the loader's stock and creates a bare cell, so
 * Setup runs its real path from key to view. The tests named IconViews need no bundle: they call
 * static functions or build a component by hand with just the children they check.
 */
#include "ui/icons/cells/cIconBase.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/Template.h"
#include "engine/text/Markup.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/resources/cPreloadResourceList.h"
#include "ui/icons/IconViewServices.h"
#include "ui/icons/cells/IconCells.h"
#include "ui/icons/data/cIconKeysDataItem.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/views/OtherIcons.h"
#include "ui/icons/views/RentalIcon.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

// An item view with three tinted images and a face with a Count status; a picture-unit view.
constexpr const char* kItemIcon = R"({"name": "ItemIcon", "rectTransform": {},
  "components": [
    {"type": "cIcon", "fields": {"back": "ItemIcon/Back:Image", "image": "ItemIcon/Image:Image", "frame": "ItemIcon/Frame:Image"}},
    {"type": "ItemIcon", "fields": {"icon": "ItemIcon:cIcon", "option": "ItemIcon/Option", "face": "ItemIcon/Face:cIconFaceItem"}}],
  "children": [
    {"name": "Back", "rectTransform": {}, "components": [{"type": "Image", "fields": {"color": [1, 0.8, 0.6, 1]}}]},
    {"name": "Image", "rectTransform": {}, "components": [{"type": "Image", "fields": {"color": [0.4, 0.4, 0.4, 1]}}]},
    {"name": "Frame", "rectTransform": {}, "components": [{"type": "Image"}]},
    {"name": "Option", "rectTransform": {}},
    {"name": "Face", "rectTransform": {},
     "components": [{"type": "cIconFaceItem", "fields": {"footer": ["ItemIcon/Face/Count:cIconFaceItem.IconObject"]}}],
     "children": [{"name": "Count", "rectTransform": {},
       "components": [{"type": "cIconFaceItem.IconObject", "fields": {"type": 4, "text": "ItemIcon/Face/Count/Text:Text"}}],
       "children": [{"name": "Text", "rectTransform": {}, "components": [{"type": "Text"}]}]}]}]})";

// Only the image field is given, so the view's back, frame and effect references have nothing
// assigned from this template.
constexpr const char* kUnitIconPicture = R"({"name": "UnitIconPicture", "rectTransform": {},
  "components": [
    {"type": "cIcon", "fields": {"image": "UnitIconPicture/Image:Image"}},
    {"type": "UnitIconPicture", "fields": {"icon": "UnitIconPicture:cIcon", "option": "UnitIconPicture/Option"}}],
  "children": [
    {"name": "Image", "rectTransform": {}, "components": [{"type": "Image", "fields": {"color": [0.8, 0.8, 0.8, 1]}}]},
    {"name": "Option", "rectTransform": {}}]})";

// Gives each test a loader with both view templates in stock and an empty cell. The ASSERT checks
// end SetUp at the first failure, so a broken template is reported as such and not as a failing
// cell.
class IconCellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loader = engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    // The bundle's file name is derived by the loader code's own function, from the folder part of
    // the paths requested below. The assets inside are added under their bare file names.
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("UI/Icon"));
    std::string error;
    ASSERT_TRUE(builder.AddAsset("ItemIcon.prefab", kItemIcon, &error)) << error;
    ASSERT_TRUE(builder.AddAsset("UnitIconPicture.prefab", kUnitIconPicture, &error)) << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    bundle = engine::AssetBundle::LoadFromMemory(*bytes);
    ASSERT_NE(bundle, nullptr);
    // Into the loader's stock, as the resident preload list puts them.
    const std::vector<std::string> paths = {"UI/Icon/ItemIcon.prefab", "UI/Icon/UnitIconPicture.prefab"};
    // The same stock name is used for storing and for the lookup below; a template preloaded under
    // another name would not satisfy the wait.
    const std::string viewStock(cPreloadResourceList::kIconStockName);
    for (const auto& path : paths) {
      loader->StartRoutine(loader->PreLoadAssetTask(path, ResourceType::Named<engine::Template>(viewStock)));
    }
    // Preloading runs as routines that advance with the world, so the test steps it until both
    // templates can be found, with a limit that turns a stuck load into a failure.
    ASSERT_TRUE(page.world.StepUntil(
        [&] {
          for (const auto& path : paths) {
            if (loader->LoadNamedAssetFromCache<engine::Template>(viewStock, path) == nullptr) return false;
          }
          return true;
        },
        50));
    cell = engine::GameObject::Create("Cell")->AddComponent<cIconBase>();
    // The base object makes Setup take the branch that puts a new view under a holder. No selected
    // frame is assigned, so ViewChangeSelectedFrame returns at once.
    cell->m_baseObject = engine::GameObject::Create("Base", cell->transform());
  }

  // Returns a new key on each call, always owned by a shared_ptr, which the hook test relies on.
  static std::shared_ptr<cIconKeysDataItem> ItemKey() {
    cItemTemplate t;
    t.item_id = "item.a";
    return std::make_shared<cIconKeysDataItem>(eIconType::ViewerItem, std::make_shared<cItemData>(t, 0));
  }
  // Finds the image by its child name in the item template. It is null when the cell has no view
  // for its key.
  engine::Ref<engine::Image> BackImage() {
    const auto view = cell->GetIcon();
    return view != nullptr ? view->transform()->Find("Back")->gameObject()->GetComponent<engine::Image>() : nullptr;
  }

  // Declared first, so it is built before the other members and destroyed after them.
  uipages_test::PageWorld page;
  engine::Ref<GeneralResourceLoader> loader;
  std::shared_ptr<engine::AssetBundle> bundle;
  engine::Ref<cIconBase> cell;
};

// Switches from a unit to an item and back, which needs two views and not three.
TEST_F(IconCellTest, ACellKeepsOneViewPerIconType) {
  const auto unit = std::make_shared<cIconKeysDataUnit>(eIconType::PictureUnit, nullptr, 1);
  const auto item = ItemKey();
  EXPECT_TRUE(cell->Setup(unit));
  EXPECT_TRUE(cell->Setup(item));
  int seen = 0;
  // The unit view exists already, so Setup returns false, meaning that nothing was created, yet
  // the callback must still run once.
  EXPECT_FALSE(cell->Setup(unit, nullptr, [&](engine::Ref<SummonIcon>) { ++seen; }));
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(cell->ViewCount(), 2);
  ASSERT_NE(cell->GetIcon(), nullptr);
  EXPECT_TRUE(cell->GetIcon()->gameObject()->activeSelf());
  // The reused view has to carry the key of the latest Setup, not merely be visible again.
  EXPECT_EQ(cell->GetIcon()->Data, unit);
  EXPECT_EQ(cell->Data(), unit);
}

// Uses the back image, whose template colour is 1, 0.8, 0.6, so each channel can be told apart.
TEST_F(IconCellTest, GreyingOutHalvesTheRecordedColoursOnce) {
  const auto item = ItemKey();
  ASSERT_TRUE(cell->Setup(item));
  const auto back = BackImage();
  ASSERT_NE(back, nullptr);
  // A new cell's first request takes effect.
  cell->SetColorEffectiveness(false);
  EXPECT_FLOAT_EQ(back->color().r, 0.5f);
  // A second request must change nothing: red stays at 0.5 and does not drop to 0.25, and green is
  // 0.8 halved to 0.4.
  cell->SetColorEffectiveness(false);
  EXPECT_FLOAT_EQ(back->color().r, 0.5f);
  EXPECT_FLOAT_EQ(back->color().g, 0.4f);
  // Restoring gives the recorded values back, blue being 0.6 again.
  cell->SetColorEffectiveness(true);
  EXPECT_FLOAT_EQ(back->color().r, 1.f);
  EXPECT_FLOAT_EQ(back->color().b, 0.6f);
  // SetColorEffectiveness changes colours alone; the key's flag is touched only by
  // SetEffectiveness.
  EXPECT_TRUE(item->Selectble);

  // An unselectable key shows greyed and reports no clicks.
  item->Selectble = false;
  int clicks = 0;
  cell->OnIconSelectAction = [&](const std::shared_ptr<cIconKeysData>&) { ++clicks; };
  // False here again means that the view was reused. Setup reads the key's flag and greys the cell
  // by itself.
  EXPECT_FALSE(cell->Setup(item));
  EXPECT_FLOAT_EQ(back->color().r, 0.5f);
  cell->OnIconClick();
  EXPECT_EQ(clicks, 0);
  // This writes true back into the key, which is why the next click on the same cell is counted.
  cell->SetEffectiveness(true);
  cell->OnIconClick();
  EXPECT_EQ(clicks, 1);
}

TEST_F(IconCellTest, ItemCountsFollowTheirFormat) {
  ASSERT_TRUE(cell->Setup(ItemKey()));
  // GetIcon returns the base view type, so the cast also proves that the item key produced an item
  // view.
  const auto view = engine::Ref<ItemIcon>(dynamic_cast<ItemIcon*>(cell->GetIcon().get()));
  ASSERT_NE(view, nullptr);
  // The template holds a single status object, and its type number has to map to Count for this
  // lookup to succeed.
  const auto count = view->m_face->FindObject(eItemIconFaceType::Count);
  ASSERT_NE(count, nullptr);
  // The format decides whether the second number is printed: 3 and 10 give "3/10" with CountNeed
  // but only "3" with Count.
  view->SetItemCount(eItemIconFaceType::Count, eItemCountFormat::CountNeed, 3, 10);
  EXPECT_EQ(count->m_text->text(), "3/10");
  EXPECT_TRUE(count->m_status);
  // Just the status objects that are switched on take part in fading, so the list has one entry
  // now and none after ClearStatus.
  EXPECT_EQ(view->m_face->GetFadeObjects().size(), 1u);
  view->SetItemCount(eItemIconFaceType::Count, eItemCountFormat::Count, 3, 10);
  EXPECT_EQ(count->m_text->text(), "3");
  view->SetItemCount(eItemIconFaceType::Count, eItemCountFormat::CountFour, 1, 4);
  EXPECT_EQ(count->m_text->text(), "1/4");
  view->m_face->ClearStatus();
  EXPECT_FALSE(count->m_status);
  EXPECT_TRUE(view->m_face->GetFadeObjects().empty());
}

TEST_F(IconCellTest, TheIconHookSetsUpAWindowsCell) {
  IconViewServices::Bind();
  const auto item = ItemKey();
  // The hook gets a plain reference, yet the cell must end up with the very same shared key, so
  // the check below compares pointers and not contents.
  UiNeighbourServices::SetupIconView()(engine::Ref<engine::GameObject>(cell->gameObject()), *item);
  EXPECT_EQ(cell->Data(), item);
  // A key nobody shares is refused, logged.
  cItemTemplate t;
  // This key lives on the stack with no shared_ptr owner, so the hook cannot obtain shared
  // ownership of it.
  const cIconKeysDataItem loose(eIconType::ViewerItem, std::make_shared<cItemData>(t, 0));
  UiNeighbourServices::SetupIconView()(engine::Ref<engine::GameObject>(cell->gameObject()), loose);
  // The refusal comes before the cell's Setup, so the earlier key stays in place.
  EXPECT_EQ(cell->Data(), item);
  EXPECT_TRUE(page.world.HasLog(engine::LogType::Error, "icon view not set up"));
}

// Bracketed tags are dropped first and the rest is counted in characters. Seven remain whole,
// while eight or more become the first six and an ellipsis: "abcdefgh" turns into "abcdef…". The
// three-character name takes nine bytes in UTF-8, so counting bytes would wrongly shorten it.
TEST(IconViews, UnitFooterNamesAreShortenedFromEightCharacters) {
  EXPECT_EQ(UnitIcon::FooterName("【夏】あいうえおかきくけこさし"), "あいうえおか…");
  EXPECT_EQ(UnitIcon::FooterName("【夏】あいうえおかき"), "あいうえおかき");
  EXPECT_EQ(UnitIcon::FooterName("なまえ"), "なまえ");
  EXPECT_EQ(UnitIcon::FooterName("【a】【b】abcdefgh"), "abcdef…");
}

// Builds the view by hand with two follow images and one label, leaving its other references null.
TEST(IconViews, RentalMarksAndEscapedFriendNames) {
  engine::testing::World world;
  auto icon = engine::GameObject::Create("Rental")->AddComponent<RentalIcon>();
  icon->m_mutuallyFollowImage = engine::GameObject::Create("Mutual", icon->transform())->AddComponent<engine::Image>();
  icon->m_follwedByMeImage = engine::GameObject::Create("Followed", icon->transform())->AddComponent<engine::Image>();
  icon->m_friendNameText = engine::GameObject::Create("Name", icon->transform())->AddComponent<engine::Text>();
  struct Case {
    bool mutual, byMe, showMutual, showByMe;
  };
  // All four combinations are tried. The mutual mark takes precedence, so with both flags set only
  // that image shows, and at most one is ever visible.
  for (const Case c : {Case{true, true, true, false}, Case{false, true, false, true}, Case{true, false, true, false},
                       Case{false, false, false, false}}) {
    icon->SetFriendFollowImage(c.mutual, c.byMe);
    EXPECT_EQ(icon->m_mutuallyFollowImage->gameObject()->activeSelf(), c.showMutual);
    EXPECT_EQ(icon->m_follwedByMeImage->gameObject()->activeSelf(), c.showByMe);
  }
  icon->SetFriendInfo("<color=red>x</color>", 12);
  // A friend's name is free text, so its tags must appear as typed and not act as markup. The
  // second check makes sure that escaping really altered the string.
  EXPECT_EQ(icon->m_friendNameText->text(), engine::text::EscapeMarkup("<color=red>x</color>"));
  EXPECT_NE(icon->m_friendNameText->text(), "<color=red>x</color>");
}

// The cost label and the cell are left null, so the test also covers the null checks in
// SetupValueText.
TEST(IconViews, CostLabelsShowTheShortage) {
  engine::testing::World world;
  auto cost = engine::GameObject::Create("Cost")->AddComponent<CostIcon>();
  cost->m_possText = engine::GameObject::Create("Poss", cost->transform())->AddComponent<engine::Text>();
  cost->m_shortagePossText = engine::GameObject::Create("Short", cost->transform())->AddComponent<engine::Text>();
  cost->SetupValueText(5, 4);
  EXPECT_TRUE(cost->m_shortagePossText->gameObject()->activeSelf());
  EXPECT_FALSE(cost->m_possText->gameObject()->activeSelf());
  // Equality is the boundary: holding exactly the cost is enough, and the labels swap back.
  cost->SetupValueText(5, 5);
  EXPECT_FALSE(cost->m_shortagePossText->gameObject()->activeSelf());
  EXPECT_TRUE(cost->m_possText->gameObject()->activeSelf());
  EXPECT_EQ(cost->m_possText->text(), "5");
}

// An id of 0 means no help window, which hides both the help object and the select button.
TEST(IconViews, EnemyHelpNeedsAnId) {
  engine::testing::World world;
  auto enemy = engine::GameObject::Create("Enemy")->AddComponent<EnemyIcon>();
  enemy->m_helpObject = engine::GameObject::Create("Help", enemy->transform());
  enemy->m_selectButton = engine::GameObject::Create("Select", enemy->transform())->AddComponent<engine::Button>();
  enemy->SetHelpWindowId(0);
  EXPECT_FALSE(enemy->m_helpObject->activeSelf());
  EXPECT_FALSE(enemy->m_selectButton->gameObject()->activeSelf());
  // Called directly, since the hidden button could not be tapped. With no id, nothing about the
  // help window may reach the log.
  enemy->OnSelectButton();
  EXPECT_FALSE(world.HasLog("Common_HelpWindow"));
  enemy->SetHelpWindowId(4);
  EXPECT_TRUE(enemy->m_helpObject->activeSelf());
}

}  // namespace
