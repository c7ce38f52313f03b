/*
 * Declares the row views that the item-sale lists use to draw a ShopItemSaleDialogIconNode.
 * Callers work through the base's three refresh methods, and each derived row decides how its
 * goods look. Click handlers take the node's index, which lets the owner of the list find the node
 * again.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/sale/ShopItemSaleDialogViewData.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/lists/ScrollContentBase.h"

namespace pav::ui::shop {

// One row view of the item-sale lists; the base draws nothing.
class ShopItemSaleDialogIcon
    : public engine::Cloneable<ShopItemSaleDialogIcon, ScrollContentBase<ShopItemSaleDialogIconNode>> {
 public:
  using OnClick = std::function<void(int)>;

  // The base versions are empty rather than pure, so a row type may leave out a refresh it has no
  // use for.
  virtual void RefreshForSliderTarget(const ShopItemSaleDialogIconNode*) {}
  virtual void RefreshForSelectedScroll(const ShopItemSaleDialogIconNode*, std::int64_t, OnClick) {}
  virtual void RefreshForScroll(const ShopItemSaleDialogIconNode*, OnClick) {}
};

// A row of goods that have an icon: items, wallets and equipment.
class ShopItemSaleDialogItemIcon : public engine::Cloneable<ShopItemSaleDialogItemIcon, ShopItemSaleDialogIcon> {
 public:
  void RefreshForSliderTarget(const ShopItemSaleDialogIconNode* node) override;
  // The count is a separate argument because this list can show an amount other than the node's
  // held count.
  void RefreshForSelectedScroll(const ShopItemSaleDialogIconNode* node, std::int64_t count, OnClick onClick) override;
  void RefreshForScroll(const ShopItemSaleDialogIconNode* node, OnClick onClick) override;
  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<cIconBase> icon;
  engine::Ref<engine::Text> selectedText;

 private:
  void Bind(const ShopItemSaleDialogIconNode* node, OnClick onClick);
  void ShowCount(std::int64_t count);
};

// A row of a sub-skill: its name, description, count and rarity back.
class ShopItemSaleDialogSubSkillIcon : public engine::Cloneable<ShopItemSaleDialogSubSkillIcon, ShopItemSaleDialogIcon> {
 public:
  // Pairs a graphic with its undimmed colour. The colour is written in Awake and read at each
  // Refresh, so the graphic's live colour is never used as the base.
  struct ColorTarget {
    engine::Ref<engine::Graphic> graphic;
    engine::Color color;
  };

  void RefreshForSliderTarget(const ShopItemSaleDialogIconNode* node) override;
  void RefreshForSelectedScroll(const ShopItemSaleDialogIconNode* node, std::int64_t count,
                                ShopItemSaleDialogIcon::OnClick onClick) override;
  void RefreshForScroll(const ShopItemSaleDialogIconNode* node, ShopItemSaleDialogIcon::OnClick onClick) override;
  // Shared by the three refreshes above. A count of 0 hides the count, and a selectedIndex of -1
  // means unselected.
  void Refresh(const ShopItemSaleDialogViewData::Item& data, std::int64_t count, int selectedIndex);
  // Bound to the row's button.
  void OnClick();
  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> descText;
  engine::Ref<engine::Text> countText;
  engine::Ref<engine::GameObject> countFrame;
  engine::Ref<engine::Image> backImage;
  engine::Ref<engine::Text> selectedText;
  std::vector<ColorTarget> colorTargets;
  // The path of the last back image asked for, kept so that Refresh can skip loading the same one
  // again.
  std::string backImagePath;

 protected:
  void Awake() override;

 private:
  // Replaced at each refresh along with m_nodeIndex, so a row that is reused for another node
  // reports the new index.
  ShopItemSaleDialogIcon::OnClick m_onClick;
  // Stays -1 until the first refresh with a valid node, and OnClick ignores a negative index.
  int m_nodeIndex = -1;
};

}  // namespace pav::ui::shop
