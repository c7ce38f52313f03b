/*
 * Each setter passes one kind of synced data to the singleton that holds it: the mirror for most,
 * the wallet manager for wallets and items, and the equipment, sub-skill and quest stocks for the
 * rest. Some setters only forward, while others first reshape the list into the element type the
 * holder takes. The class has no state of its own and looks its holder up on each call, so the
 * holders have to exist by the time a sync runs; the wallet manager is the one whose absence is
 * handled.
 */
#include "server/access/sync/UserDataSyncBridge.h"

#include "account/mirror/UserData.h"
#include "account/possessions/EquipmentManager.h"
#include "account/possessions/cWalletManager.h"
#include "account/states/Prefs.h"
#include "account/units/talents/AbilityDataBase.h"
#include "engine/core/Debug.h"
#include "masterdata/quest/QuestDataBase.h"

namespace {

// Copies the units out of their pointers, in order, because the mirror's setters take plain
// values. `what` only names the list in the log text.
std::vector<ServerData::PlayerUnit> Present(const std::vector<std::shared_ptr<ServerData::PlayerUnit>>& list,
                                            const char* what) {
  std::vector<ServerData::PlayerUnit> units;
  units.reserve(list.size());
  for (const auto& unit : list) {
    if (unit != nullptr) {
      units.push_back(*unit);
    } else {
      engine::Debug::LogError(std::string("sync: an empty entry in the ") + what + " list is skipped");
    }
  }
  return units;
}

// Dereferences the instance without a check, so the mirror has to exist before any setter that
// uses it is called.
UserData& Mirror() { return *UserData::Instance(); }

}  // namespace

// The result is empty in two cases, when the mirror has no meta data and when its meta data has no
// code; callers cannot tell them apart.
std::optional<std::string> UserDataSyncBridge::OwnPlayerCode() {
  const std::shared_ptr<UserMetaData>& meta = Mirror().MetaData;
  return meta != nullptr ? meta->Code : std::nullopt;
}

void UserDataSyncBridge::SetMetaData(const UserMetaData& data) { Mirror().SetMetaData(data); }

void UserDataSyncBridge::UpdatePrefs(const std::vector<std::shared_ptr<Prefs>>& prefs) { Mirror().UpdatePrefs(prefs); }

void UserDataSyncBridge::SetUnitData(const std::vector<std::shared_ptr<ServerData::PlayerUnit>>& units) {
  const auto present = Present(units, "unit");
  // Tells a list of only null entries from one that was empty to begin with. {nullptr} leaves
  // `present` empty while `units` has one entry, so the mirror keeps its units; {} goes on and
  // hands the mirror an empty list.
  if (present.empty() && !units.empty()) return;
  Mirror().SetUnitData(present);
}

void UserDataSyncBridge::SetBomData(const std::vector<std::shared_ptr<ServerData::PlayerUnit>>& boms) {
  const auto present = Present(boms, "bom");
  // The same rule as for units: an empty list is passed on, a list of nothing but null entries is
  // not.
  if (present.empty() && !boms.empty()) return;
  Mirror().SetBomData(present);
}

void UserDataSyncBridge::SetFormationData(const std::vector<ServerData::PlayerTeam>& teams) {
  Mirror().SetFormationData(teams);
}

void UserDataSyncBridge::SetStaminaData(const ServerData::StaminaModule& module) { Mirror().SetStaminaData(module); }

void UserDataSyncBridge::SetExpData(const ServerData::ExpModule& module) { Mirror().SetExpData(module); }

void UserDataSyncBridge::SetFarming(const ServerData::FarmingModule& module) { Mirror().SetFarming(module); }

void UserDataSyncBridge::UpdateLendUnits(const std::vector<std::int32_t>& ids) {
  // Copies element by element into the mirror's int type; zeros and the order are kept.
  Mirror().UpdateLendUnits(std::vector<int>(ids.begin(), ids.end()));
}

void UserDataSyncBridge::UpdateFriendState(const FriendState& state) { Mirror().UpdateFriendState(state); }

void UserDataSyncBridge::UpdateShopState(const std::vector<pav::api::LimitCounter>& counters) {
  Mirror().UpdateShopState(counters);
}
void UserDataSyncBridge::UpdateShopState(const std::vector<pav::api::PeriodInfo>& periods) {
  Mirror().UpdateShopState(periods);
}
void UserDataSyncBridge::UpdateGachaState(const GachaState& state) { Mirror().UpdateGachaState(state); }
// Goes directly to the GachaState the mirror holds, whereas UpdateGachaState passes through a
// setter of the mirror itself.
void UserDataSyncBridge::UpdateGachaStampRecords(const std::vector<pav::api::GachaStampRecord>& records) {
  Mirror().GachaState.UpdateGachaStampRecords(records);
}
void UserDataSyncBridge::UpdateMissionState(const MissionState& state) { Mirror().UpdateMissionState(state); }
void UserDataSyncBridge::UpdateStories(const StoryState& state) { Mirror().UpdateStories(state); }
void UserDataSyncBridge::UpdateRevisionedReminderState(const RevisionedReminderState& state) {
  Mirror().UpdateRevisionedReminderState(state);
}
void UserDataSyncBridge::UpdateFlaggedReminders(const std::vector<pav::api::FlaggedReminder>& reminders) {
  Mirror().UpdateFlaggedReminders(reminders);
}

bool UserDataSyncBridge::UpdateWalletData(const std::vector<ServerData::PlayerWallet>& wallets) {
  // Looked up on each call, so a manager that appears after a failed sync is used by the next one.
  auto manager = cWalletManager::Instance();
  if (manager == nullptr) {
    engine::Debug::LogError("sync: no wallet manager is present, the wallets are not applied");
    return false;
  }
  manager->UpdateWalletData(wallets);
  return true;
}

bool UserDataSyncBridge::UpdateItemData(const std::vector<ServerData::PlayerItem>& items) {
  auto manager = cWalletManager::Instance();
  if (manager == nullptr) {
    engine::Debug::LogError("sync: no wallet manager is present, the items are not applied");
    return false;
  }
  manager->UpdateItemData(items);
  return true;
}

void UserDataSyncBridge::SetEquipData(const std::vector<ServerData::PlayerEquipment>& equipments) {
  EquipmentManager::Instance()->SetEquipData(equipments);
}

void UserDataSyncBridge::SetAbilityData(const std::vector<ServerData::PlayerSubSkill>& subSkills) {
  // Reduces each record to the pair the stock takes, sub-skill id first and count second. A count
  // of 0 is passed on as well, since that is how a stock is emptied.
  std::vector<std::pair<int, int64_t>> counts;
  counts.reserve(subSkills.size());
  for (const auto& skill : subSkills) counts.emplace_back(skill.subSkillId, skill.count);
  AbilityDataBase::Instance()->SetAbilityData(counts);
}

void UserDataSyncBridge::UpdateQuests(const std::vector<ServerData::PlayerQuest>& quests) {
  std::vector<QuestDataBase::PlayerQuestPtr> records;
  records.reserve(quests.size());
  // Each record is copied into its own shared, read-only object, so what the quest data base
  // receives does not depend on the caller's list staying alive.
  for (const auto& quest : quests) records.push_back(std::make_shared<const ServerData::PlayerQuest>(quest));
  QuestDataBase::Instance()->Update(records);
}
