#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CarouselScrollRect;
class CarouselIndicator;
class CarouselController;

// A horizontal pager of page objects: swipe or flick one page at a time, previous, next and close
// buttons, indicator dots, optional endless looping and automatic advance.
class Carousel : public engine::Cloneable<Carousel> {
 public:
  // Last random start page per carousel id, for the whole process.
  static std::map<std::string, int>& StartIndices();

  void Setup(std::vector<engine::Ref<engine::GameObject>> contents, std::function<void()> onClose, bool useDummy);
  void Clear();
  void Next(float speed);
  void OnPrevButton();
  void OnNextButton() { Next(m_scrollSpeed); }
  void SelectIndex(int index);
  void OnCloseButton();
  void OnUpdateIndex(int index);

  int CurrentIndex() const { return m_currentIndex; }
  // Stores the index and refreshes dots and buttons; moves nothing (the scroll view places the
  // current page one frame after it starts).
  void SetCurrentIndex(int index);
  bool IsFirst() const { return m_currentIndex == 0; }
  bool IsLast() const { return m_currentIndex == ContentCount() - 1; }
  const std::vector<engine::Ref<engine::GameObject>>& Contents() const { return m_contents; }
  int ContentCount() const { return static_cast<int>(m_contents.size()); }
  bool UseLoop() const { return m_useLoop; }
  void SetUseLoop(bool v) { m_useLoop = v; }
  float ScrollSpeed() const { return m_scrollSpeed; }
  float AutoScrollSpeed() const { return m_autoScrollSpeed; }
  bool UseAutoScroll() const { return m_autoScrollIntervalSec > 0.f; }
  bool UseDummy() const { return m_useDummy; }
  bool IsIgnoreTimeScale() const { return m_isIgnoreTimeScale; }
  void SetIsIgnoreTimeScale(bool f) { m_isIgnoreTimeScale = f; }
  float AutoScrollTimer() const { return m_autoScrollTimer; }
  std::function<void()> OnClose;

  // Template values.
  std::string m_id;
  engine::Ref<CarouselScrollRect> m_scrollRect;
  engine::Ref<CarouselIndicator> m_indicator;
  engine::Ref<CarouselController> m_controller;
  bool m_useRandomStart = false;
  bool m_useLoop = false;
  float m_scrollSpeed = 0.2f;
  float m_autoScrollIntervalSec = 0.f;
  float m_autoScrollRestoreSec = 0.f;
  float m_autoScrollSpeed = 0.7f;

 protected:
  void Update() override;

 private:
  friend class CarouselScrollRect;
  void Move(bool isEnd, float speed, int cur);
  void SetStartIndex();

  std::vector<engine::Ref<engine::GameObject>> m_contents;
  int m_currentIndex = 0;
  float m_autoScrollTimer = 0.f;
  bool m_useDummy = false;
  bool m_isIgnoreTimeScale = false;
};
