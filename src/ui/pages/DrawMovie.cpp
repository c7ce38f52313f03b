/*
 * Plays one movie and turns each way it can finish into a single end sequence. Awake collects the
 * sibling components and subscribes to the tap, the loop point and the playback error; Start
 * creates the render texture and sets the volume. All three events, and Play without a video
 * player, go through StartEnd, which starts the End routine once. End fades the canvas group, runs
 * the stored end action and then calls Stop.
 */
#include "ui/pages/DrawMovie.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "foundation/sound/SoundManager.h"

void DrawMovie::Awake() {
  m_image = gameObject()->GetComponent<engine::RawImage>();
  m_video = gameObject()->GetComponent<engine::VideoPlayer>();
  m_button = gameObject()->GetComponent<engine::Button>();
  m_group = gameObject()->GetComponent<engine::CanvasGroup>();
  if (m_video == nullptr) engine::Debug::LogError("DrawMovie: no video player on " + gameObject()->name());
  if (m_button != nullptr) {
    engine::Ref<DrawMovie> self(this);
    m_button->onClick().AddListener([self] {
      if (self != nullptr) self->StartEnd();
    });
  }
  if (m_video != nullptr) {
    engine::Ref<DrawMovie> self(this);
    m_video->loopPointReached().Add([self](engine::VideoPlayer*) {
      if (self != nullptr) self->StartEnd();
    });
    // A movie that cannot play ends as if it had played, so nothing waits for it.
    m_video->errorReceived().Add([self](engine::VideoPlayer*, const std::string& message) {
      engine::Debug::LogError("DrawMovie: the movie does not play: " + message);
      if (self != nullptr) self->StartEnd();
    });
  }
}

void DrawMovie::Start() {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
    rect->SetSizeDelta({static_cast<float>(TextureWidth), static_cast<float>(TextureHeight)});
  }
  tex = engine::NewObject<engine::RenderTexture>(TextureWidth, TextureHeight);
  if (m_image != nullptr)
    m_image->SetTexture("DrawMovie", {static_cast<float>(TextureWidth), static_cast<float>(TextureHeight)});
  if (m_video == nullptr) return;
  m_video->SetTargetTexture(tex);
  // The volume at the start holds for the whole movie.
  float bgmRate = 1.f;
  if (engine::Ref<SoundManager> sound = SoundManager::Instance()) bgmRate = sound->GetVolumeRate(eSoundPlayerType::Bgm);
  // With a music rate of 0.5 and the default 0.8 the track plays at 0.4; without a sound manager
  // the rate stays 1 and gives 0.8.
  m_video->SetDirectAudioVolume(0, bgmRate * m_soundVolumeRate);
}

void DrawMovie::SetURL(const std::string& url) {
  if (m_video != nullptr) m_video->SetUrl(url);
}

void DrawMovie::Play() {
  if (m_image != nullptr) m_image->SetEnabled(true);
  if (m_video == nullptr) {
    // Nothing can play: end at once rather than leave the caller waiting.
    StartEnd();
    return;
  }
  m_video->SetEnabled(true);
  m_video->Play();
}

// Halts the video and hides the image without running the end action or marking the movie as
// ended, so a fade already under way goes on.
void DrawMovie::Stop() {
  if (m_video != nullptr) {
    m_video->Stop();
    m_video->SetEnabled(false);
  }
  if (m_image != nullptr) m_image->SetEnabled(false);
}

void DrawMovie::SetOnClick(std::function<void()> onEnd) { m_onEnd = std::move(onEnd); }

void DrawMovie::StartEnd() {
  // One end per movie, whichever of the tap and the end comes first.
  if (m_endCoroutine.IsRunning() || m_ended) return;
  // End takes the action by value, so a SetOnClick call made during the fade does not change what
  // this ending runs.
  m_endCoroutine = StartRoutine(End(m_onEnd));
}

engine::Routine DrawMovie::End(std::function<void()> on_end) {
  float rate = 0.f;
  // Alpha goes 1.0, 0.9 and so on down to about 0.1, one value per frame. It does not reach 0;
  // Stop hides the image after the tenth frame.
  while (rate < 1.f) {
    if (m_group != nullptr) m_group->SetAlpha(1.f - rate);
    rate += 0.1f;
    co_yield nullptr;
  }
  // Set before the action runs, so a tap or event arriving from inside it, or after the routine
  // finishes, cannot start a second ending.
  m_ended = true;
  if (on_end) on_end();
  Stop();
}

void DrawMovie::OnDestroy() {
  if (tex != nullptr) engine::Destroy(tex.get());
}
