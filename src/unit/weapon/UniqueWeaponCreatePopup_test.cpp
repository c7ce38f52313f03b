/*
 * Tests the creation pages against a small in-memory account and weapon table. The fixture loads
 * the data and gives the player one unit, and each test then sets the holdings it needs before
 * calling Setup, which reads them. The pages are assembled by hand with only the parts a test
 * looks at, relying on Setup to skip unassigned references. The tests follow the creation in
 * order: materials, gold, animation and result.
 */
#include "unit/weapon/UniqueWeaponCreatePopup.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/units/UnitBasisData.h"
#include "engine/core/GameObject.h"
#include "unit/growth/GrowthTestSupport.h"
#include "unit/weapon/UniqueWeaponCreateAnimPopup.h"
#include "unit/weapon/UniqueWeaponCreateCompletePopup.h"
#include "unit/weapon/UniqueWeaponCreateConfirmPopup.h"

namespace {

// Creates a named object under the parent and returns the new component on it, so that a page's
// references can be filled without a prefab.
template <class T>
engine::Ref<T> Child(const engine::Ref<engine::GameObject>& parent, const std::string& name) {
  return engine::GameObject::Create(name, parent->transform())->AddComponent<T>();
}

// Weapon 31 of card 601 (unit 7 owned) takes 2 of item.a and 1 recipe item and 500 gold.
class UniqueWeaponCreateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Texts are compared as numbers in these tests, such as "73" for the material shortage and
    // "72" for the gold shortage.
    growth_test::NumberMessages(growth.world,
                                {eMessage::SHORTAGE_MATERIAL, eMessage::SHORTAGE_GOLD, eMessage::REQUIRED_COUNT,
                                 eMessage::POSSESS_COUNT_FORMAT, eMessage::UNIQUE_WEAPON_CREATE_COMPLETE_POPUP});
    // A fatal failure in SetUp keeps the test body from running on a world that did not load.
    ASSERT_TRUE(growth.Load());
    auto weapons = std::make_shared<cUniqueWeaponTable>();
    cUniqueWeaponData row;
    row.uw_id = 31;
    row.card_id = 601;
    row.level = 1;
    row.name = "blade";
    row.cost_gold = 500;
    // The only parameter this row raises, so a before and after comparison should differ in power
    // alone.
    row.power = 20;
    row.recipe = {RecipeBase{"item.a", 2}, RecipeBase{"item.sskill_rcp.4", 1}};
    weapons->table = {row};
    UniqueWeaponDataBase::Instance()->SetTables(weapons, std::make_shared<cUniqueWeaponReinforceItemTable>());
    growth.Own({account_test::Unit(7, 601)});
  }

  // Builds a popup with just a recipe template, a create button and a name text. The template gets
  // a parent of its own because Setup places the copies under the template's parent.
  engine::Ref<UniqueWeaponCreatePopup> MakePopup() {
    auto root = engine::GameObject::Create("Create");
    auto popup = root->AddComponent<UniqueWeaponCreatePopup>();
    auto list = engine::GameObject::Create("Recipes", root->transform());
    popup->m_recipeIconBase = Child<cIconBase>(list, "Recipe");
    popup->m_createButton = Child<ExpandComponent::ExpandButton>(root, "CreateButton");
    popup->m_materialNameText = Child<engine::Text>(root, "MaterialName");
    return popup;
  }

  growth_test::GrowthWorld growth;
};

// Holding 1 of the 2 needed for item.a makes the whole set short, although the second material is
// complete. The second material is requested by id, which must win over the default of the first.
TEST_F(UniqueWeaponCreateTest, AShortMaterialGreysTheCreateButtonAndTheRememberedMaterialIsSelected) {
  growth.HoldItem("item.a", 1);
  growth.HoldItem("item.sskill_rcp.4", 1);
  auto popup = MakePopup();
  popup->Setup(31, std::string("item.sskill_rcp.4"), 7, nullptr);
  ASSERT_EQ(popup->RecipeIcons().size(), 2u);
  // The template itself must not remain visible beside its two copies.
  EXPECT_FALSE(popup->m_recipeIconBase->gameObject()->activeSelf());
  EXPECT_EQ(popup->SelectedRecipeIcon(), popup->RecipeIcons()[1]);
  EXPECT_FALSE(popup->EnoughMaterial());
  EXPECT_TRUE(popup->m_createButton->IsGrayOut());
  // The tap must stop at the toast and not reach the confirmation.
  popup->OnCreateClick();
  EXPECT_EQ(popup->LastToast(), "73");

  // A tap on the other material selects it.
  popup->SetSelectRecipe(popup->RecipeIcons()[0]->Data());
  EXPECT_EQ(popup->SelectedRecipeIcon(), popup->RecipeIcons()[0]);
  // Selecting one material has to clear the flag on the other.
  EXPECT_FALSE(popup->RecipeIcons()[1]->Data()->Selected);

  growth.HoldItem("item.a", 2);
  // A new popup is needed to see the new holdings, because they were read during Setup. The
  // unknown material id checks the fallback to the first icon.
  auto enough = MakePopup();
  enough->Setup(31, std::string("no such material"), 7, nullptr);
  EXPECT_EQ(enough->SelectedRecipeIcon(), enough->RecipeIcons()[0]);
  EXPECT_TRUE(enough->EnoughMaterial());
  EXPECT_FALSE(enough->m_createButton->IsGrayOut());
}

// Checks both sides of the limit for a cost of 500: 499 is refused with a toast and a greyed
// button, while exactly 500 is accepted.
TEST_F(UniqueWeaponCreateTest, TheConfirmationNeedsTheGoldOfTheWeapon) {
  auto root = engine::GameObject::Create("Confirm");
  auto confirm = root->AddComponent<UniqueWeaponCreateConfirmPopup>();
  confirm->m_createButton = Child<ExpandComponent::ExpandButton>(root, "CreateButton");
  confirm->m_costAmountText = Child<engine::Text>(root, "Cost");
  auto unit = GameDataBuilders::CreatePossUnitFromInvId(7);
  ASSERT_NE(unit, nullptr);
  // Setup takes the cost from the unit's weapon data, so the gold checks below mean nothing
  // without it.
  ASSERT_TRUE(unit->GetUniqueWeaponData().has_value());

  growth.Hold("point", "gold", 499);
  confirm->Setup(unit, nullptr);
  EXPECT_EQ(confirm->m_costAmountText->text(), "500");
  EXPECT_FALSE(confirm->EnoughGold());
  EXPECT_TRUE(confirm->m_createButton->IsGrayOut());
  confirm->OnCreateClick();
  EXPECT_EQ(confirm->LastToast(), "72");

  growth.Hold("point", "gold", 500);
  // This page has no button or cost text, so it also covers Setup with those references
  // unassigned.
  auto other = engine::GameObject::Create("Confirm2")->AddComponent<UniqueWeaponCreateConfirmPopup>();
  other->Setup(unit, nullptr);
  EXPECT_TRUE(other->EnoughGold());
}

// Three slots and three timelines are offered for a recipe of two materials: the first two slots
// show, the third hides, and the timeline at index 1 is taken.
TEST_F(UniqueWeaponCreateTest, TheAnimationShowsOneSlotPerMaterialAndPicksItsTimeline) {
  auto root = engine::GameObject::Create("Anim");
  auto anim = root->AddComponent<UniqueWeaponCreateAnimPopup>();
  for (int i = 0; i < 3; ++i) anim->m_iconSlots.push_back(Child<cIconBase>(root, "Slot" + std::to_string(i)));
  for (int i = 0; i < 3; ++i)
    anim->m_playables.push_back(Child<engine::PlayableDirector>(root, "Timeline" + std::to_string(i)));
  anim->Setup(31, std::nullopt);
  EXPECT_TRUE(anim->m_iconSlots[0]->gameObject()->activeSelf());
  EXPECT_TRUE(anim->m_iconSlots[1]->gameObject()->activeSelf());
  EXPECT_FALSE(anim->m_iconSlots[2]->gameObject()->activeSelf());
  EXPECT_EQ(anim->UsePlayable(), anim->m_playables[1]);
}

// The after unit is built from server data that carries weapon 31 at level 1, the before unit from
// the account as the fixture set it up.
TEST_F(UniqueWeaponCreateTest, TheCompletionShowsOnlyTheParametersThatChanged) {
  ServerData::PlayerUnit made = account_test::Unit(7, 601);
  made.uniqueWeapons = {ServerData::PlayerUniqueWeapon{31, 1}};
  made.uniqueWeaponIndex = 0;
  const UnitBasisData basis(made);
  auto after = GameDataBuilders::CreatePlayerData(&basis, false);
  auto before = GameDataBuilders::CreatePossUnitFromInvId(7);
  ASSERT_TRUE(after && before);
  // Guards the premise: the weapon's 20 power must reach the after unit, or the view checks would
  // prove nothing.
  ASSERT_EQ(after->Power(), before->Power() + 20);

  auto root = engine::GameObject::Create("Complete");
  auto complete = root->AddComponent<UniqueWeaponCreateCompletePopup>();
  auto view = [&](const char* name) {
    auto v = Child<MultiLabeledView>(root, name);
    // The order matters, since Setup writes the old value to the first label and the new one to
    // the second.
    v->m_labels = {Child<engine::Text>(v->gameObject(), "Before"), Child<engine::Text>(v->gameObject(), "After")};
    return v;
  };
  complete->m_powerView = view("Power");
  complete->m_lifeView = view("Life");
  complete->m_messageText = Child<engine::Text>(root, "Message");
  // With no figure root assigned, Setup skips the asynchronous figure load, so the results can be
  // checked at once.
  complete->Setup(*before, after, std::nullopt);
  EXPECT_TRUE(complete->m_powerView->gameObject()->activeSelf());
  EXPECT_EQ(complete->m_powerView->m_labels[0]->text(), std::to_string(before->Power()));
  EXPECT_EQ(complete->m_powerView->m_labels[1]->text(), std::to_string(after->Power()));
  // Life is equal in both units, so its view must be hidden even though it is assigned.
  EXPECT_FALSE(complete->m_lifeView->gameObject()->activeSelf());
  EXPECT_EQ(complete->m_messageText->text(), "919");
}

}  // namespace
