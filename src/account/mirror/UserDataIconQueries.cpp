// The mirror's present receivability.
#include <algorithm>
#include <limits>

#include "account/mirror/UserData.h"
#include "account/possessions/IPossessionCounts.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/CharacterDataBase.h"
#include "foundation/core/ServiceLocator.h"
#include "server/records/client/PresentResponseData.h"

namespace {

// held + add, saturating; a sum past the range never fits any cap.
int64_t SaturatingAdd(int64_t held, int64_t add) {
  int64_t sum = 0;
  // Overflow needs both operands to have the same sign, so the sign of add alone tells which end
  // was passed.
  if (__builtin_add_overflow(held, add, &sum))
    return add > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return sum;
}

}  // namespace

// Tries the reward id as a wallet first and asks the possession counts only when no wallet comes
// back. Without the service it needs, the answer is no.
bool UserData::CanReceivePresent(const ServerData::PresentItem* present) const {
  if (present == nullptr) return false;
  const auto wallets = cWalletManager::Instance();
  if (wallets == nullptr) return false;
  const std::string& rid = present->RewardRid();
  const int64_t count = present->reward.count;
  if (const cWalletDataPtr wallet = wallets->TryCreateWallet(rid, count)) {
    if (wallet->IsInstant()) {
      if (wallet->IsStamina()) {
        // Clamping first keeps the cast from wrapping: 3,000,000,000 becomes 2,147,483,647 instead
        // of a negative amount.
        const int64_t value =
            std::clamp<int64_t>(wallet->Value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        return CanStaminaReceive(static_cast<int>(value));
      }
      if (wallet->IsPlayerExp()) {
        const auto record = StaminaLevel.ExpModule();
        // Player experience is refused only when a level record exists and stands at its cap.
        return !record || record->level != record->level_cap;
      }
      return true;
    }
    // Reaching the cap exactly still fits: with a cap of 999 and 990 held, 9 is accepted and 10
    // refused.
    return wallet->MaxValue() >= SaturatingAdd(wallets->GetPossessCount(wallet->Category(), wallet->Name()), count);
  }
  const auto counting = ServiceLocator::Find<IPossessionCounts>();
  if (counting == nullptr) return false;  // reported by the locator
  const auto counts = counting->CountsOf(rid);
  if (!counts) return false;
  // Units are accepted without comparing Held to Cap.
  if (counts->IsUnit) return true;
  return counts->Cap >= SaturatingAdd(counts->Held, count);
}
