/*
 * Builds the units that stand ready at the start of a battle and collects the resources they need.
 * CreatePossessionPlayerData has to run before CreateStandbyPlayers, which reads the possession
 * list for its buffs. The finished list then goes to the player manager through AddStandbyPlayers,
 * and through SetupCharacterResourceForPlayer into a BattleResourceCollection. The routines at the
 * end load prefabs, some of them into GameSystem's object cache, and the map is reached through
 * the replaceable callbacks of MapSource.
 */
#include "battle/scene/startup/BattleUnitSetup.h"

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "account/units/UnitBasisData.h"
#include "account/units/talents/AbilityDataBase.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/stage/replay/GameRecorder.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/skills/ClassAction.h"
#include "battle/talents/skills/Skill.h"
#include "battle/talents/skills/SpSkill.h"
#include "battle/units/players/PlayerManager.h"
#include "boot/SceneServices.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"

// The callbacks hold the bare map pointer, so the map must outlive the source. A null map is
// allowed: it gives no extra units, applies no training ability and supplies no battle members.
BattleUnitSetup::MapSource BattleUnitSetup::MapSource::FromMap(const MapManager* map) {
  MapSource source;
  source.extraPlayerIndexes = [map] { return map != nullptr ? map->GetExtraPlayerIndexes() : std::vector<int>{}; };
  source.applyTrainingStatusAbility = [map](PlayerData& player) {
    if (map != nullptr) map->ApplyTrainingStatusAbility(player);
  };
  source.battleMembers = [map]() -> std::optional<PlayerList> {
    if (map == nullptr) return std::nullopt;
    return map->CreateBattleMemberPlayerDataList();
  };
  return source;
}

BattleUnitSetup::BattleUnitSetup(Formation formation, MapSource map, int tutorialStep)
    : m_formation(std::move(formation)), m_map(std::move(map)), m_tutorialStep(tutorialStep) {}

void BattleUnitSetup::CreatePossessionPlayerData() {
  // A replay rebuilds these units from the card ids in its log, because the account's present
  // units may differ from those of the recorded battle.
  if (m_formation.isReplay) {
    const auto& records = GameRecorder::Instance()->PossessionUnitData();
    // A log without possession units leaves the list as it was.
    if (records.empty()) return;
    m_possessPlayerList.clear();
    for (const auto& record : records) {
      if (auto player = GameDataBuilders::CreatePlayerData(record.cardId)) m_possessPlayerList.push_back(player);
    }
    return;
  }
  // Outside a replay, a unit counts if its card has at least one possession ability.
  m_possessPlayerList = UserData::Instance()->GetAllPossPlayerData([](const UnitBasisData& unit) {
    return !AbilityDataBase::Instance()->EnumeratePossessionAbilityDataByCardId(unit.CharaId).empty();
  });
}

// The order of the list is extras from the map, formation units, rental, bom, then the map's
// battle members. With one extra, three units and a rental, the indexes are 0 to 4 and the bom
// lands at 5. The steps in between act on whoever is in the list at that point, so moving one
// changes which units it reaches.
BattleUnitSetup::PlayerList BattleUnitSetup::CreateStandbyPlayers() {
  PlayerList list;
  std::vector<UnitBasisData> extras;
  if (m_map.extraPlayerIndexes) {
    for (int cardId : m_map.extraPlayerIndexes()) {
      UnitBasisData bare;
      // An extra unit is described by its card id alone; its other fields keep their defaults.
      bare.CharaId = cardId;
      extras.push_back(bare);
    }
  }
  for (const UnitBasisData& unit : extras) {
    if (auto player = GameDataBuilders::CreatePlayerData(&unit, false)) list.push_back(player);
  }
  for (const auto& unit : m_formation.units) {
    if (unit == nullptr) continue;
    if (auto player = GameDataBuilders::CreatePlayerData(unit.get(), false)) list.push_back(player);
  }
  if (m_formation.rental != nullptr) {
    if (auto player = GameDataBuilders::CreatePlayerData(m_formation.rental.get(), true)) list.push_back(player);
  }
  // Waits until the extras, the formation and the rental are all in, because each call is given
  // the whole party and an index into it.
  for (std::size_t i = 0; i < list.size(); ++i)
    PlayerPartyBuff::ExecuteSpecificTimingAbility(list, static_cast<int>(i), PlayerPartyBuff::Timing_BattleStart);
  ApplyAutoSkill(list, m_formation.autoSkillDisabledUnitIds);
  for (const auto& player : list) {
    if (m_map.applyTrainingStatusAbility) m_map.applyTrainingStatusAbility(*player);
  }
  // Comes after the battle-start and training abilities, and draws on the possession units
  // gathered earlier.
  for (const auto& player : list) PlayerPartyBuff::ApplyOrganizationBuff(*player, list, &m_possessPlayerList);

  // At this one tutorial step the bom is left out even if the formation has one.
  if (m_formation.bom != nullptr && m_tutorialStep != Quest_10005_BomBefore_Can) {
    if (std::shared_ptr<BomData> bom = GameDataBuilders::CreateBomData(m_formation.bom.get())) {
      // The bom's buff goes to the players before the bom joins the list, so it is not applied to
      // the bom itself.
      for (const auto& player : list) PlayerPartyBuff::ApplyOrganizationBuff(*player, *bom);
      list.push_back(bom);
    } else if (m_formation.bom->CharaId != 0) {
      // A card id of 0 is passed over in silence; any other id that yields no bom is reported.
      engine::Debug::LogError(engine::text::Format("Bom Data not found. id:{0}", m_formation.bom->CharaId));
    }
  }

  const std::vector<PlayerPartyBuff::AbilitySet> deckBuffs = CreateOtherOrganizationBuffList();
  if (!deckBuffs.empty()) {
    for (const auto& player : list) {
      // The bom is in the list by now and must be left out of the deck-wide buffs.
      if (!player->IsBom()) PlayerPartyBuff::ApplyOrganizationBuff(*player, deckBuffs);
    }
  }

  // Added last, so none of the buffs or auto-skill settings above touch these members. No value
  // means the map supplies none, while an empty list still counts as supplied and triggers
  // m_onBattleMembers.
  if (m_map.battleMembers) {
    if (std::optional<PlayerList> members = m_map.battleMembers()) {
      for (const auto& member : *members) {
        if (member != nullptr) list.push_back(member);
      }
      if (m_onBattleMembers) m_onBattleMembers();
    }
  }
  return list;
}

// A unit is enabled unless its id is listed. For a metamorphosed unit the id of its origin
// decides, and both forms get the same answer: if 7 has become 9 and 7 is listed, both are off,
// while listing 9 has no effect.
void BattleUnitSetup::ApplyAutoSkill(const PlayerList& players, const std::vector<int>& disabledUnitIds) {
  const auto enabled = [&](int id) {
    return std::find(disabledUnitIds.begin(), disabledUnitIds.end(), id) == disabledUnitIds.end();
  };
  for (const auto& player : players) {
    if (player == nullptr) continue;
    const std::shared_ptr<PlayerData>& origin = player->MetamorphoseOrigin();
    if (player->IsMetamorphosed() && origin != nullptr) {
      const bool on = enabled(origin->Id());
      player->CanAutoSkill = on;
      origin->CanAutoSkill = on;
    } else {
      player->CanAutoSkill = enabled(player->Id());
    }
  }
}

// Joins the abilities earned by bomLvSum and those earned by possBomNum into a single set. With
// the static buff off, or no ability earned, the result is empty and the caller skips its loop.
std::vector<PlayerPartyBuff::AbilitySet> BattleUnitSetup::CreateOtherOrganizationBuffList() const {
  if (!m_formation.enableBomStaticBuff) return {};
  const auto& abilities = *AbilityDataBase::Instance();
  PlayerPartyBuff::AbilitySet set;
  for (auto& ability : abilities.GetBomLevelBuffAbilityList(m_formation.bomLvSum)) set.abilities.push_back(ability);
  for (auto& ability : abilities.GetBomNumBuffAbilityList(m_formation.possBomNum)) set.abilities.push_back(ability);
  if (set.abilities.empty()) return {};
  return {set};
}

void BattleUnitSetup::AddStandbyPlayers(const PlayerList& players) {
  for (const auto& player : players) PlayerManager::Instance()->AddStandbyPlayer(player);
}

// Token ids are gathered here, but the missiles and effects of the tokens themselves are not
// followed.
void BattleUnitSetup::SetupCharacterResourceForPlayer(const PlayerList& players, BattleResourceCollection& resources) {
  for (const auto& player : players) {
    if (player == nullptr) continue;
    ExtractTokenIndexHash(*player, resources.tokenIds);
    SetupCharacterResource(player, resources);
  }
}

void BattleUnitSetup::ExtractTokenIndexHash(const PlayerData& player, std::vector<int>& tokenIds) {
  for (const auto& ability : player.GetAbilityList()) {
    if (ability != nullptr) BattleResourceCollection::AddIds(tokenIds, ability->GetExtraTokenIndexes());
  }
  if (const auto skill = player.GetSkill()) BattleResourceCollection::AddIds(tokenIds, skill->GetExtraTokenIndexes());
  if (const auto special = player.GetSpecialSkill())
    BattleResourceCollection::AddIds(tokenIds, special->GetExtraTokenIndexes());
}

namespace {

// The five collections one skill (or special skill, or class action) adds to.
void AddSkillResources(const Skill& skill, std::vector<int>& normal, std::vector<int>& special,
                       BattleResourceCollection& resources) {
  BattleResourceCollection::AddIds(normal, skill.GetExtraMissileIndexes());
  BattleResourceCollection::AddIds(special, skill.GetExtraSpecialMissileIndexes());
  BattleResourceCollection::AddIds(resources.damageFieldIds, skill.GetExtraDamageFieldIndexes());
  BattleResourceCollection::AddIds(resources.effectIds, skill.GetExtraEffectIndexes());
  for (const auto type : skill.GetExtraResourceTypes())
    BattleResourceCollection::AddId(resources.extraResourceTypes, static_cast<int>(type));
}

}  // namespace

// Repeats are removed per character for missiles, since each entry also carries that character's
// resource id and skin: two characters sharing missile 5 give two entries. Damage fields, effects
// and extra types go straight into the shared lists and are unique across all characters.
void BattleUnitSetup::SetupCharacterResource(const std::shared_ptr<const CharacterDataBase>& character,
                                             BattleResourceCollection& resources) {
  if (character == nullptr) return;
  resources.AddCharacter(character);
  // Kept apart because the last argument of a missile entry marks it as special: id 5 in both
  // lists gives one entry with false and one with true.
  std::vector<int> normal;
  std::vector<int> special;
  BattleResourceCollection::AddId(normal, character->MissileIndex());
  for (const auto& ability : character->GetAbilityList()) {
    if (ability == nullptr) continue;
    BattleResourceCollection::AddIds(normal, ability->GetExtraMissileIndexes());
    BattleResourceCollection::AddIds(special, ability->GetExtraSpecialMissileIndexes());
    BattleResourceCollection::AddIds(resources.damageFieldIds, ability->GetExtraDamageFieldIndexes());
    BattleResourceCollection::AddIds(resources.effectIds, ability->GetExtraEffectIndexes());
    BattleResourceCollection::AddIds(resources.extraResourceTypes, ability->GetExtraResourceTypes());
  }
  if (const auto skill = character->GetSkill()) AddSkillResources(*skill, normal, special, resources);
  if (const auto spSkill = character->GetSpecialSkill()) AddSkillResources(*spSkill, normal, special, resources);
  if (const auto classAction = character->GetClassAction()) AddSkillResources(*classAction, normal, special, resources);
  const int resourceId = character->ResourceId();
  const int skinId = static_cast<int>(character->SdCharaDrawIllust());
  for (int id : normal) resources.missiles.emplace_back(id, resourceId, skinId, false);
  for (int id : special) resources.missiles.emplace_back(id, resourceId, skinId, true);
}

// The path is taken by value so that the routine owns it while suspended; a reference could
// dangle. If nothing was loaded, the cache is left as it was.
engine::Routine BattleUnitSetup::PreloadPrefab(std::string path) {
  // Named, not a temporary of the yield: the compiler mishandles captured temporaries there.
  std::function<void(std::shared_ptr<engine::Template>)> store = [path](std::shared_ptr<engine::Template> loaded) {
    if (loaded != nullptr) GameSystem::Instance()->SetCacheObject(path, std::move(loaded));
  };
  engine::Routine load = SceneServices::Resources().LoadTemplateAsync(path, std::move(store));
  co_yield std::move(load);
}

// Built on first use and kept until the program ends, so PreloadCharacterEffects can hold its
// place in the list across yields.
const std::vector<std::string>& BattleUnitSetup::CharacterEffectPaths() {
  static const std::vector<std::string> paths = {
      "Battle/Btl_SkillAura/Btl_SkillAura.prefab",
      "Battle/Btl_ClassActionAura/Btl_ClassActionAura.prefab",
      "Battle/Btl_SkillNotice/Btl_SkillNotice_Skill.prefab",
      "Battle/Btl_SkillNotice/Btl_SkillNotice_Special.prefab",
      "Battle/Btl_SkillNotice/Btl_SkillNotice_ClassAction.prefab",
      "Battle/Btl_RangeMarker/Btl_RangeMarker.prefab",
      "Effects/ef_10041/ef_10041.prefab",
      "Effects/ef_10043/ef_10043.prefab",
      "Effects/ef_10036/ef_10036.prefab",
      "Effects/ef_10104/ef_10104.prefab",
      "Effects/ef_10105/ef_10105.prefab",
      "Effects/ef_10045/ef_10045.prefab",
      "Effects/ef_10110/ef_10110.prefab",
      "Effects/ef_10119/ef_10119.prefab",
      "Effects/ef_30003/ef_30003.prefab",
      "Battle/Btl_Overheadicon/Btl_Key.prefab",
  };
  return paths;
}

engine::Routine BattleUnitSetup::PreloadCharacterEffects() {
  for (const std::string& path : CharacterEffectPaths()) co_yield PreloadPrefab(path);
}

// Takes its own copy of the types, as the loop goes on after each yield.
engine::Routine BattleUnitSetup::LoadExtraResourceFromType(std::vector<int> types) {
  for (int type : types) {
    // Other types have nothing to load here and are skipped.
    if (type != AllAttrSummonPoint) continue;
    const std::shared_ptr<::SummonPointManager>& points = GameSystem::Instance()->SummonPointManager();
    if (points != nullptr) co_yield points->LoadCacheAttrPointsObject();
  }
}
