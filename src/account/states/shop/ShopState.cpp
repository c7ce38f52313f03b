/*
 * Merges the server's counters, sales periods and special favours into one state per product and
 * per favour, and answers questions about limits, periods and unseen products. States are created
 * on demand and are not removed here, so a later update overwrites or adds. Counts go through
 * ShopItemState, which may zero them even on a read. The seen list runs apart from this: it is
 * loaded once through ShopViewLog, compared with master rows and saved again when it changes.
 */
#include "account/states/shop/ShopState.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "account/states/shop/LimitReset.h"
#include "account/states/shop/ShopViewLog.h"
#include "account/states/shop/eShopWindowType.h"
#include "engine/core/Debug.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/shop/ShopDataBase.h"
#include "server/records/SyncData.h"
#include "server/records/player/ShopRecords.h"

using engine::DateTime;

namespace {

// A time of 0 comes back as no date, so a period starting at 0 has an open start.
std::optional<DateTime> ServerDate(int64_t unixSeconds) { return ClientTime::FromUnixTimeSeconds(unixSeconds, true); }

}  // namespace

void ShopState::UpdateByLimitCounters(const std::vector<pav::api::LimitCounter>& limitCounters) {
  for (const auto& counter : limitCounters) {
    const std::string_view head = LimitReset::FirstPart(counter.id);
    // The head is tested before the number is parsed, so counters of other kinds are passed over
    // without an error in the log.
    if (head != "shop" && head != "shop_sp_favor") continue;
    const auto id = LimitReset::LastPartAsInt(counter.id);
    if (!id) continue;  // logged; the other counters still apply
    if (head == "shop")
      SetPurchasedCount(*id, counter.times, ServerDate(counter.counted_at));
    else
      GetOrCreateSpecialFavorState(*id).SetIsReceived(true);
  }
}

void ShopState::UpdateByPeriods(const std::vector<pav::api::PeriodInfo>& periods) {
  for (const auto& info : periods) {
    if (LimitReset::FirstPart(info.id) != "sales") continue;
    const auto id = LimitReset::LastPartAsInt(info.id);
    if (!id) continue;
    // An entry without a period still overwrites both bounds, with those of a default Period.
    const pav::api::Period period = info.period.value_or(pav::api::Period{});
    ShopItemState& state = GetOrCreateItemState(*id);
    state.StartAt = ServerDate(period.start_at);
    state.EndAt = ServerDate(period.end_at);
  }
}

void ShopState::UpdateBySpecialFavors(const std::vector<pav::api::SpecialFavorData>& specialFavors) {
  for (const auto& favor : specialFavors) {
    ShopSpecialFavorState& state = GetOrCreateSpecialFavorState(favor.no);
    state.SetPeriod(ServerDate(favor.start_at), ServerDate(favor.end_at));
    // IsReceived is left alone because it comes from the limit counters, so the two updates can
    // arrive in either order.
    state.SetIsAcceptable(favor.is_acceptable_of_card);
  }
}

// The id may stand for several products. When no held state matches it, one is made for each
// master row the id leads to: 99 shared by rows 10 and 11 gives two states, each with its own copy
// of the count.
void ShopState::SetPurchasedCount(int itemId, int count, std::optional<DateTime> lastPurchasedAt) {
  std::vector<ShopItemState*> states = GetHotfixIdItemStates(itemId);
  if (states.empty()) {
    for (const cShopData* row : ShopDataBase::Instance()->GetHotFixIdShopData(itemId)) {
      ShopItemState state(row->id, 0, lastPurchasedAt);
      // Set through the method and not the constructor, so that a count whose boundary has already
      // passed is stored as 0.
      state.SetPurchaseCount(count);
      itemStates.push_back(state);
    }
    return;
  }
  for (ShopItemState* state : states) {
    // The date goes first, since SetPurchaseCount tests the reset against it; with the old date
    // still in place a fresh count could be zeroed.
    state->LastPurchasedAt = lastPurchasedAt;
    state->SetPurchaseCount(count);
  }
}

ShopItemState* ShopState::GetItemState(int itemId) {
  for (auto& state : itemStates)
    if (state.ItemId == itemId) return &state;
  return nullptr;
}

ShopItemState& ShopState::GetOrCreateItemState(int itemId) {
  if (ShopItemState* state = GetItemState(itemId)) return *state;
  itemStates.emplace_back(itemId, 0, std::nullopt);
  return itemStates.back();
}

std::vector<ShopItemState*> ShopState::GetHotfixIdItemStates(int itemId) {
  std::vector<ShopItemState*> out;
  for (auto& state : itemStates)
    if (state.IsMathHotfixId(itemId)) out.push_back(&state);
  return out;
}

int ShopState::GetPurchasedCount(int itemId) {
  ShopItemState* state = GetItemState(itemId);
  return state == nullptr ? 0 : state->GetPurchaseCount();
}

std::optional<DateTime> ShopState::GetStartAt(int itemId) {
  ShopItemState* state = GetItemState(itemId);
  return state == nullptr ? std::nullopt : state->StartAt;
}

std::optional<DateTime> ShopState::GetEndtAt(int itemId) {
  ShopItemState* state = GetItemState(itemId);
  return state == nullptr ? std::nullopt : state->EndAt;
}

void ShopState::SetStartAt(int itemId, std::optional<DateTime> startAt) { GetOrCreateItemState(itemId).StartAt = startAt; }
void ShopState::SetEndtAt(int itemId, std::optional<DateTime> endAt) { GetOrCreateItemState(itemId).EndAt = endAt; }

bool ShopState::IsInPeriod(int itemId, bool whenNotExitst) {
  ShopItemState* state = GetItemState(itemId);
  // Without a state nothing is known about the product's period, so the caller's default decides.
  return state == nullptr ? whenNotExitst : state->IsInPeriod();
}

std::vector<int> ShopState::GetLimitedItemList() {
  std::vector<int> out;
  for (auto& state : itemStates)
    if (state.IsTimeLimitedItem() && state.IsInPeriod() && state.IsPruchaseCount()) out.push_back(state.ItemId);
  return out;
}

bool ShopState::IsLimitedItemEnable() { return !GetLimitedItemList().empty(); }

ShopItemState* ShopState::FindTimeLimitedItemOfClosestEnd() {
  const DateTime now = ClientTime::Now();
  ShopItemState* best = nullptr;
  for (auto& state : itemStates) {
    if (!state.IsTimeLimitedItem() || !state.EndAt || *state.EndAt <= now || !state.IsPruchaseCount()) continue;
    // The filter above guarantees that best has an end. On equal ends the state stored first wins.
    if (best == nullptr || *state.EndAt < *best->EndAt) best = &state;
  }
  return best;
}

bool ShopState::AnyShopTabItem(int tabId) {
  for (const cShopData* row : ShopDataBase::Instance()->GetTabTermShopData(tabId)) {
    if (!row->IsInTerm()) continue;
    ShopItemState* state = GetItemState(row->id);
    // The master row's term is not enough: a row without a state does not count, and one with a
    // state must also be inside the server's period.
    if (state != nullptr && state->IsInPeriod()) return true;
  }
  return false;
}

ShopSpecialFavorState* ShopState::GetSpecialFavorState(int no) {
  for (auto& state : m_specialFavorStates)
    if (state.No == no) return &state;
  return nullptr;
}

ShopSpecialFavorState& ShopState::GetOrCreateSpecialFavorState(int no) {
  if (ShopSpecialFavorState* state = GetSpecialFavorState(no)) return *state;
  m_specialFavorStates.emplace_back(no);
  return m_specialFavorStates.back();
}

bool ShopState::CanReceiveSpecialFavor() const {
  return std::any_of(m_specialFavorStates.begin(), m_specialFavorStates.end(),
                     [](const ShopSpecialFavorState& s) { return !s.IsReceived && s.IsAcceptable && s.IsInPeriod(); });
}

const std::vector<int>& ShopState::ShopViewLogIds() {
  // The optional is tested and not the list's size, so an empty list counts as loaded and is not
  // read again.
  if (!m_shopViewLogIds) {
    m_shopViewLogIds = ShopViewLog::LoadViewLog();
  }
  return *m_shopViewLogIds;
}

void ShopState::SetShopViewLogIds(std::vector<int> ids) { m_shopViewLogIds = std::move(ids); }

void ShopState::SaveShopViewLog(const std::vector<const cShopData*>& shopDataList) {
  std::vector<int> given;
  for (const cShopData* row : shopDataList) given.push_back(row->id);
  const std::vector<int>& seen = ShopViewLogIds();
  // Nothing is written when the given ids equal the seen list, order included.
  if (given == seen) return;
  std::vector<int> merged;
  // Seen ids go first and keep their order: {1, 2} merged with {2, 3} gives {1, 2, 3}.
  for (const std::vector<int>* list : std::initializer_list<const std::vector<int>*>{&seen, &given})
    for (int id : *list)
      if (std::find(merged.begin(), merged.end(), id) == merged.end()) merged.push_back(id);
  // Must come before the move below, which gives merged away. That assignment also replaces the
  // list that seen refers to.
  ShopViewLog::SaveViewLog(merged);
  m_shopViewLogIds = std::move(merged);
}

bool ShopState::ExistsNotViewLog(const std::vector<const cShopData*>& shopDataList) {
  const DateTime now = ClientTime::Now();
  const std::vector<int>& seen = ShopViewLogIds();
  for (const cShopData* row : shopDataList) {
    const auto start = row->StartAt();
    if (!start) continue;
    // Rows that started more than seven days ago no longer count as new. At noon on 10 March a
    // start at noon on 4 March is 6 days back and passes, while 2 March is 8 days back and does
    // not. A start still ahead passes as well.
    if (*start - now < engine::TimeSpan::FromDays(-7)) continue;
    if (std::find(seen.begin(), seen.end(), row->id) != seen.end()) continue;
    const cShopTab* tab = ShopDataBase::Instance()->GetShopTabData(row->tab_category);
    if (tab == nullptr) continue;
    // Only a StonePage tab makes an unseen row count; rows on other tabs are passed over.
    if (tab->window_type == static_cast<int>(eShopWindowType::StonePage)) return true;
  }
  return false;
}

bool ShopState::ExistsNotViewShopData() {
  std::vector<const cShopData*> rows;
  for (const cShopData* row : ShopDataBase::Instance()->GetShopData())
    if (row->IsInTerm()) rows.push_back(row);
  return ExistsNotViewLog(rows);
}

bool ShopState::ExistsNotViewShopDataInTab(int tabId) {
  return ExistsNotViewLog(ShopDataBase::Instance()->GetTabTermShopData(tabId));
}

bool ShopState::ExistsNotViewShopDataInWindowType(int type) {
  for (const cShopTab* tab : ShopDataBase::Instance()->GetTypeShopTabData(type))
    if (tab->IsBeingHeld() && ExistsNotViewShopDataInTab(tab->id)) return true;
  return false;
}
