/*
 * Filters the guide table down to the lines valid at one moment, grouped by situation, and then
 * picks among them. Dates are checked in Create alone, so a set that is kept goes on offering a
 * line after its end date.
 */
#include "shop/top/ShopGuideMessageSet.h"

#include "engine/random/Random.h"
#include "masterdata/DataBaseManager.h"

using pav::database::DataBaseManager;

std::shared_ptr<ShopGuideMessageSet> ShopGuideMessageSet::Create(const engine::DateTime& now) {
  std::shared_ptr<const cShopGuideMessageDataTable> table;
  // Without a database manager, or without the table in its cache, the pointer stays null and the
  // result is an empty set rather than null.
  if (auto db = DataBaseManager::Instance())
    table = db->LoadFromCache<cShopGuideMessageDataTable>(DataBaseManager::FILE_NAME_SHOP_GUIDE_MESSAGE_DATA);
  if (table == nullptr) return std::make_shared<ShopGuideMessageSet>();
  return Create(now, *table);
}

std::shared_ptr<ShopGuideMessageSet> ShopGuideMessageSet::Create(const engine::DateTime& now,
                                                                 const cShopGuideMessageDataTable& table) {
  auto set = std::make_shared<ShopGuideMessageSet>();
  for (const auto& row : table.table) {
    if (!InRange(now, row.start_date, row.end_date)) continue;
    set->msgMap[row.guide_type].emplace_back(static_cast<eVoiceType>(row.voice_type), row.message);
  }
  return set;
}

bool ShopGuideMessageSet::InRange(const engine::DateTime& now, const std::string& start, const std::string& end) {
  if (!start.empty()) {
    const auto at = engine::DateTime::TryParse(start);
    if (!at || *at > now) return false;
  }
  if (!end.empty()) {
    const auto at = engine::DateTime::TryParse(end);
    // An end equal to now still passes, as just an earlier one is refused.
    if (!at || *at < now) return false;
  }
  return true;
}

ShopGuideMessageSet::Line ShopGuideMessageSet::GetMessage(eShopGuideType type) const {
  const auto it = msgMap.find(type);
  if (it == msgMap.end() || it->second.empty()) return {eVoiceType::None, ""};
  // A single line is returned without drawing a random number.
  if (it->second.size() == 1) return it->second.front();
  return it->second[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(it->second.size())))];
}
