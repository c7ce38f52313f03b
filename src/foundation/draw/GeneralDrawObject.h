#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "foundation/draw/art/BattleArt.h"

class UIImageDrawObject;

// The one handle over a visual object (sprite, UI image, particles, skeleton, UI skeleton,
// timeline). Its timed behaviour counts updates: once per fixed step (a battle tick) by default,
// or once per frame. The kinds override what their renderer supports; the base does nothing.
class GeneralDrawObject : public engine::Cloneable<GeneralDrawObject, BattleArt> {
 public:
  struct MoveParameter {
    engine::Vector3 mMovePower;
    // Updates the move lasts; 0 or less never ends.
    float mMoveTime = 0.f;
  };
  using EndCall = std::function<void()>;

  GeneralDrawObject() { RefreshIdleHooks(); }
  // A copy starts with no fade, lifetime, moves, callbacks or separate objects.
  GeneralDrawObject(const GeneralDrawObject& other);

  // Wraps the object in the kind of its first renderer (sprite, particle, skeleton, UI
  // skeleton, image, timeline on it or a direct child); a plain draw object otherwise. None
  // becomes a new object "GeneralDrawObject".
  static engine::Ref<GeneralDrawObject> CreateGeneral(engine::Ref<engine::GameObject> obj);
  // A sprite asset gets a new object with a sprite renderer; a template a new instance.
  static engine::Ref<GeneralDrawObject> CreateGeneral(const std::shared_ptr<engine::Sprite>& sprite);
  static engine::Ref<GeneralDrawObject> CreateGeneral(const std::shared_ptr<engine::Template>& figure);

  // A copy of the object, wrapped again, with the kind's state copied by ActClone. It hides the
  // component's copy hook on purpose: that one is called through Component by the engine's clone.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
  engine::Ref<GeneralDrawObject> Clone(engine::Transform* parent = nullptr) const;
#pragma GCC diagnostic pop

  virtual void Setup() {}
  virtual void ActClone(GeneralDrawObject& /*cloneObject*/) const {}
  // Does nothing; a kind that steps overrides it.
  virtual void ActUpdate();
  virtual void SetSprite(const std::shared_ptr<engine::Sprite>& /*sprite*/) {}
  virtual void SetSprite(const std::string& /*path*/) {}
  virtual engine::Color GetColor() const { return engine::Color::white(); }
  void SetColor(engine::Color /*color*/) override {}
  virtual void ChangeAnimation(const std::string& /*name*/) {}
  virtual void ChangeAnimation(const std::string& /*name*/, bool /*loop*/) {}
  void ChangeAnimation(const std::string& /*name*/, bool /*loop*/, bool /*instant*/) override {}
  virtual bool GetLoopFlag() const { return false; }
  void SetLoopFlag(bool /*flag*/) override {}
  virtual int GetOrderInLayer() const { return 0; }
  virtual void SetOrderInLayer(int /*order*/) {}
  void ChangeTimeScale(float /*scale*/) override {}
  virtual void SetUnscaledTime(bool /*flag*/) {}
  void LookAtRight(bool flag) override;
  bool RepeatedFacingIsIdle() const override { return true; }
  // Answers an id for RemoveAnimationEndCall (0 when the call was not kept).
  int AddAnimationEndCall(EndCall callback) override;
  virtual bool IsSupportAnimation() const { return false; }
  void ResumeAnim() override {}
  void PauseAnim() override {}
  virtual void SetRaycast(bool /*flag*/) {}

  // Fades.
  void StartFade(engine::Color startColor, engine::Color endColor, int interval, int repeat, EndCall finishCall) override;
  void StartFade(engine::Color endColor, int interval, int repeat, EndCall finishCall);
  void FadeIn(int interval, EndCall finishCall = nullptr) override;
  void FadeIn(engine::Color startColor, int interval, EndCall finishCall = nullptr);
  void FadeOut(int interval, EndCall finishCall = nullptr) override;
  void FadeOut(engine::Color startColor, int interval, EndCall finishCall = nullptr);
  void StopFade();
  bool IsFading() const { return mFadeRepeat != 0; }

  void SetLifetime(float updates) {
    mLifeTime = updates;
    RefreshIdleHooks();
  }
  void SetMovePower(engine::Vector3 power, float updates) {
    mMoveParameter.push_back({power, updates});
    RefreshIdleHooks();
  }
  void SetFixedUpdateFlag(bool flag) {
    mFixedUpdateFlag = flag;
    RefreshIdleHooks();
  }
  bool GetFixedUpdateFlag() const { return mFixedUpdateFlag; }

  bool IsLookAtRight() const override { return mIsLookAtRight; }

  void RemoveAnimationEndCall(int id);
  // Runs the waiting callbacks in order; false when none were ever added.
  bool ActionAnimationEndCall();
  void ClearAnimationEndCallList();
  bool IsDoingAnimationEndCall() const { return mDoingAnimationEndCall; }

  std::map<std::string, engine::Ref<engine::GameObject>>& SeparateObject();
  engine::Ref<engine::GameObject> GetSeparateObject(std::string_view name) const override;

  // A UI mask on this object and a child "Silhouette" image covering it, tinted with color.
  engine::Ref<UIImageDrawObject> CreateSilhouette(engine::Color color, bool showMaskGraphic);

 protected:
  void StepUpdate();
  void FixedUpdate() override;
  void Update() override;
  // Empties the waiting callbacks unless they are running now (a callback may start the next
  // animation without disturbing the rest of its round).
  void ResetAnimationEndCallsForNewAnimation();

  bool mIsInitLookAtRight = false;
  bool mIsLookAtRight = false;

  // The separate objects without making the list; none when there are none.
  const std::map<std::string, engine::Ref<engine::GameObject>>* SeparateObjects() const { return mSeparateDictionary.get(); }
  // Counts the times the list was handed out for changing.
  std::uint64_t SeparateObjectEdits() const { return mSeparateEdits; }

 private:
  struct EndCallEntry {
    int id = 0;
    EndCall call;
  };
  void FadeStep();
  // The loop skips the update kind that does not step, and both while a step would do nothing.
  void RefreshIdleHooks();

  std::vector<MoveParameter> mMoveParameter;
  float mLifeTime = 0.f;
  float mFadeCounter = 0.f;
  int mFadeInterval = 0;
  int mFadeRepeat = 0;
  bool mIsFadeIn = true;
  engine::Color mStartColor;
  engine::Color mEndColor;
  engine::Color mFadeColor;
  EndCall mFadeFinishCall;
  bool mFixedUpdateFlag = true;
  bool mDoingAnimationEndCall = false;
  // Set once the base ActUpdate ran: the kind has no step of its own.
  bool mActUpdateEmpty = false;
  std::unique_ptr<std::vector<EndCallEntry>> mAnimationEndCallList;
  int mNextEndCallId = 0;
  std::unique_ptr<std::map<std::string, engine::Ref<engine::GameObject>>> mSeparateDictionary;
  std::uint64_t mSeparateEdits = 0;
};
