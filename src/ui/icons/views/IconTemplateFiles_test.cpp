// The shipped icon templates, loaded through the resource loader as the game loads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/Template.h"
#include "engine/testing/SourceRoot.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/resources/cPreloadResourceList.h"
#include "ui/icons/cells/IconCells.h"
#include "ui/icons/cells/IconScrollControllers.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataItem.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/data/cIconTypeExpand.h"
#include "ui/icons/parts/cIconFaceUnit.h"
#include "ui/icons/parts/cIconParts.h"
#include "ui/icons/views/OtherIcons.h"
#include "ui/icons/views/RentalIcon.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

namespace fs = std::filesystem;

// The path is built on the first call and reused; the tests read the templates straight from the
// source tree, so that folder has to be there when they run.
const fs::path& IconFolder() {
  static const fs::path folder = engine::testing::SourceRoot() / "data/sample/assets/UI/Icon";
  return folder;
}

// Every icon type that has a view of this client, and every part.
std::vector<std::string> ShippedPaths() {
  // These four are cell templates, which neither enumeration covers, so they are listed by hand.
  std::vector<std::string> paths = {"UI/Icon/Icon_Base.prefab", "UI/Icon/Icon_SlotObject.prefab",
                                    "UI/Icon/BomListIcon.prefab", "UI/Icon/EnemyListIcon.prefab"};
  // The loops count through the raw values, types 1 to 20 and parts 1 to 8. A value added past the
  // end is not checked until the bound is raised.
  for (int t = 1; t <= 20; ++t) {
    const auto type = static_cast<eIconType>(t);
    if (type == eIconType::Player || type == eIconType::PlayerBom) continue;  // the battle's views
    paths.push_back(cIconTypeExpand::GetPrefabName(type));
  }
  // Starts at 1 because part 0 is None, whose path is empty and could not be loaded.
  for (int p = 1; p <= 8; ++p) paths.push_back(cIconParts::GetPrefabName(static_cast<eIconParts>(p)));
  return paths;
}

// The template of every icon type that has a view of this client.
std::vector<std::string> ViewPaths() {
  // The same walk over the types as in ShippedPaths, without cells and parts, because just the
  // views are loaded a second time under the named stock.
  std::vector<std::string> paths;
  for (int t = 1; t <= 20; ++t) {
    const auto type = static_cast<eIconType>(t);
    if (type == eIconType::Player || type == eIconType::PlayerBom) continue;
    paths.push_back(cIconTypeExpand::GetPrefabName(type));
  }
  return paths;
}

// Packs the template folder into a bundle in memory, loads it and waits until the templates are
// cached, so a test body can take them from the stock at once. A failed assertion in SetUp keeps
// the test body from running.
class IconTemplateFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loader = engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    // The bundle gets the file name that AssetBundleLoadExecuter derives for the folder, so it is
    // known by the same name the game's loading code uses.
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("UI/Icon"));
    std::string error;
    for (const auto& entry : fs::directory_iterator(IconFolder())) {
      std::ifstream in(entry.path());
      // The extra parentheses around the first iterator keep the line from being parsed as a
      // function declaration.
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      ASSERT_TRUE(builder.AddAsset(entry.path().filename().string(), text, &error)) << error;
    }
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    // Held by the fixture so that the bundle stays alive through the loads that follow and the
    // test itself.
    bundle = engine::AssetBundle::LoadFromMemory(*bytes);
    ASSERT_NE(bundle, nullptr);
    for (const auto& path : ShippedPaths()) loader->PreLoadAsset<engine::Template>(path);
    // The views are found under the stock name the resident preload set gives them.
    const std::string viewStock(cPreloadResourceList::kIconStockName);
    for (const auto& path : ViewPaths()) {
      // This only starts the load; it is finished by the steps of the world below.
      loader->StartRoutine(loader->PreLoadAssetTask(path, ResourceType::Named<engine::Template>(viewStock)));
    }
    // Both stocks are polled, as a template cached in one says nothing about the other. The bound
    // of 100 makes a template that never arrives fail the setup instead of waiting without end.
    ASSERT_TRUE(page.world.StepUntil(
        [&] {
          for (const auto& path : ShippedPaths()) {
            if (loader->LoadAssetFromCache<engine::Template>(path) == nullptr) return false;
          }
          for (const auto& path : ViewPaths()) {
            if (loader->LoadNamedAssetFromCache<engine::Template>(viewStock, path) == nullptr) return false;
          }
          return true;
        },
        100));
  }

  // Views that take other keys leave themselves as they were with an item key.
  static std::shared_ptr<cIconKeysData> ItemKey(eIconType type) {
    // An item with no more than an id is enough, since the tests look at what the template wires
    // up and not at item values.
    cItemTemplate t;
    t.item_id = "item.a";
    return std::make_shared<cIconKeysDataItem>(type, std::make_shared<cItemData>(t, 0));
  }

  template <class V>
  engine::Ref<V> Create(eIconType type, std::shared_ptr<cIconKeysData> key) {
    // Null can mean that no view was made or that the view is not a V; the tests treat both as a
    // failure. The cast also accepts classes derived from V, so it sets the least a view must be,
    // not its exact class.
    const auto view = cIconTypeExpand::CreateIconFromCache(type, std::move(key), nullptr);
    return engine::Ref<V>(dynamic_cast<V*>(view.get()));
  }

  // Declared first, so the world it holds is made before the loader and the bundle and is
  // destroyed after them.
  uipages_test::PageWorld page;
  engine::Ref<GeneralResourceLoader> loader;
  std::shared_ptr<engine::AssetBundle> bundle;
};

TEST_F(IconTemplateFilesTest, EveryTemplateLoadsCleanAndCopies) {
  // Reads the log that SetUp left behind, when the templates were loaded, before this test makes
  // copies of its own.
  EXPECT_FALSE(page.world.HasLog(engine::LogType::Warning, "Template '")) << "a template value was left out";
  for (const auto& path : ShippedPaths()) {
    const auto stock = loader->LoadAssetFromCache<engine::Template>(path);
    ASSERT_NE(stock, nullptr) << path;
    const auto copy = stock->Instantiate();
    EXPECT_NE(copy, nullptr) << path;
    // Destroyed at once, so copies do not pile up in the world while the loop goes through the
    // paths.
    engine::DestroyImmediate(copy.get());
  }
  EXPECT_FALSE(page.world.HasLog(engine::LogType::Error, "")) << "a copy failed";
}

TEST_F(IconTemplateFilesTest, EachIconTypeGetsItsView) {
  // A key without a unit is enough to choose and create the view, and leaves it as the template
  // made it.
  const auto unit = [](eIconType type) { return std::make_shared<cIconKeysDataUnit>(type, nullptr, 1); };
  // Several types share one view class: Unit, DeckUnit and UnitList all give a UnitIcon, while
  // FollowerUnit gives a RentalIcon.
  EXPECT_NE(Create<UnitIcon>(eIconType::Unit, unit(eIconType::Unit)), nullptr);
  EXPECT_NE(Create<UnitIcon>(eIconType::DeckUnit, unit(eIconType::DeckUnit)), nullptr);
  EXPECT_NE(Create<UnitIcon>(eIconType::UnitList, unit(eIconType::UnitList)), nullptr);
  EXPECT_NE(Create<RentalIcon>(eIconType::FollowerUnit, unit(eIconType::FollowerUnit)), nullptr);
  EXPECT_NE(Create<NovelUnitIcon>(eIconType::NovelUnit, unit(eIconType::NovelUnit)), nullptr);
  EXPECT_NE(Create<UnitIconPicture>(eIconType::PictureUnit, unit(eIconType::PictureUnit)), nullptr);
  for (eIconType type : {eIconType::PossItem, eIconType::PossEquip}) {
    const auto view = Create<ItemIcon>(type, ItemKey(type));
    // Has to be an ASSERT, since the next line reads through the view.
    ASSERT_NE(view, nullptr) << static_cast<int>(type);
    EXPECT_NE(view->m_face, nullptr);
  }
  for (eIconType type : {eIconType::Remove, eIconType::FollowerUnitEmpty}) {
    EXPECT_NE(Create<RemoveIcon>(type, ItemKey(type)), nullptr) << static_cast<int>(type);
  }
  EXPECT_NE(Create<NpcIcon>(eIconType::Npc, ItemKey(eIconType::Npc)), nullptr);
  for (eIconType type : {eIconType::Enemy, eIconType::EnemyPicture}) {
    // The item key does not fill an enemy view, so the button and the help object found below come
    // from the template.
    const auto view = Create<EnemyIcon>(type, ItemKey(type));
    ASSERT_NE(view, nullptr) << static_cast<int>(type);
    EXPECT_NE(view->m_selectButton, nullptr);
    EXPECT_NE(view->m_helpObject, nullptr);
  }
  EXPECT_NE(Create<UniqueWeaponIcon>(eIconType::UniqueWeapon, ItemKey(eIconType::UniqueWeapon)), nullptr);
}

TEST_F(IconTemplateFilesTest, AUnitIconFindsItsFaceAndMarks) {
  // With no unit in the key, the fields checked below can only have been linked by the template.
  const auto view = Create<UnitIcon>(eIconType::Unit, std::make_shared<cIconKeysDataUnit>(eIconType::Unit, nullptr, 1));
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->m_icon, nullptr);
  EXPECT_NE(view->m_icon->m_back, nullptr);
  EXPECT_NE(view->m_icon->m_image, nullptr);
  EXPECT_NE(view->m_icon->m_frame, nullptr);
  EXPECT_NE(view->m_icon->m_effect, nullptr);
  ASSERT_NE(view->m_face, nullptr);
  const auto face = view->m_face;
  EXPECT_NE(face->m_attrImage, nullptr);
  EXPECT_NE(face->m_jobImage, nullptr);
  EXPECT_NE(face->m_footerBase, nullptr);
  EXPECT_NE(face->m_topIconNumText, nullptr);

  // Every footer value has its status object with both labels.
  for (int t = 3; t <= 21; ++t) {
    const auto obj = face->FindObject(static_cast<eUnitIconFaceType>(t));
    // A failure names the number of the value whose entry is absent from the template's footer
    // list or carries another type.
    ASSERT_NE(obj, nullptr) << t;
    EXPECT_NE(obj->m_text, nullptr) << t;
    EXPECT_NE(obj->m_label, nullptr) << t;
  }
  view->ShowLevel(42);
  const auto level = face->FindObject(eUnitIconFaceType::Level);
  EXPECT_TRUE(level->m_status);
  // Searches for the number instead of comparing the whole text, so formatting around the level
  // does not matter.
  EXPECT_NE(level->m_text->text().find("42"), std::string::npos);

  view->DrawLockObject(true);
  EXPECT_TRUE(face->m_lock->activeSelf());
  view->DrawNewObject(true);
  EXPECT_TRUE(face->m_new->activeSelf());

  // The right-top, centre and check parts are made under the option anchor from their templates.
  view->UpdateSelectedText(true);
  ASSERT_NE(view->IconRightTop(), nullptr);
  const auto selected = view->IconRightTop()->FindObject(eRightTopText::Selected);
  ASSERT_NE(selected, nullptr);
  EXPECT_TRUE(selected->m_status);
  // Reads all eight values after None, so a template that lacks a mark fails here, even for marks
  // this test does not show.
  for (int t = 1; t <= 8; ++t) EXPECT_NE(view->IconRightTop()->FindObject(static_cast<eRightTopText>(t)), nullptr) << t;

  view->SetCenterLimitText("3/5");
  // The centre part is asked for after SetCenterLimitText, the call that has to bring it into
  // being.
  ASSERT_NE(view->IconCenter(), nullptr);
  const auto limit = view->IconCenter()->FindObject(eIconCenterText::LimitCount);
  ASSERT_NE(limit, nullptr);
  EXPECT_TRUE(limit->m_status);
  EXPECT_EQ(limit->m_text->text(), "3/5");
  for (int t = 1; t <= 4; ++t) EXPECT_NE(view->IconCenter()->FindObject(static_cast<eIconCenterText>(t)), nullptr) << t;

  view->ShowCheckMark(true);
  const auto check = view->GetParts(eIconParts::Check);
  ASSERT_NE(check, nullptr);
  ASSERT_NE(check->transform()->Find("Check"), nullptr);
  // The mark is the child named Check, not the root of the part, so the child's state is what is
  // tested.
  EXPECT_TRUE(check->transform()->Find("Check")->gameObject()->activeSelf());
  // Made once: asking again finds the same part.
  EXPECT_EQ(view->GetParts(eIconParts::Check), check);
  // Comes last so that an error logged by any of the calls above is caught.
  EXPECT_FALSE(page.world.HasLog(engine::LogType::Error, "icon"));
}

TEST_F(IconTemplateFilesTest, AnItemIconFindsItsFaceAndImages) {
  const auto view = Create<ItemIcon>(eIconType::PossItem, ItemKey(eIconType::PossItem));
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->m_icon, nullptr);
  EXPECT_NE(view->m_icon->m_back, nullptr);
  EXPECT_NE(view->m_icon->m_image, nullptr);
  EXPECT_NE(view->m_icon->m_frame, nullptr);
  ASSERT_NE(view->m_face, nullptr);
  // Runs over the nine values after None. Only the value text is required here, not a label as on
  // the unit face.
  for (int f = 1; f <= 9; ++f) {
    const auto obj = view->m_face->FindObject(static_cast<eItemIconFaceType>(f));
    ASSERT_NE(obj, nullptr) << f;
    EXPECT_NE(obj->m_text, nullptr) << f;
  }
  // The two numbers are joined in argument order, so 3 and 10 must read "3/10".
  view->SetItemCount(eItemIconFaceType::Count, eItemCountFormat::CountNeed, 3, 10);
  const auto count = view->m_face->FindObject(eItemIconFaceType::Count);
  EXPECT_EQ(count->m_text->text(), "3/10");
  EXPECT_TRUE(count->m_status);
  ASSERT_NE(view->IconRightTop(), nullptr);
  // The item icon uses the same right-top part as the unit icon, so the unit's marks can be shown
  // on it.
  view->IconRightTop()->ShowStatus(eRightTopText::Created, true);
  EXPECT_TRUE(view->IconRightTop()->FindObject(eRightTopText::Created)->m_status);
}

TEST_F(IconTemplateFilesTest, TheListControllersCloneTheirCells) {
  const auto host = engine::GameObject::Create("Lists");
  // The controllers clone cells from the loader's stock, so this test depends on SetUp having
  // loaded the two list cells named in ShippedPaths.
  const auto bom = host->AddComponent<BomIconScrollController>()->InstantiateIcon();
  ASSERT_NE(bom, nullptr);
  const auto bomCell = bom->GetComponent<BomListIconBase>();
  ASSERT_NE(bomCell, nullptr);
  EXPECT_NE(bomCell->m_baseObject, nullptr);
  EXPECT_NE(bomCell->m_bomNameText, nullptr);
  EXPECT_NE(bomCell->m_abilityNameText, nullptr);
  EXPECT_NE(bomCell->m_abilityText, nullptr);
  EXPECT_NE(bomCell->m_abilityLevelText, nullptr);

  const auto enemy = host->AddComponent<EnemyIconScrollContoller>()->InstantiateIcon();
  ASSERT_NE(enemy, nullptr);
  const auto enemyCell = enemy->GetComponent<EnemyListIcon>();
  ASSERT_NE(enemyCell, nullptr);
  EXPECT_NE(enemyCell->m_baseObject, nullptr);
  ASSERT_NE(enemyCell->m_helpButton, nullptr);
  // Hidden until a help window id is set.
  EXPECT_FALSE(enemyCell->m_helpButton->activeSelf());
  // Any id would do for this check: the test looks at whether the button appears, not at the value
  // 5.
  enemyCell->SetHelpButton(5);
  EXPECT_TRUE(enemyCell->m_helpButton->activeSelf());
}

// Takes over the whole setup of the fixture above, so each parameter, a cell's template path, runs
// against freshly loaded templates.
class IconCellTemplateTest : public IconTemplateFilesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(IconCellTemplateTest, HoldsViewsUnderItsBase) {
  // Cells are cached under their plain path and not under the view stock, so they are fetched
  // without a stock name.
  const auto copy = loader->LoadAssetFromCache<engine::Template>(GetParam())->Instantiate();
  ASSERT_NE(copy, nullptr);
  const auto cell = copy->GetComponent<cIconBase>();
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->m_baseObject, nullptr);
  ASSERT_NE(cell->m_selectedFrame, nullptr);
  const auto unit = std::make_shared<cIconKeysDataUnit>(eIconType::Unit, nullptr, 1);
  // Setup has to succeed and create a view even though the key holds no unit.
  EXPECT_TRUE(cell->Setup(unit));
  ASSERT_NE(cell->GetIcon(), nullptr);
  EXPECT_TRUE(cell->GetIcon()->transform()->IsChildOf(cell->m_baseObject->transform()));
}

// A further cell template has to be added to ShippedPaths as well, because SetUp loads nothing
// that is not listed there and the test would find no template to copy.
INSTANTIATE_TEST_SUITE_P(Cells, IconCellTemplateTest,
                         ::testing::Values("UI/Icon/Icon_Base.prefab", "UI/Icon/Icon_SlotObject.prefab"));

}  // namespace
