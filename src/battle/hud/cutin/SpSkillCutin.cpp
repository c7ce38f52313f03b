/*
 * Shows a special skill's cut-in and reports its end, on which the suspended battle depends. The
 * static Setup installs the handler for cut-in requests and creates the top layer; Create then
 * loads the template, instantiates it on that layer and passes the instance to the member Setup,
 * which fills in picture and name and starts the timeline. Failures met by Create on the way still
 * call endCall, with a null effect, so that the waiting side can go on.
 */
#include "battle/hud/cutin/SpSkillCutin.h"

#include <memory>

#include "account/battle/cCharacterResourcePath.h"
#include "account/units/GameDataFactory.h"
#include "battle/talents/skills/SpSkillCutinRequest.h"
#include "boot/BaseScene.h"
#include "boot/CanvasManager.h"
#include "boot/SceneChanger.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "engine/core/Renderer.h"
#include "engine/core/Transform.h"
#include "foundation/draw/TimelineDrawObject.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/save/cSaveUtl.h"

namespace {

// Looks the layer up afresh through the current scene and gives null when the changer, the scene
// or the canvas is absent. The pointer belongs to the scene, so it should not be kept across a
// wait.
engine::Transform* TopLayer() {
  const auto changer = SceneChanger::Instance();
  const engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
  if (scene == nullptr) return nullptr;
  return scene->transform()->Find(SpecialSkillEffect::TopCanvasName);
}

}  // namespace

void SpecialSkillEffect::RegisterTemplateType() {
  using F = engine::FieldsOf<SpecialSkillEffect>;
  engine::ComponentRegistry::Register<SpecialSkillEffect>(
      "SpecialSkillEffect",
      {F::Value<engine::Ref<engine::SpriteRenderer>>(
           "mMainSpriteRenderer",
           [](SpecialSkillEffect& e, engine::Ref<engine::SpriteRenderer> v) { e.mMainSpriteRenderer = v; }),
       F::Value<engine::Ref<engine::Text>>("mSkillNameText",
                                           [](SpecialSkillEffect& e, engine::Ref<engine::Text> v) { e.mSkillNameText = v; }),
       F::Value<engine::Ref<engine::GameObject>>(
           "mMask", [](SpecialSkillEffect& e, engine::Ref<engine::GameObject> v) { e.mMask = v; })});
}

void SpecialSkillEffect::Setup() {
  RegisterTemplateType();
  // The special skills ask for their cut-ins; this one shows them.
  SpecialSkillCutins::Set([](SpecialSkillCutinRequest request, SpecialSkillCutins::EndCall end) {
    // The request's callback takes no argument, so the wrapper drops the effect that Create
    // reports and checks for an empty callback first.
    return Create(std::move(request.name), request.resourceId, request.type,
                  [end = std::move(end)](engine::Ref<SpecialSkillEffect>) {
                    if (end) end();
                  });
  });
  const auto changer = SceneChanger::Instance();
  const engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
  // The handler is already installed at this point. Without a layer CanShow is false, so a request
  // then ends at once instead of waiting.
  if (scene == nullptr) {
    engine::Debug::LogError("special skill cut-in: no current scene for its layer");
    return;
  }
  CanvasManager::SetupCanvas(engine::Ref<engine::Transform>(scene->transform()), TopCanvasName, SortOrder);
}

bool SpecialSkillEffect::CanShow() {
  return cSaveUtl::Load<bool>(cSaveUtl::SaveKind::OptionDispCutin, true) && TopLayer() != nullptr;
}

// The arguments are taken by value because the routine suspends while loading, and references to
// the caller's objects might not last that long.
engine::Routine SpecialSkillEffect::Create(std::string name, int resourceId, CharacterType::DrawIllust type,
                                           EndCall endCall) {
  const auto loader = GeneralResourceLoader::Instance();
  if (!CanShow() || loader == nullptr) {
    if (endCall) endCall(nullptr);
    co_return;
  }
  // The optional tells two outcomes apart: empty means that the load gave no answer, while a null
  // pointer inside means that it answered without a template. Shared ownership keeps the slot
  // valid for the load's callback even if this routine is gone.
  auto arrived = std::make_shared<std::optional<ResourcePtr<engine::Template>>>();
  const engine::RoutineHandle load = loader->LoadAssetAsync<engine::Template>(
      PrefabPath, [arrived](ResourcePtr<engine::Template> prefab) { *arrived = std::move(prefab); });
  // The battle stands until the cut-in ends: a load that stops without answering must end it too.
  while (!arrived->has_value() && load.IsRunning()) co_yield nullptr;
  const ResourcePtr<engine::Template> prefab = arrived->has_value() ? **arrived : nullptr;
  // Fetched after the wait, because the scene may have changed while the template was loading; a
  // missing layer leads to the null effect below.
  engine::Transform* layer = TopLayer();
  const engine::Ref<engine::GameObject> obj = prefab != nullptr && layer != nullptr ? prefab->Instantiate(layer) : nullptr;
  const engine::Ref<SpecialSkillEffect> effect =
      obj != nullptr ? obj->GetComponentInChildren<SpecialSkillEffect>(true) : engine::Ref<SpecialSkillEffect>();
  if (effect == nullptr) {
    // An instance without the component has no timeline set up here to end it, so it is removed
    // before the battle is released.
    if (obj != nullptr) engine::Destroy(obj.get());
    if (!arrived->has_value()) {
      engine::Debug::LogError(std::string("special skill cut-in: the load of ") + PrefabPath +
                              " stopped without an answer; the cut-in is skipped");
    } else if (prefab == nullptr) {
      engine::Debug::LogError(std::string("special skill cut-in: no template ") + PrefabPath + "; the cut-in is skipped");
    } else if (layer != nullptr) {
      engine::Debug::LogError(std::string("special skill cut-in: ") + PrefabPath +
                              " holds no SpecialSkillEffect; the cut-in is skipped");
    }
    if (endCall) endCall(nullptr);
    co_return;
  }
  // The routine finishes once the timeline has been started, not when the cut-in is over; code
  // that needs the end must rely on endCall.
  effect->Setup(name, resourceId, type, [effect, endCall](engine::Ref<SpecialSkillEffect>) {
    if (endCall) endCall(effect);
  });
}

void SpecialSkillEffect::Setup(const std::string& name, int resourceId, CharacterType::DrawIllust type, EndCall endCall) {
  const auto loader = GeneralResourceLoader::Instance();
  const std::string path = cCharacterResourcePath::GetCutinPath(resourceId, 0);
  // Reads from the cache alone and starts no load, so the picture has to be loaded beforehand. If
  // it is missing, the cut-in still plays with the renderer's sprite left as it was.
  const auto picture = loader != nullptr ? loader->LoadAssetFromCache<engine::Sprite>(path) : nullptr;
  if (mMainSpriteRenderer != nullptr) {
    if (picture != nullptr) {
      mMainSpriteRenderer->SetSprite(picture->Name(), {picture->Rect().width, picture->Rect().height});
    } else {
      engine::Debug::LogWarning("special skill cut-in: picture not in the stock: " + path);
    }
    GameDataFactory::Instance()->SetCharacterOffset(resourceId, static_cast<int>(type), cUnitOffsetDataTable::Type::Cutin,
                                                    engine::Ref<engine::Transform>(mMainSpriteRenderer->transform()));
  }
  if (mSkillNameText != nullptr) mSkillNameText->SetText(name);
  // The shift keeps the template's own layering: renderers at 0 and 5 become 1300 and 1305. It
  // adds to the current value, so running it twice on one instance would shift it twice. Inactive
  // children are included.
  for (const auto& renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
    renderer->SetSortingOrder(renderer->sortingOrder() + SortOrder);
  }
  // Real time while the battle is suspended; each frame, not each tick, so it ends while no tick runs.
  engine::Ref<SpecialSkillEffect> self(this);
  const engine::Ref<TimelineDrawObject> timeline = TimelineDrawObject::Create(engine::Ref<engine::GameObject>(gameObject()));
  timeline->SetFixedUpdateFlag(false);
  // A held last frame would keep the battle suspended for good.
  timeline->SetLoopType(engine::DirectorWrapMode::None);
  // Registered before Play, so the end cannot come before there is someone to hear it.
  timeline->AddAnimationEndCall([self, endCall] {
    if (endCall) endCall(self);
  });
  timeline->Play();
  timeline->AddMode(TimelineDrawObject::AutoDestroy | TimelineDrawObject::IgnoreTimeScale);
}
