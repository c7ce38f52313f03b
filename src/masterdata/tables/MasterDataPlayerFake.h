/*
 * Answers the account questions of the master data from plain public fields, so a test states the
 * account's situation by assigning to them. Install binds a new fake in the service locator and
 * hands the same object back; later changes to its fields show in the next answer. Keys without an
 * entry read as zero, false, empty or none, depending on the return type. The clock helper at the
 * end is separate and sets the time instead of the account.
 */
#pragma once

// Test helper: an account view whose answers a test sets directly.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/clock/ServerBasedClientTime.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/tables/IMasterDataPlayer.h"

namespace masterdata_test {

class MasterDataPlayerFake : public IMasterDataPlayer {
 public:
  // Keyed by the two strings the caller passes, in that order; a pair without an entry counts as
  // 0.
  std::map<std::pair<std::string, std::string>, int64_t> held;
  std::map<std::pair<std::string, std::string>, int64_t> caps;
  std::map<std::pair<std::string, std::string>, std::string> names;
  int stamina = 0;
  int staminaCap = 0;
  // Level and cap both start at 1, so a fresh fake is already at its level cap until a test raises
  // levelCap.
  int level = 1;
  int levelCap = 1;
  // One value for all levels: NextLevelExp ignores the level it is given.
  int64_t expPerLevel = 0;
  std::map<int, int64_t> purchases;
  // Start and end of the sales period by id. Either side can be none on its own, and an id without
  // an entry has neither.
  std::map<int, std::pair<std::optional<engine::DateTime>, std::optional<engine::DateTime>>> salesPeriods;
  // An entry of 0 and no entry differ here: the first answers 0 draws, the second answers none.
  std::map<std::string, int64_t> gachaDraws;
  std::map<int, int> ownedAwakingCost;
  std::map<int, std::vector<int>> beforeClasses;
  std::vector<std::pair<int, int>> skins;
  // Independent of skins: a pair can have a term answer without being owned, and a pair without an
  // entry answers none instead of false.
  std::map<std::pair<int, int>, bool> skinTerms;
  // Pairs of category and id, in that order.
  std::vector<std::pair<int, int>> read;
  std::map<int, std::string> quests;
  std::vector<int> subStoryTabs;
  std::optional<int64_t> everyonesKillMax;
  std::map<std::string, bool> termsNow;
  std::set<int> eventMissions;
  std::set<int> eventMissionRewards;
  std::map<int, int> eventIdsByTable;

  // Makes a fresh fake the current account view and answers it.
  static std::shared_ptr<MasterDataPlayerFake> Install() {
    // Returned as the concrete type, because the interface has only the getters and the test needs
    // the fields.
    auto fake = std::make_shared<MasterDataPlayerFake>();
    ServiceLocator::Bind<IMasterDataPlayer>(fake);
    return fake;
  }

  // The flag is ignored, so both of its values give the same count.
  int64_t PossessionCount(std::string_view c, std::string_view n, bool) const override { return Find(held, c, n, 0); }
  int64_t PossessionCap(std::string_view c, std::string_view n) const override { return Find(caps, c, n, 0); }
  std::string PossessionDisplayName(std::string_view c, std::string_view n) const override {
    const auto it = names.find({std::string(c), std::string(n)});
    return it == names.end() ? std::string() : it->second;
  }
  int Stamina() const override { return stamina; }
  int StaminaCap() const override { return staminaCap; }
  int PlayerLevel() const override { return level; }
  int PlayerLevelCap() const override { return levelCap; }
  int64_t NextLevelExp(int) const override { return expPerLevel; }
  int64_t ShopPurchaseCount(int id) const override {
    const auto it = purchases.find(id);
    return it == purchases.end() ? 0 : it->second;
  }
  std::optional<engine::DateTime> ShopSalesStartAt(int id) const override {
    const auto it = salesPeriods.find(id);
    // The entry's start may itself be none, so the caller can't tell an unknown id from a period
    // without a start.
    return it == salesPeriods.end() ? std::nullopt : it->second.first;
  }
  std::optional<engine::DateTime> ShopSalesEndAt(int id) const override {
    const auto it = salesPeriods.find(id);
    return it == salesPeriods.end() ? std::nullopt : it->second.second;
  }
  std::optional<int64_t> GachaDrawCount(std::string_view id) const override {
    const auto it = gachaDraws.find(std::string(id));
    if (it == gachaDraws.end()) return std::nullopt;
    return it->second;
  }
  std::optional<int> OwnedUnitMaxAwakingCost(int id) const override {
    const auto it = ownedAwakingCost.find(id);
    if (it == ownedAwakingCost.end()) return std::nullopt;
    return it->second;
  }
  std::vector<int> BeforeClassIds(int id) const override {
    const auto it = beforeClasses.find(id);
    return it == beforeClasses.end() ? std::vector<int>{} : it->second;
  }
  bool HasSkin(int card, int skin) const override {
    for (const auto& s : skins) {
      if (s == std::make_pair(card, skin)) return true;
    }
    return false;
  }
  std::optional<bool> UnitSkinIsInTerm(int card, int skin) const override {
    const auto it = skinTerms.find({card, skin});
    if (it == skinTerms.end()) return std::nullopt;
    return it->second;
  }
  bool IsStoryAlreadyRead(int category, int id) const override {
    for (const auto& r : read) {
      if (r == std::make_pair(category, id)) return true;
    }
    return false;
  }
  std::optional<std::string> QuestName(int id) const override {
    const auto it = quests.find(id);
    if (it == quests.end()) return std::nullopt;
    return it->second;
  }
  bool IsShopOfSubStoryEvent(int id) const override {
    for (int t : subStoryTabs) {
      if (t == id) return true;
    }
    return false;
  }
  std::optional<int64_t> EveryonesKillMaxKillCount() const override { return everyonesKillMax; }
  std::optional<bool> IsInTermTemplate(std::string_view termId) const override {
    const auto it = termsNow.find(std::string(termId));
    if (it == termsNow.end()) return std::nullopt;
    return it->second;
  }
  bool IsReleasedEventMission(int id) const override { return eventMissions.count(id) != 0; }
  bool CanReceiveEventMissionRewards(int id) const override { return eventMissionRewards.count(id) != 0; }
  std::optional<int> EventIdOfTableId(int tableId) const override {
    const auto it = eventIdsByTable.find(tableId);
    if (it == eventIdsByTable.end()) return std::nullopt;
    return it->second;
  }

 private:
  // Shared by the count and cap lookups. The map's keys own their strings, so the two views are
  // copied into a temporary key for the search.
  template <class M>
  static int64_t Find(const M& m, std::string_view c, std::string_view n, int64_t fallback) {
    const auto it = m.find({std::string(c), std::string(n)});
    return it == m.end() ? fallback : it->second;
  }
};

// Makes the game clock answer the given Japan time.
inline void SetGameNow(engine::DateTime game) {
  // The clock source must answer in UTC, so the offset is taken off first: noon in Japan becomes
  // 03:00 UTC. The result is computed once and captured by value, so the time stands still until
  // the source is set again.
  engine::DateTime::SetClockSource([utc = game - ServerBasedClientTime::OffsetFromUtc] { return utc; });
}

}  // namespace masterdata_test
