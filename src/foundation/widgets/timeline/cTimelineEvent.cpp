/*
 * Connects event clips to keyed callback lists. Registration adds a factory that reads the clip's
 * keys and a builder that looks up the lists and hands them to an invoker, which calls them on
 * play and on graph stop.
 */
#include "foundation/widgets/timeline/cTimelineEvent.h"

#include "engine/core/Debug.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"

std::shared_ptr<engine::Action<>> cTimelineEventProxyRegister::Find(const std::vector<cTimelineEvent>& list,
                                                                    const std::string& key) {
  // The list itself is shared, not copied, so handlers added to it after the lookup are still
  // called. An entry added later is not found, since the lookup runs when the clip is built.
  for (const cTimelineEvent& e : list) {
    if (e.m_key == key) return e.m_event;
  }
  return nullptr;
}

void cTimelineEventInvoker::OnBehaviourPlay(const engine::Playable&) {
  if (InvokeStartEvent) InvokeStartEvent->Invoke();
}

void cTimelineEventInvoker::OnGraphStop(const engine::Playable&) {
  if (InvokeEndEvent) InvokeEndEvent->Invoke();
}

void RegisterTimelineEvents() {
  cTimelineClipAssets::RegisterKind(cTimelineEventRegister::TypeName,
                                    [](const engine::TimelineClip& clip) -> std::shared_ptr<cTimelineClipAsset> {
                                      auto made = std::make_shared<cTimelineEventRegister>();
                                      made->m_key = clip.values.value("key", std::string());
                                      made->m_endKey = clip.values.value("endKey", std::string());
                                      made->m_proxyRegister = clip.values.value("proxyRegister", std::string());
                                      return made;
                                    });
  engine::PlayableRegistry::RegisterClip(cTimelineEventRegister::TypeName, [](const engine::PlayableBuildContext& ctx) {
    auto invoker = std::make_unique<cTimelineEventInvoker>();
    auto clip = cTimelineClipAssets::Get<cTimelineEventRegister>(ctx.director.playableAsset(), ctx.clip);
    // An invoker without lists is still a valid behaviour: both of its callbacks check for null
    // and do nothing.
    if (clip == nullptr) return invoker;
    auto proxy = cTimelineClipAssets::BoundAs<cTimelineEventProxyRegister>(
        ctx.director.GetReferenceValue(clip->m_proxyRegister).get());
    if (proxy == nullptr) {
      engine::Debug::LogError("timeline event clip: no event register under '" + clip->m_proxyRegister + "'");
      return invoker;
    }
    // An unknown key gives null, which silently leaves out that one event.
    invoker->InvokeStartEvent = proxy->GetStartEvent(clip->m_key);
    invoker->InvokeEndEvent = proxy->GetEndEvent(clip->m_endKey);
    return invoker;
  });
}
