#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "foundation/core/Singleton.h"
#include "account/units/eDrawIllust.h"

// The small animated figures of characters, by art set and outfit: their templates are loaded
// through the resource loader and kept, and every request gets a new figure made from them.
class CharacterResourceLoader : public Singleton<CharacterResourceLoader> {
 public:
  using Callback = std::function<void(engine::Ref<engine::GameObject>)>;

  // From the kept template at once, else a load task on the resource loader. The callback gets
  // the new figure playing startAnim, or none after a logged error (no loader, no template).
  engine::RoutineHandle LoadSDAsync(int resourceId, CharacterType::DrawIllust drawIllust, std::string startAnim,
                                    Callback callback);
  // A new figure from a kept template, active and playing startAnim; none when not loaded yet.
  engine::Ref<engine::GameObject> LoadSDFromCache(int resourceId, CharacterType::DrawIllust drawIllust,
                                                  const std::string& startAnim) const;

 private:
  static engine::Ref<engine::GameObject> Make(const engine::Template& figure, const std::string& startAnim);

  std::unordered_map<std::string, std::shared_ptr<engine::Template>> m_cache;
};
