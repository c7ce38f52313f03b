/*
 * Reads a wallet's expiry text as a time and compares it with the client clock.
 */
#include "account/possessions/cWalletData.h"

#include <exception>

#include "engine/core/Debug.h"
#include "foundation/clock/ClientTime.h"

std::optional<engine::DateTime> cWalletData::Expire() const {
  try {
    return ClientTime::Parse(Data.expire_at);
  } catch (const std::exception& e) {
    engine::Debug::LogError("wallet " + Rid() + " has an unreadable expiry: " + e.what());
    return std::nullopt;
  }
}

bool cWalletData::IsExpired() const {
  const auto expire = Expire();
  // Strictly later: at the exact moment of expiry the wallet is not yet expired.
  return expire.has_value() && ClientTime::Now() > *expire;
}
