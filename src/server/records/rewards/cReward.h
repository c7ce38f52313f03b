#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/RecordFields.h"

// One reward: a wallet category, a name inside it and an amount. Every test compares exactly.
class cReward {
 public:
  cReward() = default;
  cReward(std::string category, std::string name, int64_t count)
      : m_walletCategory(std::move(category)), m_walletName(std::move(name)), m_count(count) {}

  const std::string& Category() const { return m_walletCategory; }
  const std::string& Name() const { return m_walletName; }
  int64_t Count() const { return m_count; }

  bool IsStamina() const { return m_walletName == "stamina"; }
  bool IsPlayerExp() const { return m_walletName == "pexp"; }
  bool IsInstant() const { return m_walletCategory == "instant"; }
  bool IsAwakePoint() const { return m_walletCategory == "spap"; }
  bool IsUnitSkin() const;
  // From a skin name whose last "."-part is "<card>_<skin>"; 0 for anything else.
  int UnitSkinUnitCardId() const;
  int UnitSkinSkinId() const;

  // The resource id: category and name joined with ".".
  std::string GetRid() const;
  // Whether a delivered item's resource id names this reward.
  bool IsSame(std::string_view deliveredRid) const { return GetRid() == deliveredRid; }
  bool IsCategoryItemMuch(std::string_view category, std::string_view itemName) const {
    return category == m_walletCategory && itemName == m_walletName;
  }

 protected:
  std::string m_walletCategory;
  std::string m_walletName;
  int64_t m_count = 0;

 private:
  int SkinPart(size_t index) const;

  ENGINE_JSON_FRIEND_FIELDS(cReward, m_walletCategory, m_walletName, m_count)
};
