/*
 * Drives the item-sale dialog and its pop-ups through whole flows: selecting, setting amounts,
 * auto-selecting, filtering, confirming and selling. The fixture supplies messages, rarities and a
 * wallet manager, and each test adds its own goods before opening the dialog. Pages open
 * asynchronously, so a test settles the page manager before it looks for one. Sales are checked at
 * the request that was sent, and a canned reply then decides whether the result pop-up follows.
 */
#include "shop/sale/ShopItemSaleDialog.h"

#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "account/possessions/PossessionsTestSupport.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/GameDataFactory.h"
#include "account/units/UnitTablesTestSupport.h"
#include "engine/core/GameObject.h"
#include "masterdata/messages/cMessageData.h"
#include "masterdata/talents/cAttachAbilityDataTable.h"
#include "server/access/services/EndpointTestSupport.h"
#include "shop/sale/ShopItemSalePopups.h"
#include "shop/window/ShopTemplateTypes.h"
#include "ui/pages/WindowPageManager.h"

namespace {

using pav::ui::shop::ShopItemSaleAutoSelectDialog;
using pav::ui::shop::ShopItemSaleConfirmationDialog;
using pav::ui::shop::ShopItemSaleDialog;
using pav::ui::shop::ShopItemSaleDialogViewData;
using pav::ui::shop::ShopItemSaleResultDialog;
using Tab = ShopItemSaleDialogViewData::Tab;

// Holds the goods and their master rows for the whole test. The order in a test is fixed: add
// goods and gold first, then call Open, which passes the data on.
class ShopItemSaleDialogTest : public access_test::EndpointFixture {
 protected:
  ShopItemSaleDialogTest() {
    RegisterShopTemplateTypes();
    std::map<int, std::string> texts;
    // Each message's text is its own number, so an expected toast of "844" names the message
    // directly.
    for (int key = 839; key <= 854; ++key) texts[key] = std::to_string(key);
    // These assignments come after the loop, so a key that lies in its range gets the readable
    // text instead of the number. {0} is where the goods' name or the price goes.
    texts[static_cast<int>(eMessage::SHOP_SALE_CONFIRMATION)] = "sell {0}?";
    texts[static_cast<int>(eMessage::SHOP_SALE_WARNING_EPIC_RARITY)] = "rare {0}";
    texts[static_cast<int>(eMessage::SHOP_SALE_SUBSKILL_TYPE_NAME)] = "sub-skills";
    texts[static_cast<int>(eMessage::SHOP_SALE_ITEM_PRICE)] = "price {0}";
    std::vector<cMessageData> rows;
    for (const auto& [key, text] : texts) rows.push_back({static_cast<eMessage>(key), "", text});
    w.pages.LoadMessages(rows);
    w.pages.pages->SetPageParent(WindowPageManager::ParentType::TopPopup, w.pages.main->transform());
    // Gear rarities C1, R1, SR1 and SSR1 are ids 1 to 4.
    auto gear = std::make_shared<::RarityTable>();
    gear->table = {account_test::RarityRow(1, "C1", 1), account_test::RarityRow(2, "R1", 1),
                   account_test::RarityRow(3, "SR1", 1), account_test::RarityRow(4, "SSR1", 1)};
    GameDataFactory::Instance()->GearRarityTable = gear;
    wallets = engine::GameObject::Create("Wallets")->AddComponent<cWalletManager>();
  }

  void HoldGold(int64_t held, int cap) {
    cWalletTemplate gold = possessions_test::Wallet(1, "point", "gold", cap);
    // The first number is what the account holds and the cap comes from the template, which is
    // what the overflow tests vary.
    wallets->UpdateWallet({std::make_shared<const cWalletData>(gold, held)});
  }

  // One sub-skill kind: rarity, held count and price; the rows stay where the items point.
  void AddSubSkill(int rarity, int64_t count, int64_t price = 10,
                   eAttachAbilityCategory category = eAttachAbilityCategory::Attack) {
    auto row = std::make_shared<cAttachAbilityData>();
    // Ids start at 1 while list indices start at 0, so the row at index 0 is "skill.attachable.1".
    row->id = static_cast<int>(abilityRows.size()) + 1;
    row->rarity = rarity;
    row->category = category;
    row->name = "skill " + std::to_string(row->id);
    // The item below keeps only a raw pointer to the row, so this vector keeps the row alive.
    abilityRows.push_back(row);
    data.Items(Tab::SubSkill)
        .push_back(std::make_shared<ShopItemSaleDialogViewData::Item>(
            nullptr, row.get(), "skill.attachable." + std::to_string(row->id), count, price));
  }

  // Creates the dialog, gives it data and a tab, and only then opens it as a page. Returns null
  // when the dialog could not be created, which each test asserts against.
  engine::Ref<ShopItemSaleDialog> Open(Tab tab = Tab::SubSkill) {
    engine::Ref<ShopItemSaleDialog> dialog;
    WindowPageManager::CreateWindowAsync<ShopItemSaleDialog>(ShopItemSaleDialog::PrefabPath,
                                                             [&](engine::Ref<ShopItemSaleDialog> d) { dialog = d; });
    // The callback that fills dialog may run only once the pending work is done, so the null check
    // has to follow this call.
    w.pages.Settle();
    if (dialog == nullptr) return dialog;
    dialog->Setup(data);
    dialog->SetTab(tab);
    w.pages.pages->OpenPage(engine::Ref<WindowPage>(dialog), WindowPageManager::ParentType::Main);
    w.pages.Settle();
    return dialog;
  }

  template <class T>
  engine::Ref<T> OpenPopup() {
    // A pop-up asked for by the previous step appears only after settling. The last one found is
    // returned, or null if there is none.
    w.pages.Settle();
    auto found = engine::FindObjectsOfType<T>(true);
    return found.empty() ? engine::Ref<T>() : found.back();
  }

  ShopItemSaleDialogViewData data;
  std::vector<std::shared_ptr<cAttachAbilityData>> abilityRows;
  engine::Ref<cWalletManager> wallets;
};

// Covers the limit of 20 kinds, the slider's target and the rule that deselecting forgets the
// chosen amount.
TEST_F(ShopItemSaleDialogTest, SelectionStopsAtTwentyKindsAndADeselectedRowRestartsAtOne) {
  for (int i = 0; i < 21; ++i) AddSubSkill(1, 5);
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->saleButton->IsGrayOut());
  // Toggles the indices 0 to 19 and leaves index 20 as the one that goes over the limit.
  for (int i = 0; i < 20; ++i) dialog->ToggleItemIconSelection(i);
  EXPECT_EQ(dialog->selectedCountText->text(), "20/20");
  EXPECT_FALSE(dialog->saleButton->IsGrayOut());
  dialog->ToggleItemIconSelection(20);
  EXPECT_EQ(dialog->LastToast(), "844");
  EXPECT_EQ(dialog->SelectedIndices().size(), 20u);
  EXPECT_EQ(dialog->selectedCountText->text(), "20/20");
  // The refused row must not keep a selection number.
  EXPECT_EQ(dialog->Nodes()[20]->SelectedIndex, -1);

  // The slider edits the last selected kind, within what is held.
  EXPECT_EQ(dialog->SliderTargetIndex(), 19);
  // The upper end of the slider is the held count of the target, here 5.
  EXPECT_EQ(dialog->saleCountSlider->maxValue(), 5.f);
  dialog->saleCountSlider->SetValue(4);
  EXPECT_EQ(dialog->Nodes()[19]->SaleCount, 4);
  // 19 kinds keep the starting amount of 1 and the last sells 4, all at a price of 10: 190 + 40 =
  // 230.
  EXPECT_EQ(dialog->CalcTotalPrice(), 19 * 10 + 4 * 10);
  EXPECT_EQ(dialog->totalPriceText->text(), "230");
  dialog->ToggleItemIconSelection(19);
  // The amount of 4 is gone as soon as the row is deselected, and selecting it again below starts
  // from 1.
  EXPECT_EQ(dialog->Nodes()[19]->SaleCount, 1);
  EXPECT_EQ(dialog->SliderTargetIndex(), 18) << "the target falls back to the last selected";
  dialog->ToggleItemIconSelection(19);
  EXPECT_EQ(dialog->Nodes()[19]->SaleCount, 1);
  // The row was the last of 20 and returns to the end, so its zero-based position is 19 again.
  EXPECT_EQ(dialog->Nodes()[19]->SelectedIndex, 19);

  dialog->OnResetButton();
  EXPECT_EQ(dialog->LastToast(), "839");
  EXPECT_TRUE(dialog->SelectedIndices().empty());
  // With nothing selected there is no target, and the slider's range shrinks to zero.
  EXPECT_EQ(dialog->SliderTargetIndex(), -1);
  EXPECT_EQ(dialog->saleCountSlider->maxValue(), 0.f);
  // Pressing sale with an empty selection ends in a toast.
  dialog->OnSaleButton();
  EXPECT_EQ(dialog->LastToast(), "840");
}

TEST_F(ShopItemSaleDialogTest, AutoSelectionSellsAllByRarityUpToTwentyKinds) {
  AddSubSkill(3, 2);  // 0
  AddSubSkill(1, 7);  // 1
  AddSubSkill(3, 9);  // 2
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->AutoSelect({3, 1});
  // Rarity 3 was asked for first, and of its two kinds index 2 holds 9 and index 0 holds 2. Rarity
  // 1 adds index 1 at the end.
  EXPECT_EQ(dialog->SelectedIndices(), (std::vector<int>{2, 0, 1})) << "by rarity asked, then by count held";
  // Auto-selection sets the amount to everything held, unlike a single toggle, which starts at 1.
  EXPECT_EQ(dialog->Nodes()[2]->SaleCount, 9);
  EXPECT_EQ(dialog->LastToast(), "842");
  // No row has rarity 4. The earlier selection is dropped all the same, and a different toast
  // tells that nothing matched.
  dialog->AutoSelect({4});
  EXPECT_TRUE(dialog->SelectedIndices().empty());
  EXPECT_EQ(dialog->LastToast(), "843");

  // 25 kinds of one rarity: exactly 20 are taken.
  for (int i = 0; i < 22; ++i) AddSubSkill(2, 1);
  // The added rows sit at the indices 3 to 24. Setup and SetTab run again so that the dialog works
  // with the longer list.
  dialog->Setup(data);
  dialog->SetTab(Tab::SubSkill);
  dialog->AutoSelect({2});
  // 22 rows have rarity 2, so the limit leaves two of them out.
  EXPECT_EQ(dialog->SelectedIndices().size(), 20u);

  // The pop-up's OK with no toggle on asks for all four rarities, in order.
  dialog->OnAutoSelectButton();
  auto popup = OpenPopup<ShopItemSaleAutoSelectDialog>();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->toggles.size(), 4u);
  EXPECT_EQ(popup->ChosenRarities(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(popup->nameTexts[2]->text(), "SR1");
  // The toggles are set in the order 3, 1, yet the result below is 2, 4, because the choice is
  // read in toggle order and toggle i stands for rarity i + 1 here.
  popup->toggles[3]->SetIsOn(true);
  popup->toggles[1]->SetIsOn(true);
  EXPECT_EQ(popup->ChosenRarities(), (std::vector<int>{2, 4}));
  popup->OnResetButton();
  EXPECT_EQ(popup->ChosenRarities(), (std::vector<int>{1, 2, 3, 4}));
  // After the reset no toggle is on, so OK passes all four rarities to the dialog.
  popup->OnOkButton();
  w.pages.Settle();
  EXPECT_EQ(dialog->SelectedIndices().size(), 20u);
  // Index 1 is the one row of rarity 1. The rarity 2 rows then fill the other 19 places, so the
  // rarity 3 rows at 0 and 2 do not get in.
  EXPECT_EQ(dialog->SelectedIndices()[0], 1) << "rarity 1 comes first";
}

// The two rows differ in their category alone, so the category filter is what separates them.
TEST_F(ShopItemSaleDialogTest, AFilterThatHidesSelectedSubSkillsDeselectsThem) {
  AddSubSkill(1, 2, 10, eAttachAbilityCategory::Attack);
  AddSubSkill(1, 2, 10, eAttachAbilityCategory::Defense);
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  auto context = dialog->subSkillGroup->SearchContext();
  ASSERT_NE(context, nullptr);
  ASSERT_NE(context->FilterOption(), nullptr);
  dialog->ToggleItemIconSelection(0);
  dialog->ToggleItemIconSelection(1);
  ASSERT_EQ(dialog->SelectedIndices().size(), 2u);
  // The filter item's id is looked up by the text it contains, which saves the test from fixing
  // the full id.
  std::string attack;
  for (const auto& item : context->FilterOption()->Items()) {
    if (item->Id().find("Attack") != std::string::npos) attack = item->Id();
  }
  ASSERT_FALSE(attack.empty());
  context->FilterOption()->UpdateItem(attack, true);
  // Changing the option is not enough by itself; running the menu's filter action is what makes
  // the dialog react.
  ASSERT_TRUE(dialog->subSkillGroup->sortFilter->ActionFilter());
  EXPECT_EQ(dialog->SelectedIndices(), std::vector<int>{0}) << "the defence sub-skill is hidden and deselected";
  EXPECT_EQ(dialog->selectedCountText->text(), "1/20");
}

// The fixture's goods are all sub-skills, so the Equipment tab is empty. The test also checks that
// switching tabs swaps the active content group.
TEST_F(ShopItemSaleDialogTest, AnEmptyTabShowsTheNoItemText) {
  AddSubSkill(1, 1);
  auto dialog = Open(Tab::Equipment);
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->noItemText->activeSelf());
  EXPECT_FALSE(dialog->subSkillGroup->gameObject()->activeSelf());
  dialog->SetTab(Tab::SubSkill);
  EXPECT_FALSE(dialog->noItemText->activeSelf());
  EXPECT_TRUE(dialog->subSkillGroup->gameObject()->activeSelf());
  EXPECT_FALSE(dialog->itemGroup->gameObject()->activeSelf());
}

// Selling 2 at a price of 10 on top of 990 would give 1010, which is over the cap of 1000, so both
// pop-ups must show 1000 in the warning label.
TEST_F(ShopItemSaleDialogTest, AnOverCapSaleWarnsAndShowsTheCappedGoldThroughToTheResult) {
  HoldGold(990, 1000);
  AddSubSkill(3, 4, 10);  // SR1: rare
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->ToggleItemIconSelection(0);
  dialog->saleCountSlider->SetValue(2);
  dialog->OnSaleButton();
  auto confirm = OpenPopup<ShopItemSaleConfirmationDialog>();
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->beforeText->text(), "990");
  EXPECT_EQ(confirm->warningAfterText->text(), "1000");
  EXPECT_TRUE(confirm->warningAfterText->gameObject()->activeSelf());
  EXPECT_FALSE(confirm->afterText->gameObject()->activeSelf());
  // The overflow warning comes first and the rarity warning second, parted by a line break. The
  // plain number is a message without its own text in the fixture.
  EXPECT_EQ(confirm->warningText->text(), "850\nrare sub-skills");
  EXPECT_EQ(confirm->messageText->text(), "sell sub-skills?");
  EXPECT_FALSE(confirm->okButton->interactable());
  // Calls the handler directly, past the disabled button, to prove that the handler itself
  // refuses.
  confirm->OnOkButton();
  EXPECT_TRUE(w.sender->sent.empty()) << "no sale before the check box";
  confirm->checkBox->SetIsOn(true);
  EXPECT_TRUE(confirm->okButton->interactable());
  // Taking the tick away must disable the button again, not just leave it enabled after the first
  // tick.
  confirm->checkBox->SetIsOn(false);
  EXPECT_FALSE(confirm->okButton->interactable());
  confirm->checkBox->SetIsOn(true);
  confirm->OnOkButton();

  const auto body = nlohmann::json::parse(SentJson(0));
  EXPECT_EQ(SentPath(0), "sales/sell/item");
  // The order carries the slider's amount of 2, not the 4 that are held.
  EXPECT_EQ(body["sell_orders"], nlohmann::json::parse(R"([{"resource_id":"skill.attachable.1","amount":2}])"));
  // The reply holds a status and no gold amount, so the numbers checked below do not come from it.
  Reply(R"({"status":{"code":0}})");
  auto result = OpenPopup<ShopItemSaleResultDialog>();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->warningText->text(), "854");
  EXPECT_EQ(result->beforeText->text(), "990");
  EXPECT_EQ(result->warningAfterText->text(), "1000");
  EXPECT_FALSE(result->afterText->gameObject()->activeSelf());
  EXPECT_EQ(result->messageText->text(), "853");
}

// Covers the plain case of both pop-ups' rules: no warning, gold under the cap, and a refused sale
// that must leave the selection as it was.
TEST_F(ShopItemSaleDialogTest, AnUncappedSaleWarnsOnlyAboutRareGoodsAndAFailedSaleKeepsTheSelection) {
  HoldGold(10, 1000);
  AddSubSkill(2, 3, 10);
  AddSubSkill(1, 3, 10);
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->ToggleItemIconSelection(0);
  dialog->OnSaleButton();
  auto confirm = OpenPopup<ShopItemSaleConfirmationDialog>();
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->warningText->text(), "") << "R1 is below SR1";
  // 10 held plus one piece at a price of 10 gives 20, far below the cap, so the normal label is
  // the one in use.
  EXPECT_EQ(confirm->afterText->text(), "20");
  EXPECT_FALSE(confirm->warningAfterText->gameObject()->activeSelf());
  // Closing without OK sends nothing, so the request made by Sell below is the first one, at index
  // 0.
  confirm->Close();
  w.pages.Settle();

  dialog->Sell();
  // The slider was not moved, so the amount is the starting value of 1.
  EXPECT_EQ(nlohmann::json::parse(SentJson(0))["sell_orders"][0]["amount"], 1);
  EXPECT_EQ(SentPath(0), "sales/sell/item");
  // The server refuses with a failure status, after which the row stays selected and no result
  // pop-up opens.
  Reply(R"({"status":{"code":1,"message":"NOT_ENOUGH_ITEM"}})", 422);
  w.pages.Settle();
  EXPECT_EQ(dialog->SelectedIndices(), std::vector<int>{0});
  EXPECT_FALSE(OpenPopup<ShopItemSaleResultDialog>());
}

}  // namespace
