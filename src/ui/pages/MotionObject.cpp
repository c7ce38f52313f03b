/*
 * Wraps the object in an instantiated motion template, plays the template's timeline and puts the
 * object back afterwards. PlayFadeIn and PlayFadeOut first call Stop to finish the previous
 * motion, then store the new finish function and call PlayMotion. When the director reports that
 * it stopped, Stop runs again, unwraps the object and calls that function.
 */
#include "ui/pages/MotionObject.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"

bool MotionObject::IsPlaying() const { return m_Playable != nullptr && m_Playable->isPlaying(); }

void MotionObject::PlayFadeIn(std::function<void()> playFinishFunction) {
  Stop();
  m_PlayFinishFunction = std::move(playFinishFunction);
  // Must follow Stop: interrupting a fade-out runs its finish function, which deactivates this
  // object.
  gameObject()->SetActive(true);
  if (m_FadeInMotion != FadeInOutMotion::None) PlayMotion(m_FadeInMotion);
}

void MotionObject::PlayFadeOut(std::function<void()> playFinishFunction) {
  Stop();
  engine::Ref<engine::GameObject> self = gameObject();
  m_PlayFinishFunction = [finish = std::move(playFinishFunction), self] {
    if (finish) finish();
    if (self != nullptr) self->SetActive(false);
  };
  if (m_FadeOutMotion != FadeInOutMotion::None) PlayMotion(m_FadeOutMotion);
}

void MotionObject::Stop() {
  DeleteMotionObject(true);
  // The function is taken out and the field cleared before the call, so a finish function that
  // starts another motion can store its own without it being wiped, and cannot be run twice.
  auto finish = std::move(m_PlayFinishFunction);
  m_PlayFinishFunction = nullptr;
  if (finish) finish();
}

void MotionObject::PlayMotion(FadeInOutMotion motion) {
  const std::string path = MotionObjectExpand::GetTemplatePath(motion);
  if (path.empty()) return;
  auto motionTemplate = engine::Resources::Load<engine::Template>(path.substr(0, path.size() - 7));
  if (motionTemplate == nullptr) return;

  // The old wrapper goes first, even an inactive one; otherwise the parent and sibling index read
  // below would be those inside that wrapper.
  DeleteMotionObject(false);
  engine::Transform* self = transform();
  engine::Transform* parent = self->parent();
  const int sibling = self->GetSiblingIndex();
  auto instance = motionTemplate->Instantiate(parent);
  if (instance == nullptr) return;
  // Kept inactive until the object is moved in, the order restored and the stop handler attached.
  instance->SetActive(false);
  m_NowMotionObject = instance;
  engine::Transform* control = instance->transform()->Find(ControlPrefabName);
  m_Playable = control != nullptr ? control->gameObject()->GetComponent<engine::PlayableDirector>() : nullptr;
  // Without a playable Control node the object hangs under the template's root; no timeline plays
  // then, so no stop event unwraps it.
  self->SetParent(m_Playable != nullptr ? control : instance->transform(), false);
  instance->transform()->SetSiblingIndex(sibling);
  ApplyTimeUpdateMode();

  if (m_Playable != nullptr) {
    engine::Ref<MotionObject> me(this);
    m_Playable->stopped.Add([me](engine::PlayableDirector&) {
      if (me == nullptr) return;
      me->Stop();
      // The flag is read when the timeline stops, so it can still be changed while the motion
      // plays.
      if (me->m_IsFinishDestroy) engine::Destroy(me->gameObject());
    });
  }
  instance->SetActive(true);
  if (m_Playable != nullptr) m_Playable->Play();
}

void MotionObject::DeleteMotionObject(bool isActive) {
  if (m_NowMotionObject == nullptr) return;
  // With isActive true, a wrapper that is inactive in the hierarchy stays in place; false removes
  // it regardless.
  if (isActive && !m_NowMotionObject->activeInHierarchy()) return;
  engine::Transform* wrapper = m_NowMotionObject->transform();
  // The object leaves the wrapper before the loop below destroys the wrapper's children, or it
  // could be destroyed with them.
  transform()->SetParent(wrapper->parent(), false);
  transform()->SetSiblingIndex(wrapper->GetSiblingIndex());
  for (int i = wrapper->childCount() - 1; i >= 0; --i) engine::Destroy(wrapper->GetChild(i)->gameObject());
  engine::Destroy(m_NowMotionObject);
  m_NowMotionObject = nullptr;
  m_Playable = nullptr;
}

void MotionObject::SetPlayableTimeUpdateMode(int mode) {
  m_PlayableTimeUpdateMode = mode;
  ApplyTimeUpdateMode();
}

void MotionObject::ApplyTimeUpdateMode() {
  if (m_Playable == nullptr || m_PlayableTimeUpdateMode == kLeaveTimeUpdateMode) return;
  m_Playable->SetTimeUpdateMode(static_cast<engine::DirectorUpdateMode>(m_PlayableTimeUpdateMode));
}

void MotionObject::SetMotionObjectParent(engine::Transform* parent) {
  if (m_NowMotionObject != nullptr) {
    m_NowMotionObject->transform()->SetParent(parent, false);
  } else {
    transform()->SetParent(parent, false);
  }
}

void MotionObject::SetMotionObjectSiblingIndex(int siblingIndex) {
  if (m_NowMotionObject != nullptr) {
    m_NowMotionObject->transform()->SetSiblingIndex(siblingIndex);
  } else {
    transform()->SetSiblingIndex(siblingIndex);
  }
}

void MotionObject::OnEnable() {
  if (m_enabledRePlay && m_NowMotionObject != nullptr && m_Playable != nullptr) m_Playable->Play();
}

void MotionObject::OnCloned(const engine::CloneMap&) {
  // A copy starts without a wrapper of its own.
  m_NowMotionObject = nullptr;
  m_Playable = nullptr;
  // A finish function carried over from the source object would otherwise run on the copy's first
  // Stop.
  m_PlayFinishFunction = nullptr;
}
