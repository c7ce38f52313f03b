#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Routine.h"
#include "foundation/screen/CanvasCoverTypes.h"

class BomCutinPrefs;
class BattleArt;

// The full-screen cut-in on a bom's object: shown when the bom is deployed, with the battle
// suspended under a screen cover; the bom's own effect follows and, part-way through it, the
// battle resumes.
class BomCharacter : public engine::Behaviour {
 public:
  enum class ModeType : int { Show = 0, ShowFirstOnly = 1, DontShow = 2 };
  static constexpr float StartWaitSeconds = 0.6f;
  static constexpr float RestartNormalizedTime = 0.6f;
  static constexpr float EndNormalizedTime = 1.f;
  static constexpr const char* CutinAnimName = "Move";
  static constexpr int CutinSortingOrder = 2000;
  // Sends the player's cut-in preferences to the game server (through the server access, in the
  // background); tests may bind their own.
  using PrefsSender = std::function<void(const BomCutinPrefs&)>;
  static PrefsSender& SendPrefs();

  void Start() override;
  void Update() override;

  void StartCutin();
  void EndCutin();
  void Skip();
  // A tap on the screen cover while the cut-in plays.
  void OnCoverClick();
  engine::Vector3 GetCenterPosition() const;
  engine::Vector3 GetCenterPositionZoffset(float offset) const;
  void IsCenterBom(bool set) { m_isCenterBom = set; }
  void SetEndAction(std::function<void()> action) { m_EndAction = std::move(action); }

  bool IsRestart() const { return m_isRestart; }
  bool IsCallEndCutin() const { return m_iscallEndCutin; }
  bool IsSkipClickAdded() const { return m_skipClickAdded; }

  engine::Ref<engine::GameObject> m_Skeleton;
  engine::Ref<engine::GameObject> m_Bom;
  engine::Ref<engine::GameObject> m_PreEffect;
  engine::Ref<engine::GameObject> m_CutIn;
  bool m_skipInput = true;
  // The camera's default orthographic rate; 1 until the camera service provides it.
  float m_orthographicRate = 1.f;

 private:
  engine::Routine CutinTask();
  void FitToScreen(const engine::Ref<engine::GameObject>& target) const;
  float BomNormalizedTime() const;
  int OwnerBomId() const;
  // Stops and forgets every sound the cut-in skeleton has started.
  void StopCutinSounds();

  bool m_isCenterBom = true;
  bool m_isRestart = false;
  bool m_iscallEndCutin = false;
  bool m_endCutinDone = false;
  bool m_skipClickAdded = false;
  bool m_bomShown = false;
  engine::Ref<BattleArt> m_cutinDraw;
  // What keeps the cut-in skeleton's event sounds, when it has such events.
  engine::Ref<engine::Component> m_figureSounds;
  std::function<void()> m_EndAction;
  std::unique_ptr<CanvasCoverScope> m_cover;
};
