/*
 * Turns floating-text data into a shown instance and hands it to a callback. Create tries the
 * cheapest source first: an idle instance matching the data, then a template held by the game
 * system, then an asynchronous load. The last two meet in CreateWith, which makes the canvas on
 * first use and checks the pool again before instantiating. Preload fills the template cache ahead
 * of time, so that common texts avoid the load.
 */
#include "battle/hud/flytext/FlyTextCreator.h"

#include "battle/units/objects/FlyTextRecord.h"

#include "battle/core/system/GameSystem.h"
#include "battle/core/system/SortLayer.h"
#include "battle/units/ailments/CharacterStatus.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "foundation/core/Global.h"
#include "foundation/resources/GeneralResourceLoader.h"

namespace FlyText {

namespace {

constexpr const char* kStatusFormat = "Battle/Btl_Status/Btl_Status_{0}.prefab";
constexpr const char* kDamageFormat = "Battle/Btl_Damage/Btl_Damage_{0}_{1}.prefab";
constexpr const char* kHealFormat = "Battle/Btl_Heal/Btl_Heal_{0}_{1}.prefab";
constexpr const char* kFlyTextFormat = "Battle/Btl_FlyText/Btl_FlyText_{0}_{1}_{2}.prefab";

void WriteLabel(engine::Transform* child, const std::string& text) {
  if (child == nullptr) return;
  if (auto label = child->GetComponent<engine::Text>()) label->SetText(text);
}

}  // namespace

// Held in a resettable static, so a reset drops the reference and the next CreateWith makes a new
// canvas.
engine::Ref<engine::Transform>& Creator::mFlyTextCanvas() {
  struct FlyTextCanvasSlot {
    engine::Ref<engine::Transform> canvas;
  };
  return engine::ResettableStatic<FlyTextCanvasSlot>().canvas;
}

// Returns the pattern with its {0} style placeholders still in it, not a path that can be loaded;
// the other path builders fill in the names.
std::string Creator::GetPrefabPath(eType type) {
  switch (type) {
    case eType::Status: return kStatusFormat;
    case eType::Damage: return kDamageFormat;
    case eType::Heal: return kHealFormat;
    default: return kFlyTextFormat;
  }
}

std::string Creator::GetBuffPrefabPath(eAnimType animType, eGiveType giveType, eBuffType buffType) {
  // Animation and give type go in by name, but the buff type goes in as its number, so renumbering
  // that enum would change which files are found.
  return engine::text::Format(kFlyTextFormat, ToName(animType), ToName(giveType), static_cast<int>(buffType));
}

std::string Creator::GetStatusPrefabPath(uint32_t statusType) {
  return engine::text::Format(kStatusFormat, StatusName(statusType));
}

std::string Creator::GetDamagePrefabPath(eSizeType sizeType, eAnimType animType) {
  return engine::text::Format(kDamageFormat, ToName(sizeType), ToName(animType));
}

std::string Creator::GetHealPrefabPath(eSizeType sizeType, eAnimType animType) {
  return engine::text::Format(kHealFormat, ToName(sizeType), ToName(animType));
}

// An empty handle means that the callback has already run, or that there was none; otherwise the
// handle belongs to the load and the callback comes later. The callback must accept null, which
// reports missing data or a failed creation.
engine::RoutineHandle Creator::Create(std::shared_ptr<const DataBase> data, Callback callback) {
  if (data == nullptr) {
    if (callback) callback(nullptr);
    return {};
  }
  std::shared_ptr<InstanceInfo> info;
  // A pooled instance already has its template and object, so only its data and text are renewed.
  if (Cache::TryRentByData(*data, info)) {
    SetupFlyText(data, *info);
    if (callback) callback(std::move(info));
    return {};
  }
  // The namespace is spelled out because the class has a GetPrefabPath of its own, taking a type,
  // which would hide this one.
  const std::string path = FlyText::GetPrefabPath(*data);
  auto system = GameSystem::Instance();
  if (auto cached = system != nullptr ? system->GetCacheObject(path) : nullptr) {
    CreateWith(cached, std::move(data), callback);
    return {};
  }
  return LoadAndCreate(path, std::move(data), std::move(callback));
}

engine::RoutineHandle Creator::LoadAndCreate(const std::string& path, std::shared_ptr<const DataBase> data,
                                             Callback callback) {
  auto loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("FlyText: no resource loader for " + path);
    if (callback) callback(nullptr);
    return {};
  }
  return loader->LoadAssetAsync<engine::Template>(
      path, [path, data = std::move(data), callback = std::move(callback)](std::shared_ptr<engine::Template> prefab) {
        // Nothing is cached on failure, so a later request for the same path tries the load again.
        if (prefab == nullptr) {
          if (callback) callback(nullptr);
          return;
        }
        CreateWith(prefab, data, callback);
        // Stored under the path so that later requests take the direct branch in Create while the
        // game system holds it.
        if (auto system = GameSystem::Instance()) system->SetCacheObject(path, prefab);
      });
}

void Creator::CreateWith(const std::shared_ptr<engine::Template>& prefab, std::shared_ptr<const DataBase> data,
                         const Callback& callback) {
  if (mFlyTextCanvas() == nullptr) {
    mFlyTextCanvas() = Global::CreateLocalCanvas("FlyText", static_cast<int>(SortLayer::Type::FlyText));
  }
  std::shared_ptr<InstanceInfo> info;
  // The lookup by data may have missed although this template has idle instances, for example when
  // the next one carries no data, so the pool is asked again by template.
  if (!Cache::TryRent(prefab, info)) {
    engine::Ref<engine::GameObject> instance = prefab->Instantiate(mFlyTextCanvas().get());
    if (instance == nullptr) {
      if (callback) callback(nullptr);
      return;
    }
    info = MakeRecord<InstanceInfo>(prefab, instance);
  }
  SetupFlyText(std::move(data), *info);
  if (callback) callback(std::move(info));
}

void Creator::SetupFlyText(std::shared_ptr<const DataBase> data, InstanceInfo& info) {
  info.SetData(data);
  if (data != nullptr && info.Instance != nullptr) SetText(*data, *info.Instance);
}

void Creator::SetText(const DataBase& data, engine::GameObject& instance) {
  // A missing text becomes an empty string, which also wipes what a reused instance showed last.
  const std::string text = data.Text.value_or("");
  switch (data.Type) {
    case eType::Damage:
    case eType::Heal:
    case eType::Normal: {
      engine::Transform* number = instance.transform()->Find("Number");
      // Templates place the number either directly under the root or below a Control node, and the
      // direct child wins. If neither exists, WriteLabel gets null and does nothing.
      if (number == nullptr) number = instance.transform()->Find("Control/Number");
      WriteLabel(number, text);
      return;
    }
    case eType::Default:
      // A template without the label shows its own art only.
      WriteLabel(instance.transform()->Find("FlyText"), text);
      return;
    default: return;  // the status templates show the status themselves
  }
}

engine::Routine Creator::PreloadPrefab(std::string path) {
  auto loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) co_return;
  auto handle = loader->LoadAssetAsync<engine::Template>(path, [path](std::shared_ptr<engine::Template> prefab) {
    // A failed load is retried on first use.
    if (prefab == nullptr) return;
    if (auto system = GameSystem::Instance()) system->SetCacheObject(path, prefab);
  });
  // A load that has already finished needs no wait.
  if (handle.IsRunning()) co_yield handle;
}

engine::Routine Creator::Preload() {
  using A = eAnimType;
  using G = eGiveType;
  using B = eBuffType;
  using S = eSizeType;
  // Fourteen templates: four buff, two status, four damage and four heal. Anything not listed is
  // loaded when first requested.
  const std::string paths[] = {
      GetBuffPrefabPath(A::Up, G::Add, B::Buff),
      GetBuffPrefabPath(A::Up, G::Add, B::Debuff),
      GetBuffPrefabPath(A::Down, G::Add, B::Buff),
      GetBuffPrefabPath(A::Down, G::Add, B::Debuff),
      GetStatusPrefabPath(static_cast<uint32_t>(CharacterStatus::Type::Stun)),
      GetStatusPrefabPath(static_cast<uint32_t>(CharacterStatus::Type::Petrifaction)),
      GetDamagePrefabPath(S::M, A::Up),
      GetDamagePrefabPath(S::M, A::Down),
      GetDamagePrefabPath(S::Critical, A::Up),
      GetDamagePrefabPath(S::Critical, A::Down),
      GetHealPrefabPath(S::M, A::Up),
      GetHealPrefabPath(S::M, A::Down),
      GetHealPrefabPath(S::Critical, A::Up),
      GetHealPrefabPath(S::Critical, A::Down),
  };
  // Waits for one load before starting the next, so the preload does not issue all its requests
  // together.
  for (const std::string& path : paths) co_yield PreloadPrefab(path);
}

}  // namespace FlyText
