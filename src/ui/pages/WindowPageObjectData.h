#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "ui/pages/MotionObject.h"

// Shows or hides one scene object of a page: by its fade motion when it has a motion object,
// else by activating it.
class WindowPageObjectData : public engine::Cloneable<WindowPageObjectData> {
 public:
  // Finds or adds the component; none for none.
  static engine::Ref<WindowPageObjectData> AddWindowPageObjectData(engine::Ref<engine::GameObject> baseObj);

  void Setup();
  void Show(bool flag);
  void SetActiveInstant(bool flag);
  bool IsPlaying() const;
  bool IsMotionObject() const { return motion() != nullptr; }
  bool IsShow() const { return m_isShow; }
  void SetParent(engine::Transform* parent);
  void SetPlayableTimeUpdateMode(int mode);
  engine::Ref<MotionObject> motion() const;

 protected:
  void OnCloned(const engine::CloneMap& map) override { m_motionObj = map(m_motionObj); }

 private:
  mutable engine::Ref<MotionObject> m_motionObj;
  mutable bool m_setup = false;
  bool m_isShow = false;
};
