#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/hud/flytext/FlyTextData.h"
#include "foundation/draw/TimelineDrawObject.h"
#include "foundation/resources/PrefabInstanceInfo.h"

namespace FlyText {

// One floating-text instance with its template and the data it shows last. It is a handle: the
// copy in a pool and the copy a battle object holds share the data and the end-of-timeline state.
class InstanceInfo : public PrefabInstanceInfo {
 public:
  using EndCall = std::function<void(const InstanceInfo&)>;

  InstanceInfo(std::shared_ptr<engine::Template> prefab, engine::Ref<engine::GameObject> instance);

  const std::shared_ptr<const DataBase>& Data() const { return m_state->Data; }
  void SetData(std::shared_ptr<const DataBase> data) const { m_state->Data = std::move(data); }

  // Runs at once when the instance has no timeline draw object.
  void AddAnimationEndCall(EndCall callback) const;
  void ClearAnimationEndCall() const;
  void OnAnimationEnd() const;

  engine::Transform* transform() const { return Instance != nullptr ? Instance->transform() : nullptr; }
  engine::GameObject* gameObject() const { return Instance.get(); }

 private:
  struct State {
    std::shared_ptr<const DataBase> Data;
    engine::Ref<TimelineDrawObject> m_drawObject;
    std::vector<EndCall> m_onEndAction;
    int m_endCallId = 0;  // the end handler's registration with the draw object
  };
  TimelineDrawObject* DrawObject() const;

  std::shared_ptr<State> m_state;
};

}  // namespace FlyText
