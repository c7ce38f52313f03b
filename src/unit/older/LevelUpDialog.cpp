/*
 * Builds the rows of the level-up panel and keeps count of what the player picks in them. Setup
 * makes a row for each held experience item, and a change in a row comes back through NodeUpdate,
 * which records the count, shows the new total and asks the window's check whether the rows must
 * lock. OnDecideButton hands the tally to the window. Setup must run first, since it installs both
 * callbacks and clears whatever an earlier run left.
 */
#include "unit/older/LevelUpDialog.h"

#include <utility>

#include "account/possessions/cWalletManager.h"
#include "account/units/UnitCommonDataManager.h"
#include "engine/core/GameObject.h"
#include "ui/icons/data/UnitFeedingTotals.h"
#include "ui/icons/data/cIconKeysDataWallet.h"
#include "ui/icons/wallet/WalletIcons.h"

namespace {

constexpr const char* kUnitExpCategory = "unit_exp";

}  // namespace

void LevelUpDialog::Setup(std::function<bool(int64_t)> onUpdateAction, std::function<void(Pairs)> onDecideAction) {
  m_onUpdateAction = std::move(onUpdateAction);
  m_onDecideAction = std::move(onDecideAction);
  // Setup runs again on a live panel, so the old row objects are destroyed here, and the tally
  // goes with them so that spent items are not counted twice.
  for (auto& row : m_node)
    if (row != nullptr) engine::Destroy(row->gameObject());
  m_node.clear();
  m_rowData.clear();
  m_count.clear();
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  if (wallets != nullptr && m_origin != nullptr) {
    engine::Ref<LevelUpDialog> self(this);
    for (const auto& key : wallets->GetCategoryPossessKeys(kUnitExpCategory)) {
      cIconKeysDataPtr icon = WalletIcons::CreateIconData(*wallets, kUnitExpCategory, key);
      if (icon == nullptr) continue;
      engine::Transform* parent = m_parent != nullptr ? m_parent.get() : m_origin->transform()->parent();
      engine::Ref<SelectItem> row = engine::Instantiate(m_origin, parent);
      if (row == nullptr) continue;
      row->gameObject()->SetActive(true);
      row->Setup(icon, 0, 0, wallets->GetValue(kUnitExpCategory, key),
                 [self, icon](const std::shared_ptr<const SelectItem::IconKey>&, int64_t val) {
                   if (self != nullptr) self->NodeUpdate(icon, val);
                 });
      m_node.push_back(row);
      m_rowData.push_back(icon);
    }
  }
  if (m_exp != nullptr) m_exp->SetText("0");
  // Asking with 0 tells whether the unit is at its maximum before anything is chosen. Without a
  // check callback the panel stays usable.
  const bool atMax = m_onUpdateAction && m_onUpdateAction(0);
  SetRowsSelectable(!atMax);
  SetButtonsInteractable(!atMax);
}

int64_t LevelUpDialog::TotalExp() const {
  // Only wallet items count: the tally holds nothing else.
  std::vector<UnitFeedingTotals::MaterialData> materials;
  for (const auto& entry : m_count) {
    if (std::dynamic_pointer_cast<cIconKeysDataWallet>(entry.Data) != nullptr) materials.push_back({entry.Data, entry.Val});
  }
  const auto& manager = UnitCommonDataManager::Instance();
  return manager != nullptr ? UnitFeedingTotals::GetReinforceExp(*manager, materials, false) : 0;
}

void LevelUpDialog::NodeUpdate(const cIconKeysDataPtr& data, int64_t val) {
  bool found = false;
  for (auto& entry : m_count) {
    // Entries match by pointer, which works because each row's callback holds the same icon object
    // every time. The count replaces the old one: 3 and then 5 leaves 5, not 8.
    if (entry.Data == data) {
      entry.Val = val;
      found = true;
    }
  }
  if (!found) m_count.push_back({data, val});
  const int64_t total = TotalExp();
  if (m_exp != nullptr) m_exp->SetText(std::to_string(total));
  // Only the rows lock here. The buttons stay usable, so a choice that reaches the maximum can
  // still be decided or reset.
  SetRowsSelectable(!(m_onUpdateAction && m_onUpdateAction(total)));
}

void LevelUpDialog::OnDecideButton() {
  Pairs pairs;
  for (const auto& entry : m_count) pairs.emplace_back(entry.Data, entry.Val);
  if (m_onDecideAction) m_onDecideAction(std::move(pairs));
}

void LevelUpDialog::OnResetButton() {
  // The tally is not touched directly; it follows through the rows' own callbacks into NodeUpdate.
  for (auto& row : m_node)
    if (row != nullptr) row->SetNum(0);
}

void LevelUpDialog::SetRowsSelectable(bool selectable) {
  // The flag is set on the icon data that the rows share, not on the row objects.
  for (auto& icon : m_rowData)
    if (icon != nullptr) icon->Selectble = selectable;
}

void LevelUpDialog::SetButtonsInteractable(bool on) {
  for (const auto& button : {m_resetButton, m_autoButton, m_decideButton})
    if (button != nullptr) button->SetInteractable(on);
}
