#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/screen/CoverPanels.h"
#include "masterdata/unit/presentation/cPresentationTables.h"

// The tips panel of the Tips cover: up to five randomly drawn tips, one at a time, with a mark
// per tip, moving on every 30 seconds of unscaled time while the cover is up.
class LoadingAction : public CoverTipsPanel {
 public:
  static constexpr int MaxTips = 5;
  static constexpr float RotationSeconds = 30.f;

  void SetLabels(engine::Ref<engine::Text> title, engine::Ref<engine::Text> message);
  void SetMarks(std::vector<engine::Ref<engine::GameObject>> marks) { m_marks = std::move(marks); }
  void SetBackground(engine::Ref<engine::Image> background) { m_background = background; }

  // Draws the tips and starts the rotation on the cover manager's object (the panel itself is
  // still inactive then).
  void AddTips() override;
  void RemoveTips() override;
  // Shows the tip at m_indexCounter and moves the counter on.
  void OnUpdateButton();

  int IndexCounter() const { return m_indexCounter; }
  const std::vector<cTipsData>& TipsData() const { return m_tipsData; }
  bool IsRotating() const { return m_rotationHost != nullptr && m_rotation.IsRunning(); }

 private:
  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_message;
  std::vector<engine::Ref<engine::GameObject>> m_marks;
  engine::Ref<engine::Image> m_background;
  engine::Ref<engine::Behaviour> m_rotationHost;
  engine::RoutineHandle m_rotation;
  int m_indexCounter = 0;
  std::vector<cTipsData> m_tipsData;
};
