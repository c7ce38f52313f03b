/*
 * Keeps a shown weather centred on the main camera and scaled to its view. Install hooks the
 * weather manager, which must already exist, so that each weather shown goes to Follow; Follow
 * then subscribes to the camera adjuster's setting changes.
 */
#include "battle/scene/draw/WeatherFollowsCamera.h"

#include "battle/scene/camera/CameraAdjuster.h"
#include "battle/stage/weather/WeatherManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"

namespace {

void WeatherOverTheCamera(engine::Transform& weather, engine::Vector3 defaultScale) {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  engine::Ref<CameraAdjuster> adjuster = camera->GetComponent<CameraAdjuster>();
  const engine::Vector3 cameraPos = camera->transform()->position();
  engine::Vector3 pos = weather.position();
  pos.x = cameraPos.x;
  // Only x and y follow the camera; the weather keeps its own z.
  pos.y = cameraPos.y;
  weather.SetPosition(pos);
  const float rate = adjuster != nullptr ? adjuster->GetDefaultOrthographicRate() : 1.f;
  // Scales from the size noted in Follow, not the current one, so repeated changes do not pile up:
  // size 2 at rate 1.5 is 3 however often it runs.
  weather.SetLocalScale({defaultScale.x * rate, defaultScale.y * rate, defaultScale.z * rate});
}

}  // namespace

void WeatherFollowsCamera::Install() {
  WeatherManager::Instance()->OnWeatherShown().Add([](engine::Ref<WeatherObject> weather) { Follow(weather); });
}

void WeatherFollowsCamera::Follow(const engine::Ref<WeatherObject>& weather) {
  if (weather == nullptr) return;
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  engine::Ref<CameraAdjuster> adjuster = camera->GetComponent<CameraAdjuster>();
  if (adjuster == nullptr) return;
  const engine::Vector3 defaultScale = weather->transform()->localScale();
  engine::Ref<engine::GameObject> object(weather->gameObject());
  adjuster->ObserveSettingChanged()
      .Subscribe([object, defaultScale](CameraAdjuster* const&) {
        if (object != nullptr) WeatherOverTheCamera(*object->transform(), defaultScale);
      })
      .AddTo(object);
}
