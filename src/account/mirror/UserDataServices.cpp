// Skins, quest jumps and the mirror's own server calls.

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "account/mirror/UserData.h"
#include "account/mirror/UserDataServerRequests.h"
#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/save/cSaveUtl.h"
#include "foundation/transitions/ItemTransionQuestData.h"
#include "foundation/transitions/UniqueWeaponTransionQuestData.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/missions/cMissionDataTable.h"

namespace {

constexpr const char* kSpecialFavorsTimestamp = "UpdateSpecialFavors";

bool Lists(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Counts near the long range (a payment wallet reads as the largest possession) must not wrap.
int64_t AddSat(int64_t a, int64_t b) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  // The limit is moved by b instead of adding first, so the test itself cannot overflow. With b =
  // 5, an a above kMax - 5 gives kMax.
  if (b > 0 && a > kMax - b) return kMax;
  if (b < 0 && a < kMin - b) return kMin;
  return a + b;
}

}  // namespace

// This also writes to the save, because ResetTransQuestData overwrites the stored equip jump.
void UserData::ActClear() {
  StaminaLevel.Stop();
  ResetTransQuestData();
}

namespace {

// Answers every call as failed: the failure value of the lookup when no requests are bound.
class UnboundServerRequests : public UserDataServerRequests {
 public:
  void FollowFriend(const std::string&, Done done) override {
    if (done) done(false);
  }
  void UnfollowFriend(const std::string&, Done done) override {
    if (done) done(false);
  }
  void SearchFriend(const std::string&, std::function<void(std::shared_ptr<Friend>)> done) override {
    if (done) done(nullptr);
  }
  void GetSkinAll(std::function<void(std::optional<std::vector<SkinItem>>)> done) override {
    if (done) done(std::nullopt);
  }
  void EqipSkin(int, int, Done done) override {
    if (done) done(false);
  }
  void GetShopSpecialFavors(std::function<void(std::optional<std::vector<pav::api::SpecialFavorData>>)> done) override {
    if (done) done(std::nullopt);
  }
  void GetZuvPremiumBenefits(std::function<void(std::optional<ZuvPremiumState>)> done) override {
    if (done) done(std::nullopt);
  }
};

// Never returns null, so callers chain straight onto the result. The fallback object answers
// before its method returns, so a callback must be ready to run inside the request call itself.
std::shared_ptr<UserDataServerRequests> Requests() {
  if (std::shared_ptr<UserDataServerRequests> bound = ServiceLocator::Find<UserDataServerRequests>()) return bound;
  return std::make_shared<UnboundServerRequests>();
}

}  // namespace

// ---- skins

void UserData::SyncSkinAll() {
  Requests()->GetSkinAll([this, life = Life()](std::optional<std::vector<UserDataServerRequests::SkinItem>> items) {
    // life is tested before any member is touched, since the answer may arrive after this object
    // is gone. A failed request leaves the previous records in place.
    if (life.expired() || !items) return;
    std::vector<CharacterSkin> records;
    for (const auto& item : *items) {
      const auto owned = GetPossUnitFromCardId(item.cid);
      // The items list the skins held but not the one worn, so that comes from the possessed unit,
      // or is 0 when there is none.
      records.emplace_back(item.cid, owned != nullptr ? owned->SkinId : 0, item.skins);
    }
    m_CharacterSkin = std::move(records);
  });
}

// Changes the mirror at once and sends the request afterwards, so the new choice shows without
// waiting. The SkinChange notification goes out only once the server has agreed; a refusal undoes
// the change. Without a record the request is still sent, but there is nothing to undo and
// onRefused is not called.
void UserData::UpdateEquipSkin(int cardId, int skinId, std::function<void()> onRefused) {
  std::optional<int> previous;
  if (auto* record = GetSkin(cardId)) {
    previous = record->CurrentSkinId;
    record->ChangeSkin(skinId);
  } else {
    engine::Debug::LogError("skins: character " + std::to_string(cardId) + " has no skin record to change");
  }
  // Captures the card id and not the record pointer, because the skin list may be replaced or grow
  // before the answer arrives.
  Requests()->EqipSkin(cardId, skinId, [this, life = Life(), cardId, skinId, previous, onRefused](bool success) {
    if (life.expired()) return;
    if (success) {
      Notify(Param::SkinChange);
      return;
    }
    // The server kept the old skin: so does the mirror, unless another choice came since.
    auto* record = GetSkin(cardId);
    // Example: skin 1 is worn, 2 is chosen, then 3. When the request for 2 is refused, the record
    // holds 3, so it is neither set back to 1 nor reported through onRefused.
    if (previous && record != nullptr && record->CurrentSkinId == skinId) {
      record->ChangeSkin(*previous);
      if (onRefused) onRefused();
    }
  });
}

// The pointer leads into m_CharacterSkin, so do not keep it past a SyncSkinAll answer or an
// AddSkin that appends a record.
CharacterSkin* UserData::GetSkin(int charaId) {
  for (auto& skin : m_CharacterSkin) {
    if (skin.CharaId == charaId) return &skin;
  }
  return nullptr;
}

bool UserData::HasSkin(int charaId) const {
  for (const auto& skin : m_CharacterSkin) {
    // A record with no skins in it counts as having none.
    if (skin.CharaId == charaId) return !skin.HaveSkinIds.empty();
  }
  return false;
}

bool UserData::HasSkin(int charaId, int skinId) const {
  return std::any_of(m_CharacterSkin.begin(), m_CharacterSkin.end(),
                     [&](const CharacterSkin& s) { return s.CharaId == charaId && Lists(s.HaveSkinIds, skinId); });
}

void UserData::AddSkin(int charaId, int skinId) {
  if (auto* record = GetSkin(charaId)) {
    // The check keeps a skin that is granted twice from being listed twice.
    if (!Lists(record->HaveSkinIds, skinId)) record->AddHave(skinId);
    return;
  }
  // A new record starts with current skin 0, the same value SyncSkinAll uses when no unit is
  // possessed.
  m_CharacterSkin.emplace_back(charaId, 0, std::vector<int>{skinId});
}

// ---- quest jumps

bool UserData::SaveUnitEquipTransQuest(int questId, int unitInvId, int equipSlotId) {
  // The equip jump lives in the save, while item and unique weapon jumps live in
  // m_transitionQuestData. The one in memory is dropped even if the save then fails; the return
  // value reports only the save.
  m_transitionQuestData = nullptr;
  return cSaveUtl::Save(UnitEquipTransionQuestData(questId, unitInvId, equipSlotId),
                        cSaveUtl::SaveKind::UnitEquipTransQuestOption);
}

void UserData::ResetUnitEquipTransQuest() {
  // Resetting stores a blank record instead of removing the file. Its slot is -1 and not kNothing,
  // so LoadUnitEquipTransQuest still returns it, and it is left to AnyTransitionUnit to tell it
  // from a real jump.
  cSaveUtl::Save(UnitEquipTransionQuestData(0, 0, -1), cSaveUtl::SaveKind::UnitEquipTransQuestOption);
}

std::optional<UnitEquipTransionQuestData> UserData::LoadUnitEquipTransQuest() const {
  // A slot id no record holds marks "nothing stored" (missing or unreadable file).
  constexpr int kNothing = std::numeric_limits<int>::min();
  const auto loaded =
      cSaveUtl::Load(cSaveUtl::SaveKind::UnitEquipTransQuestOption, UnitEquipTransionQuestData(0, 0, kNothing));
  if (loaded.m_equipSlotId == kNothing) return std::nullopt;
  return loaded;
}

bool UserData::TryLoadUnitEquipTransQuest(UnitEquipTransionQuestData& record) const {
  const auto loaded = LoadUnitEquipTransQuest();
  // The output is filled even when the result is false because AnyTransitionUnit said no, so
  // callers must go by the return value and not by the record.
  if (loaded) record = *loaded;
  return loaded && loaded->AnyTransitionUnit();
}

bool UserData::SaveItemTransQuest(int questId, int mainState, const std::string& itemId) {
  // The lookups try the saved equip jump first, so one left there would hide the item jump stored
  // next.
  ResetUnitEquipTransQuest();
  m_transitionQuestData = std::make_shared<ItemTransionQuestData>(questId, mainState, itemId);
  return true;
}

void UserData::ResetItemTransQuest() {
  // The cast leaves a jump of another kind untouched, and a null pointer simply fails it.
  if (dynamic_cast<ItemTransionQuestData*>(m_transitionQuestData.get()) != nullptr) m_transitionQuestData = nullptr;
}

bool UserData::SaveUniqueWeaponTransQuestFromUnitState(int questId, int uniqueWeaponId, const std::string& materialItemId,
                                                       int unitInvId) {
  // A unitInvId of 0 stands for no particular unit and leads back to the unit list; another value
  // leads to that unit's detail.
  m_transitionQuestData =
      unitInvId != 0 ? std::make_shared<UniqueWeaponTransionQuestData>(UniqueWeaponTransionQuestData::CreateUnitDetail(
                           questId, uniqueWeaponId, materialItemId, unitInvId))
                     : std::make_shared<UniqueWeaponTransionQuestData>(
                           UniqueWeaponTransionQuestData::CreateUnitList(questId, uniqueWeaponId, materialItemId));
  return true;
}

void UserData::ResetUniqueWeaponTransQuest() {
  if (dynamic_cast<UniqueWeaponTransionQuestData*>(m_transitionQuestData.get()) != nullptr) {
    m_transitionQuestData = nullptr;
  }
}

bool UserData::IsUnitEquipTransQuest(int questId) const {
  UnitEquipTransionQuestData record;
  return TryLoadUnitEquipTransQuest(record) && record.m_questId == questId;
}

bool UserData::HasTransQuestData(int questId) const {
  if (IsUnitEquipTransQuest(questId)) return true;
  // IsValid is asked before the quest id is compared, so an invalid jump never matches.
  return m_transitionQuestData != nullptr && m_transitionQuestData->IsValid() && m_transitionQuestData->QuestId == questId;
}

bool UserData::HasTransQuestData() const {
  UnitEquipTransionQuestData record;
  if (TryLoadUnitEquipTransQuest(record)) return true;
  return m_transitionQuestData != nullptr && m_transitionQuestData->IsValid();
}

// Returns an empty function when there is no jump to go back to, so test it before calling. The
// saved equip jump wins over the one in memory. The returned action uses this object and must not
// be run after it is destroyed.
std::function<void()> UserData::GetTransQuestBackAction() {
  UnitEquipTransionQuestData record;
  if (TryLoadUnitEquipTransQuest(record)) {
    // The record is copied into the action, since the local is gone by the time it runs.
    return [this, record] {
      record.CallTransition();
      ResetTransQuestData();
    };
  }
  if (m_transitionQuestData != nullptr && m_transitionQuestData->IsValid()) {
    // Sharing ownership keeps the jump alive even if the member is cleared or replaced before the
    // action runs. The reset follows the transition, and it clears both stores.
    return [this, jump = m_transitionQuestData] {
      jump->CallTransition();
      ResetTransQuestData();
    };
  }
  return nullptr;
}

void UserData::ResetTransQuestData() {
  ResetUnitEquipTransQuest();
  m_transitionQuestData = nullptr;
}

// Keeps a jump only if it belongs to the quest being started. With a jump stored for quest 12,
// starting 12 keeps it and starting 15 drops it. The two stores are checked separately.
void UserData::QuestStartTransitionUpdate(int questId) {
  UnitEquipTransionQuestData record;
  if (TryLoadUnitEquipTransQuest(record) && record.m_questId != questId) ResetUnitEquipTransQuest();
  if (m_transitionQuestData != nullptr && m_transitionQuestData->IsValid() && m_transitionQuestData->QuestId != questId) {
    m_transitionQuestData = nullptr;
  }
}

// ---- server calls

void UserData::ServerAccessFollowFriend(const std::string& playerCode, std::function<void(bool)> complete) {
  Requests()->FollowFriend(playerCode, [complete](bool success) {
    if (complete) complete(success);
  });
}

void UserData::ServerAccessUnFollowFriend(const std::string& playerCode, std::function<void(bool)> complete) {
  Requests()->UnfollowFriend(playerCode, [this, life = Life(), playerCode, complete](bool success) {
    // The friend leaves the mirror only after the server agreed and while this object lives;
    // complete is told the result in either case.
    if (success && !life.expired()) FriendState.UnFollowFriend(playerCode);
    if (complete) complete(success);
  });
}

// The player code is taken by value because the routine can be suspended, and a reference might
// not outlive the caller's string.
engine::Routine UserData::ServerAccessSearchFriend(std::string playerCode,
                                                   std::function<void(std::shared_ptr<Friend>)> complete) {
  // A friend already in the mirror is handed over without asking the server.
  if (auto known = FriendState.FindFriend(playerCode)) {
    if (complete) complete(known);
    co_return;
  }
  // The flag and the answer are on the heap and shared with the callback, so it can still write to
  // them if the routine is destroyed while waiting.
  auto done = std::make_shared<bool>(false);
  auto answer = std::make_shared<std::shared_ptr<Friend>>();
  Requests()->SearchFriend(playerCode, [done, answer](std::shared_ptr<Friend> found) {
    *answer = std::move(found);
    *done = true;
  });
  const engine::WaitUntil finished{[done] { return *done; }};
  // The callback may already have run inside the request call, in which case there is nothing to
  // wait for. On failure complete receives a null friend.
  if (!*done) co_yield finished;
  if (complete) complete(*answer);
}

engine::Routine UserData::ServerAccessTryGetShopSpecialFavors(bool requireSyncNow, std::function<void()> onError) {
  if (!requireSyncNow) {
    const auto last = ClientTime::TryGetTimestamp(kSpecialFavorsTimestamp);
    // A sync 40 seconds ago ends the routine here without calling onError; from a full minute on,
    // or with no timestamp, the request is sent. requireSyncNow skips this check.
    if (last && ClientTime::Now() - *last < engine::TimeSpan::FromMinutes(1)) co_return;
  }
  auto done = std::make_shared<bool>(false);
  auto failed = std::make_shared<bool>(false);
  Requests()->GetShopSpecialFavors(
      [this, life = Life(), done, failed](std::optional<std::vector<pav::api::SpecialFavorData>> favors) {
        if (favors) {
          // If the object has gone, the favours are dropped, but this does not count as a failure.
          if (!life.expired()) UpdateShopState(*favors);
        } else {
          *failed = true;
        }
        *done = true;
      });
  const engine::WaitUntil finished{[done] { return *done; }};
  if (!*done) co_yield finished;
  if (*failed) {
    if (onError) onError();
  } else {
    // Only a successful answer moves the timestamp, so a failed try does not hold back the next
    // one for a minute.
    ClientTime::UpdateTimestampByNow(kSpecialFavorsTimestamp);
  }
}

engine::Routine UserData::ServerAccessGetZuvPremiumBenefits() {
  auto done = std::make_shared<bool>(false);
  // The leading :: picks the type, because inside this class the plain name means the member.
  Requests()->GetZuvPremiumBenefits([this, life = Life(), done](std::optional<::ZuvPremiumState> state) {
    // A failed request is not reported; the earlier state simply stays.
    if (state && !life.expired()) ZuvPremiumState.UpdateZuvPremiumState(*state);
    *done = true;
  });
  const engine::WaitUntil finished{[done] { return *done; }};
  if (!*done) co_yield finished;
}

// ---- receivability

std::vector<std::shared_ptr<const cMissionData>> UserData::WhereReceiveMissions(const std::vector<int>& missionIds) const {
  std::vector<std::shared_ptr<const cMissionData>> rows;
  auto manager = pav::database::DataBaseManager::Instance();
  auto table = manager != nullptr
                   ? manager->LoadFromCache<cMissionDataTable>(pav::database::DataBaseManager::FILE_NAME_MISSION)
                   : nullptr;
  if (table == nullptr) {
    engine::Debug::LogError("missions: the mission table is not loaded; no reward can be received");
    return rows;
  }
  for (const auto& row : table->table) {
    // Each pointer refers to a row but shares ownership of the table, so the rows stay valid as
    // long as a caller holds one. The result follows table order, ids not in the table are
    // dropped, and an id passed twice gives its row once.
    if (Lists(missionIds, row.id)) rows.emplace_back(table, &row);
  }
  return WhereReceiveMissions(rows);
}

// Picks missions in the order given, adding what earlier accepted ones would bring to the amounts
// already possessed. The order therefore decides which missions get the remaining room. Nothing is
// granted here; the running totals last only for this call.
std::vector<std::shared_ptr<const cMissionData>> UserData::WhereReceiveMissions(
    const std::vector<std::shared_ptr<const cMissionData>>& missions) const {
  std::vector<std::shared_ptr<const cMissionData>> result;
  auto wallets = cWalletManager::Instance();
  if (wallets == nullptr) {
    engine::Debug::LogError("missions: no wallet manager to check the reward caps against");
    return result;
  }
  std::unordered_map<std::string, int64_t> accepted;  // by resource id, over this call
  const auto acceptedOf = [&](const std::string& rid) {
    const auto it = accepted.find(rid);
    return it != accepted.end() ? it->second : int64_t{0};
  };
  // Example with a cap of 100, 90 held and missions giving 6, 6 and 4 of one resource: the first
  // reaches 96 and fits, the second would reach 102 and is left out, the third reaches exactly 100
  // and fits.
  for (const auto& mission : missions) {
    if (mission == nullptr) continue;
    std::vector<const cReward*> rewards;
    bool overflows = false;
    for (const auto& reward : mission->Rewards()) {
      // Rewards with no positive count neither block a mission nor enter the totals. A mission
      // with nothing else is accepted.
      if (reward.Count() <= 0) continue;
      rewards.push_back(&reward);
      const int64_t adding = AddSat(reward.Count(), acceptedOf(reward.GetRid()));
      if (reward.IsInstant() && reward.IsStamina()) {
        // The cap at the int maximum is only there to make the cast valid; a larger amount is
        // refused by the test that follows, whatever CanStaminaReceive would say.
        const int add = static_cast<int>(std::min<int64_t>(adding, std::numeric_limits<int>::max()));
        overflows = adding > std::numeric_limits<int>::max() || !CanStaminaReceive(add);
      } else {
        overflows = wallets->GetMaxValue(reward.Category(), reward.Name()) <
                    AddSat(wallets->GetPossessCount(reward.Category(), reward.Name()), adding);
      }
      // One reward that does not fit rejects the whole mission, so the rest need no check.
      if (overflows) break;
    }
    if (overflows) continue;
    // Totals are raised only after the mission has passed, so a rejected one takes no room from
    // those after it.
    for (const auto* reward : rewards) accepted[reward->GetRid()] = AddSat(acceptedOf(reward->GetRid()), reward->Count());
    result.push_back(mission);
  }
  return result;
}
