#pragma once

// STAND-IN for the timeline draw object as the warning marks and the time-limit counter use it:
// play the object's director (when it has one), tell whether it plays, and run end callbacks once
// when the director stops or the owner ends it. The draw-object issue replaces this file with
// the real timeline draw object.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/timeline/PlayableDirector.h"

class TimelinePlayStandIn : public engine::Cloneable<TimelinePlayStandIn> {
 public:
  // The object's play wrapper, added when missing; none for no object.
  static engine::Ref<TimelinePlayStandIn> Create(const engine::Ref<engine::GameObject>& obj) {
    if (obj == nullptr) return {};
    if (auto existing = obj->GetComponent<TimelinePlayStandIn>()) return existing;
    return obj->AddComponent<TimelinePlayStandIn>();
  }

  void Play() {
    m_playing = true;
    if (auto director = GetComponent<engine::PlayableDirector>()) {
      if (!m_hooked) {
        m_hooked = true;
        director->stopped.Add([this](engine::PlayableDirector&) { EndAnimation(); });
      }
      director->Play();
    }
  }
  bool IsPlaying() const { return m_playing; }
  void AddAnimationEndCall(std::function<void()> call) { m_endCalls.push_back(std::move(call)); }
  // The animation has ended: the end callbacks run once, in the order they were added.
  void EndAnimation() {
    if (!m_playing) return;
    m_playing = false;
    const auto calls = std::exchange(m_endCalls, {});
    for (const auto& call : calls)
      if (call) call();
  }

 private:
  bool m_playing = false;
  bool m_hooked = false;
  std::vector<std::function<void()>> m_endCalls;
};
