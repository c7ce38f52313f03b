/*
 * Fills a present's row, taking the name from the item's icon data and the count from the item
 * itself.
 */
#include "ui/widgets/rewards/cAcceptedPresentContent.h"

#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/widgets/rewards/RewardCountText.h"

void cAcceptedPresentContent::Setup(const ServerData::ItemData& itemData) {
  engine::Ref<cWalletManager> wallet = cWalletManager::Instance();
  if (wallet == nullptr) engine::Debug::LogError("cAcceptedPresentContent: no wallet manager for " + itemData.rid);
  // Without a wallet manager there is no icon data and so no name, but the count is still filled
  // in.
  const auto icon = wallet != nullptr ? WalletIcons::CreateIconData(*wallet, itemData) : nullptr;
  if (m_PresentName != nullptr) m_PresentName->SetText(icon != nullptr ? icon->IconName() : "");
  if (m_Count != nullptr) m_Count->SetText(RewardCrossCountText(itemData.count));
}
