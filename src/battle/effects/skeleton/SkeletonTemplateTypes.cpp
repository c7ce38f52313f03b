#include "battle/effects/skeleton/SkeletonTemplateTypes.h"

#include "battle/effects/skeleton/SkeletonEffectEvent.h"
#include "battle/effects/skeleton/SkeletonEventSounds.h"
#include "battle/effects/skeleton/TrackingSkeletonMotion.h"
#include "ui/pages/TemplateRegistration.h"

void RegisterSkeletonTemplateTypes() {
  using engine::ComponentRegistry;
  using engine::Ref;
  using engine::Transform;
  using template_registration::Member;
  // The base keeps its effects glued to bones; it has no values of its own.
  ComponentRegistry::Register<SkeletonEffectBase>("SkeletonEffectBase", {});
  {
    using T = SkeletonEffectEvent;
    ComponentRegistry::Register<T>(
        "SkeletonEffectEvent",
        {Member<T, Ref<Transform>>("effectPool", &T::m_EffectPool),
         Member<T, Ref<Transform>>("effectNode", &T::m_EffectNode), Member<T, int>("drawOrder", &T::DrawOrder),
         Member<T, std::string>("eventName", &T::EventName), Member<T, std::string>("playSeName", &T::PlaySeName),
         Member<T, bool>("isAddListSe", &T::IsAddListSe), Member<T, bool>("isInvalidPlaySe", &T::IsInvalidPlaySe)});
  }
  // The tracking target is set by its owner at run time, not by the template.
  ComponentRegistry::Register<TrackingSkeletonMotion>("TrackingSkeletonMotion", {});
  ComponentRegistry::Register<SkeletonTimeScaleZeroPlay>("SkeletonTimeScaleZeroPlay", {});
  // Whoever shows a figure stops the sounds its events play through the keeper.
  FigureSounds::Set(&SkeletonEventSounds::Instance());
}
