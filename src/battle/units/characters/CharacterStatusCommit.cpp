// The status of characters: the once-per-tick commit of the collected flags, the begin and end
// of each flag's visible effects, the disabling ailments as action states, and the status
// sub-parameters that choose effects.

#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "battle/talents/skills/Skill.h"
#include "battle/units/characters/Character.h"
#include "battle/units/objects/FlyTextRecord.h"
#include "engine/anim/RestingSkeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "masterdata/ExtraDefine.h"

using T = CharacterStatus::Type;
using State = CharacterState::Type;

namespace {

struct EffectTemplate {
  T type;
  const char* path;
};

// Flags whose look is an effect object kept per character. BeginStatus walks this table, so a new
// row is shown without further code, but EndStatus names its flags one by one and must be extended
// to hide it. Flags without a row, such as Bind, get no object here.
constexpr EffectTemplate kStatusEffects[] = {
    {T::Stun, "Effects/ef_10041/ef_10041"},   {T::SpiderNet, "Effects/ef_10043/ef_10043"},
    {T::Poison, "Effects/ef_10036/ef_10036"}, {T::Tentacle, "Effects/ef_10045/ef_10045"},
    {T::Burn, "Effects/ef_10104/ef_10104"},   {T::Scratch, "Effects/ef_10105/ef_10105"},
    {T::Frozen, "Effects/ef_10110/ef_10110"}, {T::Darkness, "Effects/ef_10119/ef_10119"},
};

// True if at least one bit of the mask is set, so a combined mask means "one or more of these".
// EndStatus uses it for ended flags too.
bool Began(T status, T flag) { return Any(status & flag); }

}  // namespace

// Ends run before begins on purpose: if Burn ends in the commit in which Frozen begins, white is
// set first and the frozen tint last. The other way round the new tint would be lost. The early
// return needs all four sets empty, because a flag that is held but no longer collected still has
// to end.
void Character::UpdateStatus() {
  // Most characters hold no status and collected none: the commit below changes nothing then.
  if (Status.Flags() == T::None && Status.NextFlags() == T::None && Status.InvalidFlags() == T::None &&
      Status.NextInvalidFlags() == T::None) {
    return;
  }
  Status.PreUpdate();
  EndStatus(Status.EndFlags());
  BeginStatus(Status.BeginFlags());
  Status.Update();
  // Most characters hold no status: every flag asked below is clear.
  if (Status.Flags() == T::None) return;
  // Asked again at every commit while the flag stays.
  if (Status.IsValid(T::Petrifaction)) {
    ChangeState(State::Petrifaction, false);
  } else if (Status.IsStun()) {
    ChangeState(State::Stun, false);
  } else if (Status.IsValid(T::Frozen)) {
    ChangeState(State::Frozen, false);
  }
  if (Status.IsValid(T::Bind)) {
    // A permanent bind wins; otherwise the longest remaining time does. With 5 and then 9 ticks
    // left the second entry is taken, and >= lets the later one win a tie. An entry without a
    // Parent neither replaces another nor is replaced.
    const int id = GetStatusSubParamValue(BindBuffType, true, [](const StatusBuffSubParam& e, const StatusBuffSubParam& c) {
      return e.Parent != nullptr && c.Parent != nullptr && e.Parent->RemainingTime() >= c.Parent->RemainingTime();
    });
    // Runs at every commit with the current choice, so the effect can change while the flag stays
    // on; the id is -1 when no entry fits.
    GenerateAdditiveParticle(id, m_playBindEffectId, m_playBindEffectObject);
  }
  if (Status.IsValid(T::Darkness)) {
    // Permanence gives no preference here: the highest BuffValue wins, and the later entry on a
    // tie.
    const int id =
        GetStatusSubParamValue(DarknessBuffType, false, [](const StatusBuffSubParam& e, const StatusBuffSubParam& c) {
          return e.Parent != nullptr && c.Parent != nullptr && e.Parent->BuffValue() >= c.Parent->BuffValue();
        });
    GenerateAdditiveParticle(id, m_playDarknessAddEffectId, m_playDarknessAddEffectObject);
  }
  if (Status.IsPause()) m_gameGeneralDrawData->PauseAnim();
}

// Receives only the flags that turned on in this commit. Each flag gets its own fly text, but
// StopSkill and StatusAilment run once for the whole set, even if Stun and Frozen begin together.
void Character::BeginStatus(T status) {
  if (status == T::None) return;
  for (T value : CharacterStatus::AllTypes) {
    if (value != T::None && CharacterStatus::IsValid(status, value)) DrawStatusFlyText(value);
  }
  if (Began(status, T::Stun | T::Petrifaction | T::Frozen)) {
    // The gathered stun value is spent once the unit is disabled: 60 points drop to 0, whichever
    // of the three flags began.
    Status.ResetStun();
    StopSkill(Skill::StatusAilmentCause);
  }
  for (const auto& e : kStatusEffects) {
    if (Began(status, e.type)) ShowStatusEffect(e.type, true);
  }
  if (Began(status, T::Burn)) SetSkeletonColor(BurnColor());
  // Set after Burn, so the frozen tint stays when both begin in one commit.
  if (Began(status, T::Frozen)) SetSkeletonColor(FrozenColor());
  if (CharacterStatus::IsAilment(status)) StatusAilment();
}

// A flag can also end through immunity while its buffs still have time left, so the buffs are
// removed along with the look. SpiderNet, Bind and TimeStop lose only their visible side here.
void Character::EndStatus(T status) {
  if (status == T::None) return;
  // If Status.IsPause() still holds after the commit, UpdateStatus pauses the animation again in
  // the same call.
  if (Began(status, T::TimeStop | T::Petrifaction | T::Frozen)) m_gameGeneralDrawData->ResumeAnim();
  if (Began(status, T::Stun)) {
    RemoveStatusBuff(T::Stun);
    ShowStatusEffect(T::Stun, false);
  }
  if (Began(status, T::Petrifaction)) RemoveStatusBuff(T::Petrifaction);
  if (Began(status, T::SpiderNet)) ShowStatusEffect(T::SpiderNet, false);
  for (T type : {T::Poison, T::Tentacle, T::Scratch}) {
    if (!Began(status, type)) continue;
    RemoveStatusBuff(type);
    ShowStatusEffect(type, false);
  }
  for (T type : {T::Burn, T::Frozen}) {
    if (!Began(status, type)) continue;
    RemoveStatusBuff(type);
    ShowStatusEffect(type, false);
    SetSkeletonColor(engine::Color::white());
  }
  if (Began(status, T::Darkness)) {
    RemoveStatusBuff(T::Darkness);
    ShowStatusEffect(T::Darkness, false);
    // Darkness has two looks: the table's effect is only hidden for reuse, while the additive
    // particle is deleted.
    DeleteAdditiveParticle(m_playDarknessAddEffectId, m_playDarknessAddEffectObject);
  }
  if (Began(status, T::Bind)) DeleteAdditiveParticle(m_playBindEffectId, m_playBindEffectObject);
  // A player unit's deploy point re-evaluates its attribute-match abilities with the deploy layer.
}

// Creates the effect on first use and returns the same object afterwards, so scale and position
// are set only once. The result is null for a flag without a path. A failed creation leaves the
// slot null and is tried again on the next call.
engine::Ref<engine::GameObject> Character::EnsureStatusEffect(T type) {
  auto& slot = m_statusEffects[type];
  if (slot != nullptr) return slot;
  const char* path = nullptr;
  for (const auto& e : kStatusEffects) {
    if (e.type == type) path = e.path;
  }
  if (path == nullptr) return {};
  slot = CreateStatusEffect(path);
  if (slot == nullptr) return slot;
  engine::Transform* t = slot->transform();
  switch (type) {
    case T::Stun: ApplyUIOffset(UIOffsetType::StunEffect, t); break;
    case T::Tentacle: {
      // DrawSize is a percentage: 150 scales the effect by 1.5. Without Data the scale is 1.
      const float size = Data != nullptr ? static_cast<float>(Data->DrawSize()) / 100.f : 1.f;
      t->SetLocalScale({size, size, 0.f});
      break;
    }
    case T::Burn:
    case T::Scratch:
    case T::Frozen:
    case T::Darkness: {
      engine::Vector3 bone = SkeletonBoneSearcher::GetBonePosition(*gameObject(), "Body");
      if (type == T::Darkness) {
        engine::SkeletonAnimation* skeleton = GetSkeletonAnimation();
        const bool hasEye =
            skeleton != nullptr && skeleton->skeleton() != nullptr && skeleton->skeleton()->FindBone("Eye") != nullptr;
        // Figures without an Eye bone keep the Body position.
        if (hasEye) bone = SkeletonBoneSearcher::GetBonePosition(*gameObject(), "Eye");
      }
      // Only x and y come from the bone; the effect keeps its own z.
      const engine::Vector3 local = t->localPosition();
      t->SetLocalPosition({bone.x, bone.y, local.z});
      break;
    }
    default: break;
  }
  return slot;
}

void Character::ShowStatusEffect(T type, bool show) {
  // Hiding uses the plain lookup, so an effect that was never shown is not created just to be
  // switched off.
  engine::Ref<engine::GameObject> effect = show ? EnsureStatusEffect(type) : StatusEffectObject(type);
  if (effect != nullptr) effect->SetActive(show);
}

engine::Ref<engine::GameObject> Character::StatusEffectObject(T type) const {
  const auto it = m_statusEffects.find(type);
  return it != m_statusEffects.end() ? it->second : engine::Ref<engine::GameObject>();
}

std::shared_ptr<BuffBase> Character::GetStatusBuff(T type) const {
  for (const auto& buff : m_buffList) {
    if (buff != nullptr && buff->StatusType() == type) return buff;
  }
  return nullptr;
}

// Removes every buff of the flag, not just the first: Stun, Poison, Stun leaves Poison. Each buff
// gets LeaveHolder before it is dropped, and BuffListChanged follows once, even if nothing
// matched.
void Character::RemoveStatusBuff(T type) {
  std::erase_if(m_buffList, [this, type](const std::shared_ptr<BuffBase>& b) {
    if (b == nullptr || b->StatusType() != type) return false;
    b->LeaveHolder(*this);
    return true;
  });
  BuffListChanged();
}

// Picks one entry of the buff type and returns its SubParam, or -1 if there is none. Entries with
// a negative SubParam are skipped. coordi(candidate, chosen) returning true replaces the choice;
// without a comparer the first entry stays.
int Character::GetStatusSubParamValue(eBuffType buffType, bool isPriorityPermanent, const SubParamComparer& coordi) const {
  if (isPriorityPermanent) {
    const StatusBuffSubParam* last = nullptr;
    for (const auto& s : m_statusSubParams) {
      // The last permanent entry wins, without asking the comparer.
      if (s.Type == buffType && s.SubParam >= 0 && s.Parent != nullptr && s.Parent->IsPermanent()) last = &s;
    }
    if (last != nullptr) return last->SubParam;
  }
  const StatusBuffSubParam* chosen = nullptr;
  for (const auto& s : m_statusSubParams) {
    if (s.Type != buffType || s.SubParam < 0) continue;
    if (chosen == nullptr) {
      chosen = &s;
    } else if (coordi && coordi(s, *chosen)) {
      chosen = &s;
    }
  }
  return chosen != nullptr ? chosen->SubParam : -1;
}

void Character::SetupStatus() {
  ForgetAppliedBuffFigures();
  if (Data == nullptr) return;
  const CharacterStatusResistance& source = *Data->StatusResistance();
  // Relies on the resistance types running from 0 up to Max without gaps.
  for (int i = 0; i < static_cast<int>(CharacterStatusResistance::Type::Max); ++i) {
    const auto type = static_cast<CharacterStatusResistance::Type>(i);
    Status.Resistance.Set(type, source.Get(type));
  }
}

void Character::ApplyStatusResistanceBuff(CharacterStatusResistance::Type resistanceType,
                                          BuffParamData::BuffTarget buffTarget) {
  if (Data == nullptr) return;
  // Starts from the base value in Data, not from the current resistance, so repeated passes do not
  // add up: base 30 with a buff of 10 gives 40 each time.
  Status.Resistance.Set(resistanceType,
                        m_buffParamData.CalcParamNum(Data->StatusResistance()->Get(resistanceType), buffTarget));
}

void Character::DrawStatusFlyText(T status) {
  if (!m_buffDrawMode || !CharacterStatus::IsUseFlyText(status)) return;
  AddFlyText(FlyText::MakeRecord<FlyText::DataStatus>(FlyText::eType::Status, m_flyAnim, static_cast<uint32_t>(status)));
}

// Works only once the tentacle effect exists; an earlier call is not remembered. The type "A"
// selects the skin "Skin_A".
void Character::SetTentacleType(const std::string& type) {
  engine::Ref<engine::GameObject> effect = StatusEffectObject(T::Tentacle);
  if (effect == nullptr) return;
  for (auto& skeleton : effect->GetComponentsInChildren<engine::SkeletonAnimation>(true)) {
    if (skeleton->skeleton() != nullptr) skeleton->skeleton()->SetSkin("Skin_" + type);
  }
}

void Character::SetSkeletonColor(engine::Color color) {
  // A tint is no part of what an idle figure's skipped updates would change: it keeps resting.
  if (engine::SkeletonAnimation* skeleton = GetSkeletonAnimation()) engine::SetSkeletonTint(*skeleton, color);
}

engine::Color Character::BurnColor() {
  // Looked up on first use and kept, so later calls skip the define lookup.
  if (!m_burnColor) m_burnColor = ExtraDefine::GetColorFromDefineData(ExtraDefine::String::Game_Status_BurnColor);
  return *m_burnColor;
}

engine::Color Character::FrozenColor() {
  if (!m_frozenColor) m_frozenColor = ExtraDefine::GetColorFromDefineData(ExtraDefine::String::Game_Status_FrozenColor);
  return *m_frozenColor;
}
