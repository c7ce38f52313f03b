#pragma once

// STAND-IN for what the player manager and the token manager are told about the tokens a
// character owns: a servant token put on the standby list, and a token whose owner left. Both are
// recorded only. The player-manager and token issues replace this file.

#include <memory>
#include <vector>

#include "foundation/core/Singleton.h"

class TokenData;

class TokenOwnerRegistry : public Singleton<TokenOwnerRegistry> {
 public:
  // The player manager's standby list of servant tokens.
  void AddStandbyToken(std::shared_ptr<TokenData> data) { m_standby.push_back(std::move(data)); }
  // Both managers hear that the owner of the token left.
  void LostOwnerToken(std::shared_ptr<TokenData> data) { m_ownerLost.push_back(std::move(data)); }

  const std::vector<std::shared_ptr<TokenData>>& StandbyTokens() const { return m_standby; }
  const std::vector<std::shared_ptr<TokenData>>& OwnerLostTokens() const { return m_ownerLost; }

 private:
  std::vector<std::shared_ptr<TokenData>> m_standby;
  std::vector<std::shared_ptr<TokenData>> m_ownerLost;
};
