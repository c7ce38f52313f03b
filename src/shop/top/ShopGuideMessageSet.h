#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/DateTime.h"
#include "foundation/voices/eVoiceType.h"
#include "masterdata/shop/cShopDataTable.h"

// The shop guide's lines by situation, taken once from the guide table for one moment.
class ShopGuideMessageSet {
 public:
  using Line = std::pair<eVoiceType, std::string>;

  // The lines of "shop_guide_message_data.asset" that hold at now; empty when the table is not loaded.
  static std::shared_ptr<ShopGuideMessageSet> Create(const engine::DateTime& now);
  static std::shared_ptr<ShopGuideMessageSet> Create(const engine::DateTime& now, const cShopGuideMessageDataTable& table);
  // Both bounds count; an empty bound is open, a text that is not a date keeps the line out.
  static bool InRange(const engine::DateTime& now, const std::string& start, const std::string& end);

  // One line of the situation, at random among several; voice None and no text when it has none.
  Line GetMessage(eShopGuideType type) const;
  const std::map<eShopGuideType, std::vector<Line>>& Lines() const { return msgMap; }

 private:
  std::map<eShopGuideType, std::vector<Line>> msgMap;
};
