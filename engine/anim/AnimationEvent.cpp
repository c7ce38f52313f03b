/*
 * Stores event handlers by component type and then by name, and runs the matching ones when an
 * event is dispatched to an object. Dispatch walks the object's components and looks each one's
 * type up in the shared map that Add fills, so handlers must be registered before the event fires.
 */
#include "engine/anim/AnimationEvent.h"

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"

namespace engine {
namespace {

using HandlerMap = std::unordered_map<std::type_index, std::map<std::string, AnimationEventRegistry::Handler, std::less<>>>;

struct AnimationEventHandlers {
  HandlerMap handlers;
};
HandlerMap& Handlers() { return ResettableStatic<AnimationEventHandlers>().handlers; }

}  // namespace

void AnimationEventRegistry::Add(std::type_index type, std::string name, Handler handler) {
  // Registering a name again for the same type replaces the earlier handler.
  Handlers()[type][std::move(name)] = std::move(handler);
}

bool AnimationEventRegistry::Has(std::type_index type, std::string_view name) {
  auto& all = Handlers();
  auto it = all.find(type);
  return it != all.end() && it->second.find(name) != it->second.end();
}

int AnimationEventRegistry::Dispatch(GameObject& target, const AnimationEvent& event) {
  // Handlers may add or destroy components: walk a snapshot of handles.
  std::vector<Ref<Component>> components;
  components.reserve(target.components().size());
  for (Component* c : target.components()) components.emplace_back(c);
  int ran = 0;
  for (const Ref<Component>& ref : components) {
    Component* c = ref.get();
    // An earlier handler in this walk may have destroyed this component, or asked for it.
    if (!c || c->IsDestroyRequested()) continue;
    auto& all = Handlers();
    // typeid of the object gives its most derived type, so a handler registered for a base class
    // is not found.
    auto type = all.find(std::type_index(typeid(*c)));
    if (type == all.end()) continue;
    auto h = type->second.find(event.functionName);
    if (h == type->second.end()) continue;
    Handler handler = h->second;  // the handler may register more and rehash the map
    handler(*c, event);
    ++ran;
  }
  if (ran == 0)
    Debug::LogWarning("AnimationEvent '" + event.functionName + "' on object '" + target.name() + "' has no receiver");
  return ran;
}

}  // namespace engine
