#pragma once

#include <exception>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/core/Debug.h"

// The small pieces every screen's template registration is written with.
namespace template_registration {

// A field of T stored in a member of T or of one of its bases.
template <class T, class V, class Owner>
engine::FieldSpec Member(const char* name, V Owner::*member) {
  return engine::FieldsOf<T>::template Value<V>(name, [member](T& c, V v) { c.*member = std::move(v); });
}

// A list field of T stored in a vector member.
template <class T, class E, class Owner>
engine::FieldSpec Members(const char* name, std::vector<E> Owner::*member) {
  return engine::FieldsOf<T>::template List<E>(name, [member](T& c, std::vector<E> v) { c.*member = std::move(v); });
}

// The component at or above the sender, else the template copy's own (root first, then below it).
template <class T>
engine::Ref<T> Find(const engine::EventCall& call) {
  if (call.sender != nullptr) {
    if (auto up = call.sender->template GetComponentInParent<T>(true)) return up;
  }
  if (call.root == nullptr) return nullptr;
  auto own = call.root->template GetComponent<T>();
  return own != nullptr ? own : call.root->template GetComponentInChildren<T>(true);
}

// A button or event handler that runs f on the component it finds (and the call, when f takes it);
// nothing when there is none.
template <class T, class F>
void Allow(const char* name, F f) {
  engine::TemplateHandlers::Allow(name, [f](const engine::EventCall& call) {
    auto c = Find<T>(call);
    if (c == nullptr) return;
    if constexpr (std::is_invocable_v<const F&, T&, const engine::EventCall&>) {
      f(*c, call);
    } else {
      f(*c);
    }
  });
}

// A handler whose template argument is a whole number; another argument is logged and ignored.
template <class T, class F>
void AllowWithNumber(const char* name, F f) {
  engine::TemplateHandlers::Allow(name, [name, f](const engine::EventCall& call) {
    int number = 0;
    try {
      number = std::stoi(call.argument);
    } catch (const std::exception&) {
      engine::Debug::LogError(std::string(name) + ": the argument \"" + call.argument + "\" is not a number");
      return;
    }
    if (auto c = Find<T>(call)) f(*c, number);
  });
}

}  // namespace template_registration
