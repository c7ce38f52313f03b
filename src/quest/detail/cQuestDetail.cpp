/*
 * Fills the compact quest block from one QuestData. Setup can be called again for another quest:
 * it rewrites the labels and recolours the stars, switches the category marks and hides reward
 * icons that are not needed. A long press on a reward icon comes back through OnLongIconClick,
 * which opens that item's simple detail page.
 */
#include "quest/detail/cQuestDetail.h"

#include <algorithm>

#include "account/possessions/cWalletManager.h"
#include "ui/icons/wallet/WalletIcons.h"

namespace {

void SetQuestDetailLabel(const engine::Ref<engine::Text>& label, std::string text) {
  if (label != nullptr) label->SetText(std::move(text));
}

}  // namespace

void cQuestDetail::Setup(const QuestData& questData) {
  SetQuestDetailLabel(m_name, questData.Name());
  SetQuestDetailLabel(m_detail, questData.Text());
  SetQuestDetailLabel(m_baseLevel, std::to_string(questData.RecommendLevel()));
  const int rank = questData.Rank();
  // The first rank stars are white and the rest black: rank 3 of 5 lights indexes 0 to 2. An empty
  // slot still uses up its index.
  for (size_t i = 0; i < m_stars.size(); ++i) {
    if (m_stars[i] == nullptr) continue;
    m_stars[i]->SetColor(static_cast<int>(i) < rank ? engine::Color::white() : engine::Color::black());
  }
  for (const cQuestCategoryObject& entry : m_categoryObjects) {
    if (entry.Object() == nullptr) continue;
    const bool on = entry.Category() == questData.Category();
    if (entry.Object()->activeSelf() != on) entry.Object()->SetActive(on);
  }
  std::vector<cIconKeysDataPtr> rewards;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  for (const cProbabilityReward& reward : questData.GetDropRewardArrays()) {
    // A null entry keeps the rewards lined up with the icons when there is no wallet manager.
    rewards.push_back(wallets != nullptr ? WalletIcons::CreateIconData(*wallets, reward.Category(), reward.Name())
                                         : nullptr);
  }
  // Extra rewards are dropped and extra icons hidden: five rewards on three icons show the first
  // three, one reward hides the other two.
  const size_t shown = std::min(m_icons.size(), rewards.size());
  engine::Ref<cQuestDetail> self(this);
  for (size_t i = 0; i < m_icons.size(); ++i) {
    const engine::Ref<cIconBase>& icon = m_icons[i];
    if (icon == nullptr) continue;
    icon->gameObject()->SetActive(i < shown);
    if (i >= shown) continue;
    icon->Setup(rewards[i]);
    icon->OnIconLongSelectAction = [self](const std::shared_ptr<cIconKeysData>& data) {
      if (self != nullptr) self->OnLongIconClick(data);
    };
  }
}

void cQuestDetail::OnLongIconClick(const std::shared_ptr<cIconKeysData>& iconData) {
  if (iconData != nullptr) iconData->OpenSimpleDetailPage(0, nullptr);
}

void cQuestDetail::OnCloned(const engine::CloneMap& map) {
  m_name = map(m_name);
  m_detail = map(m_detail);
  m_baseLevel = map(m_baseLevel);
  // Redirects each list element in place, so the copy works on its own children and not on the
  // source's.
  for (auto& star : m_stars) star = map(star);
  for (auto& entry : m_categoryObjects) entry.m_object = map(entry.m_object);
  for (auto& icon : m_icons) icon = map(icon);
}
