#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

// The battle scene's counted full-screen input cover: it stays up from the first open to the
// close that balances the last open, and lets touches through while pass-through is requested.
class BattleCoverPage {
 public:
  static constexpr const char* CoverPageName = "CoverPage";
  // Twice the canvas size, so that no scroll or zoom uncovers an edge.
  static constexpr float CoverWidth = 2560.f;
  static constexpr float CoverHeight = 1440.f;

  BattleCoverPage() = default;
  BattleCoverPage(const BattleCoverPage&) = delete;
  BattleCoverPage& operator=(const BattleCoverPage&) = delete;
  ~BattleCoverPage();

  void OpenCoverPage();
  void CloseCoverPage();
  void ClearCoverPage();
  void IncrementDisableCoverPage();
  void DecrementDisableCoverPage();

  bool IsCoverUp() const { return m_CoverPage != nullptr; }
  bool IsTakingTouches() const { return m_CoverImage != nullptr && m_CoverImage->raycastTarget(); }
  int CallCount() const { return m_CoverPageCallCount; }
  int DisableCount() const { return m_CoverPageDisableCount; }
  engine::Ref<engine::GameObject> CoverObject() const { return m_CoverPage; }

 private:
  void RemoveCover();
  void UpdateRaycastTarget();

  engine::Ref<engine::GameObject> m_CoverPage;
  engine::Ref<engine::Image> m_CoverImage;
  int m_CoverPageCallCount = 0;
  int m_CoverPageDisableCount = 0;
};
