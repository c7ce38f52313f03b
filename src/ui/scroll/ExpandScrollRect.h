#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Vector2.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/ScrollRect.h"

namespace ExpandComponent {

// A remembered scroll position under a name.
class IScrollContext {
 public:
  virtual ~IScrollContext() = default;
  virtual const std::string& Id() const = 0;
  // A normalised scroll position.
  virtual engine::Vector2 ScrollPosition() const = 0;
  // Stores the view's current normalised position.
  virtual void Update(const engine::ScrollRect& scrollRect) = 0;
};

class ScrollContext : public IScrollContext {
 public:
  // A missing id raises std::invalid_argument.
  explicit ScrollContext(std::optional<std::string> id);

  const std::string& Id() const override { return m_id; }
  engine::Vector2 ScrollPosition() const override { return m_scrollPosition; }
  void SetScrollPosition(engine::Vector2 position) { m_scrollPosition = position; }
  void Update(const engine::ScrollRect& scrollRect) override;

  // Contexts of the same id are equal.
  bool operator==(const ScrollContext& other) const { return m_id == other.m_id; }

 private:
  std::string m_id;
  engine::Vector2 m_scrollPosition;
};

// A scroll view that can sit inside another one and hand it the drags across its own axis, that
// can refuse the mouse wheel, and that remembers scroll positions per named context.
class ExpandScrollRect : public engine::Cloneable<ExpandScrollRect, engine::ScrollRect> {
 public:
  // Template values.
  bool m_isChildScrollRect = false;
  // The outer view; when missing, events go to the handlers of every ancestor.
  engine::Ref<engine::ScrollRect> m_parentScrollRect;
  bool m_useWheelScroll = true;

  const std::shared_ptr<IScrollContext>& CurrentContext() const { return m_currentContext; }
  void SetCurrentContext(std::shared_ptr<IScrollContext> context) { m_currentContext = std::move(context); }
  std::optional<std::string> CurrentContextID() const;
  bool IsRoutingToParent() const { return m_isRoutingToParent; }

  void Setup(const std::string& key);
  void Setup(std::shared_ptr<IScrollContext> context);
  void SwitchContext(const std::string& id);
  void SwitchContext(std::shared_ptr<IScrollContext> context, bool save, bool restore);
  void UpdateContext();
  void Restore();
  // On the next frame, once new content is laid out, moves the view to the context's position.
  void Restore(const std::shared_ptr<IScrollContext>& context);

  void OnScroll(engine::PointerEventData& e) override;
  void OnInitializePotentialDrag(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  template <class H>
  void ForwardToParent(engine::PointerEventData& e, void (H::*method)(engine::PointerEventData&));
  static engine::Routine RestoreTask(engine::Ref<ExpandScrollRect> self, std::shared_ptr<IScrollContext> context);

  bool m_isRoutingToParent = false;
  std::unordered_map<std::string, std::shared_ptr<IScrollContext>> m_contextCache;
  std::shared_ptr<IScrollContext> m_currentContext;
};

}  // namespace ExpandComponent

template <>
struct std::hash<ExpandComponent::ScrollContext> {
  std::size_t operator()(const ExpandComponent::ScrollContext& c) const noexcept { return std::hash<std::string>{}(c.Id()); }
};
