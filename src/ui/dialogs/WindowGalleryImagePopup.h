/*
 * Declares a gallery popup that works on pointers to table rows and never copies or owns them, so
 * the rows must stay alive while it is in use. Open creates and opens the page; Setup only fills
 * one that already exists.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/tables/cTextTables.h"
#include "ui/pages/WindowCreatePage.h"

// One gallery image at full size; with a list, the arrows step through it and wrap around. Only
// one full-size image is held at a time.
class WindowGalleryImagePopup : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Menu/GalleryImagePopup.prefab";

  static std::shared_ptr<CoroutineRunner> Open(const cGalleryData& data);
  static std::shared_ptr<CoroutineRunner> Open(std::vector<const cGalleryData*> dataList, int dataIndex);
  void Setup(const cGalleryData& data);
  void Setup(std::vector<const cGalleryData*> dataList, int dataIndex);

  void OnLeftButton() { OnShift(-1); }
  void OnRightButton() { OnShift(+1); }
  // Ignored during a switch, without a list, or with fewer than two images.
  void OnShift(int direction);
  int DataIndex() const { return m_dataIndex; }
  bool IsSwitching() const { return m_isSwitching; }

  // Set on the screen template.
  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::GameObject> m_leftButtonRoot;
  engine::Ref<engine::GameObject> m_rightButtonRoot;

 protected:
  void ActFinishCloseFunction() override;

 private:
  static std::shared_ptr<CoroutineRunner> OpenWith(std::function<void(WindowGalleryImagePopup&)> setup);
  void StartSwitchView(const cGalleryData& data);
  static engine::Routine SwitchView(engine::Ref<WindowGalleryImagePopup> self, const cGalleryData* data);
  void SetArrows(bool shown);

  // Empty in single-image mode, which is how OnShift knows there is nothing to step through.
  std::optional<std::vector<const cGalleryData*>> m_dataList;
  int m_dataIndex = -1;
  // Set before the routine starts and cleared when its load ends; requests made in between are
  // dropped, not queued.
  bool m_isSwitching = false;
  // The row waiting for the page to become active; null when nothing waits.
  const cGalleryData* m_pendingData = nullptr;
};
