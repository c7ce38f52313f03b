/*
 * Keeps one invisible page over the battle while opens outnumber closes, and switches its touch
 * blocking by a second count of pass-through requests. The page is shown and closed through the
 * talk neighbours service, and without that service it is still created and destroyed here.
 */
#include "battle/scene/talk/BattleCoverPage.h"

#include "battle/scene/talk/IBattleTalkNeighbours.h"
#include "engine/core/RectTransform.h"
#include "foundation/core/ServiceLocator.h"

BattleCoverPage::~BattleCoverPage() { RemoveCover(); }

void BattleCoverPage::OpenCoverPage() {
  // Counted even when the cover is already up: two opens need two closes before it goes.
  ++m_CoverPageCallCount;
  if (m_CoverPage != nullptr) return;
  m_CoverPage = engine::GameObject::Create(CoverPageName);
  if (auto rect = m_CoverPage->AddComponent<engine::RectTransform>()) rect->SetSizeDelta({CoverWidth, CoverHeight});
  m_CoverImage = m_CoverPage->AddComponent<engine::Image>();
  // Alpha 0 keeps the battle visible; blocking depends on the raycast target, not on the colour.
  m_CoverImage->SetColor(engine::Color(1.f, 1.f, 1.f, 0.f));
  // Applies pass-through requests made before the cover existed, as the new image knows nothing of
  // them.
  UpdateRaycastTarget();
  if (auto neighbours = ServiceLocator::Find<IBattleTalkNeighbours>())
    neighbours->OpenBlockingPage(m_CoverPage, PageParentType::TopPopup);
}

void BattleCoverPage::CloseCoverPage() {
  --m_CoverPageCallCount;
  if (m_CoverPage == nullptr || m_CoverPageCallCount > 0) return;
  m_CoverPageDisableCount = 0;
  RemoveCover();
}

void BattleCoverPage::ClearCoverPage() {
  m_CoverPageCallCount = 0;
  m_CoverPageDisableCount = 0;
  RemoveCover();
}

void BattleCoverPage::IncrementDisableCoverPage() {
  ++m_CoverPageDisableCount;
  UpdateRaycastTarget();
}

void BattleCoverPage::DecrementDisableCoverPage() {
  --m_CoverPageDisableCount;
  UpdateRaycastTarget();
}

void BattleCoverPage::UpdateRaycastTarget() {
  if (m_CoverImage != nullptr) m_CoverImage->SetRaycastTarget(m_CoverPageDisableCount == 0);
}

void BattleCoverPage::RemoveCover() {
  // The members are cleared before the service is called, so a nested call to this method finds no
  // cover and returns.
  engine::Ref<engine::GameObject> cover = m_CoverPage;
  m_CoverPage = nullptr;
  m_CoverImage = nullptr;
  if (cover == nullptr) return;
  if (auto neighbours = ServiceLocator::Find<IBattleTalkNeighbours>()) neighbours->ClosePage(cover);
  // The page manager may keep the closed page; the cover itself goes in any case.
  if (cover != nullptr) engine::Destroy(cover.get());
}
