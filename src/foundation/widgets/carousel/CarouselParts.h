#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

class Carousel;

// The carousel's scroll view: drags switch at most one page each (a quick flick or a drag that
// brings the neighbour close enough), moves snap by tween, and while looping the current page is
// kept away from the ends of the child order.
class CarouselScrollRect : public engine::ScrollRect {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CarouselScrollRect>(*this); }

  void Setup(Carousel& carousel);
  void Clear();
  void MoveTo(int index, float speed, bool noSwap = false, bool ignoreTimeScale = false);
  std::function<void()> OnBeginDragAction;

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

  bool IsDragging() const { return m_isDragging; }
  bool IsMoving() const { return m_isMoving; }
  // Logical page index -> child position in the content container.
  const std::map<int, int>& InternalIndexTable() const { return m_internalIndexTable; }

  float m_flickThreshold = 80.f;
  float m_dragThreshold = 0.3f;

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override {
    ScrollRect::OnCloned(map);
    m_carousel = map(m_carousel);
  }

 private:
  engine::Routine PlaceNextFrame();
  // The move tween's step and end.
  void OnMove(engine::Vector2 position);
  void OnMoveComplete();
  void Swap();
  bool TrySwitch(int current, int neighbour, const engine::PointerEventData& e);
  engine::Vector3 PageCentre(int childPosition) const;
  int LogicalIndexAt(int childPosition) const;

  engine::Ref<Carousel> m_carousel;
  std::map<int, int> m_internalIndexTable;
  bool m_isDragging = false;
  bool m_isMoving = false;
  engine::TweenHandle m_tween;
};

// One dot: a lit and an unlit look; its button selects its page.
class CarouselIndicatorDot : public engine::Cloneable<CarouselIndicatorDot> {
 public:
  void Setup(int i, std::function<void(int)> onSelectDot);
  void Activate();
  void Deactivate();
  void OnSelectDot();
  int Index() const { return m_index; }
  bool IsLit() const { return m_active != nullptr && m_active->activeSelf(); }

  engine::Ref<engine::GameObject> m_active;
  engine::Ref<engine::GameObject> m_inactive;

  void OnCloned(const engine::CloneMap& map) override {
    m_active = map(m_active);
    m_inactive = map(m_inactive);
    m_wired = false;
  }

 protected:
  void Start() override;

 private:
  std::function<void(int)> m_onSelectCallback;
  int m_index = -1;
  bool m_wired = false;
};

class CarouselIndicator : public engine::Cloneable<CarouselIndicator> {
 public:
  void Setup(Carousel& carousel, std::function<void(int)> selectIndex);
  void Clear();
  void UpdateIndex();
  void OnSelectDot(int index);
  const std::vector<engine::Ref<CarouselIndicatorDot>>& Dots() const { return m_dots; }

  engine::Ref<CarouselIndicatorDot> m_dotSource;

 private:
  std::vector<engine::Ref<CarouselIndicatorDot>> m_dots;
  engine::Ref<Carousel> m_carousel;
  std::function<void(int)> m_onSelectAction;
};

class CarouselController : public engine::Cloneable<CarouselController> {
 public:
  void Setup(Carousel& carousel, std::function<void()> onPrev, std::function<void()> onNext, std::function<void()> onClose);
  void Clear();
  void UpdateIndex();

  engine::Ref<engine::Button> m_prevButton;
  engine::Ref<engine::Button> m_nextButton;
  engine::Ref<engine::Button> m_closeButton;

 private:
  engine::Ref<Carousel> m_carousel;
};
