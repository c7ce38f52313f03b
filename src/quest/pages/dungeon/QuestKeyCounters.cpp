/*
 * Keeps one counter per distinct wallet item for a page to hand to the home header. Add clones a
 * view from the page's origin and fills it, Refresh rewrites the counts, and the entries end
 * through Clear or DestroyViews, depending on who destroys the objects. An entry may have no view,
 * so the methods that use views check for null.
 */
#include "quest/pages/dungeon/QuestKeyCounters.h"

#include "account/possessions/cWalletManager.h"
#include "ui/icons/wallet/WalletIcons.h"

std::int64_t QuestKeyCounters::Count(const std::string& category, const std::string& name) {
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  return wallets != nullptr ? wallets->GetValue(category, name, false) : 0;
}

void QuestKeyCounters::Add(const engine::Ref<CostView>& origin, const std::string& category, const std::string& name) {
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  if (wallets == nullptr) return;
  auto item = std::dynamic_pointer_cast<cIconKeysDataWallet>(WalletIcons::CreateIconData(*wallets, category, name));
  if (item == nullptr) return;
  for (const Entry& entry : m_entries)
    if (entry.first->Equals(item.get())) return;
  engine::Ref<CostView> view;
  // Without an origin the entry is still stored, with a null view, so the item stays listed and is
  // not added again.
  if (origin != nullptr) {
    view = engine::Instantiate(origin, origin->transform()->parent());
    if (view != nullptr) {
      // The pages deactivate the origin after their first Setup, so a later clone needs activating
      // itself.
      view->gameObject()->SetActive(true);
      view->SetIcon(item->IconPath());
      view->SetCost(Count(category, name));
    }
  }
  m_entries.emplace_back(std::move(item), view);
}

void QuestKeyCounters::Refresh() const {
  for (const Entry& entry : m_entries) {
    if (entry.second == nullptr || entry.first->WalletData == nullptr) continue;
    const cWalletData& wallet = *entry.first->WalletData;
    entry.second->SetCost(Count(wallet.Data.category, wallet.Data.name));
  }
}

std::vector<engine::Ref<engine::GameObject>> QuestKeyCounters::Objects() const {
  std::vector<engine::Ref<engine::GameObject>> objects;
  for (const Entry& entry : m_entries)
    if (entry.second != nullptr) objects.emplace_back(entry.second->gameObject());
  return objects;
}

void QuestKeyCounters::DestroyViews() {
  for (const Entry& entry : m_entries)
    if (entry.second != nullptr) engine::Destroy(entry.second->gameObject());
  m_entries.clear();
}
