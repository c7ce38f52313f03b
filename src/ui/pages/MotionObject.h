/*
 * Keeps at most one wrapper per object, together with its director and the finish function that
 * Stop runs. Setters choose the in and out motions beforehand, and PlayFadeIn and PlayFadeOut read
 * them at the call. While a wrapper exists, it stands in the object's place among its siblings.
 */
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "foundation/widgets/FadeInOutMotion.h"

// Plays a canned in/out motion around a piece of UI: wraps the object into the motion template's
// animated "Control" node, plays its timeline and unwraps it when the timeline stops.
class MotionObject : public engine::Cloneable<MotionObject> {
 public:
  static constexpr const char* ControlPrefabName = "Control";
  static constexpr int kLeaveTimeUpdateMode = -1;

  bool IsPlaying() const;
  void PlayFadeIn(std::function<void()> playFinishFunction = nullptr);
  void PlayFadeOut(std::function<void()> playFinishFunction = nullptr);
  // Also runs the pending finish function, so stopping early still counts as finishing for the
  // caller.
  void Stop();
  void PlayMotion(FadeInOutMotion motion);
  void DeleteMotionObject(bool isActive);

  void SetFadeInMotion(FadeInOutMotion motion) { m_FadeInMotion = motion; }
  void SetFadeOutMotion(FadeInOutMotion motion) { m_FadeOutMotion = motion; }
  FadeInOutMotion fadeInMotion() const { return m_FadeInMotion; }
  FadeInOutMotion fadeOutMotion() const { return m_FadeOutMotion; }
  void SetEnabledRePlay(bool set) { m_enabledRePlay = set; }
  void SetFinishDestroyFlag(bool set) { m_IsFinishDestroy = set; }
  // A DirectorUpdateMode value, or kLeaveTimeUpdateMode.
  void SetPlayableTimeUpdateMode(int mode);
  // This and the sibling setter move the wrapper while there is one; moving the object itself
  // would pull it out of the animated node.
  void SetMotionObjectParent(engine::Transform* parent);
  void SetMotionObjectSiblingIndex(int siblingIndex);
  engine::Ref<engine::GameObject> NowMotionObject() const { return m_NowMotionObject; }

 protected:
  void OnEnable() override;
  void OnCloned(const engine::CloneMap&) override;

 private:
  void ApplyTimeUpdateMode();

  FadeInOutMotion m_FadeInMotion = FadeInOutMotion::None;
  FadeInOutMotion m_FadeOutMotion = FadeInOutMotion::None;
  bool m_enabledRePlay = false;
  bool m_IsFinishDestroy = false;
  engine::Ref<engine::GameObject> m_NowMotionObject;
  engine::Ref<engine::PlayableDirector> m_Playable;
  // Kept here rather than only on the director, because each motion brings a new director that
  // needs the mode applied again.
  int m_PlayableTimeUpdateMode = kLeaveTimeUpdateMode;
  std::function<void()> m_PlayFinishFunction;
};
