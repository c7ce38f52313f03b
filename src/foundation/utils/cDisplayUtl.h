#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Renderer.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/tasks/Routine.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

// Sprites into images and renderers through the general resource loader.
class cImageUtl {
 public:
  // Hides the image (alpha 0) and loads the sprite; on arrival, when the image still exists, sets
  // it, shows it (alpha 1) when a sprite came, takes its native size when asked, then calls back
  // (also without a sprite). An empty path calls back at once and leaves the image hidden. No
  // image: nothing, no callback; an image destroyed meanwhile: no callback.
  static engine::RoutineHandle LoadStockOfImageSprite(engine::Ref<engine::Image> targetImage, const std::string& path,
                                                      std::function<void(engine::Ref<engine::Image>)> callback,
                                                      bool nativeSize);
  // Deactivates the renderer's object while loading; it is active exactly when a sprite came.
  static engine::RoutineHandle LoadStockOfImageSprite(engine::Ref<engine::SpriteRenderer> targetImage,
                                                      const std::string& path);
  // Sets the sprite and shows the image (alpha 1).
  static void SetSpriteShown(engine::Image& image, const engine::Sprite& sprite);
  static void SetSortingOrder(engine::Ref<engine::Renderer> renderer, int order) {
    if (renderer != nullptr) renderer->SetSortingOrder(order);
  }
};

class cAnimationCurveUtl {
 public:
  // The time of the last key; 0 without keys.
  static float GetDuration(const engine::AnimationCurve& curve) {
    return curve.keys().empty() ? 0.f : curve.keys().back().time;
  }
  static float EvaluateByNormalizedTime(const engine::AnimationCurve& curve, float normalizedTime) {
    if (curve.keys().empty()) return 0.f;
    return curve.Evaluate(GetDuration(curve) * normalizedTime);
  }
};

// UI raycasts at a point: the front-most hit, or the empty result.
class cEventSystemUtl {
 public:
  static engine::RaycastResult RaycastByScreenPoint(const engine::EventSystem* eventSystem, engine::Vector2 screenPoint);
  // At camera's screen point of the world position (the main camera when none is given).
  static engine::RaycastResult RaycastByWorldPosition(const engine::EventSystem* eventSystem, engine::Vector3 worldPosition,
                                                      const engine::Camera* camera);

 private:
  // Scratch of the casts, one per thread.
  static thread_local std::vector<engine::RaycastResult> s_RaycastResults;
};

class cPlayableUtl {
 public:
  // Binds value to the named track of the director's timeline; false without a director or
  // without such a track.
  static bool Bind(engine::Ref<engine::PlayableDirector> playable, std::string_view trackName,
                   engine::Ref<engine::Object> value) {
    return playable != nullptr && playable->SetGenericBinding(trackName, value);
  }
};

class cTimelineUtl {
 public:
  static bool IsPlaying(engine::Ref<engine::PlayableDirector> playable) {
    return playable != nullptr && playable->state() == engine::PlayState::Playing;
  }
};
