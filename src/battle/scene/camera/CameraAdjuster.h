#pragma once

#include <optional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Camera.h"

// Fits the camera to the screen when it is created, so that on screens narrower than 16:9 the
// whole 1280-pixel width stays visible, and reports the zoom rates that screen-fixed things use.
class CameraAdjuster : public engine::Cloneable<CameraAdjuster> {
 public:
  static constexpr const char* ContentName = "CameraContent";
  static constexpr float ReferenceAspect = 1280.f / 720.f;

  CameraAdjuster() = default;
  CameraAdjuster(const CameraAdjuster& other)
      : engine::Cloneable<CameraAdjuster>(other),
        InitialOrthographicSize(other.InitialOrthographicSize),
        DefaultOrthographicSize(other.DefaultOrthographicSize) {}

  float GetInitialOrthographicRate() const;
  float GetDefaultOrthographicRate() const;
  engine::Vector3 GetInitialOrthographicRateScale() const;
  engine::Vector3 GetDefaultOrthographicRateScale() const;
  // After each frame's late update: the adjuster, when the camera's size or local position changed.
  engine::rx::Observable<CameraAdjuster*> ObserveSettingChanged() const { return m_settingChanged.AsObservable(); }
  engine::Camera* GetCamera() const { return m_camera.get(); }

  float InitialOrthographicSize = 5.f;
  float DefaultOrthographicSize = 5.f;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Camera> m_camera;
  std::optional<std::pair<float, engine::Vector3>> m_lastSetting;
  engine::rx::Subject<CameraAdjuster*> m_settingChanged;
};
