#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace engine {

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// Sizes a layout uses for one object; negative values are unset.
class LayoutElement : public Cloneable<LayoutElement> {
 public:
  bool ignoreLayout = false;
  float minWidth = -1.f;
  float minHeight = -1.f;
  float preferredWidth = -1.f;
  float preferredHeight = -1.f;
  float flexibleWidth = -1.f;
  float flexibleHeight = -1.f;
};

// Places the active children of its rectangle. Children are anchored to the group's top left and
// positioned from there; padding is kept clear inside the rectangle. The engine lays out every
// group once per frame (end of frame); LayoutRebuilder does it at once.
class LayoutGroup : public Behaviour {
 public:
  RectOffset padding() const { return padding_; }
  void SetPadding(RectOffset p) { padding_ = p; }
  TextAnchor childAlignment() const { return alignment_; }
  void SetChildAlignment(TextAnchor a) { alignment_ = a; }

  // What the group wants along an axis (0 = width, 1 = height) from its children.
  virtual float GetMinSize(int axis) const = 0;
  virtual float GetPreferredSize(int axis) const = 0;
  // Positions (and, where the group controls them, sizes) the children along one axis.
  virtual void SetLayout(int axis) = 0;

  std::vector<RectTransform*> LayoutChildren() const;
  RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup&) = default;
  void Awake() override;
  float AlignmentOnAxis(int axis) const;
  // Offset of a block of requiredSpace inside the padded rectangle, by the alignment.
  float GetStartOffset(int axis, float requiredSpace) const;
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, const float* size = nullptr);

 private:
  RectOffset padding_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
};

// A row (horizontal) or column (vertical) of children with spacing between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  bool childControlWidth() const { return control_[0]; }
  void SetChildControlWidth(bool v) { control_[0] = v; }
  bool childControlHeight() const { return control_[1]; }
  void SetChildControlHeight(bool v) { control_[1] = v; }
  bool childForceExpandWidth() const { return expand_[0]; }
  void SetChildForceExpandWidth(bool v) { expand_[0] = v; }
  bool childForceExpandHeight() const { return expand_[1]; }
  void SetChildForceExpandHeight(bool v) { expand_[1] = v; }

  float GetMinSize(int axis) const override;
  float GetPreferredSize(int axis) const override;
  void SetLayout(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

 private:
  struct Sizes {
    float min, preferred, flexible;
  };
  Sizes ChildSizes(RectTransform& child, int axis) const;
  float Total(int axis, bool preferred) const;

  bool vertical_;
  float spacing_ = 0.f;
  bool control_[2] = {true, true};
  bool expand_[2] = {true, true};
};

class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  HorizontalLayoutGroup() : Cloneable(false) {}
};

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  VerticalLayoutGroup() : Cloneable(true) {}
};

// Children in a grid of equal cells.
class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 s) { cellSize_ = s; }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 s) { spacing_ = s; }
  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner c) { startCorner_ = c; }
  Axis startAxis() const { return startAxis_; }
  void SetStartAxis(Axis a) { startAxis_ = a; }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint c) { constraint_ = c; }
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

  float GetMinSize(int axis) const override { return GetPreferredSize(axis); }
  float GetPreferredSize(int axis) const override;
  void SetLayout(int axis) override;

 private:
  int Columns(int count, float width) const;

  Vector2 cellSize_{100.f, 100.f};
  Vector2 spacing_;
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

// Sizes its own rectangle to its layout's minimum or preferred size.
class ContentSizeFitter : public Cloneable<ContentSizeFitter> {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode m) { fit_[0] = m; }
  FitMode verticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode m) { fit_[1] = m; }
  void SetLayout(int axis);

 protected:
  void OnEnable() override;

 private:
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

// Layout sizes of any UI object: from its LayoutElement, else its layout group, else its graphic.
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rt, int axis);
  static float GetPreferredSize(const RectTransform& rt, int axis);
  static float GetFlexibleSize(const RectTransform& rt, int axis);
  static bool IgnoresLayout(const RectTransform& rt);
};

class LayoutRebuilder {
 public:
  // Lays out the tree under rt now: widths first (fitters, then groups, top down), then heights.
  static void ForceRebuildLayoutImmediate(RectTransform* rt);
  // Lays out every tree that holds a layout group or fitter (the engine does this each frame).
  static void RebuildAll();
};

}  // namespace engine
