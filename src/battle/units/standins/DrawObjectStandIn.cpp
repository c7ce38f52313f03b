/*
 * Gives a game object one drawing interface, whether it shows a skeleton, particles or neither.
 * CreateGeneral picks the matching component, and the subclasses carry color, direction, speed and
 * animation over to what they draw. FixedUpdate advances fades, while Update polls AnimationEnded
 * and then fires the queued end callbacks. The skeleton methods do nothing when the part they need
 * is absent.
 */
#include "battle/units/standins/DrawObjectStandIn.h"

#include <utility>

#include "engine/core/Transform.h"

engine::Ref<GeneralDrawObject> GeneralDrawObject::CreateGeneral(engine::Ref<engine::GameObject> obj) {
  if (obj == nullptr) return {};
  // Reusing the component keeps repeated calls from adding a second one.
  if (auto existing = obj->GetComponent<GeneralDrawObject>()) return existing;
  // The skeleton check comes first, so an object with both a skeleton and particles is drawn as a
  // skeleton.
  if (obj->GetComponent<engine::SkeletonAnimation>() != nullptr) return obj->AddComponent<SkeletonDrawObject>();
  if (obj->GetComponent<engine::ParticleSystem>() != nullptr) return obj->AddComponent<ParticleDrawObject>();
  return obj->AddComponent<GeneralDrawObject>();
}

engine::Ref<GeneralDrawObject> GeneralDrawObject::Clone(engine::Transform* parent) const {
  return engine::Instantiate(engine::Ref<GeneralDrawObject>(const_cast<GeneralDrawObject*>(this)), parent);
}

void GeneralDrawObject::ChangeAnimation(const std::string&, bool, bool) {}

void GeneralDrawObject::LookAtRight(bool right) { mIsLookAtRight = right; }

void GeneralDrawObject::AddAnimationEndCall(std::function<void()> action) {
  if (action) m_endCalls.push_back(std::move(action));
}

engine::Ref<engine::GameObject> GeneralDrawObject::GetSeparateObject(std::string_view key) const {
  engine::Transform* child = transform()->Find(key);
  return child != nullptr ? engine::Ref<engine::GameObject>(child->gameObject()) : engine::Ref<engine::GameObject>();
}

// Starting a fade replaces one in progress, and the earlier callback is dropped without being
// called.
void GeneralDrawObject::StartFade(float from, float to, int ticks, std::function<void()> callback) {
  m_fadeFrom = from;
  m_fadeTo = to;
  m_fadeCounter = 0;
  m_fadeCallback = std::move(callback);
  m_fadeTicks = ticks > 0 ? ticks : 0;
  engine::Color c = m_color;
  // With zero or negative ticks there is no fade to step through, so the alpha jumps to its end
  // value and the callback runs before this method returns.
  c.a = m_fadeTicks > 0 ? from : to;
  SetColor(c);
  if (m_fadeTicks == 0 && m_fadeCallback) std::exchange(m_fadeCallback, nullptr)();
}

void GeneralDrawObject::FixedUpdate() {
  if (m_fadeTicks <= 0) return;
  ++m_fadeCounter;
  engine::Color c = m_color;
  // The counter rises before this step, so a fade from 1 to 0 over 4 ticks gives 0.75, 0.5, 0.25
  // and 0.
  c.a = m_fadeFrom + (m_fadeTo - m_fadeFrom) * static_cast<float>(m_fadeCounter) / static_cast<float>(m_fadeTicks);
  SetColor(c);
  if (m_fadeCounter >= m_fadeTicks) {
    // The fade is ended and its callback taken out before the call, so a callback may start a new
    // fade without having it wiped afterwards.
    m_fadeTicks = 0;
    if (m_fadeCallback) std::exchange(m_fadeCallback, nullptr)();
  }
}

void GeneralDrawObject::Update() {
  if (!m_endCalls.empty() && AnimationEnded()) RunEndCalls();
}

void GeneralDrawObject::RunEndCalls() {
  // The list is emptied before the calls run, so a callback can queue another one safely; that one
  // waits for a later Update.
  auto calls = std::exchange(m_endCalls, {});
  for (auto& call : calls) call();
}

engine::SkeletonAnimation* SkeletonDrawObject::m_skeletonAnimation() const {
  return GetComponent<engine::SkeletonAnimation>().get();
}

void SkeletonDrawObject::ChangeAnimation(const std::string& name, bool loop, bool instant) {
  engine::SkeletonAnimation* skeleton = m_skeletonAnimation();
  if (skeleton == nullptr || skeleton->state() == nullptr) return;
  // Track 0 is also the track that AnimationEnded reads.
  skeleton->state()->SetAnimation(0, name, loop);
  if (instant) skeleton->Update(0.f);
}

void SkeletonDrawObject::LookAtRight(bool right) {
  GeneralDrawObject::LookAtRight(right);
  if (engine::SkeletonAnimation* skeleton = m_skeletonAnimation(); skeleton != nullptr && skeleton->skeleton()) {
    // Working from the magnitude makes repeated calls harmless: a scale of -0.5 becomes 0.5 for
    // right and stays -0.5 for left.
    const float x = skeleton->skeleton()->scaleX;
    const float magnitude = x < 0.f ? -x : x;
    skeleton->skeleton()->scaleX = right ? magnitude : -magnitude;
  }
}

void SkeletonDrawObject::ApplyTimeScale() {
  if (engine::SkeletonAnimation* skeleton = m_skeletonAnimation(); skeleton != nullptr && skeleton->state()) {
    // Pausing overrides the scale without losing it: with m_timeScale at 2, the state runs at 0
    // while paused and at 2 otherwise.
    skeleton->state()->timeScale = m_paused ? 0.f : m_timeScale;
  }
}

void SkeletonDrawObject::ResumeAnim() {
  GeneralDrawObject::ResumeAnim();
  ApplyTimeScale();
}

void SkeletonDrawObject::PauseAnim() {
  GeneralDrawObject::PauseAnim();
  ApplyTimeScale();
}

void SkeletonDrawObject::ChangeTimeScale(float scale) {
  GeneralDrawObject::ChangeTimeScale(scale);
  ApplyTimeScale();
}

void SkeletonDrawObject::SetColor(engine::Color color) {
  GeneralDrawObject::SetColor(color);
  if (engine::SkeletonAnimation* skeleton = m_skeletonAnimation(); skeleton != nullptr && skeleton->skeleton()) {
    skeleton->skeleton()->color = color;
  }
}

void SkeletonDrawObject::RestoreShader() {
  engine::SkeletonAnimation* skeleton = m_skeletonAnimation();
  if (skeleton == nullptr || !m_shaderSwapped) return;
  skeleton->SetMaterialShader(m_ownShader);
  m_shaderSwapped = false;
}

void SkeletonDrawObject::ChangeShader(std::string shader) {
  engine::SkeletonAnimation* skeleton = m_skeletonAnimation();
  if (skeleton == nullptr) return;
  // Only the first swap saves the shader, so after several changes RestoreShader still returns to
  // the one in place before them.
  if (!m_shaderSwapped) m_ownShader = skeleton->materialShader();
  m_shaderSwapped = true;
  skeleton->SetMaterialShader(std::move(shader));
}

bool SkeletonDrawObject::HasSlotAttachment(std::string_view slot, std::string_view attachment) const {
  engine::SkeletonAnimation* skeleton = m_skeletonAnimation();
  return skeleton != nullptr && skeleton->skeleton() != nullptr && skeleton->skeleton()->HasAttachment(slot, attachment);
}

void SkeletonDrawObject::ChangeSlotAttachment(std::string_view slot, std::string_view attachment) {
  if (engine::SkeletonAnimation* skeleton = m_skeletonAnimation(); skeleton != nullptr && skeleton->skeleton()) {
    skeleton->skeleton()->SetAttachment(slot, attachment);
  }
}

bool SkeletonDrawObject::AnimationEnded() const {
  engine::SkeletonAnimation* skeleton = m_skeletonAnimation();
  // Having nothing to play counts as ended, so queued end callbacks do not wait forever.
  if (skeleton == nullptr || skeleton->state() == nullptr) return true;
  const auto entry = skeleton->state()->GetCurrent(0);
  // A looping entry never counts as ended, so callbacks queued during a loop wait until another
  // animation finishes or the track empties.
  return entry == nullptr || (!entry->loop && entry->isComplete());
}

void ParticleDrawObject::SetLoopFlag(bool loop) {
  GeneralDrawObject::SetLoopFlag(loop);
  for (auto& system : GetComponentsInChildren<engine::ParticleSystem>(true)) system->main.loop = loop;
}

// A single living system keeps the effect running; if no systems are found, it has ended.
bool ParticleDrawObject::AnimationEnded() const {
  for (const auto& system : GetComponentsInChildren<engine::ParticleSystem>(true)) {
    if (system->IsAlive(false)) return false;
  }
  return true;
}
