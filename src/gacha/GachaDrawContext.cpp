/*
 * Takes a snapshot of the account before a gacha draw and judges the answer against it. Create has
 * to run before the answer changes the account, because it reads the awakening counts, the stamp
 * card and the held numbers from live data. FillFromAnswer then turns the server's prizes into
 * record entries, with GetMainPrizes raising the awakening counts as it goes, and tells whether a
 * pick-up unit was drawn. Both steps write to the caller's record: first the extra prizes held,
 * then the prizes won.
 */
#include "gacha/GachaDrawContext.h"

#include <algorithm>
#include <charconv>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "masterdata/gacha/GachaDataBase.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/wallet/WalletIcons.h"

namespace {

// Accepts a text only when the whole of it is a decimal number that fits an int: "103" gives 103,
// while "103a" and an empty text give nothing. from_chars stops at the first foreign character
// without an error, which is why ptr is compared with the end.
std::optional<int> CardId(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// May return null, for instance without a wallet manager. GetMainPrizes keeps such a prize as an
// entry with a null icon, while FillFromAnswer drops it from the extra prizes.
std::shared_ptr<cIconKeysData> IconOf(const ServerData::ItemData& item) {
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  return wallets != nullptr ? WalletIcons::CreateIconData(*wallets, item) : nullptr;
}

}  // namespace

std::shared_ptr<GachaDrawContext> GachaDrawContext::Create(const cGachaEnclosureData& gacha, int bgmId,
                                                           cGachaStateData& record) {
  auto context = std::make_shared<GachaDrawContext>();
  context->gachaId = gacha.id;
  context->bgmId = bgmId;
  const UserData& user = *UserData::Instance();
  context->ownedCardIds = user.GetAllCharaIds();
  for (int cardId : context->ownedCardIds) {
    if (context->awakening.count(cardId) != 0) continue;
    auto unit = user.GetPossUnitFromCardId(cardId);
    // An id without a unit still gets an entry of 0, so GetMainPrizes treats it as held and not as
    // new.
    context->awakening[cardId] = unit != nullptr ? unit->MaxAwakingCost : 0;
  }
  // Without a prize table the pick-up list stays empty, and FillFromAnswer then returns false for
  // any answer.
  if (const cGachaPrizeDataGroup* prizes = GachaDataBase::Instance()->GetPrizeData(gacha.PrizeTableId())) {
    for (const auto& prize : prizes->prizes) {
      // A marked prize of another type, such as points, is passed over silently; only a marked
      // unit whose name is not a number is logged.
      if (!prize.pickup || prize.prize_type != "unit") continue;
      if (auto id = CardId(prize.prize_name)) {
        context->pickups.push_back(*id);
      } else {
        engine::Debug::LogError("gacha " + gacha.id + ": the pick-up prize " + prize.prize_name + " is no card id");
      }
    }
  }
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  if (const cGachaExtraPrizeDataGroup* extras = GachaDataBase::Instance()->GetExtraPrizeData(gacha.ExPrizeGroupId());
      extras != nullptr && wallets != nullptr) {
    for (const auto& prize : extras->prizes) {
      auto icon = WalletIcons::CreateIconData(*wallets, prize.prize_type, prize.prize_name);
      if (icon == nullptr) continue;
      // The number held at this moment is stored in the icon, before the draw can add to it.
      icon->SetNumAtInit(icon->GetPossNum());
      record.extraPrevDataArray.push_back(std::move(icon));
    }
  }
  // For an id below 1 the previous state stays unset, which differs from a card that is merely
  // empty.
  if (gacha.stamp_id >= 1) {
    // A copy: the answer's sync block replaces the account's state, this keeps the one before.
    context->prevStampCardState = UserData::Instance()->GachaState.GetStampCardState(gacha.stamp_id);
  }
  return context;
}

std::vector<std::shared_ptr<cGachaStateData::Data>> GachaDrawContext::GetMainPrizes(const ServerData::ItemDataList& prizes,
                                                                                    std::map<int, int>& awakening) {
  std::vector<std::shared_ptr<cGachaStateData::Data>> out;
  for (const auto& prize : prizes) {
    if (prize == nullptr) continue;
    auto icon = IconOf(*prize);
    bool isNew = false;
    bool isPointUp = false;
    bool isDup = false;
    int level = 0;
    std::vector<ServerData::ItemData> dupItems;
    // A prize that is no unit, or has no icon, fails this cast and keeps false flags, level 0 and
    // no duplicate items.
    if (auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon)) {
      const int key = unit->GetUnitId();
      auto found = awakening.find(key);
      if (found == awakening.end()) {
        // A new unit enters at 1, and later copies raise it to 5 at most. Six copies of one new
        // unit in an answer are therefore new once, point-up four times and unflagged the last
        // time.
        awakening[key] = 1;
        isNew = true;
      } else if (found->second < 5) {
        ++found->second;
        isPointUp = true;
      }
      // The icon decides that the prize is a unit, but the level and the duplicate data exist only
      // in the server's record, which needs its own type check.
      if (const auto* unitPrize = dynamic_cast<const ServerData::ItemDataUnit*>(prize.get())) {
        level = unitPrize->level;
        isDup = unitPrize->isDup;
        dupItems = unitPrize->dupItems;
      }
    }
    out.push_back(
        std::make_shared<cGachaStateData::Data>(std::move(icon), isNew, isPointUp, isDup, level, std::move(dupItems)));
  }
  return out;
}

bool GachaDrawContext::FillFromAnswer(const ServerData::DrawGachaResponseData& answer, cGachaStateData& record) {
  record.rndExtraDataArray = answer.rndOmakePrizes;
  // This changes the context's map, so a second call on the same context goes on from the counts
  // the first one left.
  record.gachaDataArray = GetMainPrizes(answer.mainPrizes, awakening);
  record.extraDataArray.clear();
  for (const auto& prize : answer.omakePrizes) {
    if (prize == nullptr) continue;
    if (auto icon = IconOf(*prize)) record.extraDataArray.push_back(std::move(icon));
  }
  // The first match returns at once, so the record has to be filled completely before this loop.
  for (const auto& entry : record.gachaDataArray) {
    auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(entry->GachaData);
    if (unit != nullptr && std::find(pickups.begin(), pickups.end(), unit->Id) != pickups.end()) return true;
  }
  return false;
}
