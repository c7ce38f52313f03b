/*
 * Turns a colon-separated tag such as "shop.product:12" into text for display. The first part
 * picks a branch, and the later parts serve as ids for a master data lookup or as a message
 * argument. An unknown kind, an unusable id or a row that isn't found gives an empty string
 * instead of an error. Nothing is kept between calls.
 */
#include "missions/news/TagConvertManager.h"

#include <charconv>
#include <optional>
#include <vector>

#include "masterdata/boardgame/SugorokuDataBase.h"
#include "masterdata/event/BingoDataBase.h"
#include "masterdata/event/BonusPassDataBase.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/event/EveryonesKillEventDataBase.h"
#include "masterdata/gacha/GachaDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/missions/LoginBonusDataBase.h"
#include "masterdata/shop/ShopDataBase.h"

namespace {

// Keeps empty pieces so that positions stay fixed: "a::5" gives "a", "" and "5". Even an empty tag
// yields one empty part, which is why the caller may use front() unchecked.
std::vector<std::string> SplitTagParts(const std::string& tag) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Has no loop condition, since the last piece must be pushed before the break. After a trailing
  // colon, start equals the length, and substr still returns an empty piece.
  for (std::size_t colon = tag.find(':');; colon = tag.find(':', start)) {
    parts.push_back(tag.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return parts;
}

// The whole part must be an int: "12" and "-5" pass, while "", "12x", "+5" and values too large
// for int give nullopt.
std::optional<int> TagNumber(const std::vector<std::string>& parts, std::size_t index) {
  if (index >= parts.size()) return std::nullopt;
  const std::string& text = parts[index];
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A missing or broken number counts as 0.
int TagNumberOrZero(const std::vector<std::string>& parts, std::size_t index) { return TagNumber(parts, index).value_or(0); }

}  // namespace

std::string TagConvertManager::ConvertTagMessage(const std::string& tag) const {
  const std::vector<std::string> parts = SplitTagParts(tag);
  const std::string& kind = parts.front();
  if (kind.empty()) return {};
  // Branches that test this against 0 treat a written 0 the same as a missing id.
  const int first = TagNumberOrZero(parts, 1);
  if (kind == "shop.product") {
    const cShopData* product = first != 0 ? ShopDataBase::Instance()->GetData(first) : nullptr;
    return product != nullptr ? cMessageExpand::GetMessage(eMessage::COMMON_PURCHASE_ITEM, {product->name}).message() : "";
  }
  if (kind == "event.sd_raid_prg_reward") {
    if (first == 0) return {};
    const cEventData* event = EventDataBase::Instance()->GetEventData(first);
    if (event == nullptr) return {};
    // The tag holds an event id, but this table is keyed by the event's event_dataTable_id, hence
    // the two lookups.
    const auto kill = EveryonesKillEventDataBase::Instance()->GetData(event->event_dataTable_id);
    return kill ? kill->BoxMessage : "";
  }
  if (kind == "gacha.stamp_reward") {
    // Uses the optional form, so a written 0 still reaches the lookup and only a missing or broken
    // number stops here.
    const auto card = TagNumber(parts, 1);
    const auto step = TagNumber(parts, 2);
    if (!card || !step) return {};
    const auto name = GachaDataBase::Instance()->GetGachaStampSheetName(*card, *step);
    // Without the empty check, a blank name would show as bare brackets followed by the suffix.
    return name && !name->empty() ? "「" + *name + "」報酬" : "";
  }
  if (kind == "loginbonus.stamp_reward") {
    const cLoginBonus* row = first != 0 ? LoginBonusDataBase::Instance()->GetTableData(first) : nullptr;
    return row != nullptr ? row->box_message : "";
  }
  if (kind == "vip.zuv_premium") {
    const std::string argument = parts.size() > 1 ? parts[1] : std::string();
    const std::size_t dash = argument.find('-');
    std::string shown = argument;
    if (dash != std::string::npos) {
      const std::size_t next = argument.find('-', dash + 1);
      // Keeps the text between the first and second dash: for "10-250-3" the dashes are at 2 and
      // 6, so 3 characters from index 3 give "250". With one dash the rest is taken, and with none
      // the whole argument.
      shown = argument.substr(dash + 1, next == std::string::npos ? std::string::npos : next - dash - 1);
    }
    return cMessageExpand::GetMessage(eMessage::ZUV_PREMIUM_REWARD_TEXT, {shown}).message();
  }
  if (kind == "bnspass.reward") {
    const int track = TagNumberOrZero(parts, 2);
    const int tier = TagNumberOrZero(parts, 3);
    // All three numbers are required, so "bnspass.reward:4:1" stops here with tier 0.
    if (first == 0 || track == 0 || tier == 0) return {};
    const auto* row = BonusPassDataBase::Instance()->GetTrackRewardData(first, track, tier);
    return row != nullptr ? row->box_message : "";
  }
  if (kind == "sugoroku.reward") {
    const auto* row = first != 0 ? SugorokuDataBase::Instance()->GetData(first) : nullptr;
    return row != nullptr ? row->box_message : "";
  }
  if (kind == "gacha.ex_prize") return cMessageExpand::GetMessage(eMessage::GACHA_SEND_PRESENT_OMAKE).message();
  if (kind == "bingo.reward") {
    const auto bingo = first != 0 ? BingoDataBase::Instance()->GetBingoData(first) : nullptr;
    return bingo != nullptr ? bingo->BoxMessage() : "";
  }
  // Matching is exact and case-sensitive, so "Shop.product" ends up here too.
  return {};
}
