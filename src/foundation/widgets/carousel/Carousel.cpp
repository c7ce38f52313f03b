/*
 * Holds the current page of a pager and passes each change on to its scroll view, dots and
 * buttons. Setup wires these parts, then picks the start page; next, previous, dot presses and
 * auto-scroll all end in Move, which stores the index, refreshes dots and buttons and moves the
 * view. Drags take another path: the scroll view reports them through SetCurrentIndex and does its
 * own move.
 */
#include "foundation/widgets/carousel/Carousel.h"

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "foundation/utils/cDataUtl.h"
#include "foundation/widgets/carousel/CarouselParts.h"

namespace {
struct CarouselStartIndices {
  std::map<std::string, int> indices;
};
}  // namespace

std::map<std::string, int>& Carousel::StartIndices() { return engine::ResettableStatic<CarouselStartIndices>().indices; }

void Carousel::Setup(std::vector<engine::Ref<engine::GameObject>> contents, std::function<void()> onClose, bool useDummy) {
  m_contents = std::move(contents);
  OnClose = std::move(onClose);
  m_useDummy = useDummy;
  m_autoScrollTimer = m_autoScrollIntervalSec;
  if (m_scrollRect != nullptr) {
    m_scrollRect->Setup(*this);
    if (UseAutoScroll()) {
      engine::Ref<Carousel> self(this);
      // Installed only if auto-scroll is on at Setup. Starting a drag restarts the countdown from
      // the restore time, so a page does not advance at once under the finger.
      m_scrollRect->OnBeginDragAction = [self] {
        if (self != nullptr) self->m_autoScrollTimer = self->m_autoScrollRestoreSec;
      };
    }
  }
  engine::Ref<Carousel> self(this);
  if (m_indicator != nullptr) {
    m_indicator->Setup(*this, [self](int i) {
      if (self != nullptr) self->SelectIndex(i);
    });
  }
  if (m_controller != nullptr) {
    m_controller->Setup(
        *this,
        [self] {
          if (self != nullptr) self->OnPrevButton();
        },
        [self] {
          if (self != nullptr) self->OnNextButton();
        },
        [self] {
          if (self != nullptr) self->OnCloseButton();
        });
  }
  SetStartIndex();
}

// A random start leaves out the page remembered for this id: with 3 pages and 1 remembered, it
// picks from 0 and 2. A single remembered page leaves no candidate, so the start stays 0. An empty
// id neither reads nor writes the memory.
void Carousel::SetStartIndex() {
  int start = 0;
  if (m_useRandomStart) {
    std::vector<int> candidates;
    auto& memory = StartIndices();
    auto remembered = m_id.empty() ? memory.end() : memory.find(m_id);
    for (int i = 0; i < ContentCount(); ++i) {
      if (remembered != memory.end() && remembered->second == i) continue;
      candidates.push_back(i);
    }
    const std::vector<int> picked = cDataUtl::Random(candidates, 1);
    start = picked.empty() ? 0 : picked.front();
    if (!m_id.empty()) memory[m_id] = start;
  }
  m_currentIndex = start;
  OnUpdateIndex(start);
  Move(false, 0.f, start);
}

// The carousel owns its pages: they are destroyed here, not handed back.
void Carousel::Clear() {
  for (auto& page : m_contents) {
    if (page != nullptr) engine::Destroy(page);
  }
  m_contents.clear();
  if (m_scrollRect != nullptr) m_scrollRect->Clear();
  if (m_indicator != nullptr) m_indicator->Clear();
  if (m_controller != nullptr) m_controller->Clear();
}

// With isEnd set, only the timer restarts and the page stays. Otherwise the index is stored first,
// because dots, buttons and the scroll view's Swap read it back through CurrentIndex.
void Carousel::Move(bool isEnd, float speed, int cur) {
  m_autoScrollTimer = m_autoScrollRestoreSec;
  if (isEnd) return;
  m_currentIndex = cur;
  OnUpdateIndex(cur);
  if (m_scrollRect != nullptr) m_scrollRect->MoveTo(cur, speed, false, m_isIgnoreTimeScale);
}

void Carousel::Next(float speed) {
  const int count = ContentCount();
  // The modulo wraps the last page to 0; without looping, isEnd stops that move.
  Move(!m_useLoop && IsLast(), speed, count > 0 ? (m_currentIndex + 1) % count : 0);
}

void Carousel::OnPrevButton() {
  Move(m_currentIndex == 0 && !m_useLoop, m_scrollSpeed, m_currentIndex == 0 ? ContentCount() - 1 : m_currentIndex - 1);
}

void Carousel::SelectIndex(int index) {
  Move(index < 0 || index == m_currentIndex || index >= ContentCount(), m_scrollSpeed, index);
}

void Carousel::OnCloseButton() {
  if (OnClose) OnClose();
}

void Carousel::SetCurrentIndex(int index) {
  m_currentIndex = index;
  OnUpdateIndex(index);
}

void Carousel::OnUpdateIndex(int) {
  if (m_indicator != nullptr) m_indicator->UpdateIndex();
  if (m_controller != nullptr) m_controller->UpdateIndex();
}

void Carousel::Update() {
  if (!UseAutoScroll()) return;
  m_autoScrollTimer -= engine::Time::deltaTime();
  if (m_autoScrollTimer > 0.f) return;
  Next(m_autoScrollSpeed);
  // Must follow Next, whose Move has just set the timer to the restore time meant for user input.
  m_autoScrollTimer = m_autoScrollIntervalSec;
}
