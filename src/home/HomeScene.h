#pragma once

#include <functional>
#include <string>

#include "boot/BaseScene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

class cHeader;
class cFooter;

// The scene outside battles and stories: the header and footer bars and one state controller per
// home state, built from the states' screen templates; enters the state another scene asked for
// (BackHomeData) or Home, then turns footer presses and the back key into state changes.
class HomeScene : public BaseScene {
 public:
  static constexpr int WindowStateControllerCanvasOrderIncrement = 10;
  static constexpr int FirstStateCanvasOrder = 10;
  static constexpr int CommonCanvasOrder = 500;
  static constexpr const char* SimpleButtonPath = "UI/Common/SimpleButton.prefab";
  static constexpr int StaminaRecoverySortingOrder = 610;
  static constexpr int BackToTitleSortingOrder = 2921;

  pav::resource::preload::PreloadType PreloadType() const override { return pav::resource::preload::PreloadType::Home; }

  // Registers the engine scene of the home scene with its screen.
  static void RegisterScene();
  // The scene's own screen: header, footer, the two common canvases and the state parent.
  static void BuildScreen(engine::Ref<HomeScene> scene);
  // The current scene when it is a home scene.
  static engine::Ref<HomeScene> Current();

  // The command the next start enters instead of Home; consumed by that start.
  static WindowStateManager::Cmd& BackHomeData();
  static void ChangeHomeState(WindowStateManager::Cmd stateCmd);
  // The default command of a state; none for Menu, None and values without a state.
  static WindowStateManager::Cmd DefaultCommand(eHomeStateData state);

  void ChangeState(eHomeStateData state);
  void CallChangeStateOfManager(const WindowStateManager::Cmd& stateData);
  void OpenProfile();
  void OpenFriend();
  void OpenStaminaPlus();
  void OpenStonePlus();
  // The footer's handler.
  void OnFooterSelect(eHomeStateData state);

  const engine::Ref<cHeader>& Header() const { return m_header; }
  const engine::Ref<cFooter>& Footer() const { return m_footer; }
  // One line of what the screen shows now: state, header and footer.
  std::string Describe() const;
  // Told once the first state change of this scene has ended, with Describe().
  static void SetShownListener(std::function<void(const std::string&)> listener);
  // Told when a home scene starts, with the loaded account's summary; Arrived stays true after.
  static void SetArrivalListener(std::function<void(const std::string&)> listener);
  static bool Arrived();

  // Screen set-up.
  engine::Ref<cHeader> m_header;
  engine::Ref<cFooter> m_footer;
  engine::Ref<engine::Canvas> m_CommonCanvas;
  engine::Ref<engine::Canvas> m_FrontCommonCanvas;
  engine::Ref<engine::Transform> m_windowStateParent;

 protected:
  engine::Routine ActStart() override;
  engine::Routine ActLateStart() override;
  void ActClose() override;
  bool ActOnBackFunction() override;
  void ActCallStringFunction(const WindowStateManager::Cmd& stateData) override;
  void ActHideUI(std::function<void()>& showUIFunction) override;

 private:
  static engine::Routine InitWindowController(engine::Ref<HomeScene> self);
  static engine::Routine InitCanvas(engine::Ref<engine::Canvas> canvas, int order);
  static engine::Routine WaitLoaderIdle();
  // A refused first state falls back to Home; with Home refused too, the back-to-title prompt.
  void EnterFirstState(WindowStateManager::Cmd cmd);
  void OpenBackToTitlePrompt();
};
