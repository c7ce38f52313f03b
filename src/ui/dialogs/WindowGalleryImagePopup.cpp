/*
 * Creates the gallery popup, opens it, and switches its image through a routine. Both Setup
 * overloads and the arrows end in StartSwitchView, which holds the request until the page is
 * active and drops it while another switch runs. The image loader is shared, so its main assets
 * are cleared before each load and again after closing.
 */
#include "ui/dialogs/WindowGalleryImagePopup.h"

#include "foundation/screen/CanvasCoverManager.h"
#include "ui/dialogs/GalleryImageLoader.h"
#include "ui/pages/WindowPageManager.h"

std::shared_ptr<CoroutineRunner> WindowGalleryImagePopup::OpenWith(std::function<void(WindowGalleryImagePopup&)> setup) {
  return WindowPageManager::CreateWindowAsync<WindowGalleryImagePopup>(
      PrefabPath,
      [setup](engine::Ref<WindowGalleryImagePopup> page) {
        if (page == nullptr) return;
        // Setup runs before OpenPage, so the first image request normally waits in m_pendingData
        // until the page starts to open.
        setup(*page);
        if (auto manager = WindowPageManager::Instance())
          manager->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main, false);
      },
      CanvasCoverManager::Type::None, true, false, false);
}

std::shared_ptr<CoroutineRunner> WindowGalleryImagePopup::Open(const cGalleryData& data) {
  // Only the address is kept, so the row must outlive the loading of the popup and of its image.
  const cGalleryData* row = &data;
  return OpenWith([row](WindowGalleryImagePopup& page) { page.Setup(*row); });
}

std::shared_ptr<CoroutineRunner> WindowGalleryImagePopup::Open(std::vector<const cGalleryData*> dataList, int dataIndex) {
  return OpenWith(
      [dataList = std::move(dataList), dataIndex](WindowGalleryImagePopup& page) { page.Setup(dataList, dataIndex); });
}

void WindowGalleryImagePopup::SetArrows(bool shown) {
  if (m_leftButtonRoot != nullptr) m_leftButtonRoot->SetActive(shown);
  if (m_rightButtonRoot != nullptr) m_rightButtonRoot->SetActive(shown);
}

void WindowGalleryImagePopup::Setup(const cGalleryData& data) {
  m_dataList.reset();
  m_dataIndex = -1;
  SetArrows(false);
  StartSwitchView(data);
}

void WindowGalleryImagePopup::Setup(std::vector<const cGalleryData*> dataList, int dataIndex) {
  m_dataList = std::move(dataList);
  m_dataIndex = dataIndex;
  SetArrows(true);
  // An index outside the list shows no image but is still stored. From -1, for example, the right
  // arrow moves to 0 and shows the first row.
  if (dataIndex >= 0 && dataIndex < static_cast<int>(m_dataList->size()) && (*m_dataList)[dataIndex] != nullptr)
    StartSwitchView(*(*m_dataList)[dataIndex]);
}

void WindowGalleryImagePopup::OnShift(int direction) {
  if (m_isSwitching || !m_dataList || m_dataList->size() <= 1) return;
  const int count = static_cast<int>(m_dataList->size());
  // With three images, 2 + 1 = 3 wraps to 0 and 0 - 1 = -1 wraps to 2. This suits steps of one; a
  // larger step past an end also lands on the opposite end.
  m_dataIndex += direction;
  if (m_dataIndex < 0) m_dataIndex = count - 1;
  if (m_dataIndex >= count) m_dataIndex = 0;
  if ((*m_dataList)[m_dataIndex] != nullptr) StartSwitchView(*(*m_dataList)[m_dataIndex]);
}

void WindowGalleryImagePopup::StartSwitchView(const cGalleryData& data) {
  if (m_isSwitching) return;
  if (!isActiveAndEnabled()) {
    // Set up before it opens: the first image loads once the page is shown.
    if (m_pendingData == nullptr) {
      // The start function is added once per pending request. A later Setup before opening only
      // replaces m_pendingData, so the last image asked for is the one loaded.
      engine::Ref<WindowGalleryImagePopup> self(this);
      AddStartOpenFunction([self] {
        if (self == nullptr || self->m_pendingData == nullptr) return;
        const cGalleryData* pending = self->m_pendingData;
        // Cleared before the call, so that a request which has to wait again can register itself
        // anew.
        self->m_pendingData = nullptr;
        self->StartSwitchView(*pending);
      });
    }
    m_pendingData = &data;
    return;
  }
  // Marked here, so a press in the same frame is dropped too.
  m_isSwitching = true;
  // The routine gets a reference to the page instead of relying on this, so it can notice when the
  // page is destroyed during the load.
  StartRoutine(SwitchView(engine::Ref<WindowGalleryImagePopup>(this), &data));
}

engine::Routine WindowGalleryImagePopup::SwitchView(engine::Ref<WindowGalleryImagePopup> self, const cGalleryData* data) {
  // The old sprite is replaced before the loader clears its assets, so the image does not go on
  // using a cleared one.
  if (self->m_image != nullptr) self->m_image->SetSprite("");
  if (self->m_titleText != nullptr) self->m_titleText->SetText(data->title);
  auto& loader = *GalleryImageLoader::Instance();
  loader.ClearMainAssets();
  // The load runs as a routine of its own, and this one yields until it ends or the page is gone.
  engine::RoutineHandle load = loader.LoadMainSpriteToImageAsync(data->id, self->m_image);
  while (self != nullptr && load.IsRunning()) co_yield nullptr;
  if (self != nullptr) self->m_isSwitching = false;
}

// Uses the same order as SwitchView: first the image lets go of its sprite, then the loader clears
// the assets.
void WindowGalleryImagePopup::ActFinishCloseFunction() {
  if (m_image != nullptr) m_image->SetSprite("");
  GalleryImageLoader::Instance()->ClearMainAssets();
}
