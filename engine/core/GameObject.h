#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class RectTransform;
class Scene;

// A named object in a scene: a transform, components, a tag, a layer and an activity. It is active
// in the hierarchy when it and all its ancestors are active.
class GameObject : public Object {
 public:
  // A new root object in the active scene (or in the scene being built), or a child of parent.
  static Ref<GameObject> Create(std::string name = "GameObject", Transform* parent = nullptr);
  // An active object by name, or by path ("A/B", "/Root/A" for a root); null when none.
  static Ref<GameObject> Find(std::string_view nameOrPath);

  Transform* transform() const { return transform_; }
  Scene scene() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }

  // Adds a component (Awake/OnEnable run now when the object is active). Adding RectTransform
  // turns the transform into one (keeping placement and hierarchy).
  template <class T, class... A>
  Ref<T> AddComponent(A&&... args);
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;

  // components()[0] is the transform.
  const std::vector<Component*>& components() const { return components_; }

 private:
  friend struct detail::Lifecycle;
  friend class Transform;
  GameObject() = default;

  Component* AttachComponent(std::unique_ptr<Component> c);
  RectTransform* MakeRectTransform();

  // A hook counts as overridden unless T's name for it is plainly Component's own (a hidden,
  // overloaded or inaccessible one counts too), so a type never misses a hook it has.
  template <class T>
  static constexpr std::uint8_t FrameHooksOf() {
    std::uint8_t hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; }) hooks |= 0b001;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; }) hooks |= 0b010;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; }) hooks |= 0b100;
    return hooks;
  }

  Transform* transform_ = nullptr;
  std::vector<Component*> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int sceneHandle_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
};

// Keeps a root object (or the root of the given object) alive across scene loads.
void DontDestroyOnLoad(Object* obj);
template <class T>
void DontDestroyOnLoad(const Ref<T>& r) {
  DontDestroyOnLoad(static_cast<Object*>(r.get()));
}

// A deep copy of a tree with its components (through Component::Clone). Without a parent the copy
// is a root in the active scene at the original's world placement; with a parent it keeps the
// original's local placement unless worldPositionStays. The copy's root is named "<name>(Clone)".
// Hooks of the copies run after the whole tree is built (Awake/OnEnable in tree order).
Ref<GameObject> Instantiate(const Ref<GameObject>& original, Transform* parent = nullptr, bool worldPositionStays = false);
// Copies the component's object and answers the copy's counterpart of the component.
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
Ref<T> Instantiate(const Ref<T>& original, Transform* parent = nullptr, bool worldPositionStays = false);

// While one exists, new components are not awoken or enabled; that happens in creation order when
// the outermost scope ends. Lets a builder make a whole tree before its hooks run.
class ObjectBuildScope {
 public:
  ObjectBuildScope();
  ~ObjectBuildScope();
  ObjectBuildScope(const ObjectBuildScope&) = delete;
  ObjectBuildScope& operator=(const ObjectBuildScope&) = delete;
};

// The first (oldest) live component of type T, on an object active in the hierarchy unless
// includeInactive. Components whose destroy was asked for are left out.
template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false);
// All of them, oldest first.
template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false);

namespace detail {
GameObject* InstantiateTree(GameObject* original, Transform* parent, bool worldPositionStays, CloneMap* map);
void ForEachLiveComponent(bool includeInactive, const std::function<bool(Component*)>& visit);
}  // namespace detail

// ---- templates ----

template <class T, class... A>
Ref<T> GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  if constexpr (std::is_base_of_v<Transform, T>) {
    static_assert(std::is_same_v<T, RectTransform>, "only RectTransform may replace the transform");
    return Ref<T>(MakeRectTransform());
  } else {
    auto made = std::make_unique<T>(std::forward<A>(args)...);
    static_cast<Component*>(made.get())->frameHooks_ = FrameHooksOf<T>();
    return Ref<T>(static_cast<T*>(AttachComponent(std::move(made))));
  }
}

template <class T>
Ref<T> GameObject::GetComponent() const {
  for (Component* c : components_)
    if (auto* t = dynamic_cast<T*>(c); t && !c->IsDestroyRequested()) return Ref<T>(t);
  return nullptr;
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponents() const {
  std::vector<Ref<T>> out;
  for (Component* c : components_)
    if (auto* t = dynamic_cast<T*>(c); t && !c->IsDestroyRequested()) out.emplace_back(t);
  return out;
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Ref<T>> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  transform_->Walk([&](Transform& t) {
    GameObject* g = t.gameObject();
    if (!includeInactive && !g->activeInHierarchy()) return;
    for (Component* c : g->components_)
      if (auto* p = dynamic_cast<T*>(c); p && !c->IsDestroyRequested()) out.emplace_back(p);
  });
  return out;
}

template <class T>
Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
  auto all = GetComponentsInChildren<T>(includeInactive);
  return all.empty() ? Ref<T>() : all.front();
}

template <class T>
Ref<T> GameObject::GetComponentInParent(bool includeInactive) const {
  for (Transform* t = transform_; t; t = t->parent()) {
    GameObject* g = t->gameObject();
    if (!includeInactive && !g->activeInHierarchy()) continue;
    if (auto r = g->GetComponent<T>()) return r;
  }
  return nullptr;
}

template <class T>
Ref<T> Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

template <class T, class>
Ref<T> Instantiate(const Ref<T>& original, Transform* parent, bool worldPositionStays) {
  T* o = original.get();
  if (!o) return nullptr;
  CloneMap map;
  if (!detail::InstantiateTree(o->gameObject(), parent, worldPositionStays, &map)) return nullptr;
  return Ref<T>(static_cast<T*>(map.Find(o)));
}

template <class T>
Ref<T> FindObjectOfType(bool includeInactive) {
  Ref<T> found;
  detail::ForEachLiveComponent(includeInactive, [&](Component* c) {
    if (auto* t = dynamic_cast<T*>(c)) {
      found = Ref<T>(t);
      return false;
    }
    return true;
  });
  return found;
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive) {
  std::vector<Ref<T>> out;
  detail::ForEachLiveComponent(includeInactive, [&](Component* c) {
    if (auto* t = dynamic_cast<T*>(c)) out.emplace_back(t);
    return true;
  });
  return out;
}

}  // namespace engine
