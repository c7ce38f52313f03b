/*
 * Carries out talent actions that put units, enemies, slaves and tokens on the map. ActExecute is
 * where an action starts, and it either does the work at once or defers it. The player and enemy
 * summons register a main-phase function and do their work in the ExecuteFunction routine, while
 * the two slave actions store the owner's AppIndex for a late function to read. Ids and flags come
 * from GetParam by position. When something an action needs is absent it ends quietly, but steps
 * already taken, such as showing a deploy point, stay in effect.
 */
#include "battle/talents/actions/summon/TalentActionSummonFamily.h"

#include <memory>
#include <vector>

#include "account/battle/GameDataBuilders.h"
#include "account/units/GameDataFactory.h"
#include "battle/core/system/BattleView.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/map/records/cMapRouteContainerData.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/units/characters/Character.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/tokens/TokenManager.h"
#include "foundation/voices/eVoiceType.h"
#include "masterdata/battle/BattleMemberDataBase.h"
#include "masterdata/battle/cEnemySummonDataTable.h"

using AT = TalentDefine::ActivateTiming;
using TT = TalentDefine::TriggerTiming;

namespace {

// Gives null when there is no manager, so callers need a single null check before using the point.
std::shared_ptr<SummonPoint> FindPoint(int id) {
  const auto& manager = GameSystem::Instance()->SummonPointManager();
  return manager != nullptr ? manager->GetPoint(id) : nullptr;
}

// Gives null without a map. The player summon then creates its unit with no route set, while the
// enemy summon gives up.
const cMapRouteData* FindRoute(int id) {
  const auto& map = GameSystem::Instance()->MapManager();
  return map != nullptr ? map->GetEnemyRoute(id) : nullptr;
}

// Keeps the unit in view: the camera moves by the unit's distance from it.
void FollowWithCamera(const Player& unit) {
  BattleView* view = BattleView::Current();
  // A missing view and a view without a position both end as an empty optional, so one test covers
  // the two cases.
  const std::optional<engine::Vector3> at = view != nullptr ? view->Position() : std::nullopt;
  if (!at) return;
  view->Scroll(unit.GetPosition() - *at);
}

}  // namespace

// Scripted units and enemies.

void TalentActionSummonPlayer::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  // Neither owner nor guest is stored, so the routine works from the parameters alone.
  AddMainPhaseFunction();
}

// Parameters in order: unit, deploy point, route, move speed, and whether the camera follows. The
// walk is spread over frames by the yield in the loop.
engine::Routine TalentActionSummonPlayer::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  (void)data;
  const auto unitData = GameDataBuilders::CreatePlayerDataFromTalent(GetParam(0));
  const std::shared_ptr<SummonPoint> point = FindPoint(GetParam(1));
  // The point is asked before anything is created, so a refusal leaves no unit behind on the map.
  if (unitData == nullptr || point == nullptr || !point->CanSummon(*unitData)) co_return;
  // The unit is created with a null point because it still has to walk; SummonPlayer ties it to
  // the point at the end.
  engine::Ref<Player> unit =
      PlayerManager::Instance()->AddBattleObject(std::make_shared<CreateElementPlayerData>(unitData, nullptr));
  if (unit == nullptr) co_return;
  if (const cMapRouteData* route = FindRoute(GetParam(2))) unit->SetMoveRoute(route->Points(), 0, 0.f, 0);
  const int speed = GetParam(3);
  const bool follow = GetParam(4) != 0;
  bool ended = false;
  while (!ended) {
    // Frames pass at each yield and the unit may be gone by the next one, so the reference is
    // tested again before use.
    if (unit == nullptr) co_return;
    // The result is kept instead of leaving the loop at once, so the camera also follows the last
    // step.
    ended = unit->CallMove(speed);
    if (follow) FollowWithCamera(*unit);
    co_yield nullptr;
  }
  // The point may have been taken during the walk: then the unit stays where it stopped.
  if (unit != nullptr) point->SummonPlayer(unit);
}

void TalentActionSummonEnemy::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  AddMainPhaseFunction();
}

// There is no yield here: once started, the routine runs through in one go. Parameters in order:
// enemy, route, summon record.
engine::Routine TalentActionSummonEnemy::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  (void)data;
  const cMapRouteData* route = FindRoute(GetParam(1));
  const auto& factory = GameDataFactory::Instance();
  const cEnemySummonData* summon = factory != nullptr ? factory->GetEnemySummonData(GetParam(2)) : nullptr;
  // Both are needed below, the route for its points and the record for its revision and flags.
  if (route == nullptr || summon == nullptr) co_return;
  const auto enemyData = GameDataBuilders::CreateEnemyData(GetParam(0), StatusRevision(*summon));
  if (enemyData == nullptr) co_return;
  // The invalid master index means this enemy is created as nobody's slave.
  EnemyManager::Instance()->AddBattleObject(std::make_shared<CreateElementEnemyData>(
      enemyData, route->Points(), summon->useRandomFlag, 0, 0, summon->bossFlag, 0, 0.f, 0, summon->noNeedToDestroyFlag,
      summon->dropId, summon->appAnimFlag, summon->appInvincibleFlag, CreateElementEnemyData::InvalidSlaveMasterAppIndex,
      std::vector<int>{}));
}

// Values from 1 upward pass unchanged: 1 stays 1 and 150 stays 150, while 0 and -5 both become
// 100.
int TalentActionSummonEnemy::StatusRevision(const cEnemySummonData& record) {
  return record.statusRevision < 1 ? DefaultStatusRevision : record.statusRevision;
}

// Slaves.

void TalentActionSummonSlave::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  if (owner == nullptr) return;
  // The late function takes no arguments, so the index has to wait in a member; a later run
  // overwrites it.
  m_ownerAppIndex = owner->AppIndex;
  AddLateFunction();
}

void TalentActionSummonSlave::ExecuteLateFunction() {
  const auto& map = GameSystem::Instance()->MapManager();
  if (map == nullptr) return;
  // The group is opened and given its master before LateAction, so that the map's late step finds
  // both in place.
  map->AddOpenGroup(GetParam(0));
  map->SetGroupSlaveMasterAppIndex(GetParam(0), m_ownerAppIndex);
  map->LateAction();
}

void TalentActionResurrectionSlave::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  if (owner == nullptr) return;
  m_ownerAppIndex = owner->AppIndex;
  AddLateFunction();
}

void TalentActionResurrectionSlave::ExecuteLateFunction() {
  // An absent parameter counts as true. With no parameters both flags are true; with a single 0
  // the animation is off and invincibility stays on.
  const bool appAnim = !IsParamLengthOver(0) || GetParam(0) != 0;
  const bool appInvincible = !IsParamLengthOver(1) || GetParam(1) != 0;
  EnemyManager::Instance()->ResurrectionEnemyBySlaveMasterAppIndex(m_ownerAppIndex, appAnim, appInvincible);
}

void TalentActionSummonRestrict::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  const auto& players = PlayerManager::Instance();
  // The condition serves as the restriction itself, not as a gate on this action. Both controllers
  // get a bare pointer, so ownership stays with the action.
  players->StandbyPlayerController.AddSummonRestrict(m_activateCondition.get());
  players->StandbyAddBattleMemberController.AddSummonRestrict(m_activateCondition.get());
}

// Tokens.

namespace {

// A token reads its owner's data (its level) for as long as it is kept, which can outlast the
// owner: an enemy's data goes with it, so the token holds it.
std::shared_ptr<TokenData> OwnedToken(int id, const std::shared_ptr<CharacterDataBase>& owner) {
  std::shared_ptr<TokenData> token = GameDataBuilders::CreateTokenData(id, owner.get());
  // CreateTokenData receives a bare pointer, so shared ownership has to be handed over in this
  // separate step.
  if (token != nullptr) token->HoldOwner(owner);
  return token;
}

}  // namespace

void TalentActionTokenSummon::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  auto* character = dynamic_cast<Character*>(owner);
  // A token is turned away as owner, so tokens cannot bring further tokens through this action.
  if (character == nullptr || character->Data == nullptr || character->Data->IsToken()) return;
  // Token data the character already has is reused; it is built from parameter 0 just when there
  // is none yet.
  std::shared_ptr<TokenData> token = character->GetSummonTokenData();
  if (token == nullptr) token = OwnedToken(GetParam(0), character->Data);
  if (token == nullptr) return;
  character->AddSummonToken(token);
  const bool isSummon = !IsParamLengthOver(1) || GetParam(1) != 0;
  for (BattleObject* object : GetTargetBattleObjectList(owner, guest, 0, false)) {
    auto* unit = dynamic_cast<Player*>(object);
    // An unsuitable unit is skipped on its own, and the rest of the list is still served.
    if (unit == nullptr || unit->GetSummonPoint() == nullptr || !unit->GetSummonPoint()->CanEnchant(*token)) continue;
    // Each unit gets its own Token object, but all of them share the one token data.
    engine::Ref<Token> created = TokenManager::Instance()->AddBattleObject(
        std::make_shared<CreateElementTokenData>(token, engine::Ref<Character>(unit), isSummon));
    if (isSummon) PlayerManager::Instance()->PlaySummonEffect(unit->transform()->localPosition());
    if (created != nullptr) created->PlayVoice(static_cast<int>(eVoiceType::Put_2));
  }
}

void TalentActionTokenOwner::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  auto* character = dynamic_cast<Character*>(owner);
  if (character == nullptr || character->Data == nullptr || character->Data->IsToken()) return;
  std::shared_ptr<TokenData> token = character->GetServantTokenData();
  if (token == nullptr) token = OwnedToken(GetParam(0), character->Data);
  if (token == nullptr) return;
  character->AddServantToken(token);
  // An enemy owner keeps its servant token but stops here, as the flags below exist on player
  // data.
  if (dynamic_cast<Player*>(character) == nullptr) return;
  if (const auto ownerData = std::dynamic_pointer_cast<PlayerData>(character->Data)) {
    // These are copies taken at this moment; the token does not follow later changes to the
    // owner's flags.
    token->IsAddBattleMember = ownerData->IsAddBattleMember;
    token->IsLookAtRight = ownerData->IsLookAtRight;
  }
}

void TalentActionTokenStockBase::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  BattleObject* target = GetTargetBattleObject(owner, guest);
  if (target == nullptr || target->IsToken()) return;
  // Enemies fail this cast, and so does a target without data, since dynamic_cast of null gives
  // null.
  const auto* data = dynamic_cast<const PlayerData*>(target->Data.get());
  if (data == nullptr) return;
  PlayerManager::Instance()->IncreaseTokenStock(data, GetParam(0), IsLimitOver());
}

// Placement and revival.

void TalentActionUnitPlacement::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  const std::shared_ptr<SummonPoint> point = FindPoint(GetParam(1));
  if (point == nullptr || point->IsSummoned()) return;
  // The point is shown before the record is looked up, so it stays visible even if no unit can be
  // placed.
  point->SetPointActive(true);
  const auto& npcs = BattleNPCDataBase::Instance();
  // Parameter 1 serves twice: as the id of the point and as the second key of the record.
  const std::shared_ptr<const cBattleNPCData> record = npcs != nullptr ? npcs->GetData(GetParam(0), GetParam(1)) : nullptr;
  if (record == nullptr) return;
  const auto data = GameDataBuilders::CreatePlayerData(*record);
  if (data == nullptr || !point->CanSummon(*data)) return;
  engine::Ref<Player> unit =
      PlayerManager::Instance()->AddBattleObject(std::make_shared<CreateElementPlayerData>(data, point));
  if (unit == nullptr) return;
  unit->DeadCoreDamage = record->deadCoreDamage;
  unit->SetEvacuateBan(true);
  unit->IsNPC = true;
  unit->SetMoveBan(record->moveBan);
  if (record->lookAtLeft) {
    // The side is set on both the data and the live unit, to keep the two in agreement.
    data->IsLookAtRight = false;
    unit->SetLookAtRight(false, true);
  }
}

// The three ordinary start triggers are all turned into a wait for a deadly hit; other triggers,
// such as Dead, give None.
AT TalentActionRevival::GetActivateTiming(TT triggerTiming) const {
  switch (triggerTiming) {
    case TT::Passive:
    case TT::Summon:
    case TT::Sortie: return AT::DeadlyForBlocker;
    default: return AT::None;
  }
}

void TalentActionRevival::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  auto* character = dynamic_cast<Character*>(owner);
  if (character == nullptr || character->Data == nullptr) return;
  // The count lives in the unit's statistics, not in this action, so another revival action on the
  // same unit is stopped by it too.
  if (character->Data->Statistics()->RevivalCount >= 1) return;
  // The second argument falls back to -1 when parameter 1 is absent.
  character->Revive(GetParam(0), IsParamLengthOver(1) ? GetParam(1) : -1, owner);
}
