/*
 * Declares three fades, each as a clip asset with start and end values and a playable behaviour
 * that applies them to a bound target. The values are copied from asset to behaviour when a track
 * is built, so the behaviours never read the assets while playing. The two proxy classes write a
 * pair of colours into the colour clips. Progress is computed by one shared function, which the
 * gauge tracks use as well.
 */
#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Color.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/timeline/Playable.h"
#include "foundation/widgets/timeline/cTimelineClipAssets.h"
#include "foundation/widgets/timeline/cTimelineGeneralMarker.h"
#include "foundation/widgets/timeline/cTimelineProxyRegisterBase.h"
#include "ui/icons/fade/IconFadeBase.h"

class cTimelineIconPartsFadeClip : public cTimelineClipAsset {
 public:
  // Used as the key for registering the clip reader and the track and for fetching the asset, so
  // it has to be unique among the tracks.
  static constexpr const char* TrackTypeName = "cTimelineIconPartsFadeTrack";
  float startAlphaValue = 0.f;
  float endAlphaValue = 1.f;
};

// Cycles the status parts of the icons its controller holds: every step goes to the controller.
class cTimelineIconPartsFade : public engine::PlayableBehaviour {
 public:
  // May be null, in which case every step is skipped.
  engine::Ref<cTimelineIconPartsFadeController> Controller;
  float StartAlphaValue = 0.f;
  float EndAlphaValue = 1.f;

  void OnGraphStart(const engine::Playable& playable) override;
  void ProcessFrame(const engine::Playable& playable, engine::Object* playerData) override;
  void OnBehaviourPause(const engine::Playable& playable) override;
};

class cTimelineMapViewFadeClip : public cTimelineClipAsset {
 public:
  static constexpr const char* TrackTypeName = "cTimelineMapViewFadeTrack";
  // With both ends white by default, a clip without colours holds its target at white for its
  // whole length.
  engine::Color startColorValue = engine::Color::white();
  engine::Color endColorValue = engine::Color::white();
};

// Beyond mixing colours it controls playback: the particles stop when the graph starts and play
// again when the clip pauses.
class cTimelineMapViewFade : public engine::PlayableBehaviour {
 public:
  engine::Ref<cTimelineMapViewFadeBase> FadeBase;
  engine::Color StartColorValue = engine::Color::white();
  engine::Color EndColorValue = engine::Color::white();

  void OnGraphStart(const engine::Playable& playable) override;
  void ProcessFrame(const engine::Playable& playable, engine::Object* playerData) override;
  void OnBehaviourPause(const engine::Playable& playable) override;
};

class cTimelineSkeletonFadeClip : public cTimelineClipAsset {
 public:
  static constexpr const char* TrackTypeName = "cTimelineSkeletonFadeTrack";
  engine::Color startColorValue = engine::Color::white();
  engine::Color endColorValue = engine::Color::white();
};

// Has no graph start step, so the skeleton keeps its current tint until the first frame is
// processed.
class cTimelineSkeletonFade : public engine::PlayableBehaviour {
 public:
  engine::Ref<engine::SkeletonAnimation> Skeleton;
  engine::Color StartColorValue = engine::Color::white();
  engine::Color EndColorValue = engine::Color::white();

  void ProcessFrame(const engine::Playable& playable, engine::Object* playerData) override;
  void OnBehaviourPause(const engine::Playable& playable) override;
};

// The base class is given the clip type and the value type; this class only decides which fields
// the pair goes to.
class cTimelineMapViewFadeProxyRegister : public cTimelineProxyRegisterBase<cTimelineMapViewFadeClip, engine::Color> {
 protected:
  void DoSetData(cTimelineMapViewFadeClip& clip, engine::Color start, engine::Color end) override;
};

class cTimelineSkeletonFadeProxyRegister : public cTimelineProxyRegisterBase<cTimelineSkeletonFadeClip, engine::Color> {
 protected:
  void DoSetData(cTimelineSkeletonFadeClip& clip, engine::Color start, engine::Color end) override;
};

// Progress of a clip, clamped to 0..1.
float TimelineClipProgress(const engine::Playable& playable);

// Behaviours are built through the callbacks registered here, so call this before a timeline with
// these tracks is built.
void RegisterTimelineFadeTracks();
