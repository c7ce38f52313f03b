#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shop/sale/ShopItemSaleDialogViewData.h"
#include "ui/pages/WindowCreatePage.h"

namespace pav::ui::shop {

// Picks the gear rarities the automatic selection takes.
class ShopItemSaleAutoSelectDialog : public engine::Cloneable<ShopItemSaleAutoSelectDialog, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Shop/Shop_ItemSaleAutoSelectDialog.prefab";
  static constexpr std::array<const char*, 4> RarityNames{"C1", "R1", "SR1", "SSR1"};
  using OnAutoSelect = std::function<void(const std::vector<int>&)>;

  void Setup(OnAutoSelect onAutoSelect);
  void OnOkButton();
  void OnResetButton();
  // The rarities OK would report now.
  std::vector<int> ChosenRarities() const;
  void OnCloned(const engine::CloneMap& map) override;

  std::vector<engine::Ref<engine::Toggle>> toggles;
  std::vector<engine::Ref<engine::Text>> nameTexts;
  std::vector<engine::Ref<engine::Image>> logoImages;
  std::array<int, 4> rarityIds{};

 private:
  OnAutoSelect m_onAutoSelect;
};

// Asks before the sale; OK opens only once the check box is ticked.
class ShopItemSaleConfirmationDialog : public engine::Cloneable<ShopItemSaleConfirmationDialog, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Shop/Shop_ItemSaleConfirmationDialog.prefab";

  void Setup(ShopItemSaleDialogViewData::Tab tab, std::int64_t salePrice, bool hasEpicRarity, std::function<void()> onOk);
  void OnOkButton();
  void OnCheckBox();
  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::Text> checkBoxText;
  engine::Ref<engine::Text> warningText;
  engine::Ref<engine::Text> beforeText;
  engine::Ref<engine::Text> afterText;
  engine::Ref<engine::Text> warningAfterText;
  engine::Ref<engine::Toggle> checkBox;
  engine::Ref<engine::Button> okButton;

 private:
  std::function<void()> m_onOk;
};

// What the sale brought.
class ShopItemSaleResultDialog : public engine::Cloneable<ShopItemSaleResultDialog, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Shop/Shop_ItemSaleResultDialog.prefab";

  void Setup(ShopItemSaleDialogViewData::Tab tab, std::int64_t beforeGold, std::int64_t afterGold, bool goldOverflow);
  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::Text> warningText;
  engine::Ref<engine::Text> beforeText;
  engine::Ref<engine::Text> afterText;
  engine::Ref<engine::Text> warningAfterText;
};

// Shows the after-gold in the warning text when capped, else in the normal one; only one shows.
void ShowSaleAfterGold(const engine::Ref<engine::Text>& normal, const engine::Ref<engine::Text>& warning, std::int64_t after,
                       bool overflow);

// Lets screen templates name the item-sale dialog, its rows and pop-ups.
void RegisterShopItemSaleTemplateTypes();

}  // namespace pav::ui::shop
