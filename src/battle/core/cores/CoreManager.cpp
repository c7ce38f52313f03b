/*
 * Adds cores to the battle in two steps and answers for them afterwards. Add requests the art
 * asynchronously, and Place builds the scene object, hangs it under one shared canvas and appends
 * an entry to the list. GetCoreDistance and FlashingCores only walk that list, so a core whose art
 * is still loading counts for neither.
 */
#include "battle/core/cores/CoreManager.h"

#include <algorithm>
#include <limits>

#include "battle/core/math/BattleMath.h"
#include "battle/core/ranges/BattleSizedObjects.h"
#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "engine/core/SpriteRenderer.h"
#include "foundation/core/Global.h"
#include "foundation/resources/GeneralResourceLoader.h"

void CoreManager::Add(engine::Vector3 addPos, SummonPointCallback summonPointCallback) {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("core: no resource loader; the core stands without its art");
    Place(nullptr, addPos, summonPointCallback);
    return;
  }
  loader->LoadAssetAsync<engine::Template>(
      CorePrefabPath, [this, alive = std::weak_ptr<int>(m_alive), addPos,
                       callback = std::move(summonPointCallback)](std::shared_ptr<engine::Template> art) {
        // The callback holds the token weakly. Once ActClear swaps the token or the manager is
        // gone it has expired, so this test must come before any use of the captured manager.
        if (alive.expired()) return;
        Place(art != nullptr ? art->Instantiate() : nullptr, addPos, callback);
      });
}

void CoreManager::Place(engine::Ref<engine::GameObject> core, engine::Vector3 addPos, const SummonPointCallback& callback) {
  if (core == nullptr) core = engine::GameObject::Create(CoreCanvasName);
  core->transform()->SetLocalPosition(addPos);
  BattleSizedObjects::RegisterSize(core);
  core->transform()->SetParent(GetCoreCanvas(), false);
  CoreEntry entry{core, {}};
  // The root is offered for dressing even without a sprite, while a child needs a sprite renderer.
  // Parts that get no art are left out of the list.
  core->transform()->Walk([&entry](engine::Transform& t) {
    engine::Ref<engine::GameObject> part(t.gameObject());
    if (t.gameObject()->GetComponent<engine::SpriteRenderer>() != nullptr || part == entry.object)
      if (engine::Ref<BattleArt> art = BattleArtFactory::DressOrNone(part)) entry.drawObjects.push_back(art);
  });
  mCores.push_back(std::move(entry));
  if (callback) callback(core);
}

void CoreManager::SetParent(engine::Transform* parent) { GetCoreCanvas()->SetParent(parent, false); }

engine::Transform* CoreManager::GetCoreCanvas() {
  if (mCoreCanvas == nullptr) mCoreCanvas = Global::CreateLocalCanvas(CoreCanvasName, CoreSortLayer);
  return mCoreCanvas;
}

int CoreManager::GetCoreDistance(engine::Vector3 target) const {
  int best = std::numeric_limits<int>::max();
  for (const CoreEntry& core : mCores) {
    if (core.object == nullptr) continue;
    const engine::Vector3 pos = core.object->transform()->localPosition();
    const float dx = pos.x - target.x;
    const float dy = pos.y - target.y;
    // An offset of (0.5, 0.25) gives 0.3125 x 100 = 31.25, so 31. Squares rank distances in the
    // same order without a root.
    best = std::min(best, BattleTruncToInt((dx * dx + dy * dy) * 100.f));
  }
  return best;
}

void CoreManager::FlashingCores() {
  for (const CoreEntry& core : mCores)
    for (const auto& draw : core.drawObjects)
      if (draw != nullptr) draw->StartFade(engine::Color::white(), FlashingColor, FlashInterval, FlashRepeat, nullptr);
}

void CoreManager::ActClear() {
  mCores.clear();
  mCoreCanvas = nullptr;
  // Assigning a new token drops the only strong reference to the old one, which cancels placements
  // still waiting on a load.
  m_alive = std::make_shared<int>(0);
}
