/*
 * Fills a received-reward row from an icon key and a count, skipping the views that are not set.
 */
#include "ui/widgets/rewards/ReceivedRewardListItem.h"

#include "ui/widgets/rewards/RewardCountText.h"

void ReceivedRewardListItem::Setup(std::shared_ptr<cIconKeysData> iconData, std::int64_t count) {
  if (iconData != nullptr) {
    if (m_iconBase != nullptr) m_iconBase->Setup(iconData, nullptr, nullptr, true);
    if (m_itemNameText != nullptr) m_itemNameText->SetText(iconData->IconName());
  } else if (m_itemNameText != nullptr) {
    // Clears the name left by an earlier set-up.
    m_itemNameText->SetText("");
  }
  if (m_countText != nullptr) m_countText->SetText(RewardCrossCountText(count));
}
