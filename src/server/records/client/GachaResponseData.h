#pragma once

// The holders of the lottery answers: the prizes of a draw sorted into main, extra, random extra
// and derived prizes; the draw history; the open lotteries, the rates and the stamp cards.

#include "server/records/SyncData.h"
#include "server/records/client/ItemRecords.h"
#include "server/records/client/ResponseDataBase.h"
#include "server/records/game/GachaRows.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ServerData {

// A prize list; an entry may be an ItemDataUnit or a ResultItemData.
using ItemDataList = std::vector<std::shared_ptr<ItemData>>;

class DrawGachaResponseData : public ResponseDataBase {
 public:
  // The filling of the three drawing services. derivedPrizes lists the derived results of the
  // main prizes first, then those of the extra prizes, then those of the random extra prizes.
  void AddRewards(const std::optional<std::vector<pav::api::GachaPrizeResult>>& gachaMainPrizes,
                  const std::optional<std::vector<pav::api::ResourceDeliverResult>>& extraPrizes,
                  const std::optional<std::vector<pav::api::ResourceDeliverResult>>& rnd_extra_prizes);
  void AddMainPrize(const std::optional<std::vector<pav::api::GachaPrizeResult>>& gachaMainPrizes);
  // Each result, then (depth first) the results derived from it.
  static void AddDerivedRewards(const std::vector<pav::api::ResourceDeliverResult>& prizes, ItemDataList& target);
  // One item per result; derived results are not looked at.
  static std::vector<ItemData> ConvertReward(const std::vector<pav::api::ResourceDeliverResult>& prizes);

  // The four lists joined, main prizes first, as they are now.
  ItemDataList AllPrizes() const;

  ItemDataList mainPrizes;
  ItemDataList omakePrizes;
  ItemDataList rndOmakePrizes;
  ItemDataList derivedPrizes;
};

// One past draw.
class GachaResultRecode {
 public:
  GachaResultRecode() = default;
  explicit GachaResultRecode(const pav::api::GachaResultRecord* resultRecord);
  explicit GachaResultRecode(const pav::api::GachaResultRecord& resultRecord) : GachaResultRecode(&resultRecord) {}

  std::int64_t LogAt() const { return log_at; }
  const std::string& GachaId() const { return gachaId; }
  const std::optional<ItemDataList>& MainPrizeItems() const { return mainPrizeItems; }

  std::int64_t log_at = 0;
  std::string gachaId;
  std::optional<ItemDataList> mainPrizeItems = ItemDataList{};
  std::optional<ItemDataList> extraPrizeItems = ItemDataList{};
  std::optional<ItemDataList> rndPrizeItems = ItemDataList{};
  // Every main, extra and random extra prize once more, each followed by what derived from it.
  ItemDataList derivedPrizes;

 private:
  void AddDerivedPrizes(const std::vector<pav::api::ResourceDeliverResult>& prizes);
};

// The item of a prize: an ItemDataUnit for a unit prize with a level, else a plain item.
std::shared_ptr<ItemData> ToItemData(const pav::api::GachaPrizeResult& prize);

class GetGachaHistoryResponseData : public ResponseDataBase {
 public:
  // An absent or empty history changes nothing.
  void SetGachaResultRecodes(const std::optional<std::vector<pav::api::GachaResultRecord>>& records);
  const std::optional<std::vector<GachaResultRecode>>& GachaResultRecodes() const { return gachaResultRecodes; }

  std::optional<std::vector<GachaResultRecode>> gachaResultRecodes;
};

class GetGachaListResponseData : public ResponseDataBase {
 public:
  std::optional<std::vector<std::string>> gachaIds;
};

class GetGachaProbabilitiesResponseData : public ResponseDataBase {
 public:
  std::map<std::int32_t, std::string> probabilities;       // prize number to rate text
  std::map<std::string, std::string> rarityProbabilities;  // rarity key to rate text
};

class GetGachaStampRecordListResponseData : public ResponseDataBase {
 public:
  std::optional<std::vector<pav::api::GachaStampRecord>> records;
};

}  // namespace ServerData
