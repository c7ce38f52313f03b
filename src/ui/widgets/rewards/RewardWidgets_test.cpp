/*
 * Tests the reward widgets on small in-memory master data. RewardWorld registers the tables and
 * preloads them; each widget test then builds a view from bare game objects, runs its set-up and
 * reads the labels back. Labels often start with a marker text such as "old name" or "unchanged",
 * which tells a label that was emptied from one that was never touched.
 */
#include <gtest/gtest.h>

#include "account/units/talents/AbilityDataBase.h"
#include "engine/core/GameObject.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/event/training/cSubSkillRecipeTable.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "masterdata/sort/cSortTypeExpand.h"
#include "masterdata/talents/cAttachAbilityDataTable.h"
#include "ui/icons/data/cIconKeysDataItem.h"
#include "ui/icons/data/cIconKeysDataPlane.h"
#include "ui/widgets/rewards/ReceivedRewardListItem.h"
#include "ui/widgets/rewards/ReceivedRewardListNode.h"
#include "ui/widgets/rewards/SubSkillRecipeBannerBase.h"
#include "ui/widgets/rewards/cAcceptedPresentContent.h"

namespace {

// An icon key whose name the test chooses, so the expected label needs no item master data.
class NamedKey : public cIconKeysDataPlane {
 public:
  explicit NamedKey(std::string name) : cIconKeysDataPlane(eIconType::PossItem), m_name(std::move(name)) {}
  std::string IconName() const override { return m_name; }

 private:
  std::string m_name;
};

// The banner's own set-up without an icon view to make (the views come from the preload stock).
class BannerUnderTest : public engine::Cloneable<BannerUnderTest, SubSkillRecipeBannerBase> {
 public:
  void SetupData(std::shared_ptr<cIconKeysData> data) {
    // The key has to be stored first, because DoSetup reads it from m_data.
    m_data = std::move(data);
    DoSetup();
  }
};

// Master data with the count messages, one sub-skill and two recipes for it.
struct RewardWorld {
  masterdata_test::MasterDataWorld w;

  RewardWorld() {
    cMessageDataTable messages;
    // The formats decide the expected texts: a count of 7 becomes "×7".
    messages.table = {{eMessage::CROSS_COUNT, "", "×{0}"}, {eMessage::POSSESS_COUNT_FORMAT, "", "所持数 {0}"}};
    w.source->AddTable("message_data.asset", messages);
    cAttachAbilityDataTable abilities;
    abilities.table.resize(1);
    abilities.table[0].id = 40;
    abilities.table[0].name = "Swift Guard";
    w.source->AddTable("attach_ability_data.asset", abilities);
    cSubSkillRecipeTable recipes;
    // Recipe 5 needs ability 41 twice and recipe 6 names its material by the rarity "SR" instead
    // of an id; both result in ability 40, "Swift Guard".
    recipes.table = {{{{41, ""}, {41, ""}}, 5, 40, false}, {{{0, "SR"}}, 6, 40, false}};
    w.source->AddTable("subskill_recipe_data.asset", recipes);
    // Preload runs after all three tables are on the source. A failure is recorded, but
    // EXPECT_TRUE lets the test go on.
    EXPECT_TRUE(w.Run(w.manager->Preload()));
  }

  static std::shared_ptr<cIconKeysDataSubSkillRecipe> Recipe(int recipeId, int64_t held) {
    cItemTemplate item;
    // The recipe id is carried as the end of the item id: 5 gives "item.sskill_rcp.5". The banner
    // later finds its table row by the id the key reports.
    item.item_id = "item.sskill_rcp." + std::to_string(recipeId);
    return std::make_shared<cIconKeysDataSubSkillRecipe>(eIconType::PossItem, std::make_shared<cItemData>(item, held));
  }
};

// Creates a child object under the parent with a text component that already shows the given text.
engine::Ref<engine::Text> Label(engine::Ref<engine::GameObject> parent, const char* name, const char* text) {
  auto label = engine::GameObject::Create(name, parent->transform())->AddComponent<engine::Text>();
  label->SetText(text);
  return label;
}

TEST(ReceivedRewardListTest, ARowShowsTheNameOfItsKeyOrNoneAndAlwaysTheCount) {
  RewardWorld world;
  struct Case {
    const char* name;
    std::shared_ptr<cIconKeysData> key;
    std::string shownName;
  };
  for (const Case& c :
       {Case{"with a key", std::make_shared<NamedKey>("Gold"), "Gold"}, Case{"without a key", nullptr, ""}}) {
    auto obj = engine::GameObject::Create("Row");
    auto row = obj->AddComponent<ReceivedRewardListItem>();
    // The icon view stays unset, so these cases cover only the texts.
    row->m_itemNameText = Label(obj, "Name", "old name");
    row->m_countText = Label(obj, "Count", "");
    // 1200 must appear as "×1200", without a thousands separator.
    row->Setup(c.key, 1200);
    EXPECT_EQ(row->m_itemNameText->text(), c.shownName) << c.name;
    EXPECT_EQ(row->m_countText->text(), "×1200") << c.name;
  }
}

TEST(ReceivedRewardListTest, EverySortTypeGivesTheKeyZeroAndLogsTheMissingKey) {
  // A plain engine world is enough, since the node reads no master data; it is also what captures
  // the logs.
  engine::testing::World world;
  ReceivedRewardListNode node(std::make_shared<NamedKey>("Gold"), 3);
  node.NodeSize = {300.f, 80.f};
  EXPECT_FLOAT_EQ(node.GetNodeSize().x, 300.f);
  EXPECT_EQ(node.GetLineSize(), 1);
  EXPECT_FALSE(node.IsExclude());
  for (eSortType type : {eSortType::Rarity, eSortType::Name, eSortType::PossCount}) {
    // Cleared for each type, so the log found below must come from this round's call.
    world.ClearLogs();
    EXPECT_EQ(CompareSortKeys(node.GetComparison(type, nullptr), SortKey{std::int64_t{0}}), 0);
    EXPECT_TRUE(world.HasLog(engine::LogType::Error,
                             std::string("ソート条件の文字列が存在しません ") + cSortTypeExpand::GetName(type)));
  }
}

TEST(AcceptedPresentContentTest, APresentWithoutAKeyShowsNoNameButItsCount) {
  RewardWorld world;
  auto obj = engine::GameObject::Create("Present");
  auto present = obj->AddComponent<cAcceptedPresentContent>();
  present->m_PresentName = Label(obj, "Name", "old");
  present->m_Count = Label(obj, "Count", "");
  // RewardWorld registers no item table, so this id yields no name: "old" must be emptied while
  // the count still shows.
  present->Setup(ServerData::ItemData("item.unknown", 7));
  EXPECT_EQ(present->m_PresentName->text(), "");
  EXPECT_EQ(present->m_Count->text(), "×7");
}

TEST(SubSkillRecipeBannerTest, TheBannerNamesTheResultAndShowsWhetherItCanBeCombined) {
  RewardWorld world;
  struct Case {
    const char* name;
    int recipeId;
    int64_t heldMaterial;
    std::string shownName;
    bool canCombine;
  };
  // Two units of ability 41 cover recipe 5 and one does not. Recipe 6 cannot be combined even with
  // nine held, because its material is given by rarity. Recipe 99 has no row, so its canCombine
  // value is never read.
  for (const Case& c :
       {Case{"both materials held", 5, 2, "Swift Guard", true}, Case{"one material short", 5, 1, "Swift Guard", false},
        Case{"materials by rarity", 6, 9, "Swift Guard", false}, Case{"no recipe row", 99, 2, "unchanged", true}}) {
    // The count lives in a shared instance and outlasts a case, so each case sets its own before
    // the banner is set up.
    AbilityDataBase::Instance()->SetPossessCount(41, c.heldMaterial);
    auto obj = engine::GameObject::Create("Banner");
    auto banner = obj->AddComponent<BannerUnderTest>();
    banner->m_nameText = Label(obj, "Name", "unchanged");
    banner->m_possCountText = Label(obj, "Count", "unchanged");
    banner->m_shortageMaterialLabel = engine::GameObject::Create("Shortage", obj->transform());
    banner->m_canCombineLabel = engine::GameObject::Create("Can", obj->transform());
    // The 3 is the held count of the recipe item itself, separate from the material count set
    // above.
    auto key = RewardWorld::Recipe(c.recipeId, 3);
    banner->SetupData(key);
    EXPECT_EQ(banner->m_nameText->text(), c.shownName) << c.name;
    // Set-up stops early without a recipe row, so the texts keep their marker and both labels stay
    // active as they were created.
    if (c.recipeId == 99) {
      EXPECT_EQ(banner->m_possCountText->text(), "unchanged") << c.name;
      EXPECT_TRUE(banner->m_shortageMaterialLabel->activeSelf()) << c.name;
      EXPECT_TRUE(banner->m_canCombineLabel->activeSelf()) << c.name;
      continue;
    }
    EXPECT_EQ(banner->m_possCountText->text(), "所持数 " + std::to_string(key->GetPossNum())) << c.name;
    // The two labels must always be opposite, so exactly one of them is visible.
    EXPECT_EQ(banner->m_canCombineLabel->activeSelf(), c.canCombine) << c.name;
    EXPECT_EQ(banner->m_shortageMaterialLabel->activeSelf(), !c.canCombine) << c.name;
  }
}

}  // namespace
