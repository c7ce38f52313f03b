#pragma once

#include <memory>
#include <vector>

#include <optional>

#include "account/battle/PlayerData.h"
#include "engine/core/Action.h"
#include "engine/core/Vector3.h"
#include "home/cSpeechUnitPlayer.h"
#include "masterdata/unit/presentation/cPresentationTables.h"

class UserData;

// The talking home character: the account's home unit, its greeting by level, the voices of
// the touch areas on its body, and an Alone line after the player has left the screen idle.
class cHomeUnitPlayer : public cSpeechUnitPlayer {
 public:
  void Setup();
  void SetupUnit(std::function<void()> onCreate);
  void ActUpdate();
  void PlayHelloMessage() { PlayVoice(GetPlayableVoice()); }
  void OnCharacterTouchButton();
  // The voice of the first touch area under the screen point; 0 for none.
  eVoiceType GetTouchVoice(float screenX, float screenY) const;
  // The area hit by a point in the figure's local coordinates, bounds included; 0 for none.
  eVoiceType GetTouchVoiceAtLocal(float localX, float localY) const;
  eVoiceType GetPlayableVoice() const;
  // A greeting drawn evenly from Home_1 to highest, both included.
  static eVoiceType DrawGreeting(eVoiceType highest);
  bool CheckUserOperation();
  bool CheckMouseMove();
  void SetNoOperationVoiceTime() { m_noOperationCounter = 0.f; }
  void NotificateUserData(UserData& user);
  engine::Routine PageClose() override;

  // The idle time, advanced by deltaTime; ActUpdate passes the frame's scaled time.
  void AdvanceIdle(float deltaTime, bool operated);

  int m_standingTime = 30;
  engine::Action<> m_onLateSetup;

  float NoOperationCounter() const { return m_noOperationCounter; }
  bool IsInitialized() const { return m_isInitialized; }
  const std::vector<cHomeUnitTouchAreaData>& TouchAreas() const { return m_touchAreas; }
  void SetTouchAreas(std::vector<cHomeUnitTouchAreaData> areas) { m_touchAreas = std::move(areas); }
  void SetUnit(std::shared_ptr<PlayerData> unit) { m_unit = std::move(unit); }

 protected:
  void Awake() override;

 private:
  float m_noOperationCounter = 0.f;
  std::shared_ptr<PlayerData> m_unit;
  std::vector<cHomeUnitTouchAreaData> m_touchAreas;
  bool m_isInitialized = false;
  std::optional<engine::Vector3> m_lastMouse;
};
