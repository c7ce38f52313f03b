/*
 * Implements the members of several icon keys that need lookups or path building. The
 * unique-weapon and shop keys build their paths from their fields on each call. The bonus-pass and
 * login-bonus keys resolve part of their data in the constructor, so what they show depends partly
 * on what could be read at that moment.
 */
#include "account/possessions/cWalletManager.h"
#include "account/possessions/icons/cIconNameGuard.h"
#include "engine/text/Format.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/event/BonusPassDataBase.h"
#include "masterdata/missions/cLoginBonusTable.h"
#include "ui/icons/data/cIconKeysDataBonusPass.h"
#include "ui/icons/data/cIconKeysDataLoginBonus.h"
#include "ui/icons/data/cIconKeysDataShop.h"
#include "ui/icons/data/cIconKeysDataUniqueWeapon.h"
#include "ui/icons/data/cIconKeysDataWallet.h"
#include "ui/icons/data/cItemIconFacts.h"

// The weapon key's RarityId is 0, so the look is taken from the fixed name SSR2, here and in
// FramePath, and does not need a weapon record.
std::string cIconKeysDataUniqueWeapon::BackPath() const { return cItemIconFacts::GearRarity("SSR2").GetItemBackPath(); }
std::string cIconKeysDataUniqueWeapon::FramePath() const {
  return cItemIconFacts::GearRarity("SSR2").GetItemRarityFramePath();
}
std::string cIconKeysDataUniqueWeapon::IconPath() const {
  if (UniqueWeaponData == nullptr) return "";
  // An Id of 12 gives "Icon/UniqueWeapon/uw_12.png".
  return engine::text::Format("Icon/UniqueWeapon/uw_{0}.png", UniqueWeaponData->Id);
}

std::string cIconKeysDataShop::IconPath() const {
  // Category "a" and item name "b" ask for "Icon/Shop/a_b.png". The guard runs first, so the
  // resource change lookup gets its result and not the raw name.
  return GeneralResourceLoader::GetResourceChangePath(cIconNameGuard::GuardedPath("Icon/Shop/{0}.png", Category + "_" + ItemName));
}

cIconKeysDataBonusPass::cIconKeysDataBonusPass(eIconType iconType, std::string walletName)
    : cIconKeysData(iconType), m_walletName(std::move(walletName)) {
  // rfind from position 0 can match only at the start, which makes this a prefix test:
  // "unlock_pass.x" gets SSR1, "x.unlock_pass." gets C1.
  Rarity = cItemIconFacts::GearRarity(m_walletName.rfind("unlock_pass.", 0) == 0 ? "SSR1" : "C1");
  if (const auto& passes = BonusPassDataBase::Instance()) {
    // The lookup wants the full resource id, so "unlock_pass.x" is asked for as
    // "bonus_pass.unlock_pass.x". Name and text are read only here, so a key built before the
    // database exists does not pick them up later.
    auto [name, text] = passes->GetInternalItemInfoByRid("bonus_pass." + m_walletName);
    m_itemName = std::move(name);
    m_itemText = std::move(text);
  }
}

std::string cIconKeysDataBonusPass::IconPath() const {
  return cWalletManager::GetPointIconPath(cWalletManager::WalletCategory_BonusPass, m_walletName);
}

bool cIconKeysDataBonusPass::Equals(const cIconKeysData* data) const {
  // A pass can also appear as a wallet key, so after this check a wallet key of the bonus-pass
  // category with the same name counts as equal too.
  if (const auto* other = dynamic_cast<const cIconKeysDataBonusPass*>(data)) return other->m_walletName == m_walletName;
  const auto* wallet = dynamic_cast<const cIconKeysDataWallet*>(data);
  return wallet != nullptr && wallet->WalletData != nullptr &&
         wallet->WalletData->Category() == cWalletManager::WalletCategory_BonusPass && wallet->WalletData->Name() == m_walletName;
}

cIconKeysDataLoginBonus::cIconKeysDataLoginBonus(eIconType iconType, std::string resourceId)
    : cIconKeysData(iconType), ResourceId(std::move(resourceId)) {
  int sheetId = 0;
  if (cWalletManager::TryGetLoginBonusSheetIdByRid(ResourceId, sheetId)) m_sheetId = sheetId;
}

std::string cIconKeysDataLoginBonus::GetIconText() const {
  // A shop row takes precedence and needs no database. Otherwise the sheet's message is looked up
  // on each call, with "" when the database, table or sheet is absent.
  if (m_shopData != nullptr) {
    return m_shopData->name + ExtraDefine::GetDefineData(ExtraDefine::String::Game_LoginBonus_UnlockItemAddText);
  }
  using pav::database::DataBaseManager;
  const auto db = DataBaseManager::Instance();
  if (db == nullptr) return "";
  const auto sheets = db->LoadFromCache<cLoginBonusTable>(DataBaseManager::FILE_NAME_LOGIN_BONUS);
  const cLoginBonus* sheet = sheets != nullptr ? sheets->GetData(m_sheetId) : nullptr;
  return sheet != nullptr ? sheet->box_message : "";
}
