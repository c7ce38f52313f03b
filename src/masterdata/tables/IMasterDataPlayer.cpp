/*
 * Gives the answers for a player about whom nothing is known, and picks the view that the master
 * rows read through. Counts are zero, flags false and lookups empty, with nullopt where having no
 * state differs from having a zero. The resource-id tests are the exception: they look at the text
 * alone and so work without an account.
 */
#include "masterdata/tables/IMasterDataPlayer.h"

#include "foundation/core/ServiceLocator.h"

int64_t IMasterDataPlayer::PossessionCount(std::string_view, std::string_view, bool) const { return 0; }
int64_t IMasterDataPlayer::PossessionCap(std::string_view, std::string_view) const { return 0; }
std::string IMasterDataPlayer::PossessionDisplayName(std::string_view, std::string_view) const { return {}; }
int64_t IMasterDataPlayer::NextLevelExp(int) const { return 0; }
int64_t IMasterDataPlayer::ShopPurchaseCount(int) const { return 0; }
std::optional<engine::DateTime> IMasterDataPlayer::ShopSalesStartAt(int) const { return std::nullopt; }
std::optional<engine::DateTime> IMasterDataPlayer::ShopSalesEndAt(int) const { return std::nullopt; }
std::optional<int64_t> IMasterDataPlayer::GachaDrawCount(std::string_view) const { return std::nullopt; }
std::optional<int> IMasterDataPlayer::OwnedUnitMaxAwakingCost(int) const { return std::nullopt; }
std::vector<int> IMasterDataPlayer::BeforeClassIds(int) const { return {}; }
bool IMasterDataPlayer::HasSkin(int, int) const { return false; }
std::optional<bool> IMasterDataPlayer::UnitSkinIsInTerm(int, int) const { return std::nullopt; }
bool IMasterDataPlayer::IsStoryAlreadyRead(int, int) const { return false; }
std::optional<std::string> IMasterDataPlayer::QuestName(int) const { return std::nullopt; }
bool IMasterDataPlayer::IsShopOfSubStoryEvent(int) const { return false; }
std::optional<int64_t> IMasterDataPlayer::EveryonesKillMaxKillCount() const { return std::nullopt; }
// A unit id begins "unit." and a support-unit id "bom.".
bool IMasterDataPlayer::IsUnitRid(std::string_view rid) const { return rid.size() > 4 && rid.substr(0, 5) == "unit."; }
// The dot belongs to the compared prefix, so "bomb.1" does not match.
bool IMasterDataPlayer::IsBomRid(std::string_view rid) const { return rid.size() > 3 && rid.substr(0, 4) == "bom."; }
// Compares against category, dot and name without building the joined string. The size test comes
// first and keeps the later positions in range: "item" and "key" need exactly 4 + 1 + 3 = 8
// characters, as in "item.key".
bool IMasterDataPlayer::IsMatchRid(std::string_view rid, std::string_view category, std::string_view name) const {
  return rid.size() == category.size() + 1 + name.size() && rid.substr(0, category.size()) == category &&
         rid[category.size()] == '.' && rid.substr(category.size() + 1) == name;
}
std::optional<bool> IMasterDataPlayer::IsInTermTemplate(std::string_view) const { return std::nullopt; }
bool IMasterDataPlayer::IsReleasedEventMission(int) const { return false; }
bool IMasterDataPlayer::CanReceiveEventMissionRewards(int) const { return false; }
std::optional<int> IMasterDataPlayer::EventIdOfTableId(int) const { return std::nullopt; }

const IMasterDataPlayer& cMasterDataPlayer::Get() {
  // Built on first use and kept until the program ends, so a reference to the fallback stays
  // valid.
  static const IMasterDataPlayer none;
  // The locator keeps the bound view alive.
  const IMasterDataPlayer* bound = ServiceLocator::Find<IMasterDataPlayer>().get();
  // The choice is made anew on each call, so a view bound later takes over from the next call on;
  // a reference kept by a caller does not follow it.
  return bound != nullptr ? *bound : none;
}
