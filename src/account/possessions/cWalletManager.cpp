/*
 * Parses dot-separated resource ids into (category, name) pairs and back, and keeps the wallets
 * and items the player holds. Init must run first: it loads the template tables, and server
 * records are turned into held records through them. Server wallet lists and ready-made records
 * take separate routes into m_wallets, and both end in Publish, which sends the batch to
 * subscribers or queues it while a delay is open. Item updates go into m_items and publish
 * nothing. The queries read these two lists, with "stone" as a name that stands for the free and
 * paid coins together.
 */
#include "account/possessions/cWalletManager.h"

#include "account/possessions/icons/cIconNameGuard.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/assets/Sprite.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/utils/cDisplayUtl.h"
#include "masterdata/DataBaseManager.h"

namespace {

constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();

// substr clamps to the length of s, so a string shorter than the prefix compares unequal instead
// of throwing.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The result has at least one part, so parts[0] and back() need no check: "" gives one empty part
// and "a..b" gives "a", "", "b". The views point into the caller's text and must not outlive it.
std::vector<std::string_view> Split(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = s.find('.', start);
    out.push_back(s.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) return out;
    start = dot + 1;
  }
}

bool ParseInt32(std::string_view text, int& out) {
  // from_chars does not accept a leading plus, so it is taken off here to let "+5" read as 5.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be digits that fit: "12a" stops before the end and a number beyond int32
  // sets ec. out is left untouched on failure.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  out = value;
  return true;
}

// gate is the caller's test of the id's form. out is cleared before it is looked at, so a refused
// id cannot leave an old value behind: "unit.card.1203" gives 1203, "unit.card.x" gives 0 and
// false.
bool TryGetLastPartId(std::string_view rid, bool gate, int& out) {
  out = 0;
  if (!gate) return false;
  const auto parts = Split(rid);
  int value = 0;
  if (!ParseInt32(parts.back(), value)) return false;
  out = value;
  return true;
}

// Walks rid from its start: every non-empty part follows in turn, after a "." unless it is the
// first one matched, and the whole id must be used up.
bool MatchParts(std::string_view rid, std::initializer_list<std::string_view> parts) {
  // For "item.equip.12" against item, equip and 12, pos goes 4, 5, 10, 11, 13, which is the
  // length, so it matches. Parts are compared as whole strings, so a name may itself contain dots.
  std::size_t pos = 0;
  bool first = true;
  for (std::string_view part : parts) {
    if (part.empty()) continue;
    if (!first) {
      if (pos >= rid.size() || rid[pos] != '.') return false;
      ++pos;
    }
    // pos cannot pass the end of rid here, so substr does not throw; at the very end it gives an
    // empty view, which differs from any non-empty part.
    if (rid.substr(pos, part.size()) != part) return false;
    pos += part.size();
    first = false;
  }
  // Without this test "unit.card.12" would match the name "1", since the walk stops at 11 of 12
  // characters.
  return pos == rid.size();
}

// Gives null when there is no database manager, so callers have a single null case to handle.
template <class T>
std::shared_ptr<const T> Cached(std::string_view name) {
  const auto db = pav::database::DataBaseManager::Instance();
  return db != nullptr ? db->LoadFromCache<T>(name) : nullptr;
}

}  // namespace

// ---- resource ids ----

bool cWalletManager::IsWalletRid(std::string_view rid) {
  // The size test comes before the index so that a bare "wallet" is not read past its end. The dot
  // keeps out longer words such as "wallets.x".
  return StartsWith(rid, "wallet") && rid.size() > 6 && rid[6] == '.';
}
bool cWalletManager::IsUnitRid(std::string_view rid) { return StartsWith(rid, "unit") && rid.size() > 4 && rid[4] == '.'; }
bool cWalletManager::IsBomRid(std::string_view rid) { return StartsWith(rid, "bom") && rid.size() > 3 && rid[3] == '.'; }

// Compares whole parts, so a kind that merely begins with the same letters does not pass. Two
// parts are enough: the bare "wallet.lootbox" counts as a loot box.
static bool IsWalletOfKind(std::string_view rid, std::string_view kind) {
  const auto parts = Split(rid);
  return parts.size() >= 2 && parts[0] == "wallet" && parts[1] == kind;
}

bool cWalletManager::IsUnitSelectTicket(std::string_view rid) { return IsWalletOfKind(rid, WalletName_SelTicket); }
bool cWalletManager::IsLootBox(std::string_view rid) { return IsWalletOfKind(rid, WalletName_LootBox); }
bool cWalletManager::IsSelectBox(std::string_view rid) { return IsWalletOfKind(rid, WalletName_SelectBox); }

// The third part is tested by prefix, unlike the first two: "wallet.ticket.gacha_10" passes.
bool cWalletManager::IsGachaTicket(std::string_view rid) {
  const auto parts = Split(rid);
  return parts.size() >= 3 && parts[0] == "wallet" && parts[1] == Ticket && StartsWith(parts[2], WalletName_StartWithGacha);
}

// Splitting keeps "item.equip_shard" out, which a plain prefix test on "item.equip" would let in.
bool cWalletManager::IsEquipmentResourceId(std::string_view rid) {
  const auto parts = Split(rid);
  return parts.size() >= 2 && parts[0] == "item" && parts[1] == "equip";
}

bool cWalletManager::IsSubSkillResourceId(std::string_view rid) {
  const auto parts = Split(rid);
  return parts.size() >= 2 && parts[0] == "skill" && parts[1] == "attachable";
}

bool cWalletManager::IsSubSkillRecipeItemName(std::string_view name) { return StartsWith(name, "item.sskill_rcp."); }
bool cWalletManager::IsLoginBonusUnlockItemName(std::string_view name) { return StartsWith(name, "loginbonus.unlock."); }
bool cWalletManager::IsExSkillKeyItemName(std::string_view name) { return StartsWith(name, "item.exskill_key."); }
// The name is tested as a full id because names in the item category carry their "item." prefix.
bool cWalletManager::IsExSkillKeyItem(std::string_view category, std::string_view name) {
  return category == WalletCategory_Item && IsExSkillKeyItemName(name);
}

// The gate looks at the head alone and the number comes from the last part, so "unit.7" and
// "unit.card.7" both give 7.
bool cWalletManager::TryGetUnitIdByRid(std::string_view rid, int& unitId) {
  return TryGetLastPartId(rid, IsUnitRid(rid), unitId);
}
bool cWalletManager::TryGetBomIdByRid(std::string_view rid, int& bomId) {
  return TryGetLastPartId(rid, IsBomRid(rid), bomId);
}
bool cWalletManager::TryGetSubSkillRecipeIdByRid(std::string_view rid, int& recipeId) {
  return TryGetLastPartId(rid, IsSubSkillRecipeItemName(rid), recipeId);
}
bool cWalletManager::TryGetLoginBonusSheetIdByRid(std::string_view rid, int& sheetId) {
  return TryGetLastPartId(rid, IsLoginBonusUnlockItemName(rid), sheetId);
}

// Folds "free_coin" and "paid_coin" into "stone"; other names come back unchanged.
// GetOriginWalletName goes the other way.
std::string cWalletManager::GetProxyWalletName(std::string_view name) {
  if (name == WalletName_StoneFree || name == WalletName_StonePaid) return std::string(WalletName_Stone);
  return std::string(name);
}

// The order, free before paid, matters to GetMaxValue, where the later held entry decides. "stone"
// itself is not in the list, so sums do not count a wallet held under that name.
std::vector<std::string> cWalletManager::GetOriginWalletName(std::string_view name) {
  if (name == WalletName_Stone) return {std::string(WalletName_StoneFree), std::string(WalletName_StonePaid)};
  return {std::string(name)};
}

bool cWalletManager::IsStone(std::optional<std::string_view> walletCategory) {
  if (!walletCategory) return false;
  return *walletCategory == WalletName_Stone || *walletCategory == WalletName_StoneFree ||
         *walletCategory == WalletName_StonePaid;
}

bool cWalletManager::IsPointCost(std::string_view costType, std::string_view costName) {
  return costType == WalletCategory_Point &&
         (IsStone(costName) || costName == WalletName_Payment || costName == WalletName_Gold);
}

// Item names are already full ids and stand alone, while equipment gets its "item" head back:
// ("equip", "12") becomes item, equip, 12.
std::vector<std::string> cWalletManager::GetWalletKeys(std::string_view category, std::string_view name) {
  std::vector<std::string_view> parts;
  if (category == WalletCategory_Wallet)
    parts = {"wallet", category, name};
  else if (category == WalletCategory_Item)
    parts = {name};
  else if (category == WalletCategory_Equip)
    parts = {"item", category, name};
  else
    parts = {category, name};
  std::vector<std::string> out;
  for (auto p : parts) {
    // Empty parts are dropped so that joining them cannot produce a leading, trailing or doubled
    // dot.
    if (!p.empty()) out.emplace_back(p);
  }
  return out;
}

std::string cWalletManager::GetWalletRid(std::string_view category, std::string_view name) {
  std::string out;
  for (const auto& part : GetWalletKeys(category, name)) {
    if (!out.empty()) out += '.';
    out += part;
  }
  return out;
}

// Works from the text alone: "wallet.point.gold" gives ("point", "gold") and "unit.card.12" gives
// ("unit", "12").
std::optional<cWalletManager::RidParts> cWalletManager::BreakRidStatic(std::string_view rid) {
  const auto parts = Split(rid);
  const auto fail = [rid]() -> std::optional<RidParts> {
    engine::Debug::LogError("malformed resource id \"" + std::string(rid) + "\"");
    return std::nullopt;
  };
  const std::string_view head = parts[0];
  if (head == "item") {
    // Equipment must be picked out before the general item case, which would keep the whole id as
    // the name.
    if (parts.size() >= 2 && parts[1] == "equip") {
      if (parts.size() < 3) return fail();
      return RidParts{"equip", std::string(parts[2])};
    }
    // The full id is the name here, which is what GetWalletKeys expects for the item category.
    return RidParts{"item", std::string(rid)};
  }
  if (head == "loginbonus" || head == "bonus_pass") {
    if (parts.size() < 2) return fail();
    // Keeps everything after the head, so "loginbonus.unlock.5" gives "unlock.5". Having two parts
    // guarantees the dot that the + 1 skips.
    return RidParts{std::string(head), std::string(rid.substr(head.size() + 1))};
  }
  if (parts.size() < 3) return fail();
  if (head == "unit" || head == "bom") return RidParts{std::string(head), std::string(parts[2])};
  // Takes the third part alone: "wallet.a.b.c" gives ("a", "b"), where BreakRid without a template
  // gives ("a", "b.c").
  return RidParts{std::string(parts[1]), std::string(parts[2])};
}

std::optional<cWalletManager::RidParts> cWalletManager::BreakRid(std::string_view rid) const {
  const bool isWallet = IsWalletRid(rid);
  if (isWallet) {
    // A template row knows its own category and name, so it takes precedence over cutting the id
    // at its dots.
    if (const cWalletTemplate* t = GetWalletTemplate(rid)) return RidParts{t->category, t->name};
  }
  if (isWallet || StartsWith(rid, "item.equip.") || StartsWith(rid, "skill.attachable.")) {
    // The first dot is sure to exist, as each form let in here has one in its prefix. The name is
    // all that follows the second dot, further dots included.
    const std::size_t first = rid.find('.');
    const std::size_t second = rid.find('.', first + 1);
    if (second == std::string_view::npos) {
      engine::Debug::LogError("malformed resource id \"" + std::string(rid) + "\"");
      return std::nullopt;
    }
    return RidParts{std::string(rid.substr(first + 1, second - first - 1)), std::string(rid.substr(second + 1))};
  }
  // The table lookup also catches item ids that lack the "item." prefix. Without the table the
  // prefix alone decides.
  if (StartsWith(rid, "item.") || (m_ItemTemplateTable != nullptr && m_ItemTemplateTable->GetData(rid) != nullptr)) {
    return RidParts{"item", std::string(rid)};
  }
  if (IsUnitRid(rid) || IsBomRid(rid)) {
    const std::size_t card = rid.find(".card.");
    // The 6 is the length of ".card.": in "unit.card.12" it is found at 4, so the name starts at
    // 10. An id without it, such as "unit.12", falls through to the cut at the first dot.
    if (card != std::string_view::npos) return RidParts{std::string(rid.substr(0, card)), std::string(rid.substr(card + 6))};
  }
  const std::size_t dot = rid.find('.');
  if (dot == std::string_view::npos) {
    engine::Debug::LogError("malformed resource id \"" + std::string(rid) + "\"");
    return std::nullopt;
  }
  return RidParts{std::string(rid.substr(0, dot)), std::string(rid.substr(dot + 1))};
}

// Compares without splitting, so names with dots work. Wallet ids are settled first, whatever the
// category; for other ids an empty category means that the name is the whole id.
bool cWalletManager::IsMatchRid(std::string_view rid, std::string_view category, std::string_view name) {
  if (StartsWith(rid, "wallet.")) return MatchParts(rid, {"wallet", category, name});
  if (category.empty() || category == WalletCategory_Item) return rid == name;
  if (category == WalletCategory_Equip) return MatchParts(rid, {"item", "equip", name});
  if (category == WalletCategory_Unit || category == WalletCategory_Bom) {
    // Both spellings count: ("unit", "12") matches "unit.card.12" and "unit.12".
    return MatchParts(rid, {category, "card", name}) || MatchParts(rid, {category, name});
  }
  if (category == WalletCategory_Attachable) {
    return MatchParts(rid, {"skill", "attachable", name}) || MatchParts(rid, {"attachable", name});
  }
  return MatchParts(rid, {category, name});
}

std::string cWalletManager::GetPointIconPath(std::string_view category, std::string_view name) {
  // A wallet without its category or name has no icon to ask for.
  if (category.empty() || name.empty()) return {};
  return cIconNameGuard::GuardedPath("Icon/Wallet/{0}.png", std::string(category) + "_" + std::string(name));
}

void cWalletManager::GetIcon(std::string_view category, std::string_view name, engine::Ref<engine::Image> image) {
  if (image == nullptr) return;
  // An empty category or name still reaches the loader, with an empty path.
  cImageUtl::LoadStockOfImageSprite(image, GetPointIconPath(category, name), nullptr, false);
}

// Flattens the whole id, head included: "wallet.point.gold" asks for "wallet_point_gold", while
// the pair overload asks for "point_gold". The two are not interchangeable.
std::string cWalletManager::GetPointIconPath(std::string_view rid) {
  if (rid.empty()) return {};
  std::string flat(rid);
  std::replace(flat.begin(), flat.end(), '.', '_');
  return cIconNameGuard::GuardedPath("Icon/Wallet/{0}.png", flat);
}

// ---- records and templates ----

const cWalletTemplate* cWalletManager::GetWalletTemplate(std::string_view rid) const {
  // A table that is not loaded looks the same as a missing row, so callers need one null check.
  return m_WalletTemplateTable != nullptr ? m_WalletTemplateTable->GetData(rid) : nullptr;
}

const cWalletTemplate* cWalletManager::GetWalletTemplate(std::string_view category, std::string_view name) const {
  return m_WalletTemplateTable != nullptr ? m_WalletTemplateTable->GetData(category, name) : nullptr;
}

// The record is const: a changed amount means a new record in the store, not an edit of this one.
cWalletDataPtr cWalletManager::CreateWallet(std::string_view category, std::string_view name, int64_t value) const {
  const cWalletTemplate* t = GetWalletTemplate(category, name);
  return t != nullptr ? std::make_shared<const cWalletData>(*t, value) : nullptr;
}

cWalletDataPtr cWalletManager::CreateWallet(std::string_view category, std::string_view name, int64_t value,
                                            std::optional<engine::DateTime> /*expire*/) const {
  return CreateWallet(category, name, value);
}

cWalletDataPtr cWalletManager::CreateWallet(std::string_view rid, int64_t value,
                                            std::optional<engine::DateTime> /*expire*/) const {
  return TryCreateWallet(rid, value);
}

cWalletDataPtr cWalletManager::TryCreateWallet(std::string_view rid, int64_t value) const {
  const cWalletTemplate* t = GetWalletTemplate(rid);
  return t != nullptr ? std::make_shared<const cWalletData>(*t, value) : nullptr;
}

// Unlike wallets, the item record is mutable, and ExecSetItemData relies on this to change amounts
// in place.
cItemDataPtr cWalletManager::CreateItem(std::string_view id, int64_t value) const {
  const cItemTemplate* t = m_ItemTemplateTable != nullptr ? m_ItemTemplateTable->GetData(id) : nullptr;
  return t != nullptr ? std::make_shared<cItemData>(*t, value) : nullptr;
}

// A missing template is logged here, whereas CreateWallet returns null silently.
std::optional<ItemData> cWalletManager::CreateData(std::string_view category, std::string_view name) const {
  const cWalletTemplate* t = GetWalletTemplate(category, name);
  if (t == nullptr) {
    engine::Debug::LogError(engine::text::Format("not found walletData {0},{1}", std::string(category), std::string(name)));
    return std::nullopt;
  }
  return ItemData(*t);
}

// ---- the store ----

void cWalletManager::Init() {
  m_wallets.clear();
  m_items.clear();
  using pav::database::DataBaseManager;
  // The tables must be in place before the two Exec calls below, which return at once without
  // them.
  m_WalletTemplateTable = Cached<cWalletTemplateTable>(DataBaseManager::FILE_NAME_WALLET_TEMPLATE);
  m_ItemTemplateTable = Cached<cItemTemplateTable>(DataBaseManager::FILE_NAME_ITEM_TEMPLATE);
  if (m_WalletTemplateTable == nullptr) engine::Debug::LogError("wallet templates are not loaded");
  if (m_ItemTemplateTable == nullptr) engine::Debug::LogError("item templates are not loaded");
  // With the table loaded, the empty list still publishes an empty batch, so existing subscribers
  // hear of the reset.
  ExecSetWalletData({});
  ExecSetItemData({});
}

// The list is merged into the store: wallets it does not name keep their records, and a count of 0
// stays held with that value.
void cWalletManager::UpdateWalletData(const std::vector<ServerData::PlayerWallet>& wallets) {
  std::vector<ServerData::PlayerWallet> kept;
  for (const auto& w : wallets) {
    if (!w.rid.empty()) kept.push_back(w);
  }
  ExecSetWalletData(kept);
}

void cWalletManager::UpdateItemData(const std::vector<ServerData::PlayerItem>& items) {
  std::vector<ServerData::PlayerItem> kept;
  for (const auto& i : items) {
    if (!i.rid.empty()) kept.push_back(i);
  }
  ExecSetItemData(kept);
}

void cWalletManager::ExecSetWalletData(const std::vector<ServerData::PlayerWallet>& wallets) {
  if (m_WalletTemplateTable == nullptr) return;
  Batch batch;
  for (const auto& record : wallets) {
    // The old record goes before the new one is appended, so an updated wallet moves to the end of
    // m_wallets. If a rid comes twice in one list, the later count stays.
    std::erase_if(m_wallets, [&](const cWalletDataPtr& w) { return w->Rid() == record.rid; });
    cWalletDataPtr created = TryCreateWallet(record.rid, record.count);
    if (created == nullptr) continue;  // a wallet this client has no template for
    m_wallets.push_back(created);
    batch.push_back(created);
    if (created->Name() == WalletName_StoneFree || created->Name() == WalletName_StonePaid) {
      // A change to either coin also changes the combined "stone", so subscribers get a record for
      // it. It goes into the batch but not the store, and its 0 is not the balance: read that with
      // GetValue.
      cWalletDataPtr proxy = CreateWallet(created->Category(), WalletName_Stone, 0);
      if (proxy == nullptr) continue;
      const std::string proxyRid = proxy->Rid();
      // When the server sent the combined wallet itself, the loop handles that record in its own
      // turn and no extra one is added.
      const bool sent =
          std::any_of(wallets.begin(), wallets.end(), [&](const ServerData::PlayerWallet& w) { return w.rid == proxyRid; });
      if (!sent) batch.push_back(proxy);
    }
  }
  Publish(batch);
}

// Unlike wallets, items keep their place in the list, and no batch tells subscribers of the
// change.
void cWalletManager::ExecSetItemData(const std::vector<ServerData::PlayerItem>& items) {
  if (m_ItemTemplateTable == nullptr) return;
  for (const auto& record : items) {
    const auto held =
        std::find_if(m_items.begin(), m_items.end(), [&](const cItemDataPtr& i) { return i->Id() == record.rid; });
    // The held object is edited, so anyone who shares its pointer sees the new amount too.
    if (held != m_items.end()) {
      (*held)->Value = record.count;
      continue;
    }
    cItemDataPtr created = CreateItem(record.rid, record.count);
    if (created == nullptr) {
      engine::Debug::LogError("Item Data is not found. rid = " + record.rid);
      continue;
    }
    m_items.push_back(std::move(created));
  }
}

// Takes finished records and checks no templates. A match on category and name is replaced where
// it stands, so the order holds, and no combined "stone" record is added to the batch.
void cWalletManager::UpdateWallet(const Batch& records) {
  Batch batch;
  for (const auto& record : records) {
    if (record == nullptr) continue;
    const auto held = std::find_if(m_wallets.begin(), m_wallets.end(), [&](const cWalletDataPtr& w) {
      return w->Category() == record->Category() && w->Name() == record->Name();
    });
    if (held != m_wallets.end())
      *held = record;
    else
      m_wallets.push_back(record);
    batch.push_back(record);
  }
  Publish(batch);
}

// ---- queries ----

const cWalletData* cWalletManager::FindHeld(std::string_view category, std::string_view name) const {
  // The returned pointer belongs to m_wallets and can dangle after the next update, so use it at
  // once and do not store it.
  for (const auto& w : m_wallets) {
    if (w->Category() == category && w->Name() == name) return w.get();
  }
  return nullptr;
}

// With 300 free and 200 paid coins, "stone" gives 500 and "free_coin" gives 300. Expired wallets
// count as nothing unless ignoreExpireAt is set.
int64_t cWalletManager::GetValue(std::string_view category, std::string_view name, bool ignoreExpireAt) const {
  int64_t sum = 0;
  for (const auto& origin : GetOriginWalletName(name)) {
    const cWalletData* held = FindHeld(category, origin);
    if (held == nullptr) continue;
    // A wallet without an expiry date never expires.
    if (!ignoreExpireAt && held->IsExpired()) continue;
    // Addition overflows only when both sides have the same sign, so the sign of the added value
    // tells which limit to clamp to. The wrapped sum is overwritten.
    if (__builtin_add_overflow(sum, held->Value, &sum))
      sum = held->Value > 0 ? kLongMax : std::numeric_limits<int64_t>::min();
  }
  return sum;
}

// Searches items alone: a wallet's rid gives 0 here and belongs in GetPossessCountByResourceId.
int64_t cWalletManager::GetValue(std::string_view rid) const {
  for (const auto& i : m_items) {
    if (i->Id() == rid) return i->Value;
  }
  return 0;
}

// For "stone" the caps are not added: the paid coin's cap is used if held, otherwise the free
// coin's. With nothing held the result is the int64 maximum, meaning no cap.
int64_t cWalletManager::GetMaxValue(std::string_view category, std::string_view name) const {
  int64_t cap = kLongMax;
  for (const auto& origin : GetOriginWalletName(name)) {
    if (const cWalletData* held = FindHeld(category, origin)) cap = held->MaxValue();
  }
  return cap;
}

// An item that is not held gives 0, the opposite of the pair overload's no-limit answer.
int64_t cWalletManager::GetMaxValue(std::string_view rid) const {
  for (const auto& i : m_items) {
    if (i->Id() == rid) return i->MaxValue();
  }
  return 0;
}

// Reads the cap from the template, so it also works for wallets the player does not hold.
int64_t cWalletManager::GetMaxValueByTemplate(std::string_view rid) const {
  const cWalletTemplate* t = GetWalletTemplate(rid);
  return t != nullptr ? t->val_cap : kLongMax;
}

int64_t cWalletManager::GetMaxValueByTemplate(std::string_view category, std::string_view name) const {
  const cWalletTemplate* t = GetWalletTemplate(category, name);
  return t != nullptr ? t->val_cap : kLongMax;
}

int64_t cWalletManager::GetPossessCount(std::string_view category, std::string_view name) const {
  // "payment" is not looked up in the store; the maximum lets any comparison against a price
  // succeed.
  if (name == WalletName_Payment) return kLongMax;
  // Looks for this exact name, so "stone" is not summed from its two coins, and expiry is not
  // considered. GetValue does both.
  const cWalletData* held = FindHeld(category, name);
  return held != nullptr ? held->Value : 0;
}

int64_t cWalletManager::GetPossessCountByResourceId(std::string_view rid) const {
  for (const auto& w : m_wallets) {
    if (w->Rid() == rid) return w->Value;
  }
  return 0;
}

// The map shares the records but stays a snapshot, since wallet updates swap in new records
// instead of editing old ones.
std::unordered_map<std::string, cWalletDataPtr> cWalletManager::GetPossessDataList(std::string_view category) const {
  std::unordered_map<std::string, cWalletDataPtr> out;
  for (const auto& w : m_wallets) {
    if (w->Category() == category) out.insert_or_assign(w->Name(), w);
  }
  return out;
}

// Wallets with an amount of 0 are listed too; GetCategoryPossessKeys filters them out.
std::vector<std::string> cWalletManager::GetPossessKeys(std::string_view category) const {
  // In order of arrival, each name once.
  std::vector<std::string> out;
  for (const auto& w : m_wallets) {
    if (w->Category() == category && std::find(out.begin(), out.end(), w->Name()) == out.end()) out.push_back(w->Name());
  }
  return out;
}

// Narrows GetPossessKeys to names with at least 1 held and a template present.
std::vector<std::string> cWalletManager::GetCategoryPossessKeys(std::string_view category) const {
  std::vector<std::string> out;
  for (const auto& name : GetPossessKeys(category)) {
    const cWalletData* held = FindHeld(category, name);
    if (held != nullptr && held->Value >= 1 && GetWalletTemplate(category, name) != nullptr) out.push_back(name);
  }
  return out;
}

// Lists what the templates define, in table order, whether or not the player holds it.
std::vector<std::string> cWalletManager::GetWalletNames(std::string_view category) const {
  std::vector<std::string> out;
  if (m_WalletTemplateTable == nullptr) return out;
  for (const auto& row : m_WalletTemplateTable->table) {
    if (row.category == category) out.push_back(row.name);
  }
  return out;
}

engine::TimeSpan cWalletManager::GetRemainTime(std::string_view category, std::string_view name) const {
  const cWalletData* held = FindHeld(category, name);
  // A wallet that is not held gives a negated span, one without expiry the largest span. A date
  // already past also comes out negative, so the sign alone does not tell "expired" from "not
  // held".
  if (held == nullptr) return -engine::TimeSpan(1, 1, 1);
  const auto expire = held->Expire();
  if (!expire) return engine::TimeSpan::MaxValue;
  return *expire - ClientTime::Now();
}

// Amounts are tested one by one and not summed: wallets of 3 and 4 do not satisfy a value of 5.
bool cWalletManager::HaveWalletCategory(std::string_view category, int64_t value,
                                        const std::optional<Batch>& records) const {
  // A given but empty list is searched as it is and yields false; the store is used only when no
  // list is given.
  const Batch& list = records ? *records : m_wallets;
  return std::any_of(list.begin(), list.end(), [&](const cWalletDataPtr& w) {
    return w != nullptr && w->Category() == category && w->Value >= value;
  });
}

// ---- change stream ----

void cWalletManager::SubScribe(std::function<void(const Batch&)> callback, engine::Component* component) {
  // An empty std::function would throw when the first batch arrives, so it is refused at this
  // point.
  if (component == nullptr || component->IsDestroyRequested() || !callback) return;
  m_walletDataSubject.Subscribe([callback = std::move(callback)](const Batch& batch) { callback(batch); })
      .AddTo(static_cast<engine::Object*>(component));
}

// The store has already changed by now, so during a delay the queries show new amounts that
// subscribers have not yet heard of.
void cWalletManager::Publish(const Batch& batch) {
  // Held back once per batch, not once per subscriber, so each subscriber sees it once.
  if (m_delayNotificationRequestCount > 0) {
    if (!m_delayedNotifications) m_delayedNotifications.emplace();
    m_delayedNotifications->push_back(batch);
    return;
  }
  m_walletDataSubject.OnNext(batch);
}

engine::rx::Disposable cWalletManager::CreateDelayNotificationScope() {
  BeginDelayNotification();
  return engine::rx::Disposable([] {
    // The manager is looked up at disposal instead of being captured, so a scope that outlives it
    // does not touch a dead object.
    const engine::Ref<cWalletManager> instance = Instance();
    if (instance != nullptr) instance->EndDelayNotification();
  });
}

// Delays nest by count: two begins need two ends before anything is sent.
void cWalletManager::BeginDelayNotification() {
  ++m_delayNotificationRequestCount;
  if (!m_delayedNotifications) m_delayedNotifications.emplace();
}

void cWalletManager::EndDelayNotification() {
  // An end without a begin must not take the count below 0, or the next begin would bring it to 0
  // and hold nothing back.
  if (m_delayNotificationRequestCount < 1) {
    engine::Debug::LogError("Invalid Request.");
    return;
  }
  --m_delayNotificationRequestCount;
  if (m_delayNotificationRequestCount > 0 || !m_delayedNotifications) return;
  // The queue is emptied before sending because a subscriber may open a new delay or update
  // wallets from its callback; that would otherwise alter the list being walked. Batches go out
  // one by one in their original order.
  std::vector<Batch> held = std::move(*m_delayedNotifications);
  m_delayedNotifications.reset();
  for (const auto& batch : held) m_walletDataSubject.OnNext(batch);
}

// Batches still held are dropped unsent.
void cWalletManager::ActDestroy() {
  m_delayNotificationRequestCount = 0;
  m_delayedNotifications.reset();
}
