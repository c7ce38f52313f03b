/*
 * Turns one server record into the data a history row needs, keeping the raw time and converting
 * it only when asked. Icon data is built once, in the constructor.
 */
#include "gacha/history/GachaHistoryNode.h"

#include <stdexcept>
#include <string>

#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "foundation/clock/ClientTime.h"
#include "ui/icons/wallet/WalletIcons.h"

namespace pav::ui::gacha {

GachaHistoryNode::GachaHistoryNode(const ServerData::GachaResultRecode& record, engine::Vector2 nodeSize)
    : log_at(record.LogAt()), NodeSize(nodeSize), m_gachaId(record.GachaId()) {
  if (!record.MainPrizeItems()) return;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  for (const auto& item : *record.MainPrizeItems()) {
    // Items that are null or give no icon data are dropped, so this list can be shorter than the
    // record's prize list.
    if (item == nullptr || wallets == nullptr) continue;
    if (auto icon = WalletIcons::CreateIconData(*wallets, *item)) m_mainPrizeItems.push_back(std::move(icon));
  }
}

std::optional<engine::DateTime> GachaHistoryNode::LogDateTime() const {
  try {
    return ClientTime::FromUnixTimeSeconds(log_at, true);
  } catch (const std::out_of_range&) {
    // Only an out-of-range time ends here; other exceptions pass through to the caller.
    engine::Debug::LogError("GachaHistoryNode: the draw time " + std::to_string(log_at) + " lies outside the calendar");
    return std::nullopt;
  }
}

}  // namespace pav::ui::gacha
