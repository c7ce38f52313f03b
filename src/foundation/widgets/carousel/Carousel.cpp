#include "foundation/widgets/carousel/Carousel.h"

void Carousel::Setup(std::vector<engine::Ref<engine::GameObject>> pages, std::function<void()> onClose, bool loop) {
  m_pages = std::move(pages);
  m_onClose = std::move(onClose);
  m_loop = loop;
  m_currentIndex = 0;
  SetCurrentIndex(0);
}

void Carousel::SetCurrentIndex(int index) {
  if (index < 0 || index >= static_cast<int>(m_pages.size())) return;
  m_currentIndex = index;
  for (int i = 0; i < static_cast<int>(m_pages.size()); ++i) {
    if (m_pages[i] != nullptr) m_pages[i]->SetActive(i == index);
  }
}
