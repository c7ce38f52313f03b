/*
 * Turns timeline clips into fades of icon parts, map view sprites and particles, and a skeleton's
 * tint. Registration gives each track name two callbacks: one reads a clip's values into a typed
 * asset, the other builds a behaviour, binds its target and copies the asset's values into it.
 * While the timeline plays, ProcessFrame converts the clip time to progress and applies the mix,
 * and OnBehaviourPause settles on the end value. A behaviour whose target is null does nothing.
 */
#include "battle/hud/timeline/cTimelineFadeTracks.h"

#include <algorithm>

#include "engine/timeline/PlayableDirector.h"

namespace {

// A missing key or a value that is not an object gives white, and a missing channel gives 1. A
// clip with only "a": 0 therefore reads as white with zero alpha.
engine::Color ReadColor(const engine::TimelineClip& clip, const char* key) {
  const auto& values = clip.values;
  if (!values.is_object() || !values.contains(key) || !values[key].is_object()) return engine::Color::white();
  const auto& c = values[key];
  return {c.value("r", 1.f), c.value("g", 1.f), c.value("b", 1.f), c.value("a", 1.f)};
}

// The fallback covers a missing key and a value that is not a number, so such a clip keeps
// whatever default the caller passes.
float ReadFloat(const engine::TimelineClip& clip, const char* key, float fallback) {
  const auto& values = clip.values;
  if (!values.is_object() || !values.contains(key) || !values[key].is_number()) return fallback;
  return values[key].get<float>();
}

// Clip must derive from cTimelineClipAsset and provide TrackTypeName, startColorValue and
// endColorValue; the map view and skeleton clips share this reader.
template <class Clip>
void RegisterColorClip() {
  cTimelineClipAssets::RegisterKind(Clip::TrackTypeName, [](const engine::TimelineClip& clip) {
    auto made = std::make_shared<Clip>();
    made->startColorValue = ReadColor(clip, "startColorValue");
    made->endColorValue = ReadColor(clip, "endColorValue");
    return std::shared_ptr<cTimelineClipAsset>(made);
  });
}

}  // namespace

float TimelineClipProgress(const engine::Playable& playable) {
  const float duration = static_cast<float>(playable.duration);
  // A clip without length counts as finished. This avoids a division by zero and makes the fades
  // show their end value.
  if (duration <= 0.f) return 1.f;
  // With duration 0.5, a local time of 0.25 gives 0.5, and a local time of 2.0 gives 4, which is
  // cut to 1.
  return std::clamp(static_cast<float>(playable.localTime) / duration, 0.f, 1.f);
}

void cTimelineIconPartsFade::OnGraphStart(const engine::Playable&) {
  if (Controller != nullptr) Controller->OnGraphStart();
}

void cTimelineIconPartsFade::ProcessFrame(const engine::Playable& playable, engine::Object*) {
  if (Controller != nullptr) Controller->ProcessFrame(TimelineClipProgress(playable), StartAlphaValue, EndAlphaValue);
}

void cTimelineIconPartsFade::OnBehaviourPause(const engine::Playable&) {
  // The end alpha is passed whatever time the clip stopped at, so an early pause still finishes
  // the step.
  if (Controller != nullptr) Controller->OnClipEnd(EndAlphaValue);
}

void cTimelineMapViewFade::OnGraphStart(const engine::Playable&) {
  if (FadeBase == nullptr) return;
  // Particles are stopped at graph start and played again by OnBehaviourPause, so the two methods
  // belong together. Null entries in the lists are skipped here and in the other loops.
  for (const auto& particle : FadeBase->m_fadeParticles) {
    if (particle != nullptr) particle->Stop();
  }
}

void cTimelineMapViewFade::ProcessFrame(const engine::Playable& playable, engine::Object*) {
  if (FadeBase == nullptr) return;
  // Mixed once per frame, so sprites and particles share exactly the same colour.
  const engine::Color color = engine::Color::Lerp(StartColorValue, EndColorValue, TimelineClipProgress(playable));
  for (const auto& sprite : FadeBase->m_fadeObjects) {
    if (sprite != nullptr) sprite->SetColor(color);
  }
  for (const auto& particle : FadeBase->m_fadeParticles) {
    if (particle != nullptr) particle->main.startColor = color;
  }
}

void cTimelineMapViewFade::OnBehaviourPause(const engine::Playable&) {
  if (FadeBase == nullptr) return;
  for (const auto& particle : FadeBase->m_fadeParticles) {
    if (particle != nullptr) particle->Play();
  }
  for (const auto& sprite : FadeBase->m_fadeObjects) {
    // The last processed frame may lie short of the clip's end, so the exact end colour is written
    // here.
    if (sprite != nullptr) sprite->SetColor(EndColorValue);
  }
}

void cTimelineSkeletonFade::ProcessFrame(const engine::Playable& playable, engine::Object*) {
  // A bound component can still have no skeleton, so both are checked before the tint is written.
  if (Skeleton == nullptr || Skeleton->skeleton() == nullptr) return;
  Skeleton->skeleton()->color = engine::Color::Lerp(StartColorValue, EndColorValue, TimelineClipProgress(playable));
}

void cTimelineSkeletonFade::OnBehaviourPause(const engine::Playable&) {
  if (Skeleton == nullptr || Skeleton->skeleton() == nullptr) return;
  Skeleton->skeleton()->color = EndColorValue;
}

// Behaviours hold copies of the colours taken when they were built, so values set on the clip here
// do not reach behaviours that already exist.
void cTimelineMapViewFadeProxyRegister::DoSetData(cTimelineMapViewFadeClip& clip, engine::Color start, engine::Color end) {
  clip.startColorValue = start;
  clip.endColorValue = end;
}

void cTimelineSkeletonFadeProxyRegister::DoSetData(cTimelineSkeletonFadeClip& clip, engine::Color start, engine::Color end) {
  clip.startColorValue = start;
  clip.endColorValue = end;
}

// For each track the clip reader and the behaviour builder are registered under the same
// TrackTypeName, and the builder passes that name again when it asks for the clip's asset. All
// three uses must agree.
void RegisterTimelineFadeTracks() {
  cTimelineClipAssets::RegisterKind(cTimelineIconPartsFadeClip::TrackTypeName, [](const engine::TimelineClip& clip) {
    auto made = std::make_shared<cTimelineIconPartsFadeClip>();
    // The asset's own initial values serve as fallbacks, so a clip without alphas fades from 0 to
    // 1.
    made->startAlphaValue = ReadFloat(clip, "startAlphaValue", made->startAlphaValue);
    made->endAlphaValue = ReadFloat(clip, "endAlphaValue", made->endAlphaValue);
    return std::shared_ptr<cTimelineClipAsset>(made);
  });
  engine::PlayableRegistry::RegisterTrack(
      cTimelineIconPartsFadeClip::TrackTypeName, [](const engine::PlayableBuildContext& ctx) {
        auto behaviour = std::make_unique<cTimelineIconPartsFade>();
        behaviour->Controller = cTimelineClipAssets::BoundAs<cTimelineIconPartsFadeController>(ctx.binding);
        // If no asset is found, the behaviour is still returned and runs with the defaults of its
        // own fields.
        if (auto clip = cTimelineClipAssets::Get<cTimelineIconPartsFadeClip>(ctx.director.playableAsset(), ctx.clip,
                                                                             cTimelineIconPartsFadeClip::TrackTypeName)) {
          behaviour->StartAlphaValue = clip->startAlphaValue;
          behaviour->EndAlphaValue = clip->endAlphaValue;
        }
        // Converted to the base pointer explicitly, so that the lambda returns the base type and
        // not a pointer to the concrete behaviour.
        return std::unique_ptr<engine::PlayableBehaviour>(std::move(behaviour));
      });
  RegisterColorClip<cTimelineMapViewFadeClip>();
  RegisterColorClip<cTimelineSkeletonFadeClip>();
  engine::PlayableRegistry::RegisterTrack(
      cTimelineMapViewFadeClip::TrackTypeName, [](const engine::PlayableBuildContext& ctx) {
        auto behaviour = std::make_unique<cTimelineMapViewFade>();
        behaviour->FadeBase = cTimelineClipAssets::BoundAs<cTimelineMapViewFadeBase>(ctx.binding);
        if (auto clip = cTimelineClipAssets::Get<cTimelineMapViewFadeClip>(ctx.director.playableAsset(), ctx.clip,
                                                                           cTimelineMapViewFadeClip::TrackTypeName)) {
          behaviour->StartColorValue = clip->startColorValue;
          behaviour->EndColorValue = clip->endColorValue;
        }
        return std::unique_ptr<engine::PlayableBehaviour>(std::move(behaviour));
      });
  engine::PlayableRegistry::RegisterTrack(
      cTimelineSkeletonFadeClip::TrackTypeName, [](const engine::PlayableBuildContext& ctx) {
        auto behaviour = std::make_unique<cTimelineSkeletonFade>();
        // Binds the animation component itself; the icon and map view tracks bind a component that
        // leads to the objects being faded.
        behaviour->Skeleton = cTimelineClipAssets::BoundAs<engine::SkeletonAnimation>(ctx.binding);
        if (auto clip = cTimelineClipAssets::Get<cTimelineSkeletonFadeClip>(ctx.director.playableAsset(), ctx.clip,
                                                                            cTimelineSkeletonFadeClip::TrackTypeName)) {
          behaviour->StartColorValue = clip->startColorValue;
          behaviour->EndColorValue = clip->endColorValue;
        }
        return std::unique_ptr<engine::PlayableBehaviour>(std::move(behaviour));
      });
}
