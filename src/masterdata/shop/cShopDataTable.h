/*
 * Holds the shop's products, tabs and guide lines as JSON records and answers questions about
 * them. A product grants its shopItems, costs price in the currency named by price_category and
 * price_name, and can be limited by buylimit and a term. Simple tests on the fields are inline
 * here; those that need the player or the clock are in the .cpp. Lookups return pointers into a
 * table's vector, so they hold as long as that table is neither changed nor destroyed.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/RecordFields.h"
#include "engine/time/DateTime.h"
#include "foundation/core/TargetPlatform.h"
#include "masterdata/rewards/cRewardTableBase.h"
#include "masterdata/tables/cMasterDate.h"
#include "server/records/rewards/cReward.h"

// One shop product: price, what one purchase grants, buy limit and its reset, sales term.
class cShopData {
 public:
  enum class Category : int { None = -1, Prayer = 0, Stone = 1, UnitPoint = 2, EquipmentPoint = 3, Max = 4 };
  // The largest value, so a std::min with it leaves the other number as it is.
  static constexpr int64_t NoLimit = std::numeric_limits<int64_t>::max();

  int id = 0;
  int sort_priority = 0;
  int pickup_priority = 0;
  // 0 means no hotfix; another value replaces id in IsMathHotfixId.
  int hotfix_shop_id = 0;
  std::string name;
  Category shopCategory = Category::None;
  std::string text;
  bool show_item_count = false;
  int price = 0;
  std::string price_category;
  std::string price_name;
  std::string iconWalletCategory;
  std::string iconWalletName;
  cRewardTable shopItems;
  // 0 means unlimited, see IsBuyLimitItem.
  uint32_t buylimit = 0;
  std::string LimitResetTrigger;
  int DayOfMonthForReset = 1;
  int DayOfWeekForReset = 0;
  std::string DateTimeForReset;
  int expiredTime = -1;
  std::string info;
  int tab_category = 0;
  std::string badge_path;
  bool sold_out_hide = false;
  std::string startDate;
  std::string endDate;
  bool present_box = false;
  std::string sales_conditions;
  std::string sales_conditions_param;
  TargetPlatform targetPlatform = TargetPlatform::All;
  // When not empty, the period comes from the player's shop state, and StartAt and EndAt do not
  // read startDate and endDate.
  std::string sales_period;
  std::string stepup_group_id;
  int stepup_rank = 0;
  int stepup_max = 0;

  std::optional<engine::DateTime> StartAt() const;
  std::optional<engine::DateTime> EndAt() const;
  bool IsSalesPeriodData() const { return !sales_period.empty(); }
  const std::vector<cReward>& ShopRewards() const { return shopItems.Rewards(); }
  bool IsPlatformPayment() const { return price_category == "point" && price_name == "payment"; }
  bool IsAwakePoint() const { return !ShopRewards().empty() && ShopRewards().front().IsAwakePoint(); }
  bool IsShowItemCount() const { return show_item_count; }
  bool IsBuyLimitItem() const { return buylimit != 0; }
  bool IsStamina() const { return AnyReward(&cReward::IsStamina); }
  bool IsPlayerExp() const { return AnyReward(&cReward::IsPlayerExp); }
  bool IsInstant() const { return AnyReward(&cReward::IsInstant); }
  bool IsUnitSkin() const { return AnyReward(&cReward::IsUnitSkin); }
  // Both skin getters read the first unit skin reward and give 0 when there is none.
  int UnitSkinSkinId() const;
  int UnitSkinUnitCardId() const;
  // Purchases left before the next reset; NoLimit without a buy limit, never below 0.
  int64_t BuyRemainingNumber() const;
  // False without a buy limit, since the remainder is then NoLimit.
  bool IsOutOfStock() const { return BuyRemainingNumber() == 0; }
  // True for a broken date text as well, so such a product counts as limited in time.
  bool HasTerm() const;
  bool HasStartAt() const { return StartAt().has_value(); }
  // Start inclusive, end exclusive; a broken date text makes the product out of term.
  bool IsInTerm() const;
  // Asks CanPurchaseNum with the amount held now, so stock, stamina, experience and awakening
  // limits count besides the price.
  bool CanPurchase() const;
  // How many purchases `remaining` of the price currency pays for, within every other limit.
  int64_t CanPurchaseNum(int64_t remaining, int64_t price) const;
  // Looks up the unit by the number in the reward's name: a cost of 4 is still false, 5 is true; a
  // unit not owned gives false.
  bool HasMaxAwakingUnitReward() const;
  // Each reward with a count above 0 and the purchases that still fit under its possession cap.
  std::vector<std::pair<cReward, int64_t>> GetPriceRewardMaxValueLimit() const;
  bool IsAnyStonePrice() const { return price_name == "free_coin" || price_name == "paid_coin" || price_name == "stone"; }
  bool IsPriceStonePaid() const { return price_name == "paid_coin"; }
  // With id 7 and hotfix_shop_id 9 it matches 9 and no longer 7.
  bool IsMathHotfixId(int shopId) const { return hotfix_shop_id != 0 ? shopId == hotfix_shop_id : shopId == id; }
  bool IsStepupData() const { return !stepup_group_id.empty(); }
  bool IsMatchPrice(std::string_view category, std::string_view priceName) const {
    return category == price_category && priceName == price_name;
  }

 private:
  // Takes a pointer to a cReward test, so IsStamina, IsPlayerExp, IsInstant and IsUnitSkin share
  // one search; it is false without rewards.
  bool AnyReward(bool (cReward::*test)() const) const;
  const cReward* FirstUnitSkin() const;

  // These keep the outcome of reading startDate and endDate, IsBroken included. They are not in
  // the field list below, as they come from the texts.
  cMasterDate startAt;
  cMasterDate endAt;
};
ENGINE_JSON_FIELDS(cShopData, id, sort_priority, pickup_priority, hotfix_shop_id, name, shopCategory, text, show_item_count,
                   price, price_category, price_name, iconWalletCategory, iconWalletName, shopItems, buylimit,
                   LimitResetTrigger, DayOfMonthForReset, DayOfWeekForReset, DateTimeForReset, expiredTime, info,
                   tab_category, badge_path, sold_out_hide, startDate, endDate, present_box, sales_conditions,
                   sales_conditions_param, targetPlatform, sales_period, stepup_group_id, stepup_rank, stepup_max)

// "shop_data.asset".
struct cShopDataTable {
  static constexpr std::string_view kSerializedType = "cShopDataTable";
  std::vector<cShopData> table;
  // Null when no row has this id; the first one wins if an id occurs twice.
  const cShopData* GetData(int key) const;
};
ENGINE_JSON_FIELDS(cShopDataTable, table)

// One shop tab: its window kind, display currencies and open and display periods.
class cShopTab {
 public:
  int id = 0;
  int window_type = 0;
  std::string tab_name;
  int priority = 0;
  std::string main_draw_wallet_category;
  std::string main_draw_wallet_name;
  std::string sub_draw_wallet_category;
  std::string sub_draw_wallet_name;
  std::string startDate;
  std::string endDate;
  int sort_priority = 0;
  std::string view_endDate;
  bool empty_hide = false;

  std::optional<engine::DateTime> StartAt() const { return startAt.Read(startDate, {"shop_tab", "startDate", id}); }
  std::optional<engine::DateTime> EndAt() const { return endAt.Read(endDate, {"shop_tab", "endDate", id}); }
  std::optional<engine::DateTime> ViewEndAt() const {
    return viewEndAt.Read(view_endDate, {"shop_tab", "view_endDate", id});
  }
  // The display currencies as (category, name): the main one, then the sub one when given.
  std::vector<std::pair<std::string, std::string>> GetDrawWallets() const;
  bool IsSubStory() const;
  // A sub story tab is not a term tab even when it has a start date.
  bool IsTermData() const { return !IsSubStory() && StartAt().has_value(); }
  // Needs a view end date, the clock between start and view end, and more than 0 held of the main
  // currency.
  bool IsViewTermData() const;
  bool IsBeingHeld() const;
  bool IsEmptyHide() const { return empty_hide; }

 private:
  cMasterDate startAt;
  cMasterDate endAt;
  cMasterDate viewEndAt;
};
ENGINE_JSON_FIELDS(cShopTab, id, window_type, tab_name, priority, main_draw_wallet_category, main_draw_wallet_name,
                   sub_draw_wallet_category, sub_draw_wallet_name, startDate, endDate, sort_priority, view_endDate,
                   empty_hide)

// "shop_tab.asset".
struct cShopTabTable {
  static constexpr std::string_view kSerializedType = "cShopTabTable";
  std::vector<cShopTab> table;
  const cShopTab* GetData(int key) const;
};
ENGINE_JSON_FIELDS(cShopTabTable, table)

enum class eShopGuideType : int {
  None = 0,
  Start = 1,
  Buy = 2,
  Exchange = 3,
  Sell = 4,
  Tap = 5,
  StoneAndSpecialPackPage = 6,
  BargainPage = 7,
  ExchangePage = 8,
  GachaMedalPage = 9,
  ItemSalePage = 10,
};

// One line of the shop guide character.
class cShopGuideMessageData {
 public:
  int id = 0;
  eShopGuideType guide_type = eShopGuideType::None;
  std::string message;
  int voice_type = 0;
  std::string start_date;
  std::string end_date;

  // Start inclusive, end exclusive; a broken date text keeps the line out.
  bool IsInTerm() const;

 private:
  // Filled from the date texts when IsInTerm runs, so they are left out of the field list.
  cMasterDate startAt;
  cMasterDate endAt;
};
ENGINE_JSON_FIELDS(cShopGuideMessageData, id, guide_type, message, voice_type, start_date, end_date)

// "shop_guide_message_data.asset".
struct cShopGuideMessageDataTable {
  static constexpr std::string_view kSerializedType = "cShopGuideMessageDataTable";
  std::vector<cShopGuideMessageData> table;
  // The lines whose period holds now, in table order.
  std::vector<const cShopGuideMessageData*> GetInTermData() const;
};
ENGINE_JSON_FIELDS(cShopGuideMessageDataTable, table)
