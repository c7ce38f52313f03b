/*
 * Takes units from the standby bars to the field and settles what they owe when they leave. Summon
 * finds an entry, checks it against stock, cooldown, cost and sortie count, makes the unit, and
 * pays only once it exists; ActLost later returns the sortie count. A flag on the unit's data
 * picks which of the two bars an operation uses. Walks that can change the unit list run over a
 * copy of it. BeforeAction advances both bars, and ActClear resets them together with the effect
 * canvas, the callbacks and the flags.
 */
#include "battle/units/players/PlayerManager.h"

#include <algorithm>

#include "account/battle/TokenData.h"
#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/system/GameSystem.h"
#include "battle/core/tutorial/BattleTutorial.h"
#include "battle/stage/commands/GameCmdExecuter.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/actions/TalentOption.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/objects/cBattleObjectTypeExpand.h"
#include "battle/units/tokens/TokenManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeCast.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/voices/eVoiceType.h"

using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;

namespace {

// The unit's data as a unit's, looked up by the data's type.
const PlayerData* UnitDataOf(const Player& unit) {
  // The pointer owns nothing and is good only while the unit keeps its data. Callers test it for
  // null before use.
  return engine::CastByType<const PlayerData>(static_cast<const CharacterDataBase*>(unit.Data.get()));
}

bool IsMetamorphosedUnit(const Player& unit) {
  const PlayerData* data = UnitDataOf(unit);
  return data != nullptr && data->IsMetamorphosed();
}

}  // namespace

// Runs the data's Organize abilities once, before it joins a bar. The option is seeded with the
// present cost and sortie count, and its results overwrite those same fields, so passing the same
// data again would start from the already changed values.
void PlayerManager::AddStandbyPlayer(const std::shared_ptr<PlayerData>& data) {
  if (data == nullptr) {
    engine::Debug::LogError("AddStandbyPlayer playerData is not found.");
    return;
  }
  TalentOption option;
  option.Set(TalentOption::ValueType::SummonCost, data->ChangeCost);
  option.Set(TalentOption::ValueType::SortieCount, data->ChangeSorieCount);
  TalentExecutor executor;
  for (const auto& ability : data->GetAbilityList()) {
    if (ability != nullptr) ability->RegistExeTalentData(executor, TriggerTiming::Organize, nullptr, nullptr, &option);
  }
  // Written back before the data is handed over, so the bar receives the adjusted numbers.
  data->ChangeCost = option.GetResult(TalentOption::ValueType::SummonCost);
  data->ChangeSorieCount = option.GetResult(TalentOption::ValueType::SortieCount);
  GetTargetStandbyPlayerController(data->IsAddBattleMember).AddStandbyPlayer(data);
}

// Each refusal returns false before anything is paid or removed from the bar. When a point is
// given, its position replaces the one passed in.
bool PlayerManager::Summon(int standbyId, const std::shared_ptr<SummonPoint>& summonPoint, engine::Vector3 pos,
                           bool isAddBattleMember) {
  ::StandbyPlayerController& list = GetTargetStandbyPlayerController(isAddBattleMember);
  const ::StandbyPlayerController::Entry entry = list.GetStanbyData(standbyId);
  if (entry == nullptr || entry->Data() == nullptr) return false;
  const std::shared_ptr<PlayerData>& data = entry->Data();
  // A recorded or repeated command may name an entry that has nothing left to deploy.
  const bool isToken = cBattleObjectTypeExpand::IsToken(data->ObjectType());
  // Tokens are judged by their stock and other units by their entry. A token with stock 1 passes
  // and one with stock 0 is refused, whatever the entry says.
  if (isToken ? data->Stock() < 1 : entry->IsExhausted()) {
    engine::Debug::LogError("Summon refused: standby entry " + std::to_string(standbyId) + " is deployed or exhausted");
    return false;
  }
  if (entry->StandbyCount() > 0) {
    engine::Debug::LogError("Summon refused: standby entry " + std::to_string(standbyId) + " is cooling down");
    return false;
  }
  if (summonPoint != nullptr) pos = summonPoint->GetPosition();
  const int cost = entry->SummonCost();
  // Having exactly the cost is enough: with 10 points a cost of 10 passes and 11 is refused. The
  // sortie count below is compared the same way.
  if (SortieCostManager::Instance()->GetPoint() < cost) return false;
  const int sortie = entry->SortieCount();
  if (GameSystem::Instance()->SortieCount() < sortie) return false;

  engine::Ref<BattleObject> made;
  const auto token = std::dynamic_pointer_cast<TokenData>(data);
  // Tokens outside the Summon category are made by TokenManager. Summon tokens and ordinary units
  // leave made empty and become Player objects in the next block.
  if (isToken && token != nullptr && token->TokenType() != TokenData::Category::Summon) {
    made = TokenManager::Instance()->AddBattleObject(
        std::make_shared<CreateElementTokenData>(token, eBattleObjectType::Player, summonPoint, pos));
  }
  if (made == nullptr) {
    // A Player object needs a point that is still free.
    if (summonPoint == nullptr || summonPoint->IsSummoned()) return false;
    const engine::Ref<Player> unit = AddBattleObject(std::make_shared<CreateElementPlayerData>(data, summonPoint));
    if (unit == nullptr) return false;
    unit->SetLookAtRight(data->IsLookAtRight, true);
    unit->PlayVoice(static_cast<int>(eVoiceType::Put_2));
    made = engine::Ref<BattleObject>(unit.get());
  }
  // These three steps come before the Summon talents, which fire first on the new object itself
  // and then game-wide with that object as the subject.
  made->ClearParamBuff();
  BuffManager::Instance()->UpdateBuffStatus(made.get());
  made->UpdateParamBuff();
  made->ExecuteInstantTalent(TriggerTiming::Summon, nullptr, ActivateTiming::None, nullptr);
  GameSystem::Instance()->ExecuteInstantTalent(TriggerTiming::Summon, made.get(), nullptr, nullptr, ActivateTiming::None);

  // Charges the amounts read before the talents ran, so what is paid is what was checked.
  SortieCostManager::Instance()->MinusPoint(cost);
  GameSystem::Instance()->MinusSortieCount(sortie);
  // The bar is picked by the data's own flag here but by the caller's argument at the top, so the
  // two have to agree.
  GetTargetStandbyPlayerController(data->IsAddBattleMember).RemoveStandbyPlayer(entry, false);
  // Reached for both kinds of token. ActLost makes the matching Disuse call for those that stood
  // on the field as a Player.
  if (token != nullptr) token->Use();
  PlaySummonEffect(pos);
  if (BattleTutorial* const tutorial = BattleTutorial::Current()) tutorial->OnSummon(*data);
  if (cBattleObjectTypeExpand::IsBom(data->ObjectType())) GameSystem::Instance()->Suspend();
  return true;
}

void PlayerManager::RelocateStandbyPlayer(const std::shared_ptr<PlayerData>& data, int standbyCount) {
  if (data == nullptr) return;
  GetTargetStandbyPlayerController(data->IsAddBattleMember).RelocateStandbyPlayer(data, standbyCount);
}

// An owner that is null or is not unit data falls back to the ordinary bar.
void PlayerManager::IncreaseTokenStock(const CharacterDataBase* ownerData, int stock, bool isLimitOver) {
  const auto* owner = dynamic_cast<const PlayerData*>(ownerData);
  const bool added = owner != nullptr && owner->IsAddBattleMember;
  GetTargetStandbyPlayerController(added).IncreaseTokenStock(ownerData, stock, isLimitOver);
}

// Only writes to the data of waiting entries; Summon reads the value when it turns the new unit.
// Units already deployed are not turned here.
void PlayerManager::SetLookAtRightData(bool isLookAtRight) {
  for (const ::StandbyPlayerController* list : {&StandbyPlayerController, &StandbyAddBattleMemberController}) {
    for (const auto& entry : list->StandbyDataList())
      if (entry != nullptr && entry->Data() != nullptr) entry->Data()->IsLookAtRight = isLookAtRight;
  }
}

// Ids start at 1, so 0 can mean that an empty callback was refused. ActClear drops the callbacks
// but keeps the counter, so an id from before a clear cannot remove a callback added after it.
int PlayerManager::AddTokenOwnerLostCall(TokenOwnerLostCallback callback) {
  if (!callback) return 0;
  mTokenOwnerLostCall.emplace_back(++m_nextTokenOwnerLostCallId, std::move(callback));
  return m_nextTokenOwnerLostCallId;
}

void PlayerManager::RemoveTokenOwnerLostCall(int id) {
  std::erase_if(mTokenOwnerLostCall, [id](const auto& entry) { return entry.first == id; });
}

// The bar is told first, then the token's units are evacuated, and the listeners hear of it last.
void PlayerManager::LostCallTokenOwner(const std::shared_ptr<TokenData>& tokenData) {
  if (tokenData == nullptr) return;
  GetTargetStandbyPlayerController(tokenData->IsAddBattleMember).LostCallTokenOwner(tokenData.get());
  // Walks a copy because evacuating may change the list. Units are matched by sharing the same
  // data object, so another token with equal contents is left alone.
  for (const engine::Ref<Player>& unit : std::vector<engine::Ref<Player>>(m_battleObjects)) {
    if (unit != nullptr && unit->Data == tokenData) unit->Evacuate(false);
  }
  // A callback may add or remove registrations. With the copy, one removed during the loop is
  // still called this time, and one added waits for the next loss.
  const auto callbacks = mTokenOwnerLostCall;
  for (const auto& [id, callback] : callbacks) callback(tokenData);
}

void PlayerManager::ActLost(const engine::Ref<Player>& target) {
  if (target == nullptr || target->Data == nullptr) return;
  // A token gives up its use and then goes on to the sortie refund, even if it is marked IsNPC.
  // Other units so marked leave without a refund.
  if (target->IsToken()) {
    if (auto* token = dynamic_cast<TokenData*>(target->Data.get())) token->Disuse();
  } else if (target->IsNPC) {
    return;
  }
  const auto* unit = dynamic_cast<const PlayerData*>(target->Data.get());
  if (unit != nullptr) GameSystem::Instance()->PlusSortieCount(unit->SortieCount());
}

void PlayerManager::AddDeathObject(const engine::Ref<Player>& unit) {
  if (unit != nullptr) m_deathObjects.push_back(unit->GetElementBaseData());
}

engine::Ref<Player> PlayerManager::CreateBattleObject(const std::shared_ptr<CreateElementPlayerData>& data) {
  return Player::Create(data);
}

// The unit must not be null, while the data and its point may be. The fly ban is copied once, so a
// later change of the manager's flag does not reach this unit through here.
void PlayerManager::CreateBattleObjectAfter(const engine::Ref<Player>& unit,
                                            const std::shared_ptr<CreateElementPlayerData>& data) {
  if (data != nullptr && data->Point != nullptr) data->Point->SummonPlayer(unit);
  unit->SetMoveFlyBan(IsMoveFlyBan);
  // This flag only goes up here and falls in ActClear. KillMetamorphosedChara relies on it to
  // return early, so it has to be raised for each metamorphosed unit that is listed.
  if (!m_metamorphosedMade && IsMetamorphosedUnit(*unit)) m_metamorphosedMade = true;
}

void PlayerManager::BeforeAction() {
  BattleObjectManager::BeforeAction();
  StandbyPlayerController.Update();
  StandbyAddBattleMemberController.Update();
}

void PlayerManager::ActClear() {
  BattleObjectManager::ActClear();
  StandbyPlayerController.Initialize();
  StandbyAddBattleMemberController.Initialize();
  if (mSummonEffectCanvas != nullptr) engine::Destroy(mSummonEffectCanvas.get());
  // Cleared so that the next summon effect builds a new canvas instead of using the destroyed one.
  mSummonEffectCanvas = nullptr;
  mTokenOwnerLostCall.clear();
  IsMoveFlyBan = false;
  m_metamorphosedMade = false;
}

void PlayerManager::PlaySummonEffect(engine::Vector3 appPos) {
  const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) return;
  auto self = Instance();
  loader->LoadAssetAll<engine::Template>(
      SummonEffectPath,
      GeneralResourceLoader::Callback<engine::Template>([self, appPos](std::shared_ptr<engine::Template> t) {
        if (t == nullptr || self == nullptr) return;
        // The canvas is made for the first effect and shared by later ones until ActClear destroys
        // it.
        if (self->mSummonEffectCanvas == nullptr) {
          engine::Transform* canvas = Global::CreateLocalCanvas(SummonEffectCanvasName, SummonEffectSortLayer);
          self->mSummonEffectCanvas = engine::Ref<engine::GameObject>(canvas->gameObject());
        }
        engine::Ref<engine::GameObject> copy = t->Instantiate();
        if (copy == nullptr) return;
        copy->transform()->SetParent(self->mSummonEffectCanvas->transform(), false);
        // Set after parenting, so the position is measured from the canvas.
        copy->transform()->SetLocalPosition(appPos);
        engine::Transform* child = copy->transform()->Find("SetUnit_EF_1");
        // Without this child, or without art on it below, no end callback can be attached to
        // remove the copy, so it is destroyed at once.
        if (child == nullptr) {
          engine::Destroy(copy.get());
          return;
        }
        engine::Ref<BattleArt> particle =
            BattleArtFactory::DressOrNone(engine::Ref<engine::GameObject>(child->gameObject()));
        if (particle == nullptr) {
          engine::Destroy(copy.get());
          return;
        }
        // The callback holds its own reference and destroys the whole copy, not just the animated
        // child.
        particle->AddAnimationEndCall([copy] {
          if (copy != nullptr) engine::Destroy(copy.get());
        });
      }));
}

// Drops a metamorphosed unit when another living unit has the same data id. If a metamorphosed
// unit and a plain one both have id 7, the metamorphosed one's life is set to 0 and the plain one
// stays.
void PlayerManager::KillMetamorphosedChara() {
  // Mostly no unit is metamorphosed; the tests below only read, so without one the walk would do
  // nothing. A unit's data and its metamorphosis are set before it is listed and never change, so
  // with none made no unit is asked.
  if (!m_metamorphosedMade) return;
  const auto metamorphosed = [](const engine::Ref<Player>& unit) {
    const Player* u = unit.get();
    return u != nullptr && IsMetamorphosedUnit(*u);
  };
  if (std::none_of(m_battleObjects.begin(), m_battleObjects.end(), metamorphosed)) return;
  for (const engine::Ref<Player>& unit : Snapshot(m_battleObjects)) {
    if (unit == nullptr || unit->IsDead() || unit->IsToken()) continue;
    const PlayerData* data = UnitDataOf(*unit);
    if (data == nullptr || !data->IsMetamorphosed()) continue;
    // Walking the live list is fine here because the loop breaks right after SetPoint, before a
    // changed list could be stepped through.
    for (const engine::Ref<Player>& other : m_battleObjects) {
      if (other == nullptr || other == unit || other->IsDead() || other->Data == nullptr) continue;
      if (other->Data->Id() != data->Id()) continue;
      if (unit->LifePoint != nullptr) unit->LifePoint->SetPoint(0, true);
      break;
    }
  }
}

void PlayerManager::UpdateAutoSkill() {
  // With neither skill ready the command would start nothing: most ticks, most units. Asked
  // first, the unit's data is looked up only for a ready one.
  const auto eitherReady = [](const Player& unit) {
    const auto& skill = unit.GetSkill();
    const auto& special = unit.GetSpecialSkill();
    return (skill != nullptr && skill->IsAvailable()) || (special != nullptr && special->IsAvailable());
  };
  // Until the first ready unit nothing but reads runs, so the list itself is searched; from there on
  // a copy of what is left is walked, as a command may change the list.
  const auto first = std::find_if(m_battleObjects.begin(), m_battleObjects.end(), [&](const engine::Ref<Player>& unit) {
    const Player* p = unit.get();
    return p != nullptr && eitherReady(*p);
  });
  if (first == m_battleObjects.end()) return;
  // Starts at the first ready unit. One before it that becomes ready during the walk waits for the
  // next call.
  for (const engine::Ref<Player>& unit : Snapshot(first, m_battleObjects.end())) {
    // Readiness is asked again because the command for an earlier unit may have changed it.
    if (unit == nullptr || !eitherReady(*unit) || !unit->CanAutoSkill()) continue;
    const auto& skill = unit->GetSkill();
    // A skill with an over charge stage is held until that stage is available: ready but not yet
    // over charged sends nothing, and this holds back a ready special skill too. Without such a
    // stage, or without a skill, the command goes out at once.
    if (skill == nullptr || !skill->IsExistOverChargeSkill() || skill->IsOverChargeAvailable())
      GameCmdExecuter::Instance()->ActExecutePlayerSkill(unit.get(), true);
  }
}
