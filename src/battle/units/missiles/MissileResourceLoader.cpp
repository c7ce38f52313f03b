/*
 * Builds complete shots from missile rows and keeps the characters' own pictures ready for them.
 * Preloading instantiates a picture, dresses it and stores it hidden under the character's index.
 * Creating a shot copies that picture, or one kept by the draw maker, sizes it, attaches the
 * component for the row's kind and runs its Setup. A picture that cannot be made does not stop the
 * shot, so the code after that point has to cope with null.
 */
#include "battle/units/missiles/MissileResourceLoader.h"

#include <string>

#include "account/units/GameDataFactory.h"
#include "battle/core/ranges/BattleSizedObjects.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/missiles/LaserMissile.h"
#include "battle/units/missiles/NormalMissile.h"
#include "battle/units/missiles/PenetrationMissile.h"
#include "battle/units/objects/BattleSounds.h"
#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "engine/core/SpareBlocks.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "masterdata/DataBaseManager.h"

using pav::database::DataBaseManager;

// Copies the row, so the resource does not depend on the table staying loaded. A missing table or
// an unknown id leaves MissileData null, which PreLoad accepts as nothing to do.
MissileResourceLoader::ResourceData::ResourceData(int missileId, int characterResourceId, int skinId, bool isSpecial)
    : MissileId(missileId), CharacterResourceId(characterResourceId), SkinId(skinId) {
  std::shared_ptr<const cMissileDataTable> table;
  if (isSpecial) {
    if (const auto db = DataBaseManager::Instance()) {
      table = db->LoadFromCache<cMissileDataTable>(DataBaseManager::FILE_NAME_SPECIAL_MISSILE_DATA);
    }
  } else {
    table = GameDataFactory::Instance()->MissileInfoTable;
  }
  const cMissileData* row = table != nullptr ? table->GetData(missileId) : nullptr;
  if (row != nullptr) MissileData = std::make_shared<const cMissileData>(*row);
}

// Passing a raw pointer works here because the row is read before the load starts; the callback
// captures the character index and not the row.
engine::RoutineHandle MissileResourceLoader::PreLoad(const ResourceData& resource) {
  return PreLoad(resource.MissileData.get(), resource.CharacterResourceId, resource.SkinId);
}

engine::RoutineHandle MissileResourceLoader::PreLoad(const cMissileData* row, int characterResourceIndex, int skinId) {
  // Pictures by id belong to the general object factory, which keeps its own preload.
  if (row == nullptr || row->drawIndex != UniqueDrawIndex) return {};
  // Character 12 with skin 3 gives "Missile/ef_12/ef_12_3".
  const std::string path = engine::text::Format("Missile/ef_{0}/ef_{0}_{1}", characterResourceIndex, skinId);
  const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("missile picture not loaded, no resource loader: " + path);
    return {};
  }
  auto self = Instance();
  return loader->LoadAssetAll<engine::Template>(
      path, GeneralResourceLoader::Callback<engine::Template>(
                [self, characterResourceIndex](std::shared_ptr<engine::Template> figure) {
                  engine::Ref<engine::GameObject> obj = figure != nullptr ? figure->Instantiate() : nullptr;
                  if (obj == nullptr) return;
                  engine::Ref<BattleArt> picture = BattleArtFactory::DressOrNone(obj);
                  if (picture == nullptr) {
                    engine::Debug::LogError(
                        engine::text::Format("missile picture not kept, no draw maker: {0}", characterResourceIndex));
                    // The object was already instantiated, so without this it would remain in the
                    // scene with nothing owning it.
                    engine::Destroy(obj);
                    return;
                  }
                  // The key leaves out the skin, so loading a second skin for the same character
                  // replaces the first.
                  self->StoreUniquePicture(characterResourceIndex, picture);
                }));
}

// A null picture is ignored and an earlier one stays in place. The stored object is a hidden
// template: shots get copies of it, not the object itself.
void MissileResourceLoader::StoreUniquePicture(int characterResourceIndex, engine::Ref<BattleArt> picture) {
  if (picture == nullptr) return;
  picture->gameObject()->SetActive(false);
  m_uniqueMissileCache[characterResourceIndex] = picture;
}

// Without a draw maker the result is null, while a missing template still gives an empty dressed
// object. Callers must check for the first and need not treat the second differently.
engine::Ref<BattleArt> MissileResourceLoader::CreatePictureObject(int drawIndex, int characterResourceIndex) const {
  const BattleArtFactory* maker = BattleArtFactory::Current();
  if (maker == nullptr) {
    engine::Debug::LogError(engine::text::Format("missile not drawn, no draw maker: {0}", drawIndex));
    return nullptr;
  }
  engine::Ref<BattleArt> source;
  if (drawIndex == UniqueDrawIndex) {
    const auto it = m_uniqueMissileCache.find(characterResourceIndex);
    if (it != m_uniqueMissileCache.end()) source = it->second;
  } else {
    source = maker->KeptTemplate(BattleArtFactory::Kept::Missile, drawIndex);
  }
  engine::Ref<BattleArt> picture;
  if (source == nullptr) {
    // The shot still flies and strikes without its look.
    picture = maker->Dress(engine::GameObject::Create("MissingMissileObject"));
  } else {
    picture = maker->Copy(source);
  }
  // Stored unique pictures are inactive, so a copy has to be switched on before it can be seen.
  if (picture != nullptr) picture->gameObject()->SetActive(true);
  return picture;
}

// Passes a default point along with the target, so a null target here means firing at that point
// instead of failing.
engine::Ref<Missile> MissileResourceLoader::CreateMissile(const cMissileData& row, int characterResourceIndex,
                                                          const DamageCalculater& assaultData, engine::Vector3 shotPos,
                                                          BattleObject* target, eBattleObjectType targetGroup,
                                                          bool isReflect) {
  return CreateMissile(row, characterResourceIndex, assaultData, shotPos, target, engine::Vector3{}, targetGroup, isReflect);
}

engine::Ref<Missile> MissileResourceLoader::CreateMissile(const cMissileData& row, int characterResourceIndex,
                                                          const DamageCalculater& assaultData, engine::Vector3 shotPos,
                                                          engine::Vector3 targetPos, eBattleObjectType targetGroup,
                                                          bool isReflect) {
  return CreateMissile(row, characterResourceIndex, assaultData, shotPos, nullptr, targetPos, targetGroup, isReflect);
}

// The order matters: the picture is attached and sized first, then the kind is chosen, then Setup
// runs, and the remaining details follow.
engine::Ref<Missile> MissileResourceLoader::CreateMissile(const cMissileData& row, int characterResourceIndex,
                                                          const DamageCalculater& assaultData, engine::Vector3 shotPos,
                                                          BattleObject* target, engine::Vector3 targetPos,
                                                          eBattleObjectType targetGroup, bool isReflect) {
  engine::Ref<engine::GameObject> obj = engine::GameObject::Create("Missile" + std::to_string(row.missileId));
  engine::Ref<BattleArt> picture = CreatePictureObject(row.drawIndex, characterResourceIndex);
  // Parented before Setup, so a kind that needs its picture during setup, such as a laser looking
  // for its line, can find it beneath the object.
  if (picture != nullptr) picture->transform()->SetParent(obj->transform(), false);
  // The unique index is a marker and not an effect id, so it must not be looked up as one.
  const cEffectData* effect =
      row.drawIndex == UniqueDrawIndex ? nullptr : ParticleResourceLoader::GetLoadDataFromEffectId(row.drawIndex);
  if (picture != nullptr) {
    engine::Transform* t = picture->transform();
    // The row's own size wins, and 100 defers to the effect's size. The two are not multiplied: a
    // row of 150 with an effect of 200 gives 1.5, while a row of 100 gives 2.
    if (row.drawSize != 100) {
      t->SetLocalScale(t->localScale() * (static_cast<float>(row.drawSize) / 100.f));
    } else if (effect != nullptr) {
      t->SetLocalScale(t->localScale() * (static_cast<float>(effect->drawSize) / 100.f));
    }
  }
  // Does not depend on the picture, so the sound plays even when nothing can be drawn.
  if (effect != nullptr && effect->se > 0) {
    BattleSounds::Se(effect->se);
  }
  // A sprite stands on the shot point, lifted by a third of its height.
  if (picture != nullptr && picture->IsSprite()) {
    if (engine::Ref<engine::SpriteRenderer> sprite =
            picture->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true)) {
      engine::Transform* t = picture->transform();
      // Must come after the scaling above, because the offset uses the final local scale.
      t->SetLocalPosition({0.f, sprite->spriteSize().y / -3.f * t->localScale().y, 0.f});
    }
  }
  engine::Ref<Missile> missile;
  // The shape is tested first, so a laser ignores the trajectory. A piercing range on a path that
  // is not straight falls through to the normal kind.
  if (row.blastShape == eRangeShape::Laser) {
    engine::Ref<LaserMissile> laser = obj->AddComponent<LaserMissile>();
    // Set before Setup runs, since the kind's setup steps may depend on it.
    laser->IsPenetration = row.penetrationRange > 0;
    missile = laser;
  } else if (row.penetrationRange > 0 && row.trajectory == MissileTrajectory::Type::Straight) {
    missile = obj->AddComponent<PenetrationMissile>();
  } else {
    missile = obj->AddComponent<NormalMissile>();
  }
  // One a shot, dropped with it: the block is kept for the next.
  auto data = engine::MakeSpareShared<MissileData>(row);
  // An object takes priority, and targetPos is then ignored.
  if (target != nullptr) {
    missile->Setup(data, assaultData, shotPos, target, characterResourceIndex);
  } else {
    missile->Setup(data, assaultData, shotPos, targetPos, characterResourceIndex);
  }
  // Setup has already run by now, so it cannot rely on the target group, the picture list or the
  // reflect flag given here.
  missile->SetTargetCategory(targetGroup);
  std::vector<engine::Ref<BattleArt>> pictures;
  if (picture != nullptr) pictures.push_back(picture);
  missile->SetDeleteTargetObjects(std::move(pictures));
  missile->SetReflect(isReflect);
  BattleSizedObjects::RegisterSize(obj);
  return missile;
}
