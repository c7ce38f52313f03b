#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/timeline/PlayableDirector.h"
#include "foundation/draw/GeneralDrawObject.h"

// A timeline sequence played by a director, as a draw object.
class TimelineDrawObject : public engine::Cloneable<TimelineDrawObject, GeneralDrawObject> {
 public:
  enum Mode : int { AutoDestroy = 1, GoBehind = 2, GoPrevious = 4, IgnoreTimeScale = 8 };

  TimelineDrawObject() = default;
  TimelineDrawObject(const TimelineDrawObject& other);

  // Binds the director of the object or of its first direct child that has one, else a new one.
  static engine::Ref<TimelineDrawObject> Create(engine::Ref<engine::GameObject> obj);
  static engine::Ref<engine::PlayableDirector> GetTargetComponent(const engine::Ref<engine::GameObject>& obj);

  void ActUpdate() override;
  bool IsSupportAnimation() const override { return true; }

  bool IsPlaying() const;
  void Play();
  void Stop();
  void SetSequenceAsset(std::shared_ptr<const engine::TimelineAsset> asset);
  void AddMode(int mode);
  void RemoveMode(int mode);
  bool HasMode(int mode) const { return (mModeFlags & mode) != 0; }
  void SetLoopType(engine::DirectorWrapMode mode);
  // The sequence holds at this time (seconds) instead of ending, until played again.
  void SetWaitHalfwayTiming(float seconds) { mWaitHalfwayTiming = seconds; }
  bool IsStopHalfway() const { return mIsStopHalfway; }
  const engine::Ref<engine::PlayableDirector>& Director() const { return mDirector; }

 protected:
  void OnEnable() override;
  void OnDisable() override { mIsEnable = false; }
  void OnCloned(const engine::CloneMap& map) override { mDirector = map(mDirector); }

 private:
  using DirectorAction = std::function<void(engine::PlayableDirector&)>;
  // Director settings that need the object active wait until it is.
  void RunWhenEnabled(DirectorAction action);

  engine::Ref<engine::PlayableDirector> mDirector;
  int mModeFlags = 0;
  float mWaitHalfwayTiming = std::numeric_limits<float>::max();
  bool mIsStopHalfway = false;
  bool mIsEnable = false;
  std::vector<DirectorAction> mOnEnableActionList;
};
