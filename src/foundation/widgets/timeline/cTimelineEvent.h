#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/timeline/Playable.h"
#include "foundation/widgets/timeline/cTimelineClipAssets.h"

// Keyed callback lists that event clips of a timeline start (on the clip's play) and end (when
// the whole timeline stops).
class cTimelineEventProxyRegister : public engine::Cloneable<cTimelineEventProxyRegister> {
 public:
  struct cTimelineEvent {
    std::string m_key;
    std::shared_ptr<engine::Action<>> m_event = std::make_shared<engine::Action<>>();
  };

  // The first entry's list for the key, or none.
  std::shared_ptr<engine::Action<>> GetStartEvent(const std::string& key) const { return Find(m_events, key); }
  std::shared_ptr<engine::Action<>> GetEndEvent(const std::string& key) const { return Find(m_endEvents, key); }

  std::vector<cTimelineEvent> m_events;
  std::vector<cTimelineEvent> m_endEvents;

 private:
  static std::shared_ptr<engine::Action<>> Find(const std::vector<cTimelineEvent>& list, const std::string& key);
};

// The event clip: start and end keys and the name under which the director holds the proxy
// register ("key", "endKey", "proxyRegister" in the clip's values).
class cTimelineEventRegister : public cTimelineClipAsset {
 public:
  static constexpr const char* TypeName = "cTimelineEventRegister";

  std::string m_key;
  std::string m_endKey;
  std::string m_proxyRegister;
};

class cTimelineEventInvoker : public engine::PlayableBehaviour {
 public:
  std::shared_ptr<engine::Action<>> InvokeStartEvent;
  std::shared_ptr<engine::Action<>> InvokeEndEvent;

  void OnBehaviourPlay(const engine::Playable& playable) override;
  void OnGraphStop(const engine::Playable& playable) override;
};

void RegisterTimelineEvents();
