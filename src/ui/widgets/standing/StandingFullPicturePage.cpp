/*
 * Opens a full-window page with one standing picture, on a canvas order worked out from the
 * caller's. Open creates the page, Setup passes the order and the wanted figure on, and then the
 * window manager opens the page.
 */
#include "ui/widgets/standing/StandingFullPicturePage.h"

#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/WindowPageManager.h"

std::shared_ptr<CoroutineRunner> StandingFullPicturePage::Open(int resourceId, int sortingOrder) {
  return WindowPageManager::CreateWindowAsync<StandingFullPicturePage>(
      PrefabPath,
      [resourceId, sortingOrder](engine::Ref<StandingFullPicturePage> page) {
        if (page == nullptr) return;
        page->Setup(resourceId, sortingOrder);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::None, true);
}

void StandingFullPicturePage::SetupCanvas(int sortingOrder) {
  if (m_canvasOrderController != nullptr) m_canvasOrderController->SetupUICanvas(sortingOrder);
}

// The figure is drawn one order above the page's canvas: 900 gives canvas 1100 and figure 1101,
// while 1200 gives 1250 and 1251.
void StandingFullPicturePage::Setup(int resourceId, int sortingOrder) {
  if (m_standingPicture == nullptr) return;
  const int order = CanvasOrderOf(sortingOrder);
  SetupCanvas(order);
  m_standingPicture->Setup(resourceId, CharacterType::DrawIllust::Normal, order + 1);
  engine::Ref<StandingFullPicturePage> self(this);
  // An earlier figure fades out before the new one is created; on a fresh page there is none, so
  // the callback runs within this call. The Ref lets it notice a page destroyed during the fade.
  m_standingPicture->DestroyObject([self] {
    // A page that began to close meanwhile shows nothing new.
    if (self == nullptr || self->IsStartClosing() || self->m_standingPicture == nullptr) return;
    self->m_standingPicture->CreateCharacter(eStandPictureAnimType::In, nullptr);
  });
}

void StandingFullPicturePage::EnableInputImageView(bool isEnable) {
  if (m_inputImageView != nullptr) m_inputImageView->SetEnabled(isEnable);
}

void StandingFullPicturePage::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_standingPicture = map(m_standingPicture);
  m_canvasOrderController = map(m_canvasOrderController);
  m_inputImageView = map(m_inputImageView);
}
