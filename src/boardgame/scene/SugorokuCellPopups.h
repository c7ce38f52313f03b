#pragma once

#include <memory>
#include <string>
#include <vector>

#include "boardgame/core/cRewardInventory.h"
#include "boardgame/core/cSugorokuContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/screen/SortingOrderController.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/lists/IRecycleScrollNode.h"
#include "ui/lists/ScrollContentBase.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/WindowCreatePage.h"

class cSugorokuInventory;

// Arms a fixed-dice item for the next roll, or disarms the armed one.
class SugorokuItemSelectView : public engine::Cloneable<SugorokuItemSelectView, WindowCreatePage> {
 public:
  static constexpr int ConfirmOrder = 1100;
  // The button at position i stands for item type i + 1.
  struct ItemButton {
    engine::Ref<engine::GameObject> focusImage;
    engine::Ref<engine::Text> possText;
  };
  std::vector<ItemButton> m_itemButtonList;

  void Setup(std::shared_ptr<cSugorokuContext> context);
  void UpdateItemFocus();
  void SetupPossCount();
  void OnItemButton(int num);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::shared_ptr<cSugorokuContext> m_context;
};

// One cell kind of the description list.
class SugorokuCellDescScrollNode : public IRecycleScrollNode {
 public:
  SugorokuCellDescScrollNode(const cSugorokuCellInfoData* data, engine::Vector2 nodeSize) : Data(data), NodeSize(nodeSize) {}
  const cSugorokuCellInfoData* Data;
  engine::Vector2 NodeSize;
  engine::Vector2 GetNodeSize() const override { return NodeSize; }
  int GetLineSize() const override { return 1; }
  bool IsExclude() const override { return false; }
};

class SugorokuCellDescContent
    : public engine::Cloneable<SugorokuCellDescContent, ScrollContentBase<SugorokuCellDescScrollNode>> {
 public:
  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Text> m_text;
  void Setup(const SugorokuCellDescScrollNode& node);
  void OnCloned(const engine::CloneMap& map) override;
};

// What every cell kind on the current map does.
class SugorokuCellDesc : public engine::Cloneable<SugorokuCellDesc, WindowCreatePage> {
 public:
  engine::Ref<cPoolingScroll> m_scroll;
  engine::Ref<SugorokuCellDescContent> m_contentOrigin;

  void Setup(const cSugorokuContext& context);
  // The rows listed for these cells: kinds on the map, one per description group, with a text.
  static std::vector<const cSugorokuCellInfoData*> ListedRows(const std::vector<cSugorokuCellData>& cells);
  const std::vector<std::shared_ptr<SugorokuCellDescScrollNode>>& Nodes() const { return m_nodes; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<std::shared_ptr<SugorokuCellDescScrollNode>> m_nodes;
};

// The description of a tapped cell.
class SugorokuCellClickDetail : public engine::Cloneable<SugorokuCellClickDetail, WindowCreatePage> {
 public:
  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Text> m_text;
  void Setup(int category, const std::string& text);
  void OnCloned(const engine::CloneMap& map) override;
};

// The cell the piece stopped on.
class SugorokuCellSummary : public engine::Cloneable<SugorokuCellSummary, WindowCreatePage> {
 public:
  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_text;
  void Setup(const cSugorokuCellData& cellData);
  // Icon, title and body of the cell's kind; the body formatted with the cell's value.
  static void ShowCell(const cSugorokuCellData& cellData, engine::Image* image, engine::Text* title, engine::Text* text);
  void OnCloned(const engine::CloneMap& map) override;
};

// The cell the piece stopped on with what it gave; without a cell, the step rewards.
class SugorokuCellSummaryItem : public engine::Cloneable<SugorokuCellSummaryItem, WindowCreatePage> {
 public:
  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_text;
  engine::Ref<cPoolingScroll> m_scroll;
  engine::Vector2 m_iconSize = cIconKeysData::DEFAULT_ICON_SIZE;

  void Setup(const cSugorokuInventory& rewardInventory, const cSugorokuCellData* cellData);
  void SetupRewardScroll(const std::vector<cRewardDataPtr>& rewardDataList);
  void OnIconSelect(const cIconKeysDataPtr& icon) { SelectAction(icon); }
  void SelectAction(const cIconKeysDataPtr& icon);
  void OnIconLongSelect(const cIconKeysDataPtr& icon) { SelectAction(icon); }
  const std::vector<cIconKeysDataPtr>& IconData() const { return m_iconData; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<cIconKeysDataPtr> m_iconData;
};
