#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "foundation/widgets/timeline/cTimelineClipAssets.h"

// Lets code change the values of one clip (found by track and clip name) before its timeline
// plays. A lookup that finds nothing keeps nothing, so the next SetData searches again.
template <class T, class U>
class cTimelineProxyRegisterBase : public engine::Behaviour {
 public:
  const std::string& TrackName() const { return m_trackName; }

  // The first track of that name, its first clip of that name, when the clip is of kind T.
  std::shared_ptr<T> GetClip() const {
    if (m_timeline == nullptr) return nullptr;
    const auto& asset = m_timeline->playableAsset();
    if (asset == nullptr) return nullptr;
    const engine::TimelineTrack* track = asset->FindTrack(m_trackName);
    if (track == nullptr) return nullptr;
    for (const engine::TimelineClip& clip : track->clips) {
      if (clip.name == m_clipName) return cTimelineClipAssets::Get<T>(asset, clip, track->type);
    }
    return nullptr;
  }

  void SetData(U start, U end) {
    if (m_asset == nullptr) m_asset = GetClip();
    if (m_asset != nullptr) DoSetData(*m_asset, start, end);
  }

  engine::Ref<engine::PlayableDirector> m_timeline;
  std::string m_trackName;
  std::string m_clipName;

 protected:
  virtual void DoSetData(T& clip, U start, U end) = 0;

  std::shared_ptr<T> m_asset;
};
