#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace engine {

class Component;
class GameObject;

// An event of an animator state: at a normalised time of the state, calls the method registered
// under functionName on the components of the animator's object.
struct AnimationEvent {
  std::string functionName;
  float time = 0.f;  // normalised time within the state, 0..1
  int intParameter = 0;
  float floatParameter = 0.f;
  std::string stringParameter;
};

// Named event handlers by component type. A component type registers each method that animation
// events may call, taking nothing, an int, a float or a text. Registrations are cleared by a world
// reset (register them again at start-up).
class AnimationEventRegistry {
 public:
  using Handler = std::function<void(Component&, const AnimationEvent&)>;

  template <class T>
  static void Register(std::string name, void (T::*method)()) {
    Add(typeid(T), std::move(name), [method](Component& c, const AnimationEvent&) { (static_cast<T&>(c).*method)(); });
  }
  template <class T>
  static void Register(std::string name, void (T::*method)(int)) {
    Add(typeid(T), std::move(name),
        [method](Component& c, const AnimationEvent& e) { (static_cast<T&>(c).*method)(e.intParameter); });
  }
  template <class T>
  static void Register(std::string name, void (T::*method)(float)) {
    Add(typeid(T), std::move(name),
        [method](Component& c, const AnimationEvent& e) { (static_cast<T&>(c).*method)(e.floatParameter); });
  }
  template <class T>
  static void Register(std::string name, void (T::*method)(const std::string&)) {
    Add(typeid(T), std::move(name),
        [method](Component& c, const AnimationEvent& e) { (static_cast<T&>(c).*method)(e.stringParameter); });
  }
  template <class T>
  static void Register(std::string name, void (T::*method)(std::string)) {
    Add(typeid(T), std::move(name),
        [method](Component& c, const AnimationEvent& e) { (static_cast<T&>(c).*method)(e.stringParameter); });
  }

  static bool Has(std::type_index type, std::string_view name);

  // Calls the handler of every component of the object whose exact type registered the name, in
  // component order. Logs a warning when no component takes it. Returns how many handlers ran.
  static int Dispatch(GameObject& target, const AnimationEvent& event);

 private:
  static void Add(std::type_index type, std::string name, Handler handler);
};

}  // namespace engine
