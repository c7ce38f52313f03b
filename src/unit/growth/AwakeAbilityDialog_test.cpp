/*
 * Tests drive the awakening dialog without its prefab: objects and labels are built by hand, and
 * whatever the dialog toasts, voices or reports lands in vectors that the tests compare. A test
 * calls Load for the master data, Own for the unit (the preview test skips it), Open for a bare
 * dialog and then Setup, after which button states and labels are read. Gold and held items are
 * set before Setup for that reason. Confirmations are bypassed by calling the Decide methods
 * directly.
 */
#include "unit/growth/AwakeAbilityDialog.h"

#include <gtest/gtest.h>

#include "masterdata/shop/cShopDataTable.h"
#include "masterdata/unit/cItemUnitAwakeTable.h"
#include "unit/growth/GrowthTestSupport.h"

namespace {

// The object's name matters as much as the component, since labels are looked up by path, as in
// "On/Image".
template <class T>
engine::Ref<T> Child(const engine::Ref<engine::GameObject>& parent, const std::string& name) {
  return engine::GameObject::Create(name, parent->transform())->AddComponent<T>();
}

// Unit 7 (card 601, rarity 1) with `points` awakening points; the awakening item of rarity 1 is
// sold by shop row 40 for 3 of item.a.
class AwakeningTest : public ::testing::Test {
 protected:
  // The expected toasts are numerals such as "664" and rest on the messages listed here. With
  // withItem false neither the awakening table nor the shop table is added.
  void Load(bool withItem = true) {
    growth_test::NumberMessages(growth.world, {eMessage::UNIT_NOT_OPEN_SKILL_DETAIL_GACHA, eMessage::UNIT_RESET_AWAKE_POINT,
                                               eMessage::UNIT_MAX_AWAKE_POINT, eMessage::UNIT_SHORTAGE_AWAKE_ITEM,
                                               eMessage::UNIT_EVENT_TARGET_NOT_USE_AWAKE_POINT});
    if (withItem) {
      cItemUnitAwakeTable awake;
      // The last value, 40, is the id of the shop row below; the two must change together.
      awake.table = {{1, 1, -1, 40}};
      growth.world.tables.w.source->AddTable("unit_awake_item.asset", awake);
      cShopDataTable shops;
      cShopData row;
      row.id = 40;
      row.price = 3;
      row.price_category = "item";
      row.price_name = "item.a";
      shops.table = {row};
      growth.world.tables.w.source->AddTable("shop_data.asset", shops);
    }
    // ASSERT inside a helper leaves only the helper, so a test still runs on after a failed load.
    ASSERT_TRUE(growth.Load());
  }

  // The awakened list holds slot numbers counted from 1. The points here and the maximum given to
  // Setup are separate inputs, which the tests keep equal.
  void Own(int points, std::vector<int> awakened = {}) {
    ServerData::PlayerUnit unit = account_test::Unit(7, 601);
    unit.primePtAll = points;
    unit.enableAwakingAbilityIds = awakened;
    growth.Own({unit});
  }

  // Several references, such as m_toast and the item's name and count labels, stay unset, and no
  // "Off/Image" label exists, so Setup has to cope with missing parts. The callbacks capture the
  // fixture, whose vectors gather the results.
  engine::Ref<AwakeAbilityDialog> Open() {
    auto root = engine::GameObject::Create("Unit_AwakePopup");
    auto dialog = root->AddComponent<AwakeAbilityDialog>();
    for (int i = 0; i < 5; ++i) {
      auto object = engine::GameObject::Create("Ability" + std::to_string(i + 1), root->transform());
      object->AddComponent<engine::Button>();
      object->AddComponent<cToggleButton>();
      auto on = engine::GameObject::Create("On", object->transform());
      Child<engine::Text>(on, "Image");
      dialog->m_abilityButtonList.push_back(object);
    }
    dialog->m_cost = Child<engine::Text>(root, "Cost");
    dialog->m_ResetButton = engine::GameObject::Create("Reset", root->transform());
    // Tests read this object both as an ExpandButton and as an engine::Button, though only the
    // former is added.
    dialog->m_ResetButton->AddComponent<ExpandComponent::ExpandButton>();
    auto item = engine::GameObject::Create("Item", root->transform());
    dialog->m_awakeItemRoot = engine::Ref<engine::Transform>(item->transform());
    dialog->m_awakeItemUseButton = Child<ExpandComponent::ExpandButton>(item, "Use");
    dialog->OnPlayToastAction = [this](std::string text) { toasts.push_back(text); };
    dialog->OnPlayVoiceAwakeAbility = [this](eVoiceType v) { voices.push_back(v); };
    return dialog;
  }

  // Costs 1, 2, 2, 3, 3 for slots 1 to 5.
  static std::vector<AwakeAbilityDialog::Data> Entries(std::vector<int> awakened) {
    // Slots count from 1 but positions in the list from 0: slot 3 sits at position 2, has ability
    // id 903 and costs 2.
    std::vector<AwakeAbilityDialog::Data> data;
    const int costs[] = {1, 2, 2, 3, 3};
    for (int slot = 1; slot <= 5; ++slot) {
      const bool on = std::find(awakened.begin(), awakened.end(), slot) != awakened.end();
      data.push_back({slot, 900 + slot, "ability " + std::to_string(slot), costs[slot - 1], on});
    }
    return data;
  }

  static std::vector<bool> Interactable(const engine::Ref<AwakeAbilityDialog>& dialog) {
    std::vector<bool> out;
    for (const auto& view : dialog->m_abilityButtonList) out.push_back(view->GetComponent<engine::Button>()->interactable());
    return out;
  }

  growth_test::GrowthWorld growth;
  std::vector<std::string> toasts;
  std::vector<eVoiceType> voices;
  // Takes one entry per call of the close action, each a full list of awakened slots.
  std::vector<std::vector<int>> reports;
};

// Slot 1 uses 1 of the 3 points, leaving the 2 that the label shows. Slots 2 and 3 cost 2 and fit,
// slots 4 and 5 cost 3 and do not, and slot 1 is off because it is already awakened.
TEST_F(AwakeningTest, OnlyAbilitiesThatFitThePointsLeftCanBeAwakened) {
  Load();
  Own(3, {1});
  auto dialog = Open();
  dialog->Setup(7, 0, 3, Entries({1}), [this](std::vector<int> s) { reports.push_back(s); });
  EXPECT_EQ(Interactable(dialog), (std::vector<bool>{false, true, true, false, false}));
  EXPECT_EQ(dialog->m_cost->text(), "2");
  EXPECT_TRUE(dialog->m_abilityButtonList[0]->GetComponent<cToggleButton>()->ButtonState());
  EXPECT_EQ(
      dialog->m_abilityButtonList[1]->transform()->Find("On/Image")->gameObject()->GetComponent<engine::Text>()->text(),
      "ability 2");
}

// The report carries the whole new list, {1, 3}, rather than the added slot alone. The toggle
// stays off and the used cost stays 1, because awakening shows only once the owner calls Setup
// again.
TEST_F(AwakeningTest, AwakeningReportsTheNewSlotAndWaitsForTheOwnersRefresh) {
  Load();
  Own(3, {1});
  auto dialog = Open();
  dialog->Setup(7, 0, 3, Entries({1}), [this](std::vector<int> s) { reports.push_back(s); });
  dialog->DecideAwake(2);  // the third ability
  EXPECT_EQ(reports, (std::vector<std::vector<int>>{{1, 3}}));
  EXPECT_EQ(voices, std::vector<eVoiceType>{eVoiceType::AwakingAbility});
  EXPECT_FALSE(dialog->m_abilityButtonList[2]->GetComponent<cToggleButton>()->ButtonState());
  EXPECT_EQ(dialog->UseCost(), 1);
  dialog->DecideAwake(7);  // no such ability: nothing reported
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(AwakeningTest, ResetNeedsFiveHundredGoldAndAnAwakenedAbility) {
  Load();
  struct Case {
    int64_t gold;
    std::vector<int> awakened;
    bool interactable;
  };
  // 499 is one short of the fee, 500 is exactly enough, and 9999 does not help when nothing is
  // awakened.
  const Case cases[] = {{499, {1}, false}, {500, {1}, true}, {9999, {}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    growth.Hold("point", "gold", c.gold);
    Own(3, c.awakened);
    auto dialog = Open();
    dialog->Setup(7, 0, 3, Entries(c.awakened), [](std::vector<int>) {});
    EXPECT_EQ(dialog->m_ResetButton->GetComponent<engine::Button>()->interactable(), c.interactable);
  }
}

// Unlike awakening, a reset changes the dialog before any refresh: the used cost drops from 1 + 2
// = 3 to 0 and the label shows all 5 points again.
TEST_F(AwakeningTest, ResetClearsEveryAwakeningAtOnce) {
  Load();
  growth.Hold("point", "gold", 500);
  Own(5, {1, 2});
  auto dialog = Open();
  dialog->Setup(7, 0, 5, Entries({1, 2}), [this](std::vector<int> s) { reports.push_back(s); });
  dialog->DecideReset();
  // One report holding an empty list, which is not the same as no report.
  EXPECT_EQ(reports, (std::vector<std::vector<int>>{{}}));
  EXPECT_EQ(dialog->UseCost(), 0);
  EXPECT_EQ(dialog->m_cost->text(), "5");
  EXPECT_FALSE(dialog->m_abilityButtonList[0]->GetComponent<cToggleButton>()->ButtonState());
  EXPECT_EQ(toasts, std::vector<std::string>{"665"});
}

// Inventory id 0 with card id 601 marks a preview. The reset button looks usable and the item
// button is grey, yet both presses give the same toast and nothing is reported.
TEST_F(AwakeningTest, APreviewedUnitAnswersResetAndItemUseWithTheGachaRefusal) {
  Load();
  growth.Hold("point", "gold", 9999);
  auto dialog = Open();
  dialog->Setup(0, 601, 5, Entries({1}), [this](std::vector<int> s) { reports.push_back(s); });
  auto reset = dialog->m_ResetButton;
  EXPECT_TRUE(reset->GetComponent<engine::Button>()->interactable());
  EXPECT_FALSE(reset->GetComponent<ExpandComponent::ExpandButton>()->IsGrayOut());  // 9999 gold, one awakened
  dialog->OnResetButton();
  dialog->OnUnitAwakeItemUse();
  EXPECT_EQ(toasts, (std::vector<std::string>{"896", "896"}));
  EXPECT_TRUE(dialog->m_awakeItemUseButton->IsGrayOut());
  EXPECT_TRUE(reports.empty());
}

TEST_F(AwakeningTest, TheItemButtonSaysWhyItCannotBeUsed) {
  Load();
  struct Case {
    int points;
    int64_t held;
    bool grey;
    std::string toast;
  };
  // With 5 points the refusal is 664 even though 9 items cover the price of 3, so the point limit
  // outranks the item count. With 3 points, 2 items are one short and 3 are exactly enough.
  const Case cases[] = {{5, 9, true, "664"}, {3, 2, true, "662"}, {3, 3, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points * 100 + c.held);
    toasts.clear();
    growth.HoldItem("item.a", c.held);
    Own(c.points);
    auto dialog = Open();
    bool used = false;
    dialog->OnDecideUnitAwakeItemUseAction = [&used] { used = true; };
    dialog->Setup(7, 0, c.points, Entries({}), [](std::vector<int>) {});
    EXPECT_TRUE(dialog->m_awakeItemRoot->gameObject()->activeSelf());
    EXPECT_EQ(dialog->m_awakeItemUseButton->IsGrayOut(), c.grey);
    // Only the grey cases press the button; the refusal must come as a toast without running the
    // use action.
    if (c.grey) {
      dialog->OnUnitAwakeItemUse();
      EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
    }
    EXPECT_FALSE(used);
  }
}

// A missing table must not stop Setup; it hides the panel's whole root.
TEST_F(AwakeningTest, WithoutAnAwakeningItemThePanelIsHidden) {
  Load(false);
  Own(3);
  auto dialog = Open();
  dialog->Setup(7, 0, 3, Entries({}), [](std::vector<int>) {});
  EXPECT_FALSE(dialog->m_awakeItemRoot->gameObject()->activeSelf());
}

}  // namespace
