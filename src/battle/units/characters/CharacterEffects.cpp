// Effects on characters: played effects placed by the unit's offsets, the aura, the additive
// status effects, the status effect objects, the per-slot effect cache and the effect follow.

#include "battle/core/bones/SkeletonBoneCache.h"
#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "battle/core/system/GameSystem.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/characters/Character.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"

namespace {

// Creates, places and removes the effects shown on a character. An effect comes from the particle
// loader or as a clone of a cached object, gets its offset and, if asked, becomes a child of the
// character's effect container, which sits at the leg bone less the floating offset. Attaching
// raises a flag that UpdateEffectPosition checks, so units that never held an effect cost almost
// nothing per tick. The aura, additive and cached effects are each kept in a holder that is
// emptied as its object is destroyed, so an empty holder means nothing is playing.
void DestroyDrawObject(engine::Ref<BattleArt>& obj) {
  if (obj != nullptr) engine::Destroy(engine::Ref<engine::GameObject>(obj->gameObject()));
  obj = nullptr;
}

// A character's effect container and what places it: at the leg of the character whose transform
// is root, less the floating offset.
struct EffectContainer {
  // Built for a single call and owns nothing: object may be null, and the references point into
  // the character.
  engine::GameObject* object;
  const engine::Transform& root;
  SkeletonBoneSearcher::BoneCache& leg;
  engine::Vector3 floating;

  // Only x and y follow the leg; z keeps its value. With the leg at (2, 5) and a floating offset
  // of (0, 1.5) the container goes to (2, 3.5).
  void Place(engine::Transform& container) const {
    const engine::Vector3 bone = SkeletonBoneCache::GetBonePosition(root, BoneSearcher::BoneType::Leg, leg);
    const engine::Vector3 local = container.localPosition();
    container.SetLocalPosition({bone.x - floating.x, bone.y - floating.y, local.z});
  }

  // Only what is attached reads the container's place, so it is kept at the leg only while
  // anything is (see Character::UpdateEffectPosition): one that held nothing is placed first.
  void Attach(engine::Transform& effect, bool worldPositionStays) const {
    if (object == nullptr) return;
    engine::Transform* container = object->transform();
    // An empty container may stand at an old place, since UpdateEffectPosition skips it. It has to
    // be moved before SetParent, because moving it afterwards would carry the new effect along.
    if (container->childCount() == 0) Place(*container);
    effect.SetParent(container, worldPositionStays);
  }
};

}  // namespace

// Gives null when there is no loader or it makes nothing. The offset is applied before attaching,
// and attaching keeps the world position, so the effect does not jump to the container.
engine::Ref<BattleArt> Character::GenerateParticle(int effectIndex, UIOffsetType type, bool isAttachEffectParent) {
  const auto loader = ParticleResourceLoader::Instance();
  engine::Ref<BattleArt> effect = loader != nullptr ? loader->Generate(effectIndex, this) : nullptr;
  if (effect == nullptr) return effect;
  ApplyUIOffset(type, effect->transform());
  if (isAttachEffectParent) {
    AttachToEffectParent(*effect->transform(), true);
  }
  return effect;
}

engine::Ref<BattleArt> Character::GenerateParticle(const std::string& effectName, UIOffsetType type,
                                                   bool isAttachEffectParent) {
  const auto loader = ParticleResourceLoader::Instance();
  engine::Ref<BattleArt> effect = loader != nullptr ? loader->Generate(effectName, this) : nullptr;
  if (effect == nullptr) return effect;
  ApplyUIOffset(type, effect->transform());
  if (isAttachEffectParent) {
    AttachToEffectParent(*effect->transform(), true);
  }
  return effect;
}

// Translates an effect id into the row's own id, which the overload by index takes. An id without
// a row gives an empty reference and no log here.
engine::Ref<BattleArt> Character::GenerateParticleById(int effectId, UIOffsetType type, bool isAttachEffectParent) {
  const cEffectData* row = ParticleResourceLoader::GetLoadDataFromEffectId(effectId);
  if (row == nullptr) return {};
  return GenerateParticle(row->id, type, isAttachEffectParent);
}

// Unlike the overloads without a scale, this one attaches through AdjustEffect, so the position
// counts as local to the container.
engine::Ref<BattleArt> Character::GenerateParticle(int effectIndex, float effectScale, engine::Vector3 appearPos,
                                                   UIOffsetType type, bool isAttachEffectParent) {
  const auto loader = ParticleResourceLoader::Instance();
  engine::Ref<BattleArt> effect = loader != nullptr ? loader->Generate(effectIndex, this) : nullptr;
  if (effect == nullptr) return effect;
  AdjustEffect(engine::Ref<engine::GameObject>(effect->gameObject()), effectScale, appearPos, isAttachEffectParent, "",
               type);
  return effect;
}

// The steps build on each other: position with the optional bone added, then scale, then the
// offset on top, and the parent last. An empty boneType adds no bone position.
void Character::AdjustEffect(const engine::Ref<engine::GameObject>& effect, float effectScale, engine::Vector3 appearPos,
                             bool isAttachEffectParent, const std::string& boneType, UIOffsetType offsetType) {
  if (effect == nullptr) return;
  engine::Transform* t = effect->transform();
  const engine::Vector3 bone =
      boneType.empty() ? engine::Vector3{} : SkeletonBoneSearcher::GetBonePosition(*gameObject(), boneType);
  t->SetLocalPosition({appearPos.x + bone.x, appearPos.y + bone.y, appearPos.z + bone.z});
  const engine::Vector3 scale = t->localScale();
  // Multiplies x and y but sets z to 1: a scale of (2, 2, 2) with effectScale 0.5 becomes (1, 1,
  // 1), and with 3 it becomes (6, 6, 1).
  t->SetLocalScale({scale.x * effectScale, scale.y * effectScale, 1.f});
  ApplyUIOffset(offsetType, t);
  if (isAttachEffectParent) AttachToEffectParent(*t, false);
}

void Character::GenerateAuraParticle(int auraEffectId, float effectScale, engine::Vector3 appearPos,
                                     bool isAttachEffectParent) {
  // The same aura keeps running untouched, so a new scale or position for it has no effect until
  // it is deleted.
  if (auraEffectId == m_playAuraEffectId && m_playAuraEffectObject != nullptr) return;
  // The old aura goes before the new one is looked up; if any later step fails, the character has
  // no aura and the id is -1.
  DeleteAuraParticle();
  const auto cached = GameSystem::Instance()->GetCacheObject(engine::text::Format(AuraTemplatePath, auraEffectId));
  if (cached == nullptr) return;
  engine::Ref<engine::GameObject> obj = cached->Instantiate();
  if (obj == nullptr) return;
  m_playAuraEffectObject = BattleArtFactory::DressOrNone(obj);
  if (m_playAuraEffectObject == nullptr) {
    // Without a draw maker the aura is not shown.
    engine::Destroy(obj);
    return;
  }
  m_auraMayShow = true;
  const engine::Vector3 leg = SkeletonBoneSearcher::GetBonePosition(*gameObject(), BoneSearcher::BoneType::Leg);
  // The leg is already added to x and y, so the bone type is left empty to keep AdjustEffect from
  // adding a bone again.
  AdjustEffect(obj, effectScale, {appearPos.x + leg.x, appearPos.y + leg.y, appearPos.z}, isAttachEffectParent, "",
               UIOffsetType::EffectDefault);
  m_playAuraEffectId = auraEffectId;
}

void Character::DeleteAuraParticle() {
  // Cleared ahead of the early return, so the flag is down even when there was nothing to delete.
  m_auraMayShow = false;
  if (m_playAuraEffectId == -1 && m_playAuraEffectObject == nullptr) return;
  DestroyDrawObject(m_playAuraEffectObject);
  m_playAuraEffectId = -1;
}

// playId and playObj are one slot of the caller and change together. A negative id empties the
// slot. playId is set only on success: with 5 playing and an unknown 8 requested, 5 is destroyed,
// playId becomes -1, and asking for 8 again tries anew.
void Character::GenerateAdditiveParticle(int effectId, int& playId, engine::Ref<BattleArt>& playObj) {
  if (effectId < 0) {
    DeleteAdditiveParticle(playId, playObj);
    return;
  }
  if (effectId == playId) return;
  DeleteAdditiveParticle(playId, playObj);
  const cEffectData* row = ParticleResourceLoader::GetLoadDataFromEffectId(effectId);
  if (row == nullptr) {
    engine::Debug::LogError(engine::text::Format("Effect Data not found. id:{0}", effectId));
    return;
  }
  engine::Ref<BattleArt> effect = GenerateParticle(row->id, UIOffsetType::EffectDefault, row->attach);
  if (effect == nullptr) {
    engine::Debug::LogError(engine::text::Format("Effect not found. id:{0}", effectId));
    return;
  }
  playId = effectId;
  playObj = effect;
}

void Character::DeleteAdditiveParticle(int& playId, engine::Ref<BattleArt>& playObj) {
  DestroyDrawObject(playObj);
  playId = -1;
}

// The object is returned attached but inactive, and no member here keeps it: the caller has to
// hold it and switch it on.
engine::Ref<engine::GameObject> Character::CreateStatusEffect(const std::string& path) {
  const auto cached = GameSystem::Instance()->GetCacheObject(path);
  if (cached == nullptr) return {};
  engine::Ref<engine::GameObject> obj = cached->Instantiate();
  if (obj == nullptr) return {};
  ApplyUIOffset(UIOffsetType::EffectDefault, obj->transform());
  AttachToEffectParent(*obj->transform(), false);
  obj->SetActive(false);
  return obj;
}

void Character::GenerateParticle(ParticleCacheIndex index, const std::string& effectName, bool isForce) {
  // Adds an empty slot for a new index. If the effect cannot be made the slot stays null, and a
  // null slot does not stop the next call from trying again.
  auto& slot = mParticleCacheDic[index];
  if (slot != nullptr && !isForce) return;
  DestroyDrawObject(slot);
  slot = GenerateParticle(effectName, UIOffsetType::EffectDefault, false);
}

void Character::DestroyParticle(ParticleCacheIndex index) {
  const auto it = mParticleCacheDic.find(index);
  if (it == mParticleCacheDic.end()) return;
  DestroyDrawObject(it->second);
  mParticleCacheDic.erase(it);
}

// Looks up with find, so asking for an unused index adds no slot.
engine::Ref<BattleArt> Character::CachedParticle(ParticleCacheIndex index) const {
  const auto it = mParticleCacheDic.find(index);
  return it != mParticleCacheDic.end() ? it->second : engine::Ref<BattleArt>();
}

void Character::AttachToEffectParent(engine::Transform& effect, bool worldPositionStays) {
  m_effectsMayBeAttached = true;
  EffectContainer{m_effectParent.get(), *transform(), m_legBone, m_floatingPosition}.Attach(effect, worldPositionStays);
}

void Character::UpdateEffectPosition() {
  if (!m_effectsMayBeAttached) return;
  // Resolved once: this runs for every unit every tick.
  engine::GameObject* parent = m_effectParent.get();
  if (parent == nullptr) return;
  // Nothing attached, nothing reads the place: the leg is not looked up.
  engine::Transform* container = parent->transform();
  if (container->childCount() == 0) return;
  // By the transform this component holds: the engine object is not read in this step otherwise.
  EffectContainer{parent, *transform(), m_legBone, m_floatingPosition}.Place(*container);
}
