#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "boot/SceneType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Canvas.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/routines/ProcessRoutineHost.h"
#include "foundation/screen/CanvasLayout.h"

// The boot object: runs the boot routine once, gives every screen-space canvas its set-up and
// hosts, for the whole process, the routines that must outlive the objects that start them.
class CanvasManager : public SceneSingleton<CanvasManager> {
 public:
  static constexpr engine::Vector2 CanvasSize = CanvasLayout::CanvasSize;
  static constexpr const char* CanvasContentName = "CanvasManagerContent";
  // Plane distance of screen canvases: the depth of the CanvasUI sort layer.
  static constexpr float CanvasUIDepth = 200.f;
  static constexpr const char* NavigationDrawerPath = "Zuv/NavigationDrawer";

  // Sets a canvas up on canvasObj (a new root "UnknownCanvas" when none) and returns it.
  static engine::Ref<engine::Canvas> SetupCanvas(engine::Ref<engine::GameObject> canvasObj, int orderInLayer);
  // The same on the child canvasName of canvasParent (a root object when no parent), made when missing.
  static engine::Ref<engine::Canvas> SetupCanvas(engine::Ref<engine::Transform> canvasParent, const std::string& canvasName,
                                                 int orderInLayer);
  // Top, bottom, left and right insets: kept at zero.
  static std::array<float, 4> GetSafeAreaSize() { return {0.f, 0.f, 0.f, 0.f}; }
  // Moves a top bar up (a bottom bar down) by half the screen height beyond 16:9; never the other way.
  static void AdjustTopUi(engine::Ref<engine::Transform> target);
  static void AdjustBottomUi(engine::Ref<engine::Transform> target);

  // Runs a routine on the boot object, or on the hidden host when there is no boot object (the
  // boot object is the process routine host).
  static std::shared_ptr<CoroutineRunner> RunHosted(engine::Routine routine) {
    return ProcessRoutineHost::Run(std::move(routine));
  }

  SceneType mStartCanvasType = SceneType::Title;

  bool IsBootFinished() const { return m_bootFinished; }

 protected:
  void ActAwake() override;
  void ActDestroy() override;

 private:
  static engine::Routine AwakeAction(engine::Ref<CanvasManager> self);
  bool m_bootFinished = false;
};

// Raises the input-blocking cover while a dialog loads, unless some cover is requested already;
// lowers only what it raised, once, at Dispose or at its end.
class CanvasCoverWhileLoadingDialog {
 public:
  CanvasCoverWhileLoadingDialog();
  ~CanvasCoverWhileLoadingDialog();
  CanvasCoverWhileLoadingDialog(const CanvasCoverWhileLoadingDialog&) = delete;
  CanvasCoverWhileLoadingDialog& operator=(const CanvasCoverWhileLoadingDialog&) = delete;

  bool IsCoveredAtBegin() const { return m_isCoveredAtBegin; }
  void Dispose();

 private:
  bool m_isCoveredAtBegin = false;
  bool m_disposed = false;
};
