/*
 * Blends a figure's draw colour between two set colours as a timeline clip plays. Registration
 * gives the timeline a builder that looks up the setter once, on the director's object, and hands
 * it to a new behaviour. The behaviour then turns clip time into a share of the fade on each
 * processed frame and passes it to the setter, which does the colouring.
 */
#include "ui/widgets/standing/cSkeletonColorFadeSetter.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "foundation/draw/SkeletonDrawObject.h"

void cSkeletonColorFadeSetter::Apply(engine::Object* figure, float rate) const {
  auto* obj = dynamic_cast<engine::GameObject*>(figure);
  if (obj == nullptr) return;
  auto draw = obj->GetComponent<GeneralDrawObject>();
  if (draw == nullptr) return;
  draw->SetColor(engine::Color::Lerp(m_startColor, m_endColor, std::clamp(rate, 0.f, 1.f)));
}

namespace {

class SkeletonColorFadeBehaviour : public engine::PlayableBehaviour {
 public:
  explicit SkeletonColorFadeBehaviour(engine::Ref<cSkeletonColorFadeSetter> setter) : m_setter(setter) {}

  void ProcessFrame(const engine::Playable& playable, engine::Object* figure) override {
    // A clip of 2.0 at local time 0.5 gives 0.25; a clip without length counts as finished, which
    // also avoids dividing by zero.
    Apply(figure, playable.duration > 0.0 ? static_cast<float>(playable.localTime / playable.duration) : 1.f);
  }
  // The last frame inside a clip stops short of its end: leaving it forward lands on the end colour.
  void OnBehaviourPause(const engine::Playable& playable) override {
    // A pause before the clip's end, say at 0.4 of 1.0, keeps the colour last drawn.
    if (playable.director == nullptr || playable.localTime < playable.duration) return;
    Apply(playable.director->GetGenericBinding(playable.track->name).get(), 1.f);
  }

 private:
  void Apply(engine::Object* figure, float rate) const {
    if (m_setter != nullptr) m_setter->Apply(figure, rate);
  }
  engine::Ref<cSkeletonColorFadeSetter> m_setter;
};

}  // namespace

void RegisterSkeletonColorFadeTrack() {
  engine::PlayableRegistry::RegisterTrack(
      cSkeletonColorFadeSetter::TrackTypeName,
      [](const engine::PlayableBuildContext& ctx) -> std::unique_ptr<engine::PlayableBehaviour> {
        engine::Ref<cSkeletonColorFadeSetter> setter;
        // Without an object or setter the ref stays null, and the behaviour is still built but
        // colours nothing.
        if (engine::GameObject* obj = ctx.director.gameObject()) setter = obj->GetComponent<cSkeletonColorFadeSetter>();
        return std::make_unique<SkeletonColorFadeBehaviour>(setter);
      });
}
