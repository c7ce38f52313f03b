#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"

// What the master rows ask of the player's account: possessions, shop, gacha and story states,
// the unit factory and the quest and event lookups. The account subsystem answers it
// (AccountMasterDataPlayer); these defaults know no player (nothing held, nothing bought, nothing
// read) and are what a lookup with nothing bound answers.
class IMasterDataPlayer {
 public:
  static constexpr const char* kServiceName = "master-data view of the account";
  virtual ~IMasterDataPlayer() = default;

  // Possessions (wallet category and name).
  virtual int64_t PossessionCount(std::string_view category, std::string_view name, bool ignoreExpireAt) const;
  virtual int64_t PossessionCap(std::string_view category, std::string_view name) const;
  virtual std::string PossessionDisplayName(std::string_view category, std::string_view name) const;
  virtual int Stamina() const { return 0; }
  virtual int StaminaCap() const { return 0; }
  virtual int PlayerLevel() const { return 1; }
  virtual int PlayerLevelCap() const { return 1; }
  // Experience that `level` needs to reach the next one.
  virtual int64_t NextLevelExp(int level) const;

  // Shop state: purchases since the last reset, and the per-player sales period.
  virtual int64_t ShopPurchaseCount(int shopId) const;
  virtual std::optional<engine::DateTime> ShopSalesStartAt(int shopId) const;
  virtual std::optional<engine::DateTime> ShopSalesEndAt(int shopId) const;

  // Gacha state: draws since the last reset; none when the player has no state for the gacha.
  virtual std::optional<int64_t> GachaDrawCount(std::string_view gachaId) const;

  // Units: the awakening cap of the first owned unit of the character; none when none is owned.
  virtual std::optional<int> OwnedUnitMaxAwakingCost(int characterId) const;
  virtual std::vector<int> BeforeClassIds(int unitCardId) const;
  virtual bool HasSkin(int unitCardId, int skinId) const;
  // Whether the unit's skin row is in term; none when the skin table has no such row.
  virtual std::optional<bool> UnitSkinIsInTerm(int unitCardId, int skinId) const;

  // Stories, quests and events.
  virtual bool IsStoryAlreadyRead(int storyCategory, int storyRowId) const;
  virtual std::optional<std::string> QuestName(int questId) const;
  virtual bool IsShopOfSubStoryEvent(int shopTabId) const;

  // Quests and events: the account's best everyone's-kill count (none before the event state
  // is loaded), the wallet's resource-id tests, whether the term template holds now (none when
  // no template has the id) and the mission lookup's event-mission tests.
  virtual std::optional<int64_t> EveryonesKillMaxKillCount() const;
  virtual bool IsUnitRid(std::string_view rid) const;
  virtual bool IsBomRid(std::string_view rid) const;
  virtual bool IsMatchRid(std::string_view rid, std::string_view category, std::string_view name) const;
  virtual std::optional<bool> IsInTermTemplate(std::string_view termId) const;
  virtual bool IsReleasedEventMission(int eventId) const;
  virtual bool CanReceiveEventMissionRewards(int eventId) const;
  // The id of the event whose list row names this table id (an everyone's-kill data id, say);
  // none when no event names it.
  virtual std::optional<int> EventIdOfTableId(int tableId) const;
};

// The account view the rows read: the one bound in the service locator, else (logged) the view
// that knows no player.
class cMasterDataPlayer {
 public:
  static const IMasterDataPlayer& Get();
};
