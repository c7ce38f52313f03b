/*
 * Gives the template loader a table for each animation and timeline component, pairing the field
 * names a template may use with the code that applies a value to the component. Plain values go to
 * a setter or straight into a public member. Asset fields arrive as a resource name, which
 * LoadText turns into text for the component's own loader; a failed lookup skips that loader.
 * Resources are looked up when a field is applied, not at registration. The tests register the
 * types before parsing a template that names them.
 */
#include "engine/anim/AnimTemplateTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonUIGraphic.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/SignalReceiver.h"

namespace engine {
namespace {

// The text of a built-in resource; none (logged by the loader, or here when empty) otherwise.
std::shared_ptr<TextAsset> LoadText(const std::string& name, const char* what) {
  // An empty name returns null without a log, so an asset field left blank leaves the component as
  // it was.
  if (name.empty()) return nullptr;
  auto text = Resources::Load<TextAsset>(name);
  // The second argument only words the message, as in "timeline not found:
  // Motion/Timeline/Missing".
  if (!text) Debug::LogError(std::string(what) + " not found: " + name);
  return text;
}

}  // namespace

void RegisterAnimTemplateTypes() {
  {
    using F = FieldsOf<Animator>;
    ComponentRegistry::Register<Animator>(
        "Animator",
        {
            F::Asset("controller", "AnimatorController",
                     [](Animator& a, std::string name) {
                       // The shared pointer lives until the if statement ends, so the text stays
                       // valid during the whole load.
                       if (auto t = LoadText(name, "animator controller")) a.LoadController(t->Text());
                     }),
            F::Value<float>("speed", &Animator::SetSpeed),
            F::Enum<AnimatorUpdateMode>("updateMode", {AnimatorUpdateMode::Normal, AnimatorUpdateMode::UnscaledTime},
                                        &Animator::SetUpdateMode),
        });
  }
  {
    using F = FieldsOf<ParticleSystem>;
    // These fields write the public modules directly, with no range check here. The field emission
    // is a single flag that sets emission.enabled, and the clock flag is called useUnscaledTime,
    // unlike unscaledTime on the skeleton types.
    ComponentRegistry::Register<ParticleSystem>(
        "ParticleSystem",
        {
            F::Value<float>("duration", [](ParticleSystem& p, float v) { p.main.duration = v; }),
            F::Value<bool>("loop", [](ParticleSystem& p, bool v) { p.main.loop = v; }),
            F::Value<Color>("startColor", [](ParticleSystem& p, Color v) { p.main.startColor = v; }),
            F::Value<float>("startLifetime", [](ParticleSystem& p, float v) { p.main.startLifetime = v; }),
            F::Value<float>("simulationSpeed", [](ParticleSystem& p, float v) { p.main.simulationSpeed = v; }),
            F::Value<bool>("useUnscaledTime", [](ParticleSystem& p, bool v) { p.main.useUnscaledTime = v; }),
            F::Value<bool>("emission", [](ParticleSystem& p, bool v) { p.emission.enabled = v; }),
        });
  }
  {
    using F = FieldsOf<SkeletonAnimation>;
    ComponentRegistry::Register<SkeletonAnimation>(
        "SkeletonAnimation", {
                                 F::Asset("skeleton", "SkeletonData",
                                          [](SkeletonAnimation& s, std::string name) {
                                            if (auto t = LoadText(name, "skeleton")) s.Load(t->Text());
                                          }),
                                 F::Value<bool>("unscaledTime", &SkeletonAnimation::SetUnscaledTime),
                                 F::Value<std::string>("materialShader", &SkeletonAnimation::SetMaterialShader),
                             });
  }
  {
    using F = FieldsOf<SkeletonUIGraphic>;
    // The starting animation's name and loop flag are only stored here; nothing at this point
    // checks that the skeleton has an animation of that name.
    ComponentRegistry::Register<SkeletonUIGraphic>(
        "SkeletonUIGraphic",
        {
            F::Asset("skeleton", "SkeletonData",
                     [](SkeletonUIGraphic& s, std::string name) {
                       if (auto t = LoadText(name, "skeleton")) s.Load(t->Text());
                     }),
            F::Value<std::string>("startingAnimation",
                                  [](SkeletonUIGraphic& s, std::string v) { s.startingAnimation = std::move(v); }),
            F::Value<bool>("startingLoop", [](SkeletonUIGraphic& s, bool v) { s.startingLoop = v; }),
            F::Value<bool>("unscaledTime", &SkeletonUIGraphic::SetUnscaledTime),
        });
  }
  {
    using F = FieldsOf<PlayableDirector>;
    // Templates give modes as numbers: wrapMode 2 selects None and timeUpdateMode 1 selects
    // UnscaledGameTime, so renumbering the modes would change what existing templates mean.
    ComponentRegistry::Register<PlayableDirector>(
        "PlayableDirector",
        {
            F::Asset("playableAsset", "TimelineAsset",
                     [](PlayableDirector& d, std::string name) {
                       if (auto t = LoadText(name, "timeline")) d.LoadPlayableAsset(t->Text());
                     }),
            F::Enum<DirectorWrapMode>("wrapMode", {DirectorWrapMode::Hold, DirectorWrapMode::Loop, DirectorWrapMode::None},
                                      &PlayableDirector::SetWrapMode),
            F::Enum<DirectorUpdateMode>("timeUpdateMode",
                                        {DirectorUpdateMode::GameTime, DirectorUpdateMode::UnscaledGameTime},
                                        &PlayableDirector::SetTimeUpdateMode),
            F::Value<float>("speed", [](PlayableDirector& d, float v) { d.SetSpeed(v); }),
        });
  }
  // No fields: a template can add this component but has nothing to set on it.
  ComponentRegistry::Register<SignalReceiver>("SignalReceiver", {});
}

}  // namespace engine
