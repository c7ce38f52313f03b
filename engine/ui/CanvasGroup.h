#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Alpha, interactivity and raycast blocking for a subtree. Nested groups multiply their alpha and
// combine their switches unless a group ignores its parents.
class CanvasGroup : public Cloneable<CanvasGroup> {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a < 0.f ? 0.f : (a > 1.f ? 1.f : a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  // What the enabled groups on the object and its ancestors give together.
  static float GroupAlpha(const GameObject* go);
  static bool GroupsAllowInteraction(const GameObject* go);
  static bool GroupsAllowRaycasts(const GameObject* go);

 private:
  float alpha_ = 1.f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
