/*
 * Orders resource ids in stages, each deciding only what the one before left open. Compare
 * separates wallets from the rest, then uses templates taken from the wallet manager, and passes
 * ids without an item template to a comparison by parts. Templates are looked up on every call, so
 * the order can change when tables load, and a container sorted earlier would have to be sorted
 * again.
 */
#include "account/possessions/icons/RidComparer.h"

#include "account/possessions/EquipmentManager.h"
#include "account/possessions/cWalletManager.h"

namespace {

int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }
int Ordinal(std::string_view x, std::string_view y) { return Sign(x.compare(y)); }
// Comparing instead of subtracting avoids overflow and also works for unsigned sizes.
template <class T>
int Three(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Works without parsing numbers: "unit.card.9" and "unit.card.10" share the text up to the last
// dot at index 9, so the shorter id, 11 characters against 12, comes first. Plain text order would
// put 10 before 9.
int CompareWithoutTemplates(std::string_view x, std::string_view y) {
  const auto xDot = x.rfind('.');
  const auto yDot = y.rfind('.');
  if (xDot != yDot) return Ordinal(x, y);
  const std::size_t head = xDot == std::string_view::npos ? 0 : xDot;
  // Both last dots are at the same index, so head lies within both strings and y[i] is in range.
  for (std::size_t i = 0; i < head; ++i) {
    if (x[i] != y[i]) return Three(x[i], y[i]);
  }
  if (x.substr(0, 11) == "item.equip.") {
    const auto& equipment = EquipmentManager::Instance();
    const cEquipment* a = equipment != nullptr ? equipment->GetDataByItemId(x) : nullptr;
    const cEquipment* b = equipment != nullptr ? equipment->GetDataByItemId(y) : nullptr;
    // Priority and id decide only when both rows exist; otherwise the length rule below applies.
    if (a != nullptr && b != nullptr) {
      if (a->sort_priority != b->sort_priority) return Three(a->sort_priority, b->sort_priority);
      return Three(a->id, b->id);
    }
  }
  if (x.size() != y.size()) return Three(x.size(), y.size());
  for (std::size_t i = head; i < x.size(); ++i) {
    if (x[i] != y[i]) return Three(x[i], y[i]);
  }
  return 0;
}

}  // namespace

const RidComparer& RidComparer::Instance() {
  static const RidComparer instance;
  return instance;
}

int RidComparer::Compare(std::string_view x, std::string_view y) const {
  const bool xWallet = cWalletManager::IsWalletRid(x);
  const bool yWallet = cWalletManager::IsWalletRid(y);
  if (xWallet != yWallet) return xWallet ? -1 : 1;
  const auto wallet = cWalletManager::Instance();
  if (xWallet) {
    const cWalletTemplate* a = wallet != nullptr ? wallet->GetWalletTemplate(x) : nullptr;
    const cWalletTemplate* b = wallet != nullptr ? wallet->GetWalletTemplate(y) : nullptr;
    if (a != nullptr && b != nullptr && a->sort_priority != b->sort_priority)
      return Three(a->sort_priority, b->sort_priority);
    return Ordinal(x, y);
  }
  const auto& items = wallet != nullptr ? wallet->ItemTemplate() : nullptr;
  const cItemTemplate* a = items != nullptr ? items->GetData(x) : nullptr;
  const cItemTemplate* b = items != nullptr ? items->GetData(y) : nullptr;
  if (a != nullptr && b != nullptr) {
    if (a->sort_priority != b->sort_priority) return Three(a->sort_priority, b->sort_priority);
    return Ordinal(x, y);
  }
  // An id with an item template comes before one without.
  if (a != nullptr) return -1;
  if (b != nullptr) return 1;
  return CompareWithoutTemplates(x, y);
}
