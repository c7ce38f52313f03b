#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/widgets/standing/StandingPicture.h"
#include "unit/detail/cUnitParamView.h"
#include "unit/older/LevelUpDialog.h"
#include "unit/older/cSKillView.h"

class PlayerData;

// The earlier form of the unit detail window, kept beside the current one; no screen opens it.
// Its level-up panel spends experience items inside the window; its other growth buttons lead to
// the home menu's unit states.
class HomeWindowPageUnitDetail : public engine::Cloneable<HomeWindowPageUnitDetail, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Unit/Unit_Detail_Rework.prefab";
  static constexpr int StandingPictureOrder = 1200;
  static constexpr int SdOrder = 1300;
  static constexpr int ParamViewOrder = 500;
  enum class State : int { None = 0, Class = 1, Skill = 2, Token = 3, Levelup = 4 };
  using ShiftFunction = std::function<std::shared_ptr<cIconKeysDataUnit>(const std::shared_ptr<cIconKeysDataUnit>&, int)>;

  static std::shared_ptr<CoroutineRunner> Open(int registIndex, ShiftFunction getShiftFunction,
                                               std::function<void(engine::Ref<HomeWindowPageUnitDetail>)> callback);
  static std::shared_ptr<CoroutineRunner> Open(std::shared_ptr<PlayerData> playerData, ShiftFunction getShiftFunction);

  // By inventory id (an owned unit, marked as seen) or by unit data (a picture unit).
  void SetupOwned(int invId, ShiftFunction getShiftFunction);
  void SetupPicture(std::shared_ptr<PlayerData> playerData, ShiftFunction getShiftFunction);

  void OnExpPlusButton();
  void OnRankupButton();
  void OnShowUIButton(bool isShow);
  void OnVoiceButton();
  void OnShiftButton(int shift);
  void FadeInSd();
  void FadeOutSd();
  void ChangeState(State state);
  // The level-up panel's check: whether the owned unit with that much more experience is at its
  // maximum level.
  bool CheckExp(int64_t exp);
  // The level-up panel's decision: the gold check, then the level-up request.
  void LevelUp(const LevelUpDialog::Pairs& pairs);

  State NowState() const { return m_nowState; }
  const std::shared_ptr<PlayerData>& BasePlayerData() const { return m_basePlayerData; }
  bool IsBusy() const { return m_isBusy; }

  engine::Ref<engine::Animator> m_animation;
  engine::Ref<cToggleButtonGroup> m_footer;
  engine::Ref<engine::Transform> m_sdView;
  engine::Ref<engine::GameObject> m_ui;
  engine::Ref<engine::GameObject> m_showButton;
  engine::Ref<engine::GameObject> m_hideButton;
  engine::Ref<cUnitParamView> m_paramView;
  engine::Ref<cUnitParamView> m_prevParamView;
  engine::Ref<cSKillView> m_skillView;
  engine::Ref<LevelUpDialog> m_levelupDialog;
  engine::Ref<cUnitParamView> m_tokenView;
  engine::Ref<engine::PlayableDirector> m_sdFadeAnimation;
  std::string m_sdFadeColorSetter;
  engine::Ref<engine::GameObject> m_shiftButtons;
  engine::Ref<StandingPicture> m_unitStandingPicture;
  State m_nowState = State::None;
  std::shared_ptr<cIconKeysDataUnit> m_iconType;
  std::shared_ptr<PlayerData> m_basePlayerData;
  ShiftFunction m_getShiftFunction;
  engine::Ref<engine::GameObject> m_sdDrawer;

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Initialize(ShiftFunction getShiftFunction);
  void StartWindow();
  void CommonSetup();
  void SetupPlayerData(std::shared_ptr<PlayerData> data);
  void DrawStandingPicture();
  void ReloadSd();
  void RunUnitState(int key);
  static const char* StateName(State state);

  bool m_isBusy = false;
};
