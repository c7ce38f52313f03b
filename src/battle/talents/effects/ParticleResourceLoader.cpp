/*
 * Loads battle effects ahead of use and places copies of them in the scene. A request first finds
 * its row in the effect table, by index, name or effect id, and then goes through PreLoadRow or
 * GenerateRow. Shared effects are kept by the current BattleArtFactory, while rows with
 * UniqueEffectId use a cache here, keyed by the unit's resource index. Preloading has to finish
 * before Generate can find a template. Unattached effects sit on one canvas made on first use,
 * which the pause, resume and clear methods work on.
 */
#include "battle/talents/effects/ParticleResourceLoader.h"

#include "account/battle/cCharacterResourcePath.h"
#include "account/units/GameDataFactory.h"
#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "battle/core/system/BattleRoutineHost.h"
#include "battle/core/system/SortLayer.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/objects/BattleSounds.h"
#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/core/Global.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/routines/CoroutineRunner.h"

namespace {

// A borrowed pointer, null when there is no table, so the lookups below test it. Fetch it anew
// after a wait instead of keeping it.
const cEffectDataTable* Table() { return GameDataFactory::Instance()->EffectInfoTable.get(); }

}  // namespace

// A missing table ends in the same log message as a missing row. The lookups by name and by effect
// id return null without logging.
const cEffectData* ParticleResourceLoader::GetLoadData(int effectIndex) {
  const cEffectDataTable* table = Table();
  const cEffectData* row = table != nullptr ? table->GetData(effectIndex) : nullptr;
  if (row == nullptr) engine::Debug::LogError(engine::text::Format("not found effectdata:{0}", effectIndex));
  return row;
}

const cEffectData* ParticleResourceLoader::GetLoadData(const std::string& effectName) {
  const cEffectDataTable* table = Table();
  return table != nullptr ? table->GetData(std::string_view(effectName)) : nullptr;
}

const cEffectData* ParticleResourceLoader::GetLoadDataFromEffectId(int effectId) {
  const cEffectDataTable* table = Table();
  return table != nullptr ? table->GetDataFromEffectId(effectId) : nullptr;
}

std::vector<int> ParticleResourceLoader::GetAllDataIdArray() {
  const cEffectDataTable* table = Table();
  return table != nullptr ? table->GetIdArray() : std::vector<int>{};
}

std::shared_ptr<CoroutineRunner> ParticleResourceLoader::PreLoad(int effectIndex, int unitResourceIndex, int skinId) {
  return PreLoadRow(GetLoadData(effectIndex), unitResourceIndex, skinId);
}

std::shared_ptr<CoroutineRunner> ParticleResourceLoader::PreLoad(const std::string& effectName, int unitResourceIndex,
                                                                 int skinId) {
  return PreLoadRow(GetLoadData(effectName), unitResourceIndex, skinId);
}

std::shared_ptr<CoroutineRunner> ParticleResourceLoader::PreLoadFromEffectId(int effectId, int unitResourceIndex,
                                                                             int skinId) {
  return PreLoadRow(GetLoadDataFromEffectId(effectId), unitResourceIndex, skinId);
}

// Null means there is nothing to wait for, because the row or a loader is missing or the load did
// not start. Callers test for it before they wait. Unit index and skin matter only for a unit's
// own effect.
std::shared_ptr<CoroutineRunner> ParticleResourceLoader::PreLoadRow(const cEffectData* row, int unitResourceIndex,
                                                                    int skinId) {
  if (row == nullptr) return nullptr;
  if (row->effectId != UniqueEffectId) {
    const BattleArtFactory* maker = BattleArtFactory::Current();
    if (maker == nullptr) {
      engine::Debug::LogError("effect not preloaded, no draw maker: " + row->effect);
      return nullptr;
    }
    return maker->PreLoadEffect(*row);
  }
  const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  const std::string folder = cCharacterResourcePath::GetParticleFolderPath(unitResourceIndex, skinId);
  if (loader == nullptr) {
    engine::Debug::LogError("unit effect not preloaded, no resource loader: " + folder);
    return nullptr;
  }
  // The callback may run after this component is gone. A Ref can be tested for that, which a bare
  // this could not.
  engine::Ref<ParticleResourceLoader> self(this);
  engine::RoutineHandle load = loader->LoadAssetAll<engine::Template>(
      folder,
      GeneralResourceLoader::Callback<engine::Template>([self, unitResourceIndex](std::shared_ptr<engine::Template> figure) {
        if (self == nullptr || figure == nullptr) return;
        engine::Ref<engine::GameObject> obj = figure->Instantiate();
        engine::Ref<BattleArt> draw = BattleArtFactory::DressOrNone(obj);
        if (draw == nullptr) {
          engine::Debug::LogError(engine::text::Format("unit effect not kept, no draw maker: {0}", unitResourceIndex));
          if (obj != nullptr) engine::Destroy(obj);
          return;
        }
        // The instance is a template, not a visible effect. It stays inactive until GenerateRow
        // activates a copy, and as a child of this object it is removed by Clear.
        draw->gameObject()->SetActive(false);
        draw->transform()->SetParent(self->transform(), false);
        // A later template of the folder replaces an earlier one.
        auto& slot = self->m_uniqueEffectCache[unitResourceIndex];
        // The first template for a unit meets a new, null slot. The comparison with draw keeps the
        // object about to be stored from being destroyed.
        if (slot != nullptr && slot != draw) engine::Destroy(engine::Ref<engine::GameObject>(slot->gameObject()));
        slot = draw;
      }));
  if (!load) return nullptr;
  // The handle has to be a parameter, which is copied into the coroutine frame. A capture would
  // live in the lambda object, a temporary that is gone when the routine resumes.
  return BattleRoutineHost::Run([](engine::RoutineHandle handle) -> engine::Routine { co_yield handle; }(load));
}

// Loads run one after another, each waited for before the next starts. A name that yields no
// runner is passed over, so it does not stop the rest.
engine::Routine ParticleResourceLoader::PreLoadCommon() {
  const cEffectDataTable* table = Table();
  if (table == nullptr) co_return;
  // Names first: the table may be replaced while the loads run.
  std::vector<std::string> names;
  for (const cEffectData& row : table->table) {
    if (row.preload) names.push_back(row.effect);
  }
  engine::Ref<ParticleResourceLoader> self(this);
  for (const std::string& name : names) {
    if (self == nullptr) co_return;
    std::shared_ptr<CoroutineRunner> running = self->PreLoad(name, 0, 0);
    if (running != nullptr) co_yield running->WaitForComplete();
  }
}

engine::Ref<BattleArt> ParticleResourceLoader::UniqueEffect(int unitResourceIndex) const {
  const auto it = m_uniqueEffectCache.find(unitResourceIndex);
  return it != m_uniqueEffectCache.end() ? it->second : engine::Ref<BattleArt>();
}

engine::Ref<BattleArt> ParticleResourceLoader::Generate(int effectIndex, engine::Vector3 position,
                                                        std::optional<int> drawSize, int unitResourceIndex) {
  return GenerateRow(GetLoadData(effectIndex), nullptr, position, drawSize, unitResourceIndex);
}

engine::Ref<BattleArt> ParticleResourceLoader::Generate(const std::string& effectName, engine::Vector3 position) {
  return GenerateRow(GetLoadData(effectName), nullptr, position, std::nullopt, 0);
}

engine::Ref<BattleArt> ParticleResourceLoader::Generate(int effectIndex, BattleObject* attachTarget,
                                                        engine::Vector3 position, std::optional<int> drawSize) {
  return GenerateRow(GetLoadData(effectIndex), attachTarget, position, drawSize, 0);
}

engine::Ref<BattleArt> ParticleResourceLoader::Generate(const std::string& effectName, BattleObject* attachTarget,
                                                        engine::Vector3 position, std::optional<int> drawSize) {
  return GenerateRow(GetLoadData(effectName), attachTarget, position, drawSize, 0);
}

engine::Ref<BattleArt> ParticleResourceLoader::Generate(int effectIndex, BattleObject* attachTarget,
                                                        std::optional<int> drawSize) {
  return GenerateRow(GetLoadData(effectIndex), attachTarget, {}, drawSize, 0);
}

engine::Ref<BattleArt> ParticleResourceLoader::Generate(const std::string& effectName, BattleObject* attachTarget) {
  return GenerateRow(GetLoadData(effectName), attachTarget, {}, std::nullopt, 0);
}

engine::Ref<BattleArt> ParticleResourceLoader::GenerateRow(const cEffectData* row, BattleObject* attachTarget,
                                                           engine::Vector3 position, std::optional<int> drawSize,
                                                           int unitResourceIndex) {
  if (row == nullptr) return nullptr;
  const BattleArtFactory* maker = BattleArtFactory::Current();
  if (maker == nullptr) {
    engine::Debug::LogError(engine::text::Format("effect not drawn, no draw maker: {0}", row->effectId));
    return nullptr;
  }
  engine::Ref<BattleArt> source;
  if (row->effectId == UniqueEffectId) {
    // The unit's own effect lives under its resource index, where its preload put it.
    const int index =
        attachTarget != nullptr && attachTarget->Data != nullptr ? attachTarget->Data->ResourceId() : unitResourceIndex;
    // A target with data decides the index: if its ResourceId is 30 and the caller passed 12, the
    // lookup uses 30. Without a target or its data, 12 is used.
    source = UniqueEffect(index);
  } else {
    source = maker->KeptTemplate(BattleArtFactory::Kept::Effect, row->effectId);
  }
  engine::Ref<BattleArt> effect;
  if (source == nullptr) {
    engine::Debug::LogError(engine::text::Format("not found effectId:{0}", row->effectId));
    // A missing template does not end the call. An empty object goes through the same sound, scale
    // and parent steps, so the caller can still get an object despite the logged error.
    effect = maker->Dress(engine::GameObject::Create(MissingEffectObjectName));
  } else {
    // The scale and parent set below must land on a copy, or they would alter the template for
    // later effects.
    effect = maker->CopyEffect(source);
  }
  if (effect == nullptr) return nullptr;
  effect->gameObject()->SetActive(true);
  if (row->se > 0) {
    BattleSounds::Se(row->se);
  }
  engine::Vector3 local = position;
  if (attachTarget != nullptr) {
    local += SkeletonBoneSearcher::GetBonePosition(*attachTarget->gameObject(), row->targetBone);
    // An attached effect moves with its target, so the target's position would count twice. Along
    // one axis, with position 5, bone 20 and target 300, an unattached effect is placed at 325 and
    // an attached one at 25.
    if (!row->attach) local += attachTarget->GetPosition();
  }
  // The size is a percentage of the scale the effect already has: 150 turns 2 into 3. A size
  // passed in wins over the row's even when it is 0, and 0 or less leaves the scale unchanged.
  const int size = drawSize.has_value() ? *drawSize : row->drawSize;
  if (size > 0) effect->transform()->SetLocalScale(effect->transform()->localScale() * (static_cast<float>(size) / 100.f));
  if (attachTarget != nullptr && row->attach) {
    attachTarget->AddFloatUnaffectedLostSeparationObject(engine::Ref<engine::GameObject>(effect->gameObject()));
  } else {
    effect->transform()->SetParent(GetEffectCanvas(), false);
  }
  // Set after the parent, because local coordinates count from it.
  effect->transform()->SetLocalPosition(local);
  return effect;
}

engine::Transform* ParticleResourceLoader::GetEffectCanvas() {
  if (m_effectCanvas == nullptr) {
    engine::Transform* canvas = Global::CreateLocalCanvas(EffectCanvasName, SortLayer::GetDepth(SortLayer::Type::Effect));
    m_effectCanvas = canvas != nullptr ? engine::Ref<engine::GameObject>(canvas->gameObject()) : nullptr;
  }
  return m_effectCanvas != nullptr ? m_effectCanvas->transform() : nullptr;
}

// Returns early instead of calling GetEffectCanvas, which would create a canvas with nothing to
// pause. The walk covers direct children of the canvas, where GenerateRow puts unattached effects;
// attached ones are handed to their target instead.
void ParticleResourceLoader::PauseAnimAllPerformer() {
  if (m_effectCanvas == nullptr) return;
  for (engine::Transform* child : m_effectCanvas->transform()->children()) {
    if (auto draw = child->gameObject()->GetComponent<BattleArt>()) draw->PauseAnim();
  }
}

void ParticleResourceLoader::ResumeAnimAllPerformer() {
  if (m_effectCanvas == nullptr) return;
  for (engine::Transform* child : m_effectCanvas->transform()->children()) {
    if (auto draw = child->gameObject()->GetComponent<BattleArt>()) draw->ResumeAnim();
  }
}

// Afterwards a unit's own effect must be preloaded again before GenerateRow can find it. The
// factory's templates are not touched here.
void ParticleResourceLoader::Clear() {
  if (m_effectCanvas != nullptr) engine::Destroy(m_effectCanvas);
  // Dropping the reference makes the next GetEffectCanvas build a new canvas instead of returning
  // the one being destroyed.
  m_effectCanvas = nullptr;
  for (engine::Transform* child : transform()->children())
    engine::Destroy(engine::Ref<engine::GameObject>(child->gameObject()));
  m_uniqueEffectCache.clear();
}

// The name is taken by value so that the routine's frame owns it; a reference could outlive the
// caller's string. With an empty name, no instance or no load to wait for, the routine ends
// without waiting.
engine::Routine ParticleResourceLoader::LoadUnitEffectAsync(std::string effectName, int unitResourceIndex, int skinId) {
  const engine::Ref<ParticleResourceLoader> particles = Instance();
  if (effectName.empty() || particles == nullptr) co_return;
  const std::shared_ptr<CoroutineRunner> load = particles->PreLoad(effectName, unitResourceIndex, skinId);
  if (load != nullptr) co_yield load->WaitForComplete();
}
