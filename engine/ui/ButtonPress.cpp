/*
 * Finds buttons in the loaded scene hierarchy by name or path end, and taps them by sending
 * pointer events. Find and PressablePaths both walk the objects depth first from the scene roots,
 * skip inactive branches and accept a button only if CanPress does. Press asks CanPress again,
 * then sends enter, down, up, click and exit in that order, all with one shared event data object.
 */
#include "engine/ui/ButtonPress.h"

#include <string>
#include <vector>

#include "engine/core/CoreInternal.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

namespace {

// Gives the handler interface a member function pointer belongs to, so Press can pass just the
// method: &IPointerDownHandler::OnPointerDown yields IPointerDownHandler. Other signatures have no
// definition and do not compile.
template <class M>
struct MethodClass;
template <class H>
struct MethodClass<void (H::*)(PointerEventData&)> {
  using type = H;
};

// A copy made from a template answers to the template's name too.
bool NameIs(const std::string& name, std::string_view wanted) {
  constexpr std::string_view kClone = "(Clone)";
  if (name == wanted) return true;
  const std::string_view n(name);
  // The length must match too: for "Popup", "Popup(Clone)" passes but "Popup2(Clone)" does not.
  return n.size() == wanted.size() + kClone.size() && n.starts_with(wanted) && n.ends_with(kClone);
}

// Whether the object's name and its ancestors' names end with the segments of the path.
bool PathEndsWith(const GameObject* go, std::string_view path) {
  // Works from the last segment upwards: "Footer/ButtonQuest" compares ButtonQuest with the
  // object, then Footer with its parent.
  const Transform* t = go->transform();
  while (!path.empty()) {
    // The path has more segments than the object has ancestors.
    if (t == nullptr) return false;
    const auto slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!NameIs(t->gameObject()->name(), last)) return false;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
    t = t->parent();
  }
  return true;
}

Ref<Button> FindUnder(GameObject* go, std::string_view path) {
  // An inactive object rules out its whole branch.
  if (go->IsDestroyRequested() || !go->activeInHierarchy()) return nullptr;
  if (PathEndsWith(go, path)) {
    for (Component* c : go->components()) {
      auto* button = dynamic_cast<Button*>(c);
      if (button != nullptr && ButtonPress::CanPress(Ref<Button>(button))) return Ref<Button>(button);
    }
  }
  // Also reached when the name matched but no button there could be pressed, so a later match can
  // still be found.
  for (Transform* child : go->transform()->children())
    if (Ref<Button> found = FindUnder(child->gameObject(), path)) return found;
  return nullptr;
}

void CollectPressable(GameObject* go, const std::string& parent, std::vector<std::string>& out) {
  if (go->IsDestroyRequested() || !go->activeInHierarchy()) return;
  const std::string path = parent.empty() ? go->name() : parent + "/" + go->name();
  for (Component* c : go->components()) {
    auto* button = dynamic_cast<Button*>(c);
    if (button != nullptr && ButtonPress::CanPress(Ref<Button>(button))) {
      out.push_back(path);
      // One entry per object, even if it holds several buttons.
      break;
    }
  }
  for (Transform* child : go->transform()->children()) CollectPressable(child->gameObject(), path, out);
}

}  // namespace

std::vector<std::string> ButtonPress::PressablePaths() {
  std::vector<std::string> out;
  detail::ForEachSceneRoots([&](const std::vector<GameObject*>& roots) {
    for (GameObject* root : roots) CollectPressable(root, "", out);
  });
  return out;
}

Ref<Button> ButtonPress::Find(std::string_view nameOrPath) {
  while (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
  // An empty path would match any object in PathEndsWith and so return the first pressable button.
  if (nameOrPath.empty()) return nullptr;
  Ref<Button> found;
  detail::ForEachSceneRoots([&](const std::vector<GameObject*>& roots) {
    for (GameObject* root : roots) {
      // Leaves only this call of the lambda; calls for later scenes return here too, so the first
      // match is kept.
      if (found) return;
      found = FindUnder(root, nameOrPath);
    }
  });
  return found;
}

bool ButtonPress::CanPress(const Ref<Button>& button) {
  return button != nullptr && !button->IsDestroyRequested() && button->isActiveAndEnabled() && button->IsInteractable();
}

bool ButtonPress::Press(const Ref<Button>& button) {
  if (!CanPress(button)) return false;
  // A Ref and not a raw pointer, because it turns null when a handler destroys the object.
  Ref<GameObject> go(button->gameObject());
  auto data = std::make_shared<PointerEventData>();
  data->pointerId = -1;
  data->button = InputButton::Left;
  data->eligibleForClick = true;
  data->rawPointerPress = go;
  data->pointerEnter = go;
  // A handler may destroy the object at once; each step checks it is still there.
  auto send = [&](auto method) {
    using H = typename MethodClass<decltype(method)>::type;
    return go != nullptr ? ExecuteEvents::ExecuteHierarchy<H>(go.get(), *data, method) : Ref<GameObject>();
  };
  send(&IPointerEnterHandler::OnPointerEnter);
  data->pointerPress = send(&IPointerDownHandler::OnPointerDown);
  send(&IPointerUpHandler::OnPointerUp);
  // The click goes to the nearest click handler, as a tap that did not move would.
  send(&IPointerClickHandler::OnPointerClick);
  send(&IPointerExitHandler::OnPointerExit);
  // True means the tap was sent, even if a handler destroyed the button on the way.
  return true;
}

bool ButtonPress::Press(std::string_view nameOrPath) { return Press(Find(nameOrPath)); }

}  // namespace engine
