/*
 * Stores the account data that server answers bring, tells subscribers about changes and answers
 * queries on the result. Setters write their part of the state first; many then raise a Param
 * notice through one shared subject, and SubScribe filters these per listener. Units and boms go
 * through the same merge into insertion-ordered tables, where the deck, lend, home and profile
 * queries look up their ids. Unit data must therefore be in place before UpdateHomeUnit or
 * UpdateProfileUnit can choose; with an empty unit table both keep the previous choice.
 */
#include "account/mirror/UserData.h"

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/units/GameDataFactory.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "masterdata/messages/cMessageExpand.h"

// Both chosen units start as blank objects rather than null, so HomeUnitId and ProfileUnit can be
// read before the first unit list arrives.
UserData::UserData() : m_homeUnit(std::make_shared<UnitBasisData>()), m_profileUnit(std::make_shared<UnitBasisData>()) {}

void UserData::Init() {
  QuestState.Init();
  StaminaLevel.Init();
}

void UserData::SubScribe(Callback callback, engine::Component* comp, std::vector<Param> params) {
  if (comp == nullptr || comp->IsDestroyRequested() || comp->gameObject() == nullptr ||
      comp->gameObject()->IsDestroyRequested())
    return;
  m_userDataSubject
      .Subscribe([this, callback = std::move(callback), params = std::move(params)](const Param& p) {
        // An empty callback is accepted at subscription and ignored here, at each notice. The
        // wanted list is searched per notice, so one subscription can serve several Params with a
        // single callback, which is not told which of them fired.
        if (!callback) return;
        if (!params.empty() && std::find(params.begin(), params.end(), p) == params.end()) return;
        callback(*this);
      })
      .AddTo(comp->gameObject());
}

void UserData::Notify(Param param) { m_userDataSubject.OnNext(param); }

void UserData::SetDropItemList(const std::vector<ServerData::DropItemData>& dropList) {
  // The count is read before the list is replaced, because the notice depends on what was picked
  // up earlier: with 0 pick-ups so far the new list is stored silently, with 3 listeners are told
  // to refresh.
  const int before = m_dropData.GetDropItemCount();
  m_dropData.SetDropItemList(dropList);
  if (before != 0) Notify(Param::DropCount);
}

bool UserData::AddDropItem(std::string_view itemName) {
  // A name that DropData does not accept changes nothing, so no notice goes out.
  if (!m_dropData.AddDropItem(itemName)) return false;
  Notify(Param::DropCount);
  return true;
}

void UserData::ClearDropItem() {
  m_dropData.ClearDropItem();
  Notify(Param::DropCount);
}

UserExSkill& UserData::ExSkill() {
  if (m_exSkill == nullptr) m_exSkill = std::make_unique<UserExSkill>(*this);
  return *m_exSkill;
}

void UserData::SetMetaData(const UserMetaData& data) {
  if (MetaData == nullptr) {
    MetaData = data.Code ? std::make_shared<UserMetaData>(*data.Code) : std::make_shared<UserMetaData>();
    // The hook is attached before the merge below, so even the first record is merged with the
    // change channel in place. Later calls keep this object and its hook and only merge into it.
    MetaData->Subject = [this] { Notify(Param::PlayerName); };
  }
  MetaData->Update(data);
}

// Returns a pointer to one of the mirror's own members, so callers must not delete it. A new kind
// of document has to be added to this array, or UpdatePrefs will log and skip it.
Prefs* UserData::PrefsOf(const std::string& category) {
  Prefs* const all[] = {&HomePrefs,         &GameOptionPrefs, &TutorialPrefs,        &BeginnerPanelMissionPrefs,
                        &PanelMissionPrefs, &BomCutinPrefs,   &BattleLogMissionPrefs};
  for (Prefs* prefs : all) {
    if (prefs->Category() == category) return prefs;
  }
  return nullptr;
}

void UserData::UpdatePrefs(const std::vector<std::shared_ptr<Prefs>>& prefs) {
  for (const auto& incoming : prefs) {
    // A bad entry is logged and passed over, so the documents after it are still merged.
    if (incoming == nullptr) {
      engine::Debug::LogError("prefs: an empty entry in the prefs list is skipped");
      continue;
    }
    const auto category = incoming->Category();
    Prefs* const own = category ? PrefsOf(*category) : nullptr;
    if (own == nullptr) {
      engine::Debug::LogError("prefs: a document of no known category is skipped");
      continue;
    }
    own->Update(*incoming);
    own->Commit();
  }
}

// Example: a login list in two pages {1, 2} and {3} starts with an empty table, so hadUnits is
// false for both pages and nothing is new. A later list {3, 4} finds units in the table and marks
// only 4. Without the flag kept between pages, 3 would count as new at login. Each list that is
// not a continuation also clears the marks left from the one before.
void UserData::MergeUnits(UnitTable& table, std::vector<int>& newface, bool& hadUnits,
                          const std::vector<ServerData::PlayerUnit>& units, bool continuation) {
  if (!continuation) {
    hadUnits = !table.empty();
    newface.clear();
  }
  for (const auto& record : units) {
    // Must run before the assignment below, which adds the id to the table. The order also keeps
    // an id that occurs twice in one list from being marked twice.
    if (hadUnits && !table.contains(record.invId)) newface.push_back(record.invId);
    // A known unit keeps its place in the order; a new one goes last.
    table[record.invId] = std::make_shared<UnitBasisData>(record);
  }
}

void UserData::SetUnitData(const std::vector<ServerData::PlayerUnit>& units, bool continuesList) {
  MergeUnits(m_possessUnitBasisData, m_newfaceUnitList, m_unitListHadUnits, units, continuesList);
}

void UserData::SetBomData(const std::vector<ServerData::PlayerUnit>& boms, bool continuesList) {
  MergeUnits(m_possessBomBasisData, m_newfaceBomList, m_bomListHadUnits, boms, continuesList);
}

// Each team overwrites the deck stored under its teamId, with the slots converted to DeckSlotData
// in their given order.
void UserData::SetFormationData(const std::vector<ServerData::PlayerTeam>& teams) {
  for (const auto& team : teams) {
    std::vector<std::shared_ptr<DeckSlotData>> slots;
    for (const auto& slot : team.slots.slot) slots.push_back(std::make_shared<DeckSlotData>(slot));
    m_formationData.OverwriteDeckData(team.teamId, team.teamName, slots, team.slots.bom, team.enableBomStaticBuff);
  }
}

void UserData::SetStaminaData(const ServerData::StaminaModule& stamina) {
  m_staminamodule = stamina;
  StaminaMax = stamina.capacity;
  StaminaMaxCap = stamina.max_capacity;
  // Comes last because it can call back through OnStaminaLevelNotice; a listener run from there
  // already reads the new StaminaMax and StaminaMaxCap.
  StaminaLevel.SetStaminaData(stamina);
}

// Translates the notices of StaminaLevel into the mirror's own Params, so that screens need only
// the one subscription.
void UserData::OnStaminaLevelNotice(UserStaminaAndLevel::Notice notice) {
  switch (notice) {
    case UserStaminaAndLevel::Notice::Level: Notify(Param::Level); break;
    case UserStaminaAndLevel::Notice::Exp: Notify(Param::Exp); break;
    case UserStaminaAndLevel::Notice::Stamina: Notify(Param::Stamina); break;
    case UserStaminaAndLevel::Notice::MaxStamina: Notify(Param::MaxStamina); break;
  }
}

void UserData::SetExpData(const ServerData::ExpModule& exp) {
  m_expModule = exp.Clone();
  Exp = exp.exp;
  // Forwarded after Exp and the module are stored, so a listener called from here sees the new
  // experience.
  StaminaLevel.SetExpData(exp);
}

void UserData::SetFarming(const ServerData::FarmingModule& farming) { m_farmingModule = farming; }

// Inside this class the member MissionState hides the type of the same name, hence the leading ::
// on the parameter. The first hook gets the merged state, the second only the incoming one, so it
// reacts to achievements in this answer and not to those stored before.
void UserData::UpdateMissionState(const ::MissionState& state) {
  MissionState.UpdateMissionStates(state);
  if (UpdateMissionHook) UpdateMissionHook(MissionState);
  if (state.AnyAchieved() && AchievedMissionHook) AchievedMissionHook(state);
}

void UserData::UpdateStories(const ::StoryState& state) {
  StoryState.Update(state);
  if (UpdateStoryStateHook) UpdateStoryStateHook(StoryState);
}

void UserData::UpdateRevisionedReminderState(const ::RevisionedReminderState& state) {
  RevisionedReminderState.Update(state);
  Notify(Param::RevisionedReminderUpdate);
  // Judged by the incoming state, not the merged one: an answer without a friend group does not
  // wake the friend listeners, even if the mirror already holds such a group.
  if (state.HasFriendGroup()) Notify(Param::RevisionedReminderUpdateFriend);
}

void UserData::UpdateShopState(const std::vector<pav::api::LimitCounter>& limitCounters) {
  ShopState.UpdateByLimitCounters(limitCounters);
  Notify(Param::SalesUpdate);
}

void UserData::UpdateShopState(const std::vector<pav::api::PeriodInfo>& periods) {
  ShopState.UpdateByPeriods(periods);
  Notify(Param::SalesUpdate);
}

void UserData::UpdateFlaggedReminders(const std::vector<pav::api::FlaggedReminder>& reminders) {
  FlaggedReminderState.Update(reminders);
  Notify(Param::FlaggedReminderUpdate);
}

void UserData::UpdateBingoState(const ServerData::BingoInfo& info) {
  if (BingoState == nullptr) {
    engine::Debug::LogError("bingo: a card update before the bingo screen set its card is dropped");
    return;
  }
  BingoState->Update(info);
}

std::vector<std::shared_ptr<PlayerData>> UserData::GetAllPossPlayerData(
    const std::function<bool(const UnitBasisData&)>& filter) const {
  std::vector<std::shared_ptr<PlayerData>> all;
  for (const auto& [invId, unit] : m_possessUnitBasisData) {
    if (filter && !filter(*unit)) continue;
    // A unit for which no battle data can be made is left out, so the result can be shorter than
    // the table and holds no null entries.
    if (auto data = GameDataBuilders::CreatePlayerData(unit.get(), false)) all.push_back(std::move(data));
  }
  return all;
}

// Builds the battle data of every owned unit on each call, so a caller that needs several job
// systems should avoid calling it in a tight loop.
int UserData::GetMissionJobSystemMaxLevel(int jobSystemId) const {
  int best = 0;
  for (const auto& data : GetAllPossPlayerData())
    if (data->JobSystemId() == jobSystemId) best = std::max(best, data->Level());
  return best;
}

void UserData::UpdateLendUnit(int slot, int invId) {
  // The bound is the current length of the array: three at the start, then whatever length
  // UpdateLendUnits last stored.
  if (slot < 0 || static_cast<size_t>(slot) >= m_lendUnitIds.size()) return;
  m_lendUnitIds[static_cast<size_t>(slot)] = invId;
}

// A linear search in insertion order. As a replaced entry keeps its place, the same copy of a card
// is found after every update.
std::shared_ptr<UnitBasisData> UserData::FirstOfCard(const UnitTable& table, int cardId) {
  for (const auto& [invId, unit] : table)
    if (unit->CharaId == cardId) return unit;
  return nullptr;
}

// The object is shared with the table. A later unit list puts a new object in its place, so a
// pointer kept across answers goes on showing the old values; look the id up again instead.
std::shared_ptr<UnitBasisData> UserData::GetPossUnitFromInvId(int invId) const {
  const auto it = m_possessUnitBasisData.find(invId);
  return it == m_possessUnitBasisData.end() ? nullptr : it->second;
}

std::shared_ptr<UnitBasisData> UserData::GetPossUnitFromCardId(int cardId) const {
  return FirstOfCard(m_possessUnitBasisData, cardId);
}

std::shared_ptr<UnitBasisData> UserData::GetPossBomFromInvId(int invId) const {
  const auto it = m_possessBomBasisData.find(invId);
  return it == m_possessBomBasisData.end() ? nullptr : it->second;
}

std::shared_ptr<UnitBasisData> UserData::GetPossBomFromCardId(int cardId) const {
  return FirstOfCard(m_possessBomBasisData, cardId);
}

std::vector<std::shared_ptr<UnitBasisData>> UserData::GetAllPossUnitData() const {
  std::vector<std::shared_ptr<UnitBasisData>> all;
  for (const auto& [invId, unit] : m_possessUnitBasisData) all.push_back(unit);
  return all;
}

std::vector<std::shared_ptr<UnitBasisData>> UserData::GetAllPossBomData() const {
  std::vector<std::shared_ptr<UnitBasisData>> all;
  for (const auto& [invId, unit] : m_possessBomBasisData) all.push_back(unit);
  return all;
}

std::vector<int> UserData::GetAllUnitInvIds() const {
  std::vector<int> ids;
  for (const auto& [invId, unit] : m_possessUnitBasisData) ids.push_back(invId);
  return ids;
}

// One entry per owned unit, so a card owned twice appears twice.
std::vector<int> UserData::GetAllCharaIds() const {
  std::vector<int> ids;
  for (const auto& [invId, unit] : m_possessUnitBasisData) ids.push_back(unit->CharaId);
  return ids;
}

int UserData::GetUnitIdToInvId(int cardId) const {
  const auto unit = GetPossUnitFromCardId(cardId);
  return unit ? unit->InvId : 0;
}

int UserData::GetPossessUnitCount(int cardId) const {
  int count = 0;
  for (const auto& [invId, unit] : m_possessUnitBasisData)
    if (unit->CharaId == cardId) ++count;
  return count;
}

// Adds each bom's ability level and the levels of its unlocked skills. A bom with ability level 3,
// an unlocked skill at 2 and a locked one at 5 adds 3 + 2 = 5. The sum is kept in 64 bits and
// clamped, so it cannot wrap when narrowed to int.
int UserData::GetPossBomSkillLvSum() const {
  int64_t sum = 0;
  for (const auto& [invId, bom] : m_possessBomBasisData) {
    sum += bom->AbilityLevel;
    for (const auto& skill : bom->Skills)
      if (skill.Unlocked) sum += skill.Level;
  }
  return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int UserData::GetMissionBomSkilLevel(int cardId) const {
  const auto bom = GetPossBomFromCardId(cardId);
  // The index comes from the record, so it is checked before it is used on the skill array; a
  // missing bom or an index out of range gives 0.
  if (!bom || bom->ActiveSkillIndex < 0 || bom->ActiveSkillIndex >= UnitBasisData::kSkillCount) return 0;
  return bom->Skills[static_cast<size_t>(bom->ActiveSkillIndex)].Level;
}

std::string UserData::GetUnitAllPossNum() const {
  return cMessageExpand::GetMessage(eMessage::COMMON_SLASH_NUMBER,
                                    {static_cast<int>(m_possessUnitBasisData.size()), UnitPossessMax})
      .message();
}

// Empty slots and units no longer found in the table are dropped, so a position in the result is
// not a slot number: slots 5, empty, 9 give two units, with 9 at index 1. Each entry is made from
// the owned unit and its slot by DeckOverrideClone.
std::vector<std::shared_ptr<UnitBasisData>> UserData::GetDeckUnits(const DeckData* deck) const {
  std::vector<std::shared_ptr<UnitBasisData>> units;
  if (deck == nullptr) return units;
  for (const auto& slot : deck->GetDeckSlots()) {
    if (slot->IsEmpty()) continue;
    const auto owned = GetPossUnitFromInvId(slot->Id);
    if (owned) units.push_back(owned->DeckOverrideClone(*slot));
  }
  return units;
}

bool UserData::IsFormationSetted(int invId, bool isBom, int deckId) {
  if (deckId >= 1) return IsFormationSetted(invId, isBom, *m_formationData.GetDeckData(deckId));
  for (const auto& deck : m_formationData.GetAllDeckData())
    if (IsFormationSetted(invId, isBom, *deck)) return true;
  return false;
}

bool UserData::IsFormationSetted(int invId, bool isBom, const DeckData& deck) const {
  // A deck has a single bom, compared directly, while a unit is searched for among all its slots.
  if (isBom) return deck.GetBom() == invId;
  const auto ids = deck.GetSlots();
  return std::find(ids.begin(), ids.end(), invId) != ids.end();
}

// The abilities set in the deck win over those on the owned unit. The slot counts only if it
// really holds this unit; otherwise, or without a deck, the unit's own list is used, and an
// unowned unit gives an empty list.
std::vector<int> UserData::GetAttachAbilityIdsFromInvId(int invId, DeckData* deck) const {
  if (deck != nullptr)
    if (const auto slot = deck->GetDeckSlotByUnitInvId(invId); slot && slot->Id == invId) return slot->AttachAbilityIds;
  if (const auto unit = GetPossUnitFromInvId(invId)) return unit->AttachAbilityIds;
  return {};
}

std::shared_ptr<UnitBasisData> UserData::ChooseUnitOfCard(std::optional<int> cardId) const {
  if (cardId)
    if (auto unit = GetPossUnitFromCardId(*cardId)) return unit;
  if (m_possessUnitBasisData.empty()) return nullptr;
  return m_possessUnitBasisData.begin()->second;
}

// With no units owned the old home unit stays and no notice is raised. Otherwise the notice comes
// after both the unit and its illustration are set, and it is raised even when the same unit is
// chosen again.
void UserData::SetHomeUnit(std::optional<int> cardId) {
  auto unit = ChooseUnitOfCard(cardId);
  if (!unit) return;
  m_homeUnit = std::move(unit);
  m_homeUnitDrawIllust = CharacterType::DrawIllust::Normal;
  Notify(Param::HomeUnit);
}

void UserData::UpdateHomeUnit() {
  const std::vector<int> cards = HomePrefs.MyPageUnitCardIds().value_or(std::vector<int>{});
  std::optional<int> picked;
  // The index is valid only if Range leaves out its upper bound. A picked card that is not owned
  // falls back to the first owned unit in ChooseUnitOfCard.
  if (!cards.empty()) picked = cards[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(cards.size())))];
  SetHomeUnit(picked);
}

// Steps through the my-page cards and wraps at the ends. With cards {10, 20, 30}, shift 1 from 30
// gives position 3, which becomes 0 and so card 10; shift -1 from 10 gives -1, which becomes 2 and
// so card 30.
void UserData::ShiftHomeUnit(int shift) {
  const std::vector<int> cards = HomePrefs.MyPageUnitCardIds().value_or(std::vector<int>{});
  if (cards.empty()) {
    SetHomeUnit(std::nullopt);
    return;
  }
  const auto found = std::find(cards.begin(), cards.end(), m_homeUnit ? m_homeUnit->CharaId : 0);
  // A home unit outside the list, such as a fallback choice, counts as position -1: shift 1 then
  // leads to the first card and shift -1 to the last.
  const int64_t position = found == cards.end() ? -1 : found - cards.begin();
  const int64_t count = static_cast<int64_t>(cards.size());
  int64_t next = position + shift;
  // A jump past an end lands on the opposite end and is not taken modulo the count: from position
  // 1 of 3, shift 5 gives 6 and then 0.
  if (next < 0) next = count - 1;
  if (next >= count) next = 0;
  SetHomeUnit(cards[static_cast<size_t>(next)]);
}

// Works like the home unit but raises no notice, so a screen has to read ProfileUnit again after
// this call.
void UserData::UpdateProfileUnit() {
  auto unit = ChooseUnitOfCard(HomePrefs.FavoriteUnitCardId());
  if (!unit) return;
  m_profileUnit = std::move(unit);
  m_profileUnitDrawIllust = CharacterType::DrawIllust::Normal;
}

bool UserData::IsNewface(eBattleObjectType objectType, int invId) const {
  // Any type without the Bom flag is looked up in the unit list.
  const auto& list = HasFlag(objectType, eBattleObjectType::Bom) ? m_newfaceBomList : m_newfaceUnitList;
  return std::find(list.begin(), list.end(), invId) != list.end();
}

// Clears the mark and returns true only if there was one, so a second call for the same id returns
// false.
bool UserData::HaveSeenFace(eBattleObjectType objectType, int invId) {
  auto& list = HasFlag(objectType, eBattleObjectType::Bom) ? m_newfaceBomList : m_newfaceUnitList;
  const auto it = std::find(list.begin(), list.end(), invId);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

bool UserData::IsLocked(int invId) const {
  // Looks up without adding an entry; an id that UpdateLock never set counts as unlocked.
  const auto it = m_lockFlg.find(invId);
  return it != m_lockFlg.end() && it->second;
}

int UserData::GetLendUnitInvIds(int slot) const {
  if (slot < 0 || static_cast<size_t>(slot) >= m_lendUnitIds.size()) return 0;
  return m_lendUnitIds[static_cast<size_t>(slot)];
}

std::vector<std::shared_ptr<UnitBasisData>> UserData::GetLendUnits() const {
  std::vector<std::shared_ptr<UnitBasisData>> units;
  // A slot whose id is not owned gives a null entry, which keeps index and slot number equal.
  // Callers must check each pointer.
  for (int invId : m_lendUnitIds) units.push_back(GetPossUnitFromInvId(invId));
  return units;
}

bool UserData::IsOverUnitLevel(int cardId, int level) const {
  const auto unit = GetPossUnitFromCardId(cardId);
  if (unit == nullptr) return false;
  // With several copies of a card the first in table order decides, even if another copy has a
  // higher level.
  return GameDataFactory::Instance()->GetUnitLevel(cardId, unit->LevelExp, eBattleObjectType::Player) >= level;
}
