#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/video/RenderTexture.h"
#include "engine/video/VideoPlayer.h"

// Plays a video into a raw image and ends on a tap or at the video's end with a ten-frame fade.
// The raw image, the video player, the button and the canvas group sit on its object.
class DrawMovie : public engine::Behaviour {
 public:
  static constexpr int TextureWidth = 1280;
  static constexpr int TextureHeight = 720;

  float m_soundVolumeRate = 0.8f;

  void SetURL(const std::string& url);
  void Play();
  void Stop();
  // The end action; run once when the video ends or the button is pressed, after the fade.
  void SetOnClick(std::function<void()> onEnd);
  // What the button does.
  void OnButton() { StartEnd(); }
  engine::Routine End(std::function<void()> on_end);
  bool IsEnding() const { return m_endCoroutine.IsRunning() || m_ended; }
  const engine::Ref<engine::RenderTexture>& Texture() const { return tex; }
  engine::Ref<engine::VideoPlayer> Player() const { return m_video; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StartEnd();

  engine::Ref<engine::RenderTexture> tex;
  engine::RoutineHandle m_endCoroutine;
  bool m_ended = false;
  std::function<void()> m_onEnd;
  engine::Ref<engine::RawImage> m_image;
  engine::Ref<engine::VideoPlayer> m_video;
  engine::Ref<engine::Button> m_button;
  engine::Ref<engine::CanvasGroup> m_group;
};
