#include "battle/hud/flytext/FlyTextInstanceInfo.h"

#include <utility>

#include "engine/core/ComponentCast.h"

namespace FlyText {

InstanceInfo::InstanceInfo(std::shared_ptr<engine::Template> prefab, engine::Ref<engine::GameObject> instance)
    : PrefabInstanceInfo(std::move(prefab), std::move(instance)), m_state(std::make_shared<State>()) {}

TimelineDrawObject* InstanceInfo::DrawObject() const {
  if (m_state->m_drawObject == nullptr && Instance != nullptr) {
    // Each text's first ask: the components' kinds told by their types' casts.
    m_state->m_drawObject = engine::Ref<TimelineDrawObject>(engine::FindComponentByType<TimelineDrawObject>(*Instance));
    // Templates carry the director only; its draw object is made on first need.
    if (m_state->m_drawObject == nullptr && TimelineDrawObject::GetTargetComponent(Instance) != nullptr) {
      m_state->m_drawObject = TimelineDrawObject::Create(Instance);
    }
  }
  return m_state->m_drawObject.get();
}

void InstanceInfo::AddAnimationEndCall(EndCall callback) const {
  if (!callback) return;
  TimelineDrawObject* drawObject = DrawObject();
  if (drawObject == nullptr) {
    callback(*this);
    return;
  }
  const bool first = m_state->m_onEndAction.empty();
  m_state->m_onEndAction.push_back(std::move(callback));
  if (!first) return;
  InstanceInfo self = *this;
  m_state->m_endCallId = drawObject->AddAnimationEndCall([self] { self.OnAnimationEnd(); });
}

void InstanceInfo::OnAnimationEnd() const {
  m_state->m_endCallId = 0;  // the draw object drops a call once it has run
  std::vector<EndCall> calls = std::exchange(m_state->m_onEndAction, {});
  for (const auto& call : calls) call(*this);
}

void InstanceInfo::ClearAnimationEndCall() const {
  m_state->m_onEndAction.clear();
  TimelineDrawObject* drawObject = m_state->m_drawObject.get();
  if (drawObject != nullptr && !drawObject->IsDoingAnimationEndCall() && m_state->m_endCallId != 0) {
    drawObject->RemoveAnimationEndCall(m_state->m_endCallId);
  }
  m_state->m_endCallId = 0;
}

}  // namespace FlyText
