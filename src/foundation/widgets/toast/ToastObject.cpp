/*
 * Runs a toast from its timeline: the director's stopped event ends it, by destroying the object
 * or, for the kept kind, by hiding it. A kept toast needs Init once before PlayToast, since Init
 * adds the hiding handler and each further call would add another.
 */
#include "foundation/widgets/toast/ToastObject.h"

#include "engine/core/GameObject.h"

void ToastObject::Awake() { SetAnimetionSpeed(m_animationSpeed); }

void ToastObject::Start() { OnStart(); }

void ToastObject::OnStart() { PlayWithStop(); }

void ToastObject::PlayWithStop() {
  if (m_animation == nullptr) return;
  // The handler may outlast the toast, so it checks this reference first.
  engine::Ref<ToastObject> self(this);
  m_animation->stopped.Add([self](engine::PlayableDirector& d) {
    if (self != nullptr) self->OnStop(d);
  });
  m_animation->Play();
}

void ToastObject::Setup(const std::string& text) {
  if (m_text != nullptr) m_text->SetText(text);
}

void ToastObject::Cancel() { engine::Destroy(gameObject()); }

void ToastObject::OnStop(engine::PlayableDirector&) { engine::Destroy(gameObject()); }

bool ToastObject::IsStopped() const { return m_animation == nullptr || !m_animation->isPlaying(); }

void ToastObject::SetAnimetionSpeed(float speed) {
  // The factor multiplies the current speed, so calls compound: 2 and then 1.5 make it 3 times as
  // fast.
  if (m_animation != nullptr) m_animation->SetSpeed(m_animation->speed() * speed);
}

void ToastFastObject::OnStart() {
  if (!m_NotAutoDestroy) {
    ToastObject::OnStart();
    return;
  }
  if (m_animation != nullptr) m_animation->Play();
}

void ToastFastObject::AddStopEvent(engine::PlayableDirector& director) {
  engine::Ref<ToastFastObject> self(this);
  director.stopped.Add([self](engine::PlayableDirector&) {
    if (self != nullptr) self->gameObject()->SetActive(false);
  });
}

void ToastFastObject::Init() {
  if (m_animation != nullptr) AddStopEvent(*m_animation);
  gameObject()->SetActive(false);
}

void ToastFastObject::RePlay() {
  if (m_animation == nullptr) return;
  // Going back to 0 makes a replay during a run start over instead of carrying on.
  m_animation->SetTime(0.0);
  m_animation->Play();
}

void ToastFastObject::PlayToast(const std::string& message) {
  Setup(message);
  gameObject()->SetActive(true);
  RePlay();
}
