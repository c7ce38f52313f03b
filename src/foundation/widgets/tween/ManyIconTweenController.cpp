/*
 * Play sends a volley of icons: each takes a pool slot, which pairs a tweener with a renderer at
 * the same index, gets its own bezier path and start delay, and then runs on the tweener's
 * per-frame task. When a tween completes, its callback finds the controller through UserData, and
 * OnCompleted hides the icon, emits the particles and asks for the landing sound. Slots are not
 * given back on landing; Clear frees them all together.
 */
#include "foundation/widgets/tween/ManyIconTweenController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/sound/SoundManager.h"

namespace {

// Without a parent, local and world space are the same.
engine::Vector3 ToLocal(engine::Transform* parent, engine::Vector3 world) {
  return parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

}  // namespace

void ManyIconTweenController::OnDestroy() {
  // Dispose still calls the completion of a playing tween, but OnCompleted returns early for a
  // disposed one, so teardown causes no bursts or sounds.
  for (auto& t : m_tweeners) t->Dispose();
}

void ManyIconTweenController::Setup() {
  if (m_endSeId == 0) return;
  if (auto sound = SoundManager::Instance()) CoroutineRunner::Run(sound->LoadSe(m_endSeId));
}

void ManyIconTweenController::Play(int num, const engine::Sprite* icon, engine::Vector3 start, engine::Vector3 end,
                                   float defaultAngle) {
  if (icon == nullptr || m_rendererOrigin == nullptr || num <= 0) return;
  float step = m_delay;
  // Squeezes the delays, not the flight time, to fit the limit. With the defaults up to 10 icons
  // keep the 0.05 step; 20 icons get (1.25 - 0.75) / 20 = 0.025, so the last starts at 0.475 and
  // lands at 1.225.
  if (m_duration + m_delay * static_cast<float>(num) > m_maxDuration) {
    step = (m_maxDuration - m_duration) / static_cast<float>(num);
  }
  // The tweens write local positions and the copies share the origin's parent, so both ends are
  // converted into that space.
  engine::Transform* parent = m_rendererOrigin->transform()->parent();
  start = ToLocal(parent, start);
  end = ToLocal(parent, end);
  const engine::Vector3 d = (end - start).normalized();
  if (!m_tweenFunc) {
    // Built once with a copy of the curve; changing m_tweenCurve after the first Play has no
    // effect.
    m_tweenFunc = [curve = m_tweenCurve](float t) { return curve.Evaluate(t); };
  }
  engine::Ref<ManyIconTweenController> self(this);
  for (int i = 0; i < num; ++i) {
    // Continues after the slots in use, so a second Play without Clear leaves earlier icons
    // flying.
    const int index = m_usedTweenerCount;
    if (static_cast<int>(m_tweeners.size()) <= index) m_tweeners.push_back(std::make_unique<cTweener>());
    if (static_cast<int>(m_renderers.size()) <= index) m_renderers.push_back(nullptr);
    // Also replaces a renderer that was destroyed since the last volley.
    if (m_renderers[index] == nullptr) {
      m_renderers[index] = engine::Instantiate(m_rendererOrigin, parent);
    }
    ++m_usedTweenerCount;
    cTweener& tweener = *m_tweeners[index];
    engine::Ref<engine::SpriteRenderer> renderer = m_renderers[index];
    if (renderer == nullptr) continue;
    renderer->SetSprite(icon->Name(), {icon->Rect().width, icon->Rect().height});
    renderer->gameObject()->SetActive(true);

    engine::Vector3 offset;
    // Scatters the landing points only; the direction d and both controls still come from the
    // exact end.
    if (m_endPosRandomRadius > 0.f) {
      const float angle = engine::Random::Range(0.f, 360.f);
      offset = cTweener::RotateZ(engine::Vector3::up(), angle) * engine::Random::Range(0.f, m_endPosRandomRadius);
    }
    // fmod keeps the sign of its first operand, hence the correction. With an offset of 30 and a
    // default angle of -45 the first three icons get 315, 345 and 15 degrees.
    float fan = std::fmod(m_angleOffset * static_cast<float>(i) + defaultAngle, 360.f);
    if (fan < 0.f) fan += 360.f;
    // The first control lies behind the start, away from the end, so icons can draw back before
    // they fly; the second fans them out.
    tweener.SetupForBezier(engine::Ref<engine::Transform>(renderer->transform()), start, start - d * m_control1Distance,
                           start + cTweener::RotateZ(d, fan) * m_control2Distance, end + offset, m_duration,
                           m_rendererOrigin->transform()->localScale(), m_scaleCurve);
    // Must follow SetupForBezier, which clears OnCompleteAction.
    tweener.UserData = self;
    tweener.OnCompleteAction = [](cTweener& t) {
      if (const auto* owner = std::any_cast<engine::Ref<ManyIconTweenController>>(&t.UserData)) {
        if (*owner != nullptr) (*owner)->OnCompleted(t);
      }
    };
    tweener.EaseFunc = m_tweenFunc;
    tweener.Delay = step * static_cast<float>(i);
    tweener.Replay(true);
    // Reports the start value even while the delay runs, so a reused icon shows at the start point
    // and not where it last landed.
    tweener.Update(0.f);
    tweener.ScheduleUpdate();
  }
}

int ManyIconTweenController::PoolIndexOf(const cTweener& tweener) const {
  for (size_t i = 0; i < m_tweeners.size(); ++i) {
    if (m_tweeners[i].get() == &tweener) return static_cast<int>(i);
  }
  return -1;
}

void ManyIconTweenController::OnCompleted(cTweener& tweener) {
  // A normal landing arrives in state Done; only Dispose calls in with Disposed.
  if (tweener.IsDisposed()) return;
  const int index = PoolIndexOf(tweener);
  if (index < 0 || index >= static_cast<int>(m_renderers.size()) || m_renderers[index] == nullptr) return;
  engine::Ref<engine::SpriteRenderer> renderer = m_renderers[index];
  renderer->gameObject()->SetActive(false);
  const engine::Vector3 at = renderer->transform()->position();
  for (auto& particle : m_endParticles) {
    if (particle == nullptr) continue;
    particle->transform()->SetPosition(at);
    particle->Emit(1);
  }
  PlayEndSe();
}

void ManyIconTweenController::PlayEndSe() {
  if (m_endSeId == 0) return;
  const float now = engine::Time::time();
  // Thins out dense landings: at 0.04 s apart with an interval of 0.1, the sound plays at 0 and
  // 0.12 but not at 0.04 or 0.08.
  if (now - m_lastEndSeTime < m_endSeInterval) return;
  if (auto sound = SoundManager::Instance()) sound->PlaySeOverlap(m_endSeId);
  m_lastEndSeTime = now;
}

void ManyIconTweenController::SetOrderInLayer(int order) {
  int offset = 0;
  m_intMapping.TryGet("OrderOffset", offset);
  order += offset;
  // Measures the particles against the origin before its order is first overwritten below. With
  // origin 10 and particle 12 the offset is 2, so a final order of 105 puts the particle at 107.
  if (!m_orderOffsetsTaken) {
    m_orderOffsetsTaken = true;
    const int base = m_rendererOrigin != nullptr ? m_rendererOrigin->sortingOrder() : 0;
    for (auto& particle : m_endParticles) {
      if (particle == nullptr) continue;
      if (auto r = particle->GetComponent<engine::Renderer>())
        m_orderOffsets[particle->GetInstanceID()] = r->sortingOrder() - base;
    }
  }
  if (m_rendererOrigin != nullptr) m_rendererOrigin->SetSortingOrder(order);
  for (auto& r : m_renderers) {
    if (r != nullptr) r->SetSortingOrder(order);
  }
  for (auto& particle : m_endParticles) {
    if (particle == nullptr) continue;
    auto r = particle->GetComponent<engine::Renderer>();
    if (r == nullptr) continue;
    auto it = m_orderOffsets.find(particle->GetInstanceID());
    r->SetSortingOrder(order + (it != m_orderOffsets.end() ? it->second : 0));
  }
}

bool ManyIconTweenController::IsPlaying() const {
  for (const auto& t : m_tweeners) {
    // An icon still waiting out its delay counts as playing too.
    if (t->IsPlaying()) return true;
  }
  return false;
}

void ManyIconTweenController::Clear() {
  // Stop does not call the completion, so icons cut short make no burst or sound.
  for (auto& t : m_tweeners) t->Stop();
  for (auto& r : m_renderers) {
    if (r != nullptr) r->gameObject()->SetActive(false);
  }
  m_usedTweenerCount = 0;
}
