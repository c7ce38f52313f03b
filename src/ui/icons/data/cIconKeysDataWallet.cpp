/*
 * Answers for a wallet entry known by category and name, reading names and potion effects from its
 * record and amounts from the cWalletManager singleton. Stones are special: IsStoneLike is asked
 * first by both efficacy methods, so a stone's potion fields are not used. The efficacy value also
 * needs the user's StaminaMax.
 */
#include "ui/icons/data/cIconKeysDataWallet.h"

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/icons/data/cItemIconFacts.h"

Rarity cIconKeysDataWallet::GetRarity() const { return cItemIconFacts::GearRarity(RarityId()); }

std::string cIconKeysDataWallet::IconPath() const {
  if (WalletData == nullptr) return "";
  return cWalletManager::GetPointIconPath(WalletData->Category(), WalletData->Name());
}

std::string cIconKeysDataWallet::IconName() const {
  if (WalletData == nullptr) return "";
  // The record's own name wins. Only the payment entry has a substitute, a message text, and other
  // unnamed entries stay "".
  if (!WalletData->Data.wallet_name.empty()) return WalletData->Data.wallet_name;
  if (WalletData->Name() == cWalletManager::WalletName_Payment) return cMessageExpand::GetMessage(eMessage::CURRENCY_ZUV_POINT).message();
  return "";
}

std::int64_t cIconKeysDataWallet::GetPossNum() const {
  const auto wallet = cWalletManager::Instance();
  if (WalletData == nullptr || wallet == nullptr) return 0;
  // Only the plain stone entry is read through GetValue. The paid and free stone entries use
  // GetPossessCount like the rest.
  if (WalletData->Category() == cWalletManager::WalletCategory_Point && WalletData->Name() == cWalletManager::WalletName_Stone) {
    return wallet->GetValue(WalletData->Category(), WalletData->Name(), false);
  }
  return wallet->GetPossessCount(WalletData->Category(), WalletData->Name());
}

std::int64_t cIconKeysDataWallet::GetMaxPossNum() const {
  const auto wallet = cWalletManager::Instance();
  if (WalletData == nullptr || wallet == nullptr) return 0;
  return wallet->GetMaxValue(WalletData->Category(), WalletData->Name());
}

bool cIconKeysDataWallet::Equals(const cIconKeysData* data) const {
  const auto* other = dynamic_cast<const cIconKeysDataWallet*>(data);
  // A key without wallet data equals nothing, itself included. Category and name must both match,
  // as a name alone does not identify an entry.
  if (other == nullptr || other->WalletData == nullptr || WalletData == nullptr) return false;
  return other->WalletData->Category() == WalletData->Category() && other->WalletData->Name() == WalletData->Name();
}

bool cIconKeysDataWallet::IsStoneLike() const {
  // The category is checked too, so an entry of another category that shares a stone's name is not
  // a stone.
  if (WalletData == nullptr || WalletData->Category() != cWalletManager::WalletCategory_Point) return false;
  const auto& name = WalletData->Name();
  return name == cWalletManager::WalletName_Stone || name == cWalletManager::WalletName_StonePaid ||
         name == cWalletManager::WalletName_StoneFree;
}

std::string cIconKeysDataWallet::GetPostionEffText() const {
  if (IsStoneLike()) return "100%";
  if (WalletData == nullptr) return "";
  // An effect value of 50 reads "50%" with type "P" and "50" with any other type.
  return std::to_string(WalletData->Data.potion_eff_val) + (WalletData->Data.potion_eff_type == "P" ? "%" : "");
}

std::int64_t cIconKeysDataWallet::EfficacyValue() const {
  const auto& user = UserData::Instance();
  // Without a user this is 0, so stones and percentage potions give 0, while fixed potions keep
  // their value.
  const std::int64_t maxStamina = user != nullptr ? user->StaminaMax : 0;
  if (IsStoneLike()) return maxStamina;
  // Stricter than GetPostionEffText: entries other than stones and stamina potions have no value
  // here, even if their record gives an effect text.
  if (WalletData == nullptr || WalletData->Category() != cWalletManager::StaminaPotion) return 0;
  const std::int64_t value = WalletData->Data.potion_eff_val;
  // Multiplying first keeps the fraction until the end: 135 stamina at 50 percent is 6750 / 100 =
  // 67, rounded down. Dividing first would turn 50 / 100 into 0.
  if (WalletData->Data.potion_eff_type == "P") return maxStamina * value / 100;
  return value;
}
