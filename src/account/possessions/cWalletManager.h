#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "account/possessions/ItemData.h"
#include "account/possessions/cWalletData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/Image.h"
#include "foundation/core/SceneSingleton.h"
#include "masterdata/shop/cWalletTemplateTable.h"
#include "server/records/client/ItemRecords.h"

// What the player holds apart from units and equipment: wallets (currencies, points, tickets,
// keys, materials) and items, counted by resource id, kept in step with the server's answers.
// Wallet changes are published in batches to subscribers. Amounts are 64-bit throughout.
class cWalletManager : public SceneSingleton<cWalletManager> {
 public:
  using Batch = std::vector<cWalletDataPtr>;
  using RidParts = std::pair<std::string, std::string>;

  static constexpr std::string_view WalletCategory_Point = "point";
  static constexpr std::string_view WalletCategory_Equip = "equip";
  static constexpr std::string_view WalletCategory_Unit = "unit";
  static constexpr std::string_view WalletCategory_Bom = "bom";
  static constexpr std::string_view WalletCategory_Wallet = "wallet";
  static constexpr std::string_view WalletCategory_Attachable = "attachable";
  static constexpr std::string_view WalletCategory_Item = "item";
  static constexpr std::string_view WalletCategory_Shop = "shop";
  static constexpr std::string_view WalletCategory_Instant = "instant";
  static constexpr std::string_view WalletCategory_Skill = "skill";
  static constexpr std::string_view WalletCategory_AwakePoint = "spap";
  static constexpr std::string_view WalletCategory_UnitSkin = "unit_skin";
  static constexpr std::string_view WalletCategory_ExSkillKey = "exskill_key";
  static constexpr std::string_view WalletCategory_QuestKey = "quest_key";
  static constexpr std::string_view WalletCategory_LoginBonus = "loginbonus";
  static constexpr std::string_view WalletCategory_Sugoroku = "sugoroku";
  static constexpr std::string_view WalletCategory_BonusPass = "bonus_pass";
  static constexpr std::string_view UnitMaterial = "unit_exp";
  static constexpr std::string_view EquipmentMaterial = "weapon_exp";
  static constexpr std::string_view CostMaterial = "cost_exp";
  static constexpr std::string_view SkillMaterial = "skill_exp";
  static constexpr std::string_view StaminaPotion = "potion";
  static constexpr std::string_view Ticket = "ticket";
  static constexpr std::string_view PositonType = "stamina";
  static constexpr std::string_view WalletName_Gold = "gold";
  static constexpr std::string_view WalletName_Stone = "stone";
  static constexpr std::string_view WalletName_StonePaid = "paid_coin";
  static constexpr std::string_view WalletName_StoneFree = "free_coin";
  static constexpr std::string_view WalletName_PointFriend = "friend_pt";
  static constexpr std::string_view WalletName_PointUnit = "unit_pt";
  static constexpr std::string_view WalletName_PointEquip = "aether";
  static constexpr std::string_view WalletName_Stamina = "stamina";
  static constexpr std::string_view WalletName_PlayerExp = "pexp";
  static constexpr std::string_view WalletName_SelTicket = "sel_ticket";
  static constexpr std::string_view WalletName_StartWithGacha = "gacha_";
  static constexpr std::string_view WalletName_LootBox = "lootbox";
  static constexpr std::string_view WalletName_SelectBox = "selectbox";
  static constexpr std::string_view WalletName_NormalKey = "normal";
  static constexpr std::string_view WalletName_PremiumKey = "premium";
  static constexpr std::string_view WalletName_AncientKey = "ancient";
  static constexpr std::string_view WalletName_LoginBonusUnlock = "unlock";
  static constexpr std::string_view WalletName_UnitExp_R = "r_all";
  static constexpr std::string_view WalletName_UnitExp_SR = "sr_all";
  static constexpr std::string_view WalletName_UnitExp_SSR = "ssr_all";
  static constexpr std::string_view WalletName_Payment = "payment";
  static constexpr std::string_view ItemShardRid = "item.equip_shard";
  static constexpr std::string_view ItemUnitAwake = "item.spapp";
  static constexpr std::string_view ItemUniqueWeaponMaterial = "item.material.Uw";
  static constexpr std::string_view ItemSubSkillRecipe = "item.sskill_rcp";

  // Resource-id tests and parts.
  static bool IsWalletRid(std::string_view rid);
  static bool IsUnitRid(std::string_view rid);
  static bool IsBomRid(std::string_view rid);
  static bool IsUnitSelectTicket(std::string_view rid);
  static bool IsLootBox(std::string_view rid);
  static bool IsSelectBox(std::string_view rid);
  static bool IsGachaTicket(std::string_view rid);
  static bool IsEquipmentResourceId(std::string_view rid);
  static bool IsSubSkillResourceId(std::string_view rid);
  static bool IsSubSkillRecipeItemName(std::string_view name);
  static bool IsLoginBonusUnlockItemName(std::string_view name);
  static bool IsExSkillKeyItemName(std::string_view name);
  static bool IsExSkillKeyItem(std::string_view category, std::string_view name);
  // Each gives 0 and false unless the id has its form and a decimal int32 as its last part.
  static bool TryGetUnitIdByRid(std::string_view rid, int& unitId);
  static bool TryGetBomIdByRid(std::string_view rid, int& bomId);
  static bool TryGetSubSkillRecipeIdByRid(std::string_view rid, int& recipeId);
  static bool TryGetLoginBonusSheetIdByRid(std::string_view rid, int& sheetId);
  static std::string GetProxyWalletName(std::string_view name);
  static std::vector<std::string> GetOriginWalletName(std::string_view name);
  // Callers pass a wallet name here.
  static bool IsStone(std::optional<std::string_view> walletCategory);
  static bool IsPointCost(std::string_view costType, std::string_view costName);
  static std::vector<std::string> GetWalletKeys(std::string_view category, std::string_view name);
  static std::string GetWalletRid(std::string_view category, std::string_view name);
  // (category, name) without templates; none (logged) for an id too short for its form.
  static std::optional<RidParts> BreakRidStatic(std::string_view rid);
  static std::string GetPointIconPath(std::string_view category, std::string_view name);
  static std::string GetPointIconPath(std::string_view rid);
  // Loads the wallet's icon into the image: hidden (alpha 0) until the sprite arrives; a missing
  // image does nothing, a missing sprite is logged by the loader and leaves the image hidden.
  static void GetIcon(std::string_view category, std::string_view name, engine::Ref<engine::Image> image);

  // (category, name) of a resource id; none (logged) for a malformed id.
  std::optional<RidParts> BreakRid(std::string_view rid) const;
  static bool IsMatchRid(std::string_view rid, std::string_view category, std::string_view name);

  // Records and templates; none when there is no template. The expiry argument is ignored.
  cWalletDataPtr CreateWallet(std::string_view category, std::string_view name, int64_t value) const;
  cWalletDataPtr CreateWallet(std::string_view category, std::string_view name, int64_t value,
                              std::optional<engine::DateTime> expire) const;
  cWalletDataPtr CreateWallet(std::string_view rid, int64_t value, std::optional<engine::DateTime> expire) const;
  cWalletDataPtr TryCreateWallet(std::string_view rid, int64_t value) const;
  cItemDataPtr CreateItem(std::string_view id, int64_t value) const;
  const cWalletTemplate* GetWalletTemplate(std::string_view rid) const;
  const cWalletTemplate* GetWalletTemplate(std::string_view category, std::string_view name) const;
  std::optional<ItemData> CreateData(std::string_view category, std::string_view name) const;
  const std::shared_ptr<const cWalletTemplateTable>& Template() const { return m_WalletTemplateTable; }
  const std::shared_ptr<const cItemTemplateTable>& ItemTemplate() const { return m_ItemTemplateTable; }

  // The (category, name) pair a resource id shows as; login-bonus ids keep their whole sheet part.
  static RidParts IconPairOfRid(std::string_view rid);
  // The dot-separated parts of a resource id (one part when it has no dot).
  static std::vector<std::string_view> RidSegments(std::string_view rid);
  // A name that must be a decimal int32; none (logged as a format error) otherwise.
  static std::optional<int> DecimalName(std::string_view category, std::string_view name);
  std::optional<std::string> GetWalletName(std::string_view category, std::string_view name) const;
  // Resource id to (held amount, cap), kept in 64 bits.
  std::unordered_map<std::string, std::array<int64_t, 2>> GetWalletNumDictionary() const;
  std::vector<std::string> GetMaxNumRidList() const;

  // The store.
  void Init();
  void UpdateWalletData(const std::vector<ServerData::PlayerWallet>& wallets);
  void UpdateItemData(const std::vector<ServerData::PlayerItem>& items);
  void UpdateWallet(const Batch& records);

  // Queries.
  int64_t GetValue(std::string_view category, std::string_view name, bool ignoreExpireAt = false) const;
  int64_t GetValue(std::string_view rid) const;
  int64_t GetMaxValue(std::string_view category, std::string_view name) const;
  int64_t GetMaxValue(std::string_view rid) const;
  int64_t GetMaxValueByTemplate(std::string_view rid) const;
  int64_t GetMaxValueByTemplate(std::string_view category, std::string_view name) const;
  int64_t GetPossessCount(std::string_view category, std::string_view name) const;
  int64_t GetPossessCountByResourceId(std::string_view rid) const;
  std::unordered_map<std::string, cWalletDataPtr> GetPossessDataList(std::string_view category) const;
  std::vector<std::string> GetPossessKeys(std::string_view category) const;
  std::vector<std::string> GetCategoryPossessKeys(std::string_view category) const;
  std::vector<std::string> GetWalletNames(std::string_view category) const;
  engine::TimeSpan GetRemainTime(std::string_view category, std::string_view name) const;
  bool HaveWalletCategory(std::string_view category, int64_t value,
                          const std::optional<Batch>& records = std::nullopt) const;
  const Batch& Wallets() const { return m_wallets; }
  const std::vector<cItemDataPtr>& Items() const { return m_items; }

  // Change stream. A subscription lives as long as the component; none for a missing one.
  void SubScribe(std::function<void(const Batch&)> callback, engine::Component* component);
  // Holds batches back until the returned scope is disposed.
  engine::rx::Disposable CreateDelayNotificationScope();
  void BeginDelayNotification();
  void EndDelayNotification();

 protected:
  void ActDestroy() override;

 private:
  void ExecSetWalletData(const std::vector<ServerData::PlayerWallet>& wallets);
  void ExecSetItemData(const std::vector<ServerData::PlayerItem>& items);
  void Publish(const Batch& batch);
  const cWalletData* FindHeld(std::string_view category, std::string_view name) const;

  Batch m_wallets;
  std::vector<cItemDataPtr> m_items;
  std::shared_ptr<const cWalletTemplateTable> m_WalletTemplateTable;
  std::shared_ptr<const cItemTemplateTable> m_ItemTemplateTable;
  engine::rx::Subject<Batch> m_walletDataSubject;
  int m_delayNotificationRequestCount = 0;
  std::optional<std::vector<Batch>> m_delayedNotifications;
};
