/*
 * Turns the rows of a gacha answer into item lists for the client. A fresh draw goes through
 * AddRewards, which sorts prizes into four lists, and a past draw through the GachaResultRecode
 * constructor, which builds similar lists with other rules for derived and absent prizes. Both use
 * ToItemData for main prizes and walk derived results recursively.
 */
#include "server/records/client/GachaResponseData.h"

namespace ServerData {

std::shared_ptr<ItemData> ToItemData(const pav::api::GachaPrizeResult& prize) {
  // The unit annotation is read below without a check, so IsUnit must be true only when it is
  // present.
  if (!prize.IsUnit()) return std::make_shared<ItemData>(prize.prize.rid, prize.prize.val);
  auto unit = std::make_shared<ItemDataUnit>();
  unit->rid = prize.prize.rid;
  unit->count = prize.prize.val;
  unit->level = prize.prize_unit_ant->lv;
  unit->isDup = prize.prize_unit_ant->is_dup;
  if (!prize.prize_unit_ant->dup_items.empty()) {
    unit->dupItems = DrawGachaResponseData::ConvertReward(prize.prize_unit_ant->dup_items);
  }
  return unit;
}

// Appends to the lists and clears nothing, so a second call adds to the first. An absent list is
// skipped.
void DrawGachaResponseData::AddRewards(const std::optional<std::vector<pav::api::GachaPrizeResult>>& gachaMainPrizes,
                                       const std::optional<std::vector<pav::api::ResourceDeliverResult>>& extraPrizes,
                                       const std::optional<std::vector<pav::api::ResourceDeliverResult>>& rnd_extra_prizes) {
  AddMainPrize(gachaMainPrizes);
  if (extraPrizes) {
    for (const auto& result : *extraPrizes) {
      omakePrizes.push_back(std::make_shared<ItemData>(result));
      AddDerivedRewards(result.derived, derivedPrizes);
    }
  }
  if (rnd_extra_prizes) {
    for (const auto& result : *rnd_extra_prizes) {
      // Kept as a ResultItemData so that the inbox value survives, which a plain ItemData would
      // drop.
      rndOmakePrizes.push_back(std::make_shared<ResultItemData>(result));
      AddDerivedRewards(result.derived, derivedPrizes);
    }
  }
}

void DrawGachaResponseData::AddMainPrize(const std::optional<std::vector<pav::api::GachaPrizeResult>>& gachaMainPrizes) {
  if (!gachaMainPrizes) return;
  for (const auto& prize : *gachaMainPrizes) {
    mainPrizes.push_back(ToItemData(prize));
    AddDerivedRewards(prize.prize.derived, derivedPrizes);
  }
}

void DrawGachaResponseData::AddDerivedRewards(const std::vector<pav::api::ResourceDeliverResult>& prizes,
                                              ItemDataList& target) {
  // An outer result with one inner result gives outer, inner; the recursion ends at an empty
  // derived list.
  for (const auto& result : prizes) {
    target.push_back(std::make_shared<ItemData>(result));
    AddDerivedRewards(result.derived, target);
  }
}

std::vector<ItemData> DrawGachaResponseData::ConvertReward(const std::vector<pav::api::ResourceDeliverResult>& prizes) {
  std::vector<ItemData> items;
  items.reserve(prizes.size());
  for (const auto& result : prizes) items.emplace_back(result);
  return items;
}

// Copies the pointers, not the items, so the entries are shared with the four lists.
ItemDataList DrawGachaResponseData::AllPrizes() const {
  ItemDataList all;
  all.reserve(mainPrizes.size() + omakePrizes.size() + rndOmakePrizes.size() + derivedPrizes.size());
  for (const auto* list : {&mainPrizes, &omakePrizes, &rndOmakePrizes, &derivedPrizes}) {
    all.insert(all.end(), list->begin(), list->end());
  }
  return all;
}

namespace {

std::optional<ItemDataList> ToItemDataList(const std::optional<std::vector<pav::api::ResourceDeliverResult>>& results) {
  if (!results) return std::nullopt;
  ItemDataList items;
  for (const auto& result : *results) items.push_back(std::make_shared<ItemData>(result));
  return items;
}

}  // namespace

GachaResultRecode::GachaResultRecode(const pav::api::GachaResultRecord* resultRecord) {
  // A null record keeps the defaults: lists that are set but empty. A real record with an absent
  // list leaves that list unset instead.
  if (resultRecord == nullptr) return;
  log_at = resultRecord->log_at;
  gachaId = resultRecord->gacha_id;
  const auto& result = resultRecord->result;
  if (result.main_prizes) {
    mainPrizeItems = ItemDataList{};
    for (const auto& prize : *result.main_prizes) mainPrizeItems->push_back(ToItemData(prize));
  } else {
    mainPrizeItems.reset();
  }
  extraPrizeItems = ToItemDataList(result.extra_prizes);
  rndPrizeItems = ToItemDataList(result.rnd_extra_prizes);
  if (result.main_prizes) {
    // The prize is wrapped in a list of one so that it is itself listed before its derived
    // results; AddRewards lists only the derived ones.
    for (const auto& prize : *result.main_prizes) AddDerivedPrizes({prize.prize});
  }
  if (result.extra_prizes) AddDerivedPrizes(*result.extra_prizes);
  if (result.rnd_extra_prizes) AddDerivedPrizes(*result.rnd_extra_prizes);
}

void GachaResultRecode::AddDerivedPrizes(const std::vector<pav::api::ResourceDeliverResult>& prizes) {
  for (const auto& result : prizes) {
    derivedPrizes.push_back(std::make_shared<ItemData>(result));
    AddDerivedPrizes(result.derived);
  }
}

void GetGachaHistoryResponseData::SetGachaResultRecodes(
    const std::optional<std::vector<pav::api::GachaResultRecord>>& records) {
  // Returns before touching the member, so an earlier history stays in place; a filled one
  // replaces it.
  if (!records || records->empty()) return;
  gachaResultRecodes.emplace();
  gachaResultRecodes->reserve(records->size());
  for (const auto& record : *records) gachaResultRecodes->emplace_back(record);
}

}  // namespace ServerData
