/*
 * Shows and hides one scene object, passing each request to its MotionObject if it has one and to
 * the object itself otherwise. The motion is looked up on first need and then kept, even when none
 * was found, so one added later is noticed only after another Setup. Show records the requested
 * state, which can differ from the object's active flag.
 */
#include "ui/pages/WindowPageObjectData.h"

engine::Ref<WindowPageObjectData> WindowPageObjectData::AddWindowPageObjectData(engine::Ref<engine::GameObject> baseObj) {
  if (baseObj == nullptr) return nullptr;
  auto data = baseObj->GetComponent<WindowPageObjectData>();
  if (data == nullptr) data = baseObj->AddComponent<WindowPageObjectData>();
  data->Setup();
  return data;
}

void WindowPageObjectData::Setup() {
  m_motionObj = gameObject()->GetComponent<MotionObject>();
  m_setup = true;
}

engine::Ref<MotionObject> WindowPageObjectData::motion() const {
  // Pages wait inactive, so the creation hook may not have run yet.
  if (!m_setup) {
    m_motionObj = gameObject()->GetComponent<MotionObject>();
    m_setup = true;
  }
  return m_motionObj;
}

// A repeated request returns early and so does not restart a running fade. The state starts as
// hidden, so a first Show(false) does nothing.
void WindowPageObjectData::Show(bool flag) {
  if (m_isShow == flag) return;
  if (auto m = motion()) {
    if (flag) {
      m->PlayFadeIn();
    } else {
      m->PlayFadeOut();
    }
  } else {
    gameObject()->SetActive(flag);
  }
  m_isShow = flag;
}

// Leaves the recorded state alone: after Show(true) and this call with false, IsShow is still
// true.
void WindowPageObjectData::SetActiveInstant(bool flag) { gameObject()->SetActive(flag); }

bool WindowPageObjectData::IsPlaying() const {
  auto m = motion();
  return m != nullptr && m->IsPlaying();
}

void WindowPageObjectData::SetParent(engine::Transform* parent) {
  if (auto m = motion()) {
    m->SetMotionObjectParent(parent);
  } else {
    transform()->SetParent(parent, false);
  }
}

void WindowPageObjectData::SetPlayableTimeUpdateMode(int mode) {
  if (auto m = motion()) m->SetPlayableTimeUpdateMode(mode);
}
