/*
 * Shows the account's home unit and picks the voices it speaks. Setup marks the player as
 * initialized and loads the unit, and a later change of the home unit loads it again while the
 * object is active. ActUpdate must be called regularly: it checks for input and advances an idle
 * counter that leads to the Alone voice. A touch is turned into the figure's local coordinates and
 * matched against the unit's touch areas, with a greeting as the fallback. PageClose clears the
 * initialized mark, which stops the idle count and the reloads until the next Setup.
 */
#include "home/cHomeUnitPlayer.h"

#include "account/battle/GameDataBuilders.h"
#include "account/mirror/UserData.h"
#include "account/units/GameDataFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/ui/Camera.h"
#include "foundation/sound/cVoiceTypeExpand.h"

void cHomeUnitPlayer::Awake() {
  cSpeechUnitPlayer::Awake();
  engine::Ref<cHomeUnitPlayer> self(this);
  if (const auto& user = UserData::Instance()) {
    user->SubScribe(
        [self](UserData& u) {
          if (self != nullptr) self->NotificateUserData(u);
        },
        this, {UserData::Param::HomeUnit});
  }
}

void cHomeUnitPlayer::NotificateUserData(UserData&) {
  if (gameObject()->activeInHierarchy() && m_isInitialized) SetupUnit(nullptr);
}

void cHomeUnitPlayer::Setup() {
  // Set before SetupUnit, because the callback passed there invokes m_onLateSetup only while this
  // is true.
  m_isInitialized = true;
  if (m_fadeSpeech != nullptr) m_fadeSpeech->UpdateView(0.f, m_fadeSpeech->FadeOutScale());
  engine::Ref<cHomeUnitPlayer> self(this);
  SetupUnit([self] {
    if (self != nullptr && self->m_isInitialized && self->gameObject()->activeInHierarchy() && self->enabled()) {
      self->m_onLateSetup.Invoke();
    }
  });
}

// Reloads the figure only if its resource or its illustration choice changed. With no home unit
// the resource id is 0.
void cHomeUnitPlayer::SetupUnit(std::function<void()> onCreate) {
  const auto& user = UserData::Instance();
  if (user == nullptr) return;
  m_unit = user->HomeUnitId() != nullptr ? GameDataBuilders::CreatePlayerData(user->HomeUnitId().get(), false) : nullptr;
  const int resourceId = m_unit != nullptr ? m_unit->ResourceId() : 0;
  // m_unit has been replaced by now, so greetings follow the new data even if the picture stays.
  // onCreate is not called on this path.
  if (resourceId == m_resourceId && user->homeUnitDrawIllust() == m_illustType) return;
  engine::Ref<cHomeUnitPlayer> self(this);
  CreateHomeCharacter(resourceId, user->homeUnitDrawIllust(), [self, onCreate = std::move(onCreate)] {
    if (onCreate) onCreate();
    if (self != nullptr) self->SetNoOperationVoiceTime();
  });
  // Cleared first, so the former unit's areas do not remain if there is no factory to ask.
  m_touchAreas.clear();
  if (const auto& factory = GameDataFactory::Instance()) m_touchAreas = factory->GetHomeUnitTouchAreas(resourceId);
  StopSound();
}

void cHomeUnitPlayer::ActUpdate() {
  if (!m_isInitialized) return;
  AdvanceIdle(engine::Time::deltaTime(), CheckUserOperation());
}

// Input resets the counter even during a voice, while a voice without input only holds it. With
// m_standingTime at 30, a counter of 29.5 and a step of 0.5 reach the limit and play Alone.
void cHomeUnitPlayer::AdvanceIdle(float deltaTime, bool operated) {
  const bool playing = IsVoicePlaying();
  if (operated) {
    m_noOperationCounter = 0.f;
  } else if (playing) {
    return;
  } else {
    m_noOperationCounter += deltaTime;
  }
  if (m_noOperationCounter >= static_cast<float>(m_standingTime) && !IsVoicePlaying()) {
    // Restarts the wait, so the next Alone line needs the full idle time again.
    m_noOperationCounter = 0.f;
    PlayVoice(eVoiceType::Alone);
  }
}

bool cHomeUnitPlayer::CheckUserOperation() {
  const bool button =
      engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonDown(1) || engine::Input::GetMouseButtonDown(2);
  // The mouse check runs last and is skipped after a touch or button press. m_lastMouse then keeps
  // its older position, and the next comparison covers the movement since that one.
  return engine::Input::touchCount() > 0 || button || CheckMouseMove();
}

bool cHomeUnitPlayer::CheckMouseMove() {
  // The engine gives positions, not axes: the movement since the last frame stands for them.
  const engine::Vector3 now = engine::Input::mousePosition();
  // Stores the new position and takes out the old one. The first call has nothing to compare with
  // and reports no movement.
  const std::optional<engine::Vector3> last = std::exchange(m_lastMouse, now);
  if (!last.has_value()) return false;
  const float dx = now.x - last->x;
  const float dy = now.y - last->y;
  // Both axes must stay strictly within 0.01 to count as still, so a change of 0.005 on one axis
  // alone is ignored.
  return !(dx > -0.01f && dx < 0.01f && dy > -0.01f && dy < 0.01f);
}

eVoiceType cHomeUnitPlayer::GetPlayableVoice() const {
  return DrawGreeting(cVoiceTypeExpand::CanPlayMaxHomeVoice(m_unit.get()));
}

// If highest is Home_1, the range holds that one value and the result is fixed.
eVoiceType cHomeUnitPlayer::DrawGreeting(eVoiceType highest) {
  // The engine's integer range leaves its maximum out.
  return static_cast<eVoiceType>(engine::Random::Range(static_cast<int>(eVoiceType::Home_1), static_cast<int>(highest) + 1));
}

// The first match wins, so the order of the list decides where areas overlap. An area with x 10
// and w 20 takes 10 to 30, both ends included.
eVoiceType cHomeUnitPlayer::GetTouchVoiceAtLocal(float localX, float localY) const {
  for (const cHomeUnitTouchAreaData& area : m_touchAreas) {
    if (area.x <= localX && localX <= area.x + area.w && area.y <= localY && localY <= area.y + area.h) {
      return static_cast<eVoiceType>(area.voice_type);
    }
  }
  return static_cast<eVoiceType>(0);
}

// Without a main camera the screen point is used as the world point, and without a standing
// picture this object's own transform stands in for the figure.
eVoiceType cHomeUnitPlayer::GetTouchVoice(float screenX, float screenY) const {
  engine::Vector3 world{screenX, screenY, 0.f};
  if (engine::Camera* camera = engine::Camera::main()) world = camera->ScreenToWorldPoint(world);
  engine::Transform* figure = m_homeUnitStandingPicture != nullptr ? m_homeUnitStandingPicture->transform() : transform();
  const engine::Vector3 local = figure->InverseTransformPoint(world);
  return GetTouchVoiceAtLocal(local.x, local.y);
}

void cHomeUnitPlayer::OnCharacterTouchButton() {
  const engine::Vector3 pointer = engine::Input::mousePosition();
  eVoiceType voice = GetTouchVoice(pointer.x, pointer.y);
  // A touch outside the areas, or on one whose voice_type is 0, gets a greeting instead.
  if (static_cast<int>(voice) == 0) voice = GetPlayableVoice();
  PlayVoice(voice);
}

engine::Routine cHomeUnitPlayer::PageClose() {
  co_yield cSpeechUnitPlayer::PageClose();
  // Comes after the base class's closing routine, so the player still counts as initialized until
  // that has been yielded.
  m_isInitialized = false;
}
