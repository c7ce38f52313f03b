// What a deploy point does over the battle: landing talents, seal, treasure, the
// attribute-match ability and the hide and show sequence.

#include "account/units/GameDataFactory.h"
#include "battle/core/system/BattleRoutineHost.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/actions/TalentOption.h"
#include "battle/units/players/Player.h"
#include "foundation/draw/art/BattleArt.h"
#include "masterdata/talents/eBuffType.h"
#include "masterdata/unit/AttributeDataTable.h"

namespace {

// Counted in fixed updates and used twice by SetHide: before the point is switched, and again
// before an unclaimed treasure box reappears. Such a box therefore comes at least 10 fixed updates
// after the request.
constexpr int HideStepWait = 5;
constexpr int MatchAttributeAbilityId = 1;

// A count of zero or less waits for no fixed update at all.
engine::Routine WaitFixedSteps(int steps) {
  for (int i = 0; i < steps; ++i) co_yield engine::WaitForFixedUpdate{};
}

// Whether the point's attribute, or the unit's awakened one, matches that of the unit landed on it.
bool MatchesAttribute(const SummonPoint& point, const Player& unit) {
  // Asked of every point on every tick: with no attribute of its own and no sub-parameter on the
  // unit nothing can match, and the unit's attribute is not looked up.
  if (point.GetAtterIds().empty() && unit.StatusSubParams().empty()) return false;
  const AttributeData* attribute = unit.Attribute();
  if (attribute == nullptr) return false;
  return point.IsMatchAtter(attribute->m_id) ||
         unit.IsCorrectStatusBuffSubParam(eBuffType::AwakeAttrAbility, attribute->m_id);
}

// Whether the match ability is due for the unit landed on the point: standing, and matching.
bool LoadsMatchAttribute(const SummonPoint& point, const Player& unit) {
  return !unit.IsMovingOrMoveStandby() && MatchesAttribute(point, unit);
}

}  // namespace

// A landing is found by comparing this tick with the last. For a unit that moves on ticks 1 and 2
// and stands on 3 and 4, tick 3 runs the just-landed part and PointLanding, tick 4 only
// PointLanding.
void SummonPoint::Action() {
  const bool wasLanding = m_isLanding;
  Player* unit = SummonedUnit();
  // Without a unit the attribute match has nothing to do either.
  if (unit == nullptr) {
    // Cleared so that the next unit to stand here counts as a new landing.
    m_isLanding = false;
    return;
  }
  m_isLanding = !unit->IsMovingOrMoveStandby();
  const bool justLanded = !wasLanding && m_isLanding;
  if (justLanded) {
    if (m_isSealed) {
      m_isSealed = false;
      if (m_sealedOnObject != nullptr) m_sealedOnObject->SetActive(false);
      if (m_sealedOffObject != nullptr) m_sealedOffObject->SetActive(false);
      if (m_specialPointObject != nullptr) m_specialPointObject->SetActive(true);
    }
    LoadAbility(TalentDefine::TriggerTiming::PointJustLand, unit, nullptr, nullptr);
    LoadTreasureAbility();
    // The flag belongs to the point, not to the unit: while it stays set, a second unit landing
    // later gets PointJustLand but no PointFirstJustLand.
    if (!m_evenOnceLand) {
      m_evenOnceLand = true;
      LoadAbility(TalentDefine::TriggerTiming::PointFirstJustLand, unit, nullptr, nullptr);
    }
  }
  if (m_isLanding) LoadAbility(TalentDefine::TriggerTiming::PointLanding, unit, nullptr, nullptr);
  // Talents run above may have moved or lost the unit: it is asked again then. Otherwise what was
  // read of it stands.
  if (justLanded || !m_ability.empty()) {
    UpdateMatchAttributeAbility();
  } else if (m_isLanding && MatchesAttribute(*this, *unit)) {
    // Same test as LoadsMatchAttribute, with m_isLanding in place of the movement check already
    // made this tick.
    LoadMatchAttributeAbility();
  } else {
    // Reached while the unit is moving too, not just when it stands without a match.
    unit->StopSummonAbility();
  }
}

void SummonPoint::LoadAbility(TalentDefine::TriggerTiming timing, BattleObject* owner, BattleObject* guest,
                              TalentOption* option) {
  for (const auto& ability : m_ability) ability->RegistExeTalentData(m_talentExecutor, timing, owner, guest, option);
}

void SummonPoint::LoadTreasureAbility() {
  if (m_isAcquired) return;
  // Set before the abilities are registered, so the treasure is given once however many landings
  // follow. SetHide reads the same flag and does not bring the box back after it.
  m_isAcquired = true;
  TalentOption option;
  // Owner and guest are null for GetTreasure, so the option's point id is what ties the talent to
  // this point.
  option.Set(TalentOption::ValueType::SummonPoint, m_id);
  for (const auto& ability : m_treasureAbility)
    ability->RegistExeTalentData(m_talentExecutor, TalentDefine::TriggerTiming::GetTreasure, nullptr, nullptr, &option);
}

bool SummonPoint::IsLoadMatchAttributeAbility() const {
  const Player* unit = SummonedUnit();
  return unit != nullptr && LoadsMatchAttribute(*this, *unit);
}

void SummonPoint::LoadMatchAttributeAbility() {
  Player* unit = SummonedUnit();
  // Action may come here on every tick of a matching stay; this check keeps a unit that already
  // has the ability from getting it again.
  if (unit == nullptr || unit->IsSummonAbility()) return;
  TalentOption option;
  // The executor comes from the unit, unlike the point's own talents, which go through
  // m_talentExecutor.
  TalentExecutor executor = unit->ExecuteInstantTalentExecutor(TalentDefine::TriggerTiming::SummonMatchAtter, nullptr,
                                                               &option, TalentDefine::ActivateTiming::MatchAtter);
  const auto& table = GameDataFactory::Instance()->SummonPointTable;
  if (const cAbilityData* row = table != nullptr ? table->GetData(MatchAttributeAbilityId) : nullptr) {
    unit->AddSummonAbility(row);
  }
  unit->RegistExeTalentData(executor, TalentDefine::TriggerTiming::SummonMatchAtter, unit, nullptr, &option);
}

void SummonPoint::UpdateMatchAttributeAbility() {
  Player* unit = SummonedUnit();
  if (unit == nullptr) return;
  if (LoadsMatchAttribute(*this, *unit)) {
    LoadMatchAttributeAbility();
  } else {
    unit->StopSummonAbility();
  }
}

void SummonPoint::OpenTreasureObject() {
  if (m_treasureRarity == eTreasureBoxRarity::None) {
    DestroyTreasureObject();
    return;
  }
  // The load can outlast the point. A weak pointer lets the point go meanwhile, and the callback
  // then destroys the finished box, which would have no holder.
  std::weak_ptr<SummonPoint> weak = weak_from_this();
  engine::Transform* parent = ParentTransform();
  BattleRoutineHost::Run(SummonPointManager::CreateTreasureBoxSync(
      TreasureBoxExpand::eTreasureBoxState::Open, m_treasureRarity, engine::Ref<engine::Transform>(parent),
      static_cast<float>(TreasureDepth), LocalPosition(), [weak](engine::Ref<BattleArt> box) {
        const std::shared_ptr<SummonPoint> self = weak.lock();
        if (box == nullptr) return;
        if (self == nullptr) {
          engine::Destroy(box->gameObject());
          return;
        }
        // The old box is removed only once the new one is ready, so a failed load that yields no
        // box leaves the old one in place.
        self->DestroyTreasureObject();
        self->m_treasureObject = box;
        box->gameObject()->SetActive(true);
        // When the opening animation ends the box removes itself, and the point drops its
        // reference only if it still holds that box.
        box->AddAnimationEndCall([weak, box] {
          if (box != nullptr) engine::Destroy(box->gameObject());
          if (const auto owner = weak.lock(); owner != nullptr && owner->m_treasureObject == box)
            owner->m_treasureObject = nullptr;
        });
      }));
}

// The shared pointer is taken by value: the routine's frame owns a copy, so the point stays alive
// through all the waits below.
engine::Routine SummonPoint::SetHide(std::shared_ptr<SummonPoint> self, bool set) {
  if (self == nullptr || self->m_isHide == set) co_return;
  // Set before the first wait, so a repeated request for the same state ends at once even while
  // this sequence is running.
  self->m_isHide = set;
  // Counts what must finish before the routine may end: the retreat, if there is one, and the
  // effect's animation. It is shared because their callbacks hold it too.
  auto counter = std::make_shared<int>(0);
  engine::Ref<BattleArt> effect;
  co_yield SummonPointManager::CreateEffectObject(SummonPointManager::eEffectCategory::ShowPoint,
                                                  [&effect](engine::Ref<BattleArt> made) { effect = made; });
  if (set && self->IsSummoned()) {
    // A real retreat without refund: the point goes away under the unit.
    ++*counter;
    // The lambda captures nothing and gets the point and counter as arguments, since those are
    // copied into the coroutine frame. Captures would live in the temporary lambda and be gone
    // after the first suspension.
    BattleRoutineHost::Run([](std::shared_ptr<SummonPoint> point, std::shared_ptr<int> count) -> engine::Routine {
      co_yield WaitFixedSteps(0);
      --*count;
      // The unit is looked up again here, as it may have left the point since the check above.
      if (Player* unit = point->SummonedUnit()) unit->Evacuate(false);
    }(self, counter));
  }
  if (effect != nullptr) {
    effect->gameObject()->transform()->SetParent(self->ParentTransform(), false);
    engine::Vector3 pos = self->LocalPosition();
    pos.z = static_cast<float>(TreasureDepth);
    effect->gameObject()->transform()->SetLocalPosition(pos);
    ++*counter;
    effect->AddAnimationEndCall([counter, effect] {
      --*counter;
      if (effect != nullptr) engine::Destroy(effect->gameObject());
    });
  }
  co_yield WaitFixedSteps(HideStepWait);
  // m_isHide is read after the wait, not the argument, so an opposite request made meanwhile
  // decides what is shown.
  if (self->m_object != nullptr) self->m_object->SetActive(!self->m_isHide);
  self->DestroyTreasureObject();
  // Only a point being shown, with a treasure not yet acquired, gets its box back; it appears in
  // the App state after a second wait.
  if (self->m_treasureRarity != eTreasureBoxRarity::None && !self->m_isHide && !self->m_isAcquired) {
    co_yield WaitFixedSteps(HideStepWait);
    engine::Ref<BattleArt> box;
    co_yield SummonPointManager::CreateTreasureBoxSync(TreasureBoxExpand::eTreasureBoxState::App, self->m_treasureRarity,
                                                       engine::Ref<engine::Transform>(self->ParentTransform()),
                                                       static_cast<float>(TreasureDepth), self->LocalPosition(),
                                                       [&box](engine::Ref<BattleArt> made) { box = made; });
    self->m_treasureObject = box;
  }
  while (*counter >= 1) co_yield engine::NextFrame{};
}
