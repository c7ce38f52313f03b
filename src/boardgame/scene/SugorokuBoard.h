#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/scene/camera/ScrollCamera.h"
#include "battle/scene/camera/cScalableComponent.h"
#include "boardgame/scene/SugorokuBranchSelector.h"
#include "boardgame/scene/SugorokuMap.h"
#include "boardgame/scene/SugorokuPlayer.h"
#include "engine/assets/Template.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Camera.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "foundation/widgets/toast/cToastUtl.h"

class cSugorokuContext;
class cSugorokuInventory;
class cSugorokuMoveRouteEvent;

// The playing field of the board-game scene: the stage's map and its cells (which give the game
// its cell list), the branch arrows and the destination marks. Board space is the local space of
// the board root.
class SugorokuBoard : public engine::Cloneable<SugorokuBoard> {
 public:
  static constexpr float CameraFollowAnimationSqrThreshold = 0.0625f;
  static constexpr float CameraFollowAnimationDuration = 0.5f;
  static constexpr const char* BranchSelectorPath = "Sugoroku/Object/BranchSelector.prefab";

  engine::Ref<engine::Transform> m_boardRoot;
  engine::Ref<engine::Transform> m_mapRoot;
  engine::Ref<engine::GameObject> m_backgroundColliderObject;

  // "Sugoroku/Map/Map_{0}/Map_{0}" of an integer map id.
  static std::string MapPath(int mapId);
  // A board with its board root and map root, under the parent.
  static engine::Ref<SugorokuBoard> Create(engine::Transform* parent);

  // Keeps the game and the callbacks at once; the routine loads the context's map and the branch
  // selector and sets them up, and ends when both are done (a template that does not load is
  // logged and leaves its part out).
  engine::Routine Setup(std::shared_ptr<cSugorokuContext> context, engine::Ref<engine::Camera> mainCamera,
                        engine::Ref<ToastFastObject> fastToast, std::function<void(int)> onPlayerStepAction,
                        SugorokuCell::ClickAction onCellClickAction);
  // The set-up's steps once their templates are at hand; false when the template is missing.
  bool SetupMap(const std::shared_ptr<engine::Template>& mapTemplate);
  bool SetupBranchSelector(const std::shared_ptr<engine::Template>& selectorTemplate);
  // The piece on the current cell; the routine ends when its figure stands (none: not placed).
  engine::Routine SetupPlayer(std::shared_ptr<engine::Template> playerTemplate);
  // The main camera's scroll over the map, starting at the current cell; false without one.
  bool SetupCamera(engine::Ref<engine::Camera> mainCamera);

  // The whole map at the smallest zoom; turning it off restores the camera as it was, once.
  void SetWholeMap(bool enable);
  bool IsWholeMap() const { return m_enableWholeMap; }

  // The routine that runs after a step reward was booked (the scene's step-reward popup).
  using StepRewardFunc = std::function<engine::Routine(std::shared_ptr<cSugorokuInventory>)>;
  void Warp(int cellIndex);
  // Walks the server's route; the event is resolved when the walk ends.
  void Move(std::shared_ptr<cSugorokuMoveRouteEvent> moveEvent, StepRewardFunc stepRewardFunc);
  bool IsMoveRunning() const { return m_moveRoutine.IsRunning(); }
  void PlayerLookAtForward();
  void OnPause(bool isPause);
  void Action();
  void LateAction();
  void FixedAction();
  const engine::Ref<SugorokuPlayer>& Player() const { return m_player; }
  const std::vector<engine::Vector3>& MovePath() const { return m_movePath; }

  void ShowDestinationMark(const std::vector<int>& indexList);
  void HideDestinationMark();
  // Shows the arrows of the cell's ways; onSelect gets the index into its connections.
  void SelectBranch(int cellIndex, std::function<void(int)> onSelect);

  // The main view's short message, when there is one.
  void PlayToast(const std::string& message);
  // Holds while the game is paused, then shows the message for 1.5 s; a tap after its first
  // 0.2 s ends it early.
  engine::Routine coPlayToast(std::string message);
  void OnToastClick();
  // A full-screen toast (stage boss, event end, bonus start) under the screen cover, until it has
  // gone.
  engine::Routine coPlayRichToast(eToastType toastType);

  void OnBackgroundColliderDown() { m_cameraScrollable = true; }
  void OnBackgroundColliderBeginDrag() { m_cameraScrollable = true; }
  void OnBackgroundColliderUp() { m_cameraScrollable = false; }
  void OnBackgroundColliderEndDrag() { m_cameraScrollable = false; }
  void SetCameraScrollEnable(bool enable) { m_cameraScrollable = enable; }
  bool CameraScrollable() const { return m_cameraScrollable; }

  engine::Vector3 GetBoardPosition(const engine::Transform& target) const;
  engine::Vector3 LocalToBoardPosition(engine::Vector3 position, const engine::Transform& target) const;
  engine::Vector3 BoardToLocalPosition(engine::Vector3 position, const engine::Transform& target) const;
  void SetBoardPosition(engine::Transform& target, engine::Vector3 position) const;
  engine::Vector2 GetDirection(const SugorokuCell& fromCell, const SugorokuCell& toCell) const;
  engine::Vector2 GetDirection(int fromCellIndex, int toCellIndex) const;

  const std::shared_ptr<cSugorokuContext>& Context() const { return m_context; }
  const engine::Ref<engine::Transform>& BoardRoot() const { return m_boardRoot; }
  const std::vector<engine::Ref<SugorokuCell>>& CellList() const;
  const engine::Ref<SugorokuMap>& Map() const { return m_map; }
  const engine::Ref<SugorokuBranchSelector>& BranchSelector() const { return m_branchSelector; }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  // A rich toast cut short by the board's end still lowers its cover.
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  engine::Routine coSetup();
  engine::Routine coMove(std::shared_ptr<cSugorokuMoveRouteEvent> moveEvent, StepRewardFunc stepRewardFunc);
  // The segment from route position start; next gets the position after its last cell.
  void CreateMovePath(const cSugorokuMoveRouteEvent& moveEvent, int start, int& next);
  void UpdateCamera();
  void LateUpdateCamera();
  void SetBoardCover(bool active);
  engine::Ref<SugorokuCell> CellAt(int index) const;

  std::shared_ptr<cSugorokuContext> m_context;
  engine::Ref<engine::Camera> m_mainCamera;
  engine::Ref<ScrollCamera> m_scrollCamera;
  engine::Ref<cScalableComponent> m_scaleCamera;
  bool m_enableWholeMap = false;
  // Zoom scale and camera local position while the whole map is shown.
  std::optional<std::pair<float, engine::Vector3>> m_savedCameraState;
  engine::Ref<SugorokuMap> m_map;
  engine::Ref<SugorokuBranchSelector> m_branchSelector;
  engine::Ref<SugorokuPlayer> m_player;
  engine::RoutineHandle m_moveRoutine;
  std::vector<engine::Vector3> m_movePath;
  bool m_cameraFollowAnimating = false;
  float m_cameraFollowSeconds = 0.f;
  // Whether the board started a drag of the camera.
  bool m_cameraDragging = false;
  std::function<void(int)> m_onPlayerStepAction;
  SugorokuCell::ClickAction m_onCellClickAction;
  bool m_cameraScrollable = false;
  engine::Ref<ToastFastObject> m_fastToast;
  bool m_toastSkip = false;
  bool m_activeCover = false;
};
