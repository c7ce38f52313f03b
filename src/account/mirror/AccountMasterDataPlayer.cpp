/*
 * Answers questions about the player's account by passing each one to the live wallet, user, event
 * or term data. It keeps no state of its own, so an answer reflects what those objects hold at the
 * time of the call. Lookups that find nothing give 0, an empty text, false or no value, depending
 * on the method. The methods that read UserData use its instance unchecked, so it has to exist
 * before they are called.
 */
#include "account/mirror/AccountMasterDataPlayer.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/tables/TermDataBase.h"

namespace {

// Past any real table: a level loop that never finds the top stops here.
constexpr int kLevelSearchLimit = 100000;

}  // namespace

int64_t AccountMasterDataPlayer::PossessionCount(std::string_view category, std::string_view name,
                                                 bool ignoreExpireAt) const {
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  // Without a wallet manager the count reads 0, the same as an empty wallet.
  return wallets != nullptr ? wallets->GetValue(category, name, ignoreExpireAt) : 0;
}

int64_t AccountMasterDataPlayer::PossessionCap(std::string_view category, std::string_view name) const {
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  return wallets != nullptr ? wallets->GetMaxValue(category, name) : 0;
}

std::string AccountMasterDataPlayer::PossessionDisplayName(std::string_view category, std::string_view name) const {
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  const cWalletTemplate* row = wallets != nullptr ? wallets->GetWalletTemplate(category, name) : nullptr;
  // An empty text stands for both a missing manager and a missing template row.
  return row != nullptr ? row->wallet_name : std::string();
}

int AccountMasterDataPlayer::Stamina() const { return UserData::Instance()->StaminaLevel.Stamina(); }

int AccountMasterDataPlayer::StaminaCap() const { return UserData::Instance()->StaminaLevel.MaxStamina(); }

int AccountMasterDataPlayer::PlayerLevel() const { return UserData::Instance()->Level(); }

// Finds the cap by trial, as the level data is only asked whether a given level is the top one. At
// level 7 with a top of 10, it tries 7, 8 and 9 and stops at 10.
int AccountMasterDataPlayer::PlayerLevelCap() const {
  const UserStaminaAndLevel& levels = UserData::Instance()->StaminaLevel;
  // Starts at the current level, but not below 1, which saves testing the levels already passed.
  int level = std::max(1, levels.Level());
  while (level < kLevelSearchLimit && !levels.IsMaxUserLevel(level)) ++level;
  // If no level up to the search limit counts as the top, the limit itself is returned.
  return level;
}

int64_t AccountMasterDataPlayer::NextLevelExp(int level) const {
  return UserData::Instance()->StaminaLevel.GetUserToNextExp(level);
}

int64_t AccountMasterDataPlayer::ShopPurchaseCount(int shopId) const {
  return UserData::Instance()->ShopState.GetPurchasedCount(shopId);
}

std::optional<engine::DateTime> AccountMasterDataPlayer::ShopSalesStartAt(int shopId) const {
  return UserData::Instance()->ShopState.GetStartAt(shopId);
}

std::optional<engine::DateTime> AccountMasterDataPlayer::ShopSalesEndAt(int shopId) const {
  return UserData::Instance()->ShopState.GetEndtAt(shopId);
}

std::optional<int64_t> AccountMasterDataPlayer::GachaDrawCount(std::string_view gachaId) const {
  GachaEnclosureState* state = UserData::Instance()->GachaState.GetEnclosureState(gachaId);
  // No value means the gacha has no enclosure state; a known one that was never drawn can still
  // answer with its own count.
  if (state == nullptr) return std::nullopt;
  return state->GetDrawCount();
}

bool AccountMasterDataPlayer::IsStoryAlreadyRead(int storyCategory, int storyRowId) const {
  std::shared_ptr<const Story> story = UserData::Instance()->StoryState.Find(storyCategory, storyRowId);
  // A story that is not found counts as unread.
  return story != nullptr && story->IsAlreadyRead;
}

std::optional<int> AccountMasterDataPlayer::EventIdOfTableId(int tableId) const {
  const auto& events = EventDataBase::Instance();
  const cEventData* event = events != nullptr ? events->GetEventDataFromTableId(tableId) : nullptr;
  // Covers both an absent event database and a table id that belongs to no event.
  if (event == nullptr) return std::nullopt;
  return event->id;
}

std::optional<bool> AccountMasterDataPlayer::IsInTermTemplate(std::string_view termId) const {
  return TermDataBase::Instance()->IsInTerm(termId);
}

std::optional<int64_t> AccountMasterDataPlayer::EveryonesKillMaxKillCount() const {
  // The best in one battle of the event whose progress the server last answered.
  const EveryonesKillSessionData& progress = UserData::Instance()->EveryonesKillData;
  // An ID of 0 means no event's progress is held, so the kill count beside it is not reported as a
  // real 0.
  if (progress.ID == 0) return std::nullopt;
  return progress.MaxKillCount;
}
