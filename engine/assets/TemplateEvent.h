#pragma once

// Event bindings of screen templates. A template binds an event (a button's click, a toggle's
// change) to a handler by name; only handlers the client has allowed can be named, so data never
// decides which code runs beyond that list.

#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class CloneMap;
class Component;
class GameObject;

// What the event itself carries: nothing for a click, the new state of a toggle, a slider's value,
// an input field's text.
using EventValue = std::variant<std::monostate, bool, int, float, std::string>;

struct EventCall {
  Ref<Component> sender;  // the component whose event this is
  Ref<GameObject> root;   // the root of the template copy the binding belongs to
  std::string argument;   // the binding's fixed argument from the template ("" when none)
  EventValue value;
};

using EventHandler = std::function<void(const EventCall&)>;

// A resolved binding, held by the component that raises the event.
class TemplateEvent {
 public:
  TemplateEvent() = default;
  TemplateEvent(std::string handler, std::string argument, EventHandler function, Ref<Component> sender,
                Ref<GameObject> root)
      : handler_(std::move(handler)),
        argument_(std::move(argument)),
        function_(std::make_shared<EventHandler>(std::move(function))),
        sender_(sender),
        root_(root) {}

  const std::string& handler() const { return handler_; }
  const std::string& argument() const { return argument_; }
  explicit operator bool() const { return function_ && *function_; }

  // The same binding raised by the copy of its sender (and of its root, when that was copied too).
  TemplateEvent Redirected(const CloneMap& map) const;

  // Calls the handler (nothing when unbound).
  void Invoke(EventValue value = {}) const {
    if (*this) (*function_)(EventCall{sender_, root_, argument_, std::move(value)});
  }

 private:
  std::string handler_;
  std::string argument_;
  std::shared_ptr<const EventHandler> function_;
  Ref<Component> sender_;
  Ref<GameObject> root_;
};

// The handlers templates may bind to. Start state: none.
class TemplateHandlers {
 public:
  // Allows (or replaces) a handler under a name.
  static void Allow(std::string name, EventHandler handler);
  static void Disallow(std::string_view name);
  static bool IsAllowed(std::string_view name);
  // The handler under the name; empty when it is not allowed.
  static EventHandler Find(std::string_view name);
};

}  // namespace engine
