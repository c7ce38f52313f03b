/*
 * Fills the board game's popups from the run's context and the cell kind tables: choosing an item,
 * listing the cell kinds of the map, and describing one cell, with its rewards where that applies.
 * Each Setup pushes its data into optional widgets, so a missing image or text is skipped.
 * Callbacks that need their view hold an engine reference to it and test it for null, since the
 * view can be gone by the time they run.
 */
#include "boardgame/scene/SugorokuCellPopups.h"

#include <algorithm>
#include <set>

#include "boardgame/core/cSugorokuInventory.h"
#include "boardgame/core/cSugorokuItemTypeUtl.h"
#include "boardgame/scene/SugorokuImageLoader.h"
#include "boardgame/scene/SugorokuRewardIconList.h"
#include "engine/core/RectTransform.h"
#include "engine/text/Format.h"
#include "foundation/utils/cTextUtl.h"
#include "masterdata/boardgame/SugorokuDataBase.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/lists/cPoolingScroll.h"

namespace {

// Asks the loader's cache only. On a miss the sprite name is still overwritten, so the image does
// not keep the one of the cell shown before.
void SugorokuPopupSetIcon(engine::Image* image, int category) {
  if (image == nullptr) return;
  std::shared_ptr<engine::Sprite> sprite = SugorokuImageLoader::Instance()->LoadIconSpriteFromCache(category);
  if (sprite == nullptr) {
    image->SetSprite("");
    return;
  }
  image->SetSprite(sprite->Name(), engine::Vector2{sprite->Rect().width, sprite->Rect().height});
}

}  // namespace

void SugorokuItemSelectView::Setup(std::shared_ptr<cSugorokuContext> context) {
  m_context = std::move(context);
  UpdateItemFocus();
  SetupPossCount();
}

// Clears the focus marks first and then lights at most one, so it can be called again after each
// change of the armed item.
void SugorokuItemSelectView::UpdateItemFocus() {
  for (const ItemButton& button : m_itemButtonList) {
    if (button.focusImage != nullptr) button.focusImage->SetActive(false);
  }
  if (m_context == nullptr || m_context->UseItemType() == eSugorokuItemType::None) return;
  // Type 1 lights button 0; a type past the end of the list lights nothing.
  const int index = static_cast<int>(m_context->UseItemType()) - 1;
  if (index >= 0 && index < static_cast<int>(m_itemButtonList.size()) && m_itemButtonList[index].focusImage != nullptr) {
    m_itemButtonList[static_cast<std::size_t>(index)].focusImage->SetActive(true);
  }
}

void SugorokuItemSelectView::SetupPossCount() {
  if (m_context == nullptr) return;
  for (std::size_t i = 0; i < m_itemButtonList.size(); ++i) {
    if (m_itemButtonList[i].possText == nullptr) continue;
    cTextUtl::SetText(*m_itemButtonList[i].possText,
                      m_context->GetPossItemCount(static_cast<eSugorokuItemType>(static_cast<int>(i) + 1)));
  }
}

// num is the item type, not the list position. Pressing the armed type offers to cancel it;
// another type offers to arm it, if it has a name and at least one is owned. Nothing changes until
// the player confirms.
void SugorokuItemSelectView::OnItemButton(int num) {
  if (m_context == nullptr) return;
  const auto type = static_cast<eSugorokuItemType>(num);
  const eSugorokuItemType armed = m_context->UseItemType();
  engine::Ref<SugorokuItemSelectView> self(this);
  // Captured by shared pointer, so a confirmation can still update the run after the view is gone.
  std::shared_ptr<cSugorokuContext> context = m_context;
  if (armed != eSugorokuItemType::None && type == armed) {
    WindowMessagePopupManager::OpenSugorokuItemCancelPopup(
        ConfirmOrder,
        [self, context, armed] {
          if (context == nullptr) return;
          ServerAccessManager::Instance()->SelectSugorokuItemInGame(
              context->Txid(), cSugorokuItemTypeUtl::GetItemName(armed).value_or(""), nullptr, nullptr);
          context->SetUseItemType(eSugorokuItemType::None);
          if (self != nullptr) self->UpdateItemFocus();
        },
        nullptr);
    return;
  }
  // The stock test comes after the cancel branch, so an armed item can be cancelled even when its
  // count reads 0.
  const std::optional<std::string> name = cSugorokuItemTypeUtl::GetItemName(type);
  if (!name.has_value() || m_context->GetPossItemCount(type) <= 0) return;
  // An item armed at this point is a different one about to be replaced, which the third argument
  // tells the popup.
  WindowMessagePopupManager::OpenSugorokuItemUsePopup(
      ConfirmOrder, num, armed != eSugorokuItemType::None,
      [self, context, type, name] {
        if (context == nullptr) return;
        ServerAccessManager::Instance()->SelectSugorokuItemInGame(context->Txid(), *name, nullptr, nullptr);
        context->SetUseItemType(type);
        if (self != nullptr) self->Close();
      },
      nullptr);
}

void SugorokuItemSelectView::OnCloned(const engine::CloneMap& map) {
  for (ItemButton& button : m_itemButtonList) {
    button.focusImage = map(button.focusImage);
    button.possText = map(button.possText);
  }
}

void SugorokuCellDescContent::Setup(const SugorokuCellDescScrollNode& node) {
  if (node.Data == nullptr) return;
  SugorokuPopupSetIcon(m_image.get(), node.Data->cell_category);
  if (m_text != nullptr) m_text->SetText(node.Data->ability_cell_text);
}

void SugorokuCellDescContent::OnCloned(const engine::CloneMap& map) {
  m_image = map(m_image);
  m_text = map(m_text);
}

std::vector<const cSugorokuCellInfoData*> SugorokuCellDesc::ListedRows(const std::vector<cSugorokuCellData>& cells) {
  std::vector<const cSugorokuCellInfoData*> rows;
  // Group 0 means no group: such rows are not entered here and do not hold each other back.
  std::set<int> groups;
  for (const cSugorokuCellInfoData* row : SugorokuDataBase::Instance()->GetAllCellInfoData()) {
    if (row == nullptr) continue;
    // The map test precedes the group test, so a kind absent from the map cannot claim a group: if
    // kinds 5 and 6 share group 2 and only 6 is on the map, 6 speaks for the group.
    const bool onMap =
        std::ranges::any_of(cells, [row](const cSugorokuCellData& c) { return c.cell_category == row->cell_category; });
    if (!onMap) continue;
    // Only the first kept kind of a group speaks for it, even when its text is empty.
    if (row->desc_group_id != 0 && !groups.insert(row->desc_group_id).second) continue;
    if (!row->ability_cell_text.empty()) rows.push_back(row);
  }
  return rows;
}

// The nodes are built before the scroll is checked, so Nodes() is filled even without a scroll
// widget. They point at the table's own rows and do not copy them.
void SugorokuCellDesc::Setup(const cSugorokuContext& context) {
  engine::Vector2 nodeSize{};
  if (m_contentOrigin != nullptr) {
    // The origin is a template: it stays hidden, lends its size to the nodes and is copied by
    // ContentCreateFunc, which switches each copy on.
    m_contentOrigin->gameObject()->SetActive(false);
    if (auto rect = engine::RefCast<engine::RectTransform>(engine::Ref<engine::Transform>(m_contentOrigin->transform()))) {
      nodeSize = engine::Vector2{rect->rect().width, rect->rect().height};
    }
  }
  m_nodes.clear();
  for (const cSugorokuCellInfoData* row : ListedRows(context.CellDataList())) {
    m_nodes.push_back(std::make_shared<SugorokuCellDescScrollNode>(row, nodeSize));
  }
  if (m_scroll == nullptr) return;
  engine::Ref<SugorokuCellDesc> self(this);
  m_scroll->ContentCreateFunc = [self]() -> cPoolingScroll::ContentRef {
    if (self == nullptr || self->m_contentOrigin == nullptr || self->m_scroll->ScrollRect() == nullptr) return {};
    engine::Ref<SugorokuCellDescContent> row =
        engine::Instantiate(self->m_contentOrigin, self->m_scroll->ScrollRect()->content().get());
    if (row != nullptr) row->gameObject()->SetActive(true);
    return row;
  };
  // Filling is separate from creating, so a pooled row can be given another node; content or nodes
  // of a different type are ignored.
  m_scroll->SetupContentFunc = [](cPoolingScroll::ContentRef content, const IRecycleScrollNodePtr& node) {
    auto row = engine::RefCast<SugorokuCellDescContent>(content);
    auto desc = std::dynamic_pointer_cast<SugorokuCellDescScrollNode>(node);
    if (row != nullptr && desc != nullptr) row->Setup(*desc);
  };
  m_scroll->Setup(m_nodes);
}

void SugorokuCellDesc::OnCloned(const engine::CloneMap& map) {
  m_scroll = map(m_scroll);
  m_contentOrigin = map(m_contentOrigin);
}

void SugorokuCellClickDetail::Setup(int category, const std::string& text) {
  SugorokuPopupSetIcon(m_image.get(), category);
  if (m_text != nullptr) m_text->SetText(text);
}

void SugorokuCellClickDetail::OnCloned(const engine::CloneMap& map) {
  m_image = map(m_image);
  m_text = map(m_text);
}

void SugorokuCellSummary::ShowCell(const cSugorokuCellData& cellData, engine::Image* image, engine::Text* title,
                                   engine::Text* text) {
  const cSugorokuCellInfoData* row = SugorokuDataBase::Instance()->GetCellInfoData(cellData.cell_category);
  SugorokuPopupSetIcon(image, cellData.cell_category);
  // An unknown kind still has its icon looked up, but title and body keep what they held.
  if (row == nullptr) return;
  if (title != nullptr) title->SetText(row->stop_cell_title_text);
  if (text != nullptr) {
    // A body the value cannot be put into is shown as it stands.
    text->SetText(engine::text::TryFormat(row->stop_cell_text, cellData.value()).value_or(row->stop_cell_text));
  }
}

void SugorokuCellSummary::Setup(const cSugorokuCellData& cellData) {
  ShowCell(cellData, m_image.get(), m_titleText.get(), m_text.get());
}

void SugorokuCellSummary::OnCloned(const engine::CloneMap& map) {
  m_image = map(m_image);
  m_titleText = map(m_titleText);
  m_text = map(m_text);
}

// A null cell leaves image and texts untouched and fills the reward list only.
void SugorokuCellSummaryItem::Setup(const cSugorokuInventory& rewardInventory, const cSugorokuCellData* cellData) {
  if (cellData != nullptr) SugorokuCellSummary::ShowCell(*cellData, m_image.get(), m_titleText.get(), m_text.get());
  SetupRewardScroll(rewardInventory.Rewards());
}

void SugorokuCellSummaryItem::SetupRewardScroll(const std::vector<cRewardDataPtr>& rewardDataList) {
  // Stored before the scroll is checked, so IconData() answers even without one.
  m_iconData = SugorokuRewardIconList::CreateIconData(rewardDataList, m_iconSize, false);
  if (m_scroll == nullptr) return;
  engine::Ref<SugorokuCellSummaryItem> self(this);
  // Short and long presses both end in SelectAction, which opens the reward's detail.
  SugorokuRewardIconList::Setup(
      *m_scroll, m_iconData,
      [self](const cIconKeysDataPtr& icon) {
        if (self != nullptr) self->OnIconSelect(icon);
      },
      [self](const cIconKeysDataPtr& icon) {
        if (self != nullptr) self->OnIconLongSelect(icon);
      });
}

void SugorokuCellSummaryItem::SelectAction(const cIconKeysDataPtr& icon) { SugorokuRewardIconList::OpenDetail(icon); }

void SugorokuCellSummaryItem::OnCloned(const engine::CloneMap& map) {
  m_image = map(m_image);
  m_titleText = map(m_titleText);
  m_text = map(m_text);
  m_scroll = map(m_scroll);
}
