/*
 * Fills the compact header from the account mirror and the wallets and shows the views that match
 * the header type. Setup subscribes to whichever source exists and ends with Refresh, so the first
 * values do not wait for a change. Wallet batches are reduced to category and name pairs, and the
 * amounts are read from the manager. Lent objects are kept in a separate list until
 * RemoveAdvanceView destroys them.
 */
#include "home/cHeaderSimple.h"

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"

namespace {

constexpr const char* kPoint = "point";

}  // namespace

void cHeaderSimple::Setup() {
  engine::Ref<cHeaderSimple> self(this);
  if (const auto& user = UserData::Instance()) {
    using Param = UserData::Param;
    user->SubScribe(
        [self](UserData&) {
          if (self != nullptr) self->UpdateAccount();
        },
        this, {Param::PlayerName, Param::Level, Param::Exp, Param::Stamina, Param::MaxStamina});
  }
  if (engine::Ref<cWalletManager> wallets = cWalletManager::Instance()) {
    wallets->SubScribe(
        [self](const cWalletManager::Batch& batch) {
          if (self == nullptr) return;
          std::vector<std::pair<std::string, std::string>> changed;
          for (const auto& wallet : batch)
            if (wallet != nullptr) changed.emplace_back(wallet->Category(), wallet->Name());
          self->UpdateWallets(changed);
        },
        this);
  }
  Refresh();
}

void cHeaderSimple::UpdateAccount() {
  const auto& user = UserData::Instance();
  if (user == nullptr) return;
  if (m_userLevel != nullptr) m_userLevel->SetText(std::to_string(user->StaminaLevel.Level()));
  if (m_expBar != nullptr) m_expBar->SetValue(static_cast<float>(user->StaminaLevel.ExpPercentage()));
  if (m_stamina != nullptr) m_stamina->SetCost(0, user->StaminaLevel.Stamina(), user->StaminaLevel.MaxStamina());
}

void cHeaderSimple::UpdateWallets(const std::vector<std::pair<std::string, std::string>>& changed) {
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  if (wallets == nullptr) return;
  for (const auto& [category, name] : changed) {
    if (category != kPoint) continue;
    if (name == "gold") {
      if (m_gold != nullptr) m_gold->SetCost(wallets->GetValue(kPoint, "gold"));
    } else if (name == "stone" || name == "free_coin" || name == "paid_coin") {
      // The stone stands for the free and paid coins together.
      if (m_stone != nullptr) m_stone->SetCost(wallets->GetValue(kPoint, "stone"));
    }
  }
}

void cHeaderSimple::Refresh() {
  UpdateAccount();
  // The pair for "stone" is enough to show the combined count, so the two coin names need not be
  // listed.
  UpdateWallets({{kPoint, "gold"}, {kPoint, "stone"}});
}

void cHeaderSimple::ShowView(int before, int after) {
  for (const auto& set : m_viewSets) {
    // A set with type 0 matches no flag and is never switched here.
    if (set.m_type == 0 || set.m_obj == nullptr) continue;
    const bool was = (before & set.m_type) != 0;
    const bool is = (after & set.m_type) != 0;
    // Views whose flag did not change keep their state, even if other code has switched them
    // meanwhile.
    if (was == is) continue;
    set.m_obj->SetActive(is);
  }
}

void cHeaderSimple::AddAdvanceView(const std::vector<engine::Ref<engine::GameObject>>& objs) {
  for (const auto& obj : objs) {
    if (obj == nullptr) continue;
    if (m_advanceView != nullptr) obj->transform()->SetParent(m_advanceView.get(), false);
    // Recorded even without an anchor. The object then keeps its parent but is still destroyed by
    // RemoveAdvanceView.
    m_advanceViews.push_back(obj);
  }
}

void cHeaderSimple::RemoveAdvanceView() {
  // Lending gives the objects away: they are destroyed here, not returned to their former parent.
  for (const auto& obj : m_advanceViews)
    if (obj != nullptr) engine::Destroy(obj.get());
  // Emptying the list keeps a second call from destroying the same objects again.
  m_advanceViews.clear();
}
