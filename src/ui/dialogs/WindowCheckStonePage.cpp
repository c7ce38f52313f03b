/*
 * Writes the stone wallets into labels through one shared message format, and places the page's
 * canvas above a given order. Setup passes the page's own labels to the static ShowStones, which
 * other screens can call with theirs.
 */
#include "ui/dialogs/WindowCheckStonePage.h"

#include <algorithm>
#include <limits>

#include "masterdata/messages/cMessageExpand.h"
#include "ui/pages/UiNeighbourServices.h"

namespace {

void ShowWallet(const engine::Ref<engine::Text>& label, const char* name) {
  // A missing label is skipped before its wallet is read, so the other labels are still filled.
  if (label == nullptr) return;
  const std::int64_t value = UiNeighbourServices::WalletValue()("point", name);
  label->SetText(cMessageExpand::GetMessage(eMessage::SHOP_COMMMA_NUMBER, {value}).message());
}

}  // namespace

void WindowCheckStonePage::Setup() { ShowStones(m_totalStone, m_paidStone, m_freeStone); }

void WindowCheckStonePage::ShowStones(const engine::Ref<engine::Text>& total, const engine::Ref<engine::Text>& paid,
                                      const engine::Ref<engine::Text>& free) {
  ShowWallet(total, "stone");
  ShowWallet(paid, "paid_coin");
  ShowWallet(free, "free_coin");
}

void WindowCheckStonePage::SetupCanvas(int sortingOrder) {
  if (m_baseCanvas == nullptr) return;
  // Added in 64 bits and then capped: 600 gives 650, while an order within 50 of the int maximum
  // gives that maximum instead of overflowing.
  const std::int64_t order = static_cast<std::int64_t>(sortingOrder) + 50;
  m_baseCanvas->SetSortingOrder(static_cast<int>(std::min<std::int64_t>(order, std::numeric_limits<int>::max())));
}
