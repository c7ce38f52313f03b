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
          if (self != nullptr) self->Refresh();
        },
        this, {Param::PlayerName, Param::Level, Param::Exp, Param::Stamina, Param::MaxStamina});
  }
  if (engine::Ref<cWalletManager> wallets = cWalletManager::Instance()) {
    wallets->SubScribe(
        [self](const cWalletManager::Batch&) {
          if (self != nullptr) self->Refresh();
        },
        this);
  }
  Refresh();
}

void cHeaderSimple::Refresh() {
  if (const auto& user = UserData::Instance()) {
    if (m_userLevel != nullptr) m_userLevel->SetText(std::to_string(user->StaminaLevel.Level()));
    if (m_expBar != nullptr) m_expBar->SetValue(static_cast<float>(user->StaminaLevel.ExpPercentage()));
    if (m_stamina != nullptr) m_stamina->SetCost(0, user->StaminaLevel.Stamina(), user->StaminaLevel.MaxStamina());
  }
  if (engine::Ref<cWalletManager> wallets = cWalletManager::Instance()) {
    if (m_gold != nullptr) m_gold->SetCost(wallets->GetValue(kPoint, "gold"));
    if (m_stone != nullptr) m_stone->SetCost(wallets->GetValue(kPoint, "stone"));
  }
}

void cHeaderSimple::ShowView(int before, int after) {
  for (const auto& [flag, views] : m_viewSets) {
    const bool was = (before & flag) != 0;
    const bool is = (after & flag) != 0;
    if (was == is) continue;
    for (const auto& view : views)
      if (view != nullptr) view->SetActive(is);
  }
}

void cHeaderSimple::AddAdvanceView(const std::vector<engine::Ref<engine::GameObject>>& objs) {
  for (const auto& obj : objs) {
    if (obj == nullptr) continue;
    if (m_advanceViewAnchor != nullptr) obj->transform()->SetParent(m_advanceViewAnchor.get(), false);
    m_advanceViews.push_back(obj);
  }
}

void cHeaderSimple::RemoveAdvanceView() {
  for (const auto& obj : m_advanceViews)
    if (obj != nullptr) engine::Destroy(obj.get());
  m_advanceViews.clear();
}
