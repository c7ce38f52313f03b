/*
 * Gathers the parameter buffs that abilities give to one unit and writes them in one step, and
 * replaces a party entry by a transformed copy. On the buff paths a Collector is filled for one
 * guest and its ledger is then applied. ExecuteSpecificTimingAbility picks a deck unit and
 * MetamorphoseClone links the copy to the unit it replaces. The organization buffs follow that
 * link, so the replaced unit is buffed too.
 */
#include "battle/talents/party/PlayerPartyBuff.h"

#include <algorithm>

#include "account/battle/EnemyData.h"
#include "account/battle/GameDataBuilders.h"
#include "account/mirror/UserData.h"
#include "battle/core/random/GameRandom.h"
#include "battle/talents/lifecycle/Talent.h"
#include "engine/core/Debug.h"
#include "foundation/save/cSaveUtl.h"

// Adds to whatever the collector already holds and applies nothing, so a caller can pool several
// owners before one apply. Timing and range are cast unchecked and must be valid numbers of the
// two enums.
void PlayerPartyBuff::ActAbilities(const std::vector<std::shared_ptr<Ability>>& abilities, int timing, int range,
                                   const CharacterDataBase* owner, const CharacterDataBase* guest, Collector& collector) {
  for (const auto& ability : abilities) {
    if (ability == nullptr) continue;
    collector.Add(*ability, static_cast<TalentDefine::TriggerTiming>(timing), static_cast<TalentDefine::RangeType>(range),
                  owner, guest);
  }
}

void PlayerPartyBuff::ApplyOrganizationBuff(PlayerData& self, const PlayerList& ownerDataList,
                                            const PlayerList* possessionDataList) {
  // One ledger serves the whole call: possession cards, then the party's FriendAll talents, then
  // the unit's own Owner talents. The last need their own pass because the party loop asks for
  // FriendAll alone.
  Collector collector;
  if (possessionDataList != nullptr) {
    for (const auto& card : *possessionDataList) {
      if (card != nullptr) ActionPossessionParamBuff(self, *card, collector);
    }
  }
  for (const auto& owner : ownerDataList) {
    if (owner != nullptr)
      ActAbilities(owner->GetAbilityList(), Timing_Organize, Range_FriendAll, owner.get(), &self, collector);
  }
  ActAbilities(self.GetAbilityList(), Timing_Organize, Range_Owner, &self, &self, collector);
  self.ApplyBuffParam(collector.Buffs());
  // The unit that transformed gets the party buffs for when it comes back, not the possession ones.
  if (self.m_isMetamorphosed && self.m_metamorphoseOriginData != nullptr) {
    // In the nested call the origin is the guest and also the owner in the Owner pass, so its own
    // abilities count there, not the copy's. The recursion ends at a unit that is not transformed
    // or has no origin.
    ApplyOrganizationBuff(*self.m_metamorphoseOriginData, ownerDataList, nullptr);
  }
}

void PlayerPartyBuff::ApplyOrganizationBuff(PlayerData& self, const CharacterDataBase& ownerData) {
  const auto abilities = ownerData.GetAbilityList();
  // Walks from the copy back through its origins. The collector is made anew for each unit, or the
  // buffs gathered for the copy would be applied to the origin as well.
  for (PlayerData* current = &self; current != nullptr;) {
    Collector collector;
    ActAbilities(abilities, Timing_Organize, Range_FriendAll, &ownerData, current, collector);
    current->ApplyBuffParam(collector.Buffs());
    current = current->m_isMetamorphosed ? current->m_metamorphoseOriginData.get() : nullptr;
  }
}

void PlayerPartyBuff::ApplyOrganizationBuff(PlayerData& self, const std::vector<AbilitySet>& abilitySetList) {
  Collector collector;
  for (const auto& set : abilitySetList) {
    ActAbilities(set.abilities, Timing_Organize, Range_FriendAll, set.owner, &self, collector);
  }
  self.ApplyBuffParam(collector.Buffs());
  if (self.m_isMetamorphosed && self.m_metamorphoseOriginData != nullptr) {
    ApplyOrganizationBuff(*self.m_metamorphoseOriginData, abilitySetList);
  }
}

void PlayerPartyBuff::ActionPossessionParamBuff(const PlayerData& self, const CharacterData<cUnitCard>& ownerData,
                                                Collector& collector) {
  ActAbilities(ownerData.EnumuratePossessionAbility(), Timing_Possession, Range_FriendAll, &ownerData, &self, collector);
}

namespace {

// Hands `apply` the ledger of the status buffs an outside ability gives the guest: those for its
// side and those for all.
template <class Apply>
void ApplyOutsideStatusBuff(const Ability& ability, TalentDefine::RangeType side, const CharacterDataBase* guest,
                            Apply apply) {
  PlayerPartyBuff::Collector collector;
  // The owner is null because the ability comes from outside. Both ranges go into one ledger, so
  // apply runs once.
  collector.Add(ability, TalentDefine::TriggerTiming::Status, side, nullptr, guest);
  collector.Add(ability, TalentDefine::TriggerTiming::Status, TalentDefine::RangeType::All, nullptr, guest);
  apply(collector.Buffs());
}

}  // namespace

void PlayerPartyBuff::ApplyStatusBuff(PlayerData& self, const Ability& ability) {
  ApplyOutsideStatusBuff(ability, TalentDefine::RangeType::FriendAll, &self,
                         [&self](const BuffParamData& buffs) { self.ApplyBuffParam(buffs); });
}

void PlayerPartyBuff::ApplyStatusBuff(EnemyData& enemy, const Ability& ability) {
  ApplyOutsideStatusBuff(ability, TalentDefine::RangeType::EnemyAll, &enemy,
                         [&enemy](const BuffParamData& buffs) { enemy.ApplyStatusBuff(buffs); });
}

void PlayerPartyBuff::ExecuteSpecificTimingAbility(PlayerList& playerDataList, int playerIndex, int timing) {
  if (playerIndex < 0 || playerIndex >= static_cast<int>(playerDataList.size())) return;
  // A copy of the shared pointer, not a reference into the list: the entry may be replaced inside
  // the loop, and this keeps the unit alive while its abilities are walked.
  const auto self = playerDataList[static_cast<std::size_t>(playerIndex)];
  if (self == nullptr) return;
  for (const auto& ability : self->GetAbilityList()) {
    if (ability == nullptr) continue;
    for (const auto& talent : ability->GetSpecificTimignTalents(static_cast<TalentDefine::TriggerTiming>(timing),
                                                                TalentDefine::RangeType::Owner, self.get(), nullptr)) {
      if (talent->Row().talentId != TalentType_Doppelganger) continue;

      auto& users = *UserData::Instance();
      const int deckNum = cSaveUtl::Load<int>(cSaveUtl::SaveKind::SelectDeck, 0);
      const auto deck = users.GetFormationData().GetDeckData(deckNum);
      const auto list = users.EnumerateDeckUnits(deck.get());
      const auto found = std::find_if(list.begin(), list.end(), [&](const auto& u) { return u->CharaId == self->Id(); });
      if (found == list.end()) continue;
      const int index = static_cast<int>(found - list.begin());
      const int listCount = static_cast<int>(list.size());

      // Param 2 limits the draw to the front of the deck: 1 means the first unit, 3 the first
      // three, and a missing, zero or negative value the whole deck.
      int size = listCount;
      const std::size_t paramCount = talent->Row().param.size();
      if (paramCount > 2) {
        const int p = talent->GetParam(2);
        if (p == 1) {
          if (index == 0) continue;  // the deck's first unit would copy itself
          size = std::min(1, listCount);
        } else if (p > 1) {
          size = std::min(p, listCount);
        }
      }
      int r = GameRandom::Range(0, size - 1);
      // A draw of the unit itself moves to the next one, or to the previous one at the end of the
      // range: with size 3, index 0 becomes 1 and index 2 becomes 1. In a deck of one it becomes
      // -1, which the check below turns into no transformation.
      if (r == index) r = index + 1 == size ? index - 1 : index + 1;
      if (r < 0 || r >= listCount) continue;

      const int ratio = talent->GetParam(0);
      const int count = paramCount > 1 ? talent->GetParam(1) : 0;
      // Looked up again for each talent, so a second transformation wraps the first copy and the
      // origins form a chain. If no copy can be built, the entry stays as it was.
      auto& entry = playerDataList[static_cast<std::size_t>(playerIndex)];
      if (auto copy = MetamorphoseClone(entry, *list[static_cast<std::size_t>(r)], ratio, count)) entry = std::move(copy);
    }
  }
}

std::shared_ptr<PlayerData> PlayerPartyBuff::MetamorphoseClone(const std::shared_ptr<PlayerData>& self,
                                                               const UnitBasisData& data, int ratio, int count) {
  if (self == nullptr) return nullptr;
  auto p = GameDataBuilders::CreatePlayerData(&data, false);
  if (p == nullptr) {
    engine::Debug::LogError("transformation target has no unit data; card " + std::to_string(data.CharaId));
    return nullptr;
  }
  // The copy shares ownership of the unit it replaces, so that unit survives when the caller
  // overwrites its list entry.
  p->m_metamorphoseOriginData = self;
  p->m_overrideBaseData.Name = self->Name();
  p->m_overrideBaseData.NickName = self->Nickname();
  p->m_overrideBaseData.Kana = self->Kana();
  p->m_overrideBaseData.RarityId = self->Rarity();
  p->m_metamorphoseRatio = ratio;
  p->m_metamorphoseCount = count;
  p->m_isMetamorphosed = true;
  p->ClearCaches();
  // The set-up does not recompute the critical values or the extra deploy-point kind: back to
  // their start so the status buffs act on them once, not twice.
  p->m_stats.Critical = PlayerData::DEFAULT_CRITICAL;
  p->m_stats.CriticalMax = PlayerData::DEFAULT_CRITICAL_MAX;
  p->m_stats.CriticalRate = PlayerData::DEFAULT_CRITICAL_RATE;
  p->m_stats.CriticalRateMax = PlayerData::DEFAULT_CRITICAL_RATE_MAX;
  p->m_additionalSummonType = eSummonPointType::None;
  // Comes last so that it runs with the overrides, the transformation fields and the reset stats
  // in place.
  p->Setup();
  return p;
}
