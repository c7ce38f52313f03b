/*
 * Works out what the shop can sell now: how many times a product can be bought, and whether
 * products, tabs and guide lines are in their period. The rows hold fixed data, while purchase
 * counts, possessions, stamina and per-player sales periods are asked of cMasterDataPlayer at each
 * call, so answers change with the player and the clock. Date texts are read through cMasterDate
 * members, whose IsBroken is checked after a read.
 */
#include "masterdata/shop/cShopDataTable.h"

#include <algorithm>
#include <charconv>

#include "foundation/clock/ClientTime.h"
#include "masterdata/tables/IMasterDataPlayer.h"

namespace {

template <class Row>
const Row* FirstById(const std::vector<Row>& rows, int id) {
  for (const auto& row : rows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

}  // namespace

std::optional<engine::DateTime> cShopData::StartAt() const {
  // A per-player sales period replaces both date texts; when the player has none for this id there
  // is no start, whatever startDate says.
  if (IsSalesPeriodData()) return cMasterDataPlayer::Get().ShopSalesStartAt(id);
  return startAt.Read(startDate, {"shop_data", "startDate", id});
}

std::optional<engine::DateTime> cShopData::EndAt() const {
  if (IsSalesPeriodData()) return cMasterDataPlayer::Get().ShopSalesEndAt(id);
  return endAt.Read(endDate, {"shop_data", "endDate", id});
}

bool cShopData::AnyReward(bool (cReward::*test)() const) const {
  return std::any_of(ShopRewards().begin(), ShopRewards().end(), [test](const cReward& r) { return (r.*test)(); });
}

const cReward* cShopData::FirstUnitSkin() const {
  for (const auto& reward : ShopRewards()) {
    if (reward.IsUnitSkin()) return &reward;
  }
  return nullptr;
}

int cShopData::UnitSkinSkinId() const {
  const cReward* skin = FirstUnitSkin();
  return skin ? skin->UnitSkinSkinId() : 0;
}

int cShopData::UnitSkinUnitCardId() const {
  const cReward* skin = FirstUnitSkin();
  return skin ? skin->UnitSkinUnitCardId() : 0;
}

int64_t cShopData::BuyRemainingNumber() const {
  if (!IsBuyLimitItem()) return NoLimit;
  const int64_t bought = cMasterDataPlayer::Get().ShopPurchaseCount(id);
  // Counts past the limit are cut to 0: limit 3 with 5 bought gives -2, then 0.
  return std::max<int64_t>(0, static_cast<int64_t>(buylimit) - bought);
}

bool cShopData::HasTerm() const {
  return StartAt().has_value() || EndAt().has_value() || startAt.IsBroken() || endAt.IsBroken();
}

bool cShopData::IsInTerm() const {
  // Both dates are read before the IsBroken checks, which report on what the read found. A broken
  // date must be caught before the line that takes two absent dates as in term.
  const auto start = StartAt();
  const auto end = EndAt();
  if (startAt.IsBroken() || endAt.IsBroken()) return false;
  if (!start && !end) return true;
  return ClientTime::IsInRange(start, end);
}

bool cShopData::CanPurchase() const {
  const int64_t held = cMasterDataPlayer::Get().PossessionCount(price_category, price_name, false);
  return CanPurchaseNum(held, price) > 0;
}

int64_t cShopData::CanPurchaseNum(int64_t remaining, int64_t unitPrice) const {
  int64_t n = 1;
  // A price below 1 skips the division and leaves n at 1, so a free product allows at most one
  // purchase; 250 held at 100 gives 2.
  if (unitPrice >= 1) {
    n = remaining / unitPrice;
    if (n < 1) return 0;
  }
  if (HasMaxAwakingUnitReward()) return 0;
  const auto& player = cMasterDataPlayer::Get();
  if (IsStamina()) {
    const int64_t count = ShopRewards().front().Count();
    // With cap 130 and stamina 0, a reward of 50 fits twice; a count of 0 gives 0 instead of a
    // division by zero.
    const int64_t room = static_cast<int64_t>(player.StaminaCap()) - player.Stamina();
    n = std::min(n, count > 0 ? std::max<int64_t>(0, room) / count : 0);
  }
  if (IsPlayerExp()) {
    const int64_t count = ShopRewards().front().Count();
    int64_t room = 0;
    // Adds up the experience from the current level to the cap: two levels of 150 left give 300,
    // so a reward of 100 fits three times. At the cap the loop does not run and the room is 0.
    for (int level = player.PlayerLevel(); level < player.PlayerLevelCap(); ++level) {
      const int64_t need = std::max<int64_t>(0, player.NextLevelExp(level));
      // The test is made before adding, so a sum past the int64_t range stays at the maximum and
      // does not overflow.
      room = room > std::numeric_limits<int64_t>::max() - need ? std::numeric_limits<int64_t>::max() : room + need;
    }
    n = std::min(n, count > 0 ? room / count : 0);
  }
  if (IsBuyLimitItem()) n = std::min(n, BuyRemainingNumber());
  return n;
}

bool cShopData::HasMaxAwakingUnitReward() const {
  for (const auto& reward : ShopRewards()) {
    if (reward.Category() != "unit") continue;
    const std::string& name = reward.Name();
    int characterId = 0;
    const auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), characterId);
    if (name.empty() || ec != std::errc() || ptr != name.data() + name.size()) return false;
    const auto cost = cMasterDataPlayer::Get().OwnedUnitMaxAwakingCost(characterId);
    return cost.has_value() && *cost > 4;
  }
  return false;
}

std::vector<std::pair<cReward, int64_t>> cShopData::GetPriceRewardMaxValueLimit() const {
  std::vector<std::pair<cReward, int64_t>> out;
  const auto& player = cMasterDataPlayer::Get();
  for (const auto& reward : ShopRewards()) {
    if (reward.Count() <= 0) continue;
    const int64_t cap = player.PossessionCap(reward.Category(), reward.Name());
    const int64_t held = player.PossessionCount(reward.Category(), reward.Name(), false);
    // Holding more than the cap gives room 0, not a negative number. Cap 100, 75 held and count 10
    // leave 25, which is 2 purchases.
    const int64_t room = held >= cap ? 0 : cap - held;
    out.emplace_back(reward, room / reward.Count());
  }
  return out;
}

const cShopData* cShopDataTable::GetData(int key) const { return FirstById(table, key); }

std::vector<std::pair<std::string, std::string>> cShopTab::GetDrawWallets() const {
  std::vector<std::pair<std::string, std::string>> out{{main_draw_wallet_category, main_draw_wallet_name}};
  if (!sub_draw_wallet_category.empty()) out.emplace_back(sub_draw_wallet_category, sub_draw_wallet_name);
  return out;
}

bool cShopTab::IsSubStory() const { return cMasterDataPlayer::Get().IsShopOfSubStoryEvent(id); }

bool cShopTab::IsViewTermData() const {
  const auto viewEnd = ViewEndAt();
  const auto start = StartAt();
  if (!viewEnd || startAt.IsBroken()) return false;
  if (!ClientTime::IsInRange(start, viewEnd)) return false;
  return cMasterDataPlayer::Get().PossessionCount(main_draw_wallet_category, main_draw_wallet_name, false) > 0;
}

bool cShopTab::IsBeingHeld() const {
  // A sub story tab or one in its display period counts as held even after endDate; the tab's own
  // dates decide the rest.
  if (IsSubStory() || IsViewTermData()) return true;
  return cMasterDate::InTerm(startAt, startDate, endAt, endDate, {"shop_tab", "term", id});
}

const cShopTab* cShopTabTable::GetData(int key) const { return FirstById(table, key); }

bool cShopGuideMessageData::IsInTerm() const {
  return cMasterDate::InTerm(startAt, start_date, endAt, end_date, {"shop_guide_message_data", "term", id});
}

std::vector<const cShopGuideMessageData*> cShopGuideMessageDataTable::GetInTermData() const {
  std::vector<const cShopGuideMessageData*> out;
  for (const auto& row : table) {
    if (row.IsInTerm()) out.push_back(&row);
  }
  return out;
}
