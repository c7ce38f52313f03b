#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "account/states/DropData.h"
#include "account/states/Prefs.h"
#include "account/states/QuestState.h"
#include "account/states/TrainingMenuRecord.h"
#include "account/states/UserMetaData.h"
#include "account/states/UserStaminaAndLevel.h"
#include "account/states/ZuvPremiumAccountState.h"
#include "account/states/events/BonusPassState.h"
#include "account/states/events/EveryonesKillSessionData.h"
#include "account/states/events/LoginBonusState.h"
#include "account/states/events/PopularVoteState.h"
#include "account/states/events/SugorokuState.h"
#include "account/states/gacha/GachaState.h"
#include "account/states/missions/FlaggedReminderState.h"
#include "account/states/missions/MissionState.h"
#include "account/states/missions/RevisionedReminderState.h"
#include "account/states/missions/StoryState.h"
#include "account/states/shop/ShopState.h"
#include "account/states/social/FriendState.h"
#include "account/states/units/CharacterSkin.h"
#include "account/states/units/UserExSkill.h"
#include "account/units/UnitBasisData.h"
#include "account/units/decks/FormationData.h"
#include "account/units/eBattleObjectType.h"
#include "account/units/eDrawIllust.h"
#include "engine/rx/Subject.h"
#include "engine/tasks/Routine.h"
#include "foundation/core/Singleton.h"
#include "foundation/transitions/BaseTransitionQuestData.h"
#include "foundation/transitions/UnitEquipTransionQuestData.h"
#include "server/records/client/ZuvPremiumState.h"
#include "server/records/client/player/PlayerModules.h"
#include "server/records/client/player/PlayerTeam.h"
#include "server/records/client/player/PlayerUnit.h"
#include "server/records/events/SessionBingoState.h"

namespace engine {
class Component;
}

// The client's mirror of the player's account, filled only from server answers (through the
// response synchroniser) and a few explicit local choices. Owned units and boms are added or
// replaced, never removed; a replaced entry keeps its place.
class cMissionData;
class PlayerData;
namespace ServerData {
class PresentItem;
}

class BattleLogCache;
class ClearDeckCache;

class UserData : public Singleton<UserData> {
 public:
  enum class Param : int {
    Level = 0,
    Exp = 1,
    Stamina = 2,
    MaxStamina = 3,
    StaminaCount = 4,
    StaminaMaxCount = 5,
    DropCount = 6,
    PlayerName = 7,
    HomeUnit = 8,
    SalesUpdate = 9,
    RevisionedReminderUpdate = 10,
    RevisionedReminderUpdateFriend = 11,
    FlaggedReminderUpdate = 12,
    SkinChange = 13,
  };

  using UnitTable = tsl::ordered_map<int, std::shared_ptr<UnitBasisData>>;
  using Callback = std::function<void(UserData&)>;

  UserData();

  void Init();

  // Change channel. Nothing happens for a missing or destroyed component; the subscription ends
  // when the component's scene object is destroyed. An empty list takes every notice.
  void SubScribe(Callback callback, engine::Component* comp, std::vector<Param> params = {});
  void Notify(Param param);

  // Setters of the response synchroniser.
  // Creates MetaData from the first record (its code, the change channel), then merges each one.
  void SetMetaData(const UserMetaData& data);
  // Per category: every key of the incoming document into the mirror's document, then Commit.
  // Documents of no known category are skipped.
  void UpdatePrefs(const std::vector<std::shared_ptr<Prefs>>& prefs);
  // Merge by inventory id. The first list after login marks nothing new; every later list marks
  // the units it adds. A list that arrives in pages passes continuesList for every page after
  // the first, so the pages count as one list.
  void SetUnitData(const std::vector<ServerData::PlayerUnit>& units, bool continuesList = false);
  void SetBomData(const std::vector<ServerData::PlayerUnit>& boms, bool continuesList = false);
  void SetFormationData(const std::vector<ServerData::PlayerTeam>& teams);
  void SetStaminaData(const ServerData::StaminaModule& stamina);
  void SetExpData(const ServerData::ExpModule& exp);
  void SetFarming(const ServerData::FarmingModule& farming);
  void SetUnitPossessMax(int max) { UnitPossessMax = max; }
  void UpdateLendUnits(const std::vector<int>& invIds) { m_lendUnitIds = invIds; }
  void UpdateGachaState(const ::GachaState& state) { GachaState.UpdateGachaStates(state); }
  void UpdateMissionState(const ::MissionState& state);
  void UpdateStories(const ::StoryState& state);
  void UpdateFriendState(const ::FriendState& state) { FriendState.Update(state); }
  void UpdateRevisionedReminderState(const ::RevisionedReminderState& state);
  void UpdatePremiumBenefits(const ::ZuvPremiumState& state) { ZuvPremiumState.UpdateZuvPremiumState(state); }
  // The shop's limit counters and sale periods raise SalesUpdate; the special favours raise nothing.
  void UpdateShopState(const std::vector<pav::api::LimitCounter>& limitCounters);
  void UpdateShopState(const std::vector<pav::api::PeriodInfo>& periods);
  void UpdateShopState(const std::vector<pav::api::SpecialFavorData>& specialFavors) {
    ShopState.UpdateBySpecialFavors(specialFavors);
  }
  void UpdateFlaggedReminders(const std::vector<pav::api::FlaggedReminder>& reminders);

  // The bingo screen's card; none until that screen sets it. An update without a card is logged
  // and dropped.
  void SetSessionBingoState(std::shared_ptr<ServerData::SessionBingoState> state) { BingoState = std::move(state); }
  void UpdateBingoState(const ServerData::BingoInfo& info);

  // Friend reminder badges.
  bool IsActiveFriendRevisionedReminder(RevisionedReminderFriend::RevisionedReminderFriendType type) const {
    return RevisionedReminderState.IsActiveFriendRevisionedReminderGroup(type, FriendState);
  }
  std::optional<engine::DateTime> GetFriendRevisionedReminder(
      RevisionedReminderFriend::RevisionedReminderFriendType type) const {
    return RevisionedReminderState.FriendRevisionedReminderTime(type);
  }

  // Local choices.
  void UpdateLock(int invId, bool isLocked) { m_lockFlg[invId] = isLocked; }
  // Ignored for a slot outside the lend array.
  void UpdateLendUnit(int slot, int invId);

  // Unit and bom queries; "first" is first in table order.
  std::shared_ptr<UnitBasisData> GetPossUnitFromInvId(int invId) const;
  std::shared_ptr<UnitBasisData> GetPossUnitFromCardId(int cardId) const;
  std::shared_ptr<UnitBasisData> GetPossBomFromInvId(int invId) const;
  std::shared_ptr<UnitBasisData> GetPossBomFromCardId(int cardId) const;
  std::vector<std::shared_ptr<UnitBasisData>> GetAllPossUnitData() const;
  std::vector<std::shared_ptr<UnitBasisData>> GetAllPossBomData() const;
  std::vector<int> GetAllUnitInvIds() const;
  std::vector<int> GetAllPossUnitInvIds() const { return GetAllUnitInvIds(); }
  std::vector<int> GetAllCharaIds() const;
  // 0 for a card the player does not own.
  int GetUnitIdToInvId(int cardId) const;
  bool AnyPossessUnitCardId(int cardId) const { return GetPossUnitFromCardId(cardId) != nullptr; }
  bool AnyPossessUnitInvId(int invId) const { return GetPossUnitFromInvId(invId) != nullptr; }
  bool IsPosessUnit(int invId) const { return AnyPossessUnitInvId(invId); }
  int GetPossessUnitCount(int cardId) const;
  // False without an owned unit of the card; else whether its level (from its level experience)
  // is at least level.
  bool IsOverUnitLevel(int cardId, int level) const;
  int GetPossBomCount() const { return static_cast<int>(m_possessBomBasisData.size()); }
  int GetPossBomSkillLvSum() const;
  int GetMissionBomSkilLevel(int cardId) const;
  // The battle data of each owned unit (only those passing filter when given), in table order.
  std::vector<std::shared_ptr<PlayerData>> GetAllPossPlayerData(
      const std::function<bool(const UnitBasisData&)>& filter = nullptr) const;
  // The highest level among owned units of that job system; 0 when none.
  int GetMissionJobSystemMaxLevel(int jobSystemId) const;
  int Level() const { return StaminaLevel.Level(); }
  std::string GetUnitAllPossNum() const;

  // Deck queries.
  FormationData& GetFormationData() { return m_formationData; }
  std::vector<std::shared_ptr<UnitBasisData>> GetDeckUnits(const DeckData* deck) const;
  std::vector<std::shared_ptr<UnitBasisData>> EnumerateDeckUnits(const DeckData* deck) const { return GetDeckUnits(deck); }
  // deckId >= 1 examines that deck only, else every stored deck.
  bool IsFormationSetted(int invId, bool isBom, int deckId);
  bool IsFormationSetted(int invId, bool isBom, const DeckData& deck) const;
  std::vector<int> GetAttachAbilityIdsFromInvId(int invId, DeckData* deck) const;

  // Home and profile unit.
  void UpdateHomeUnit();
  void ShiftHomeUnit(int shift);
  void UpdateProfileUnit();
  const std::shared_ptr<UnitBasisData>& HomeUnitId() const { return m_homeUnit; }
  CharacterType::DrawIllust homeUnitDrawIllust() const { return m_homeUnitDrawIllust; }
  const std::shared_ptr<UnitBasisData>& ProfileUnit() const { return m_profileUnit; }
  CharacterType::DrawIllust ProfileUnitDrawIllust() const { return m_profileUnitDrawIllust; }

  // New faces and locks.
  bool IsNewface(eBattleObjectType objectType, int invId) const;
  bool HaveSeenFace(eBattleObjectType objectType, int invId);
  const std::vector<int>& NewfaceUnitList() const { return m_newfaceUnitList; }
  const std::vector<int>& NewfaceBomList() const { return m_newfaceBomList; }
  bool IsLocked(int invId) const;

  // Lend slots.
  const std::vector<int>& LendUnitIds() const { return m_lendUnitIds; }
  // 0 for a slot outside the array.
  int GetLendUnitInvIds(int slot) const;
  std::vector<std::shared_ptr<UnitBasisData>> GetLendUnits() const;

  // Skins. SyncSkinAll replaces the records from the server's list. UpdateEquipSkin wears the skin
  // at once and raises SkinChange when the server accepts it; a refused change is undone.
  void SyncSkinAll();
  // onRefused runs after a refused change was undone, so that a screen can draw the old skin again.
  void UpdateEquipSkin(int cardId, int skinId, std::function<void()> onRefused = nullptr);
  CharacterSkin* GetSkin(int charaId);
  void SetSkin(const CharacterSkin& skin) { m_CharacterSkin.push_back(skin); }
  bool HasSkin(int charaId) const;
  bool HasSkin(int charaId, int skinId) const;
  void AddSkin(int charaId, int skinId);
  const std::vector<CharacterSkin>& CharacterSkins() const { return m_CharacterSkin; }

  // Quest jumps back to a growth screen: the equipment jump lives in a local save file, one item
  // or unique-weapon jump in memory.
  bool SaveUnitEquipTransQuest(int questId, int unitInvId, int equipSlotId);
  void ResetUnitEquipTransQuest();
  std::optional<UnitEquipTransionQuestData> LoadUnitEquipTransQuest() const;
  bool TryLoadUnitEquipTransQuest(UnitEquipTransionQuestData& record) const;
  bool SaveItemTransQuest(int questId, int mainState, const std::string& itemId);
  void ResetItemTransQuest();
  // From the unit-detail screen when unitInvId is not 0, else from the unit list.
  bool SaveUniqueWeaponTransQuestFromUnitState(int questId, int uniqueWeaponId, const std::string& materialItemId,
                                               int unitInvId);
  void ResetUniqueWeaponTransQuest();
  bool IsUnitEquipTransQuest(int questId) const;
  bool HasTransQuestData(int questId) const;
  bool HasTransQuestData() const;
  // Runs the pending jump's way back and then forgets every jump; none without a pending jump.
  std::function<void()> GetTransQuestBackAction();
  void ResetTransQuestData();
  // A quest starts: jumps that target another quest are dropped.
  void QuestStartTransitionUpdate(int questId);
  const std::shared_ptr<BaseTransitionQuestData>& TransitionQuestData() const { return m_transitionQuestData; }

  // The mirror's own server calls.
  void ServerAccessFollowFriend(const std::string& playerCode, std::function<void(bool)> complete);
  // On success the friend is no longer followed here either.
  void ServerAccessUnFollowFriend(const std::string& playerCode, std::function<void(bool)> complete);
  // A friend already known completes at once without a request.
  engine::Routine ServerAccessSearchFriend(std::string playerCode, std::function<void(std::shared_ptr<Friend>)> complete);
  // Asks at most once a minute unless requireSyncNow; a failure calls onError and leaves the
  // timestamp so the next call asks again.
  engine::Routine ServerAccessTryGetShopSpecialFavors(bool requireSyncNow, std::function<void()> onError);
  engine::Routine ServerAccessGetZuvPremiumBenefits();

  // The current battle's drops. The quest start hands its drop list over; a pick-up marks one
  // entry and raises DropCount when it found one; the quest finish reports GetDropItemArray.
  void SetDropItemList(const std::vector<ServerData::DropItemData>& dropList);
  bool AddDropItem(std::string_view itemName);
  void ClearDropItem();
  std::vector<ServerData::DropItemData> GetDropItemArray() const { return m_dropData.GetDropItemArray(); }
  // The number of picked-up drops.
  int DropCount() const { return m_dropData.GetDropItemCount(); }

  // The EX-skill view of this mirror, made on first use.
  UserExSkill& ExSkill();

  // Whether that much stamina still fits under the absolute cap.
  bool CanStaminaReceive(int add) const { return StaminaLevel.CanStaminaReceive(add); }
  // Whether receiving the present keeps its reward within the possession limits; false for none.
  bool CanReceivePresent(const ServerData::PresentItem* present) const;

  // The missions whose rewards can be received together, in the given (row) order: a mission
  // whose rewards, added to those already accepted in this call, overflow a cap is skipped.
  // The ids form takes the master rows in table order. Nothing without a wallet manager (logged).
  std::vector<std::shared_ptr<const cMissionData>> WhereReceiveMissions(const std::vector<int>& missionIds) const;
  std::vector<std::shared_ptr<const cMissionData>> WhereReceiveMissions(
      const std::vector<std::shared_ptr<const cMissionData>>& missions) const;

  const std::optional<ServerData::StaminaModule>& StaminaModule() const { return m_staminamodule; }
  const std::optional<ServerData::ExpModule>& ExpModule() const { return m_expModule; }
  const std::optional<ServerData::FarmingModule>& FarmingModule() const { return m_farmingModule; }

  std::function<void(::MissionState&)> UpdateMissionHook;
  std::function<void(const ::MissionState&)> AchievedMissionHook;
  std::function<void(::StoryState&)> UpdateStoryStateHook;

  // Live stamina and the player level; SetStaminaData and SetExpData forward to it.
  UserStaminaAndLevel StaminaLevel{[this](UserStaminaAndLevel::Notice notice) { OnStaminaLevelNotice(notice); }};
  // None until the first answer carries it.
  std::shared_ptr<UserMetaData> MetaData;
  ::TrainingMenuRecord TrainingMenuRecord;
  ::HomePrefs HomePrefs;
  ::GameOptionPrefs GameOptionPrefs;
  ::TutorialPrefs TutorialPrefs;
  ::BeginnerPanelMissionPrefs BeginnerPanelMissionPrefs;
  ::PanelMissionPrefs PanelMissionPrefs;
  ::BomCutinPrefs BomCutinPrefs;
  ::BattleLogMissionPrefs BattleLogMissionPrefs;
  int64_t Exp = 0;
  int StaminaMax = 0;
  int StaminaMaxCap = 0;
  int UnitPossessMax = 0;
  ::ShopState ShopState;
  ::GachaState GachaState;
  ::MissionState MissionState;
  ::FriendState FriendState;
  ::RevisionedReminderState RevisionedReminderState;
  ::FlaggedReminderState FlaggedReminderState;
  ::StoryState StoryState;
  EveryonesKillSessionData EveryonesKillData;
  // Other players' clear decks per quest, owned by the mirror; the quest makes it on first use
  // (ClearDeckCache::Of).
  std::shared_ptr<ClearDeckCache> ClearDeck;
  // The stored battle logs and shared-log feed, owned by the mirror; the battle-log readers make it
  // on first use (BattleLogCache::Of).
  std::shared_ptr<BattleLogCache> BattleLogs;
  ::LoginBonusState LoginBonusState;
  ZuvPremiumAccountState ZuvPremiumState;
  ::SugorokuState SugorokuState;
  ::QuestState QuestState;
  ::BonusPassState BonusPassState;
  ::PopularVoteState PopularVoteState;
  std::shared_ptr<ServerData::SessionBingoState> BingoState;

 protected:
  void ActClear() override;
  // Expires with this mirror, so answers that arrive after a Clear touch nothing.
  std::weak_ptr<int> Life() const { return m_life; }

 private:
  void OnStaminaLevelNotice(UserStaminaAndLevel::Notice notice);
  // The mirror's document of that category, none for another name.
  Prefs* PrefsOf(const std::string& category);
  static void MergeUnits(UnitTable& table, std::vector<int>& newface, bool& hadUnits,
                         const std::vector<ServerData::PlayerUnit>& units, bool continuation);
  static std::shared_ptr<UnitBasisData> FirstOfCard(const UnitTable& table, int cardId);
  // The first owned unit of the card, else the first owned unit, else none.
  std::shared_ptr<UnitBasisData> ChooseUnitOfCard(std::optional<int> cardId) const;
  void SetHomeUnit(std::optional<int> cardId);

  int m_beforeLevel = 0;
  int m_level = 0;
  bool m_isLevelup = false;
  std::shared_ptr<UnitBasisData> m_homeUnit;
  CharacterType::DrawIllust m_homeUnitDrawIllust = CharacterType::DrawIllust::None;
  std::shared_ptr<UnitBasisData> m_profileUnit;
  CharacterType::DrawIllust m_profileUnitDrawIllust = CharacterType::DrawIllust::None;
  UnitTable m_possessUnitBasisData;
  UnitTable m_possessBomBasisData;
  std::unordered_map<int, bool> m_lockFlg;
  FormationData m_formationData;
  std::vector<int> m_newfaceUnitList;
  std::vector<int> m_newfaceBomList;
  // Whether the table held units when the list now arriving began.
  bool m_unitListHadUnits = false;
  bool m_bomListHadUnits = false;
  std::optional<ServerData::StaminaModule> m_staminamodule;
  std::optional<ServerData::FarmingModule> m_farmingModule;
  std::optional<ServerData::ExpModule> m_expModule;
  std::vector<int> m_lendUnitIds = std::vector<int>(3, 0);
  std::shared_ptr<BaseTransitionQuestData> m_transitionQuestData;
  std::vector<CharacterSkin> m_CharacterSkin;
  DropData m_dropData;
  std::unique_ptr<UserExSkill> m_exSkill;
  engine::rx::Subject<Param> m_userDataSubject;
  std::shared_ptr<int> m_life = std::make_shared<int>(0);
};
