#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// A paged view of a few scene objects, one shown at a time. Until the full carousel with its
// indicator and automatic movement lands, this one keeps the pages, the close action and the
// current page, and shows only that page.
class Carousel : public engine::Behaviour {
 public:
  void Setup(std::vector<engine::Ref<engine::GameObject>> pages, std::function<void()> onClose, bool loop);
  int CurrentIndex() const { return m_currentIndex; }
  // Out-of-range indexes are ignored.
  void SetCurrentIndex(int index);
  bool IsIgnoreTimeScale() const { return m_isIgnoreTimeScale; }
  void SetIsIgnoreTimeScale(bool f) { m_isIgnoreTimeScale = f; }
  const std::vector<engine::Ref<engine::GameObject>>& pages() const { return m_pages; }
  bool loop() const { return m_loop; }
  // Runs the close action given at set-up.
  void Close() {
    if (m_onClose) m_onClose();
  }

 private:
  std::vector<engine::Ref<engine::GameObject>> m_pages;
  std::function<void()> m_onClose;
  bool m_loop = false;
  bool m_isIgnoreTimeScale = false;
  int m_currentIndex = 0;
};
