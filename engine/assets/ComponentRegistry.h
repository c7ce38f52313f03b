#pragma once

// Component types that screen templates may name, each with the fields a template may set.
// Facilities register their own types from a registration function; Transform and RectTransform
// are always known (their values are given by a template object's "transform"/"rectTransform").

#include "engine/assets/TemplateEvent.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

enum class FieldKind {
  Bool,
  Int,
  Float,
  String,
  Vector2,
  Vector3,
  Color,
  Rect,
  Enum,       // an integer out of a list of allowed values
  List,       // an array of one element kind
  Object,     // a GameObject of the same template, by path
  Component,  // a component of the same template, by "path:Type"
  Asset,      // an asset's name (a sprite, a clip); the component loads it
  Event,      // a binding to an allowed handler by name
};

const char* ToString(FieldKind kind);

namespace detail {

// A value ready for a setter: references already point into the new copy.
struct FieldValue {
  using List = std::vector<FieldValue>;
  std::variant<bool, int, float, std::string, Vector2, Vector3, Color, Rect, List, Ref<GameObject>, Ref<Component>,
               TemplateEvent>
      v;
};

// False when the value does not fit (a component reference of the wrong class).
using FieldSetter = std::function<bool(Component&, const FieldValue&)>;

template <class V>
struct FieldKindOf;
template <>
struct FieldKindOf<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
};
template <>
struct FieldKindOf<int> {
  static constexpr FieldKind kind = FieldKind::Int;
};
template <>
struct FieldKindOf<float> {
  static constexpr FieldKind kind = FieldKind::Float;
};
template <>
struct FieldKindOf<std::string> {
  static constexpr FieldKind kind = FieldKind::String;
};
template <>
struct FieldKindOf<Vector2> {
  static constexpr FieldKind kind = FieldKind::Vector2;
};
template <>
struct FieldKindOf<Vector3> {
  static constexpr FieldKind kind = FieldKind::Vector3;
};
template <>
struct FieldKindOf<Color> {
  static constexpr FieldKind kind = FieldKind::Color;
};
template <>
struct FieldKindOf<Rect> {
  static constexpr FieldKind kind = FieldKind::Rect;
};
template <class C>
struct FieldKindOf<Ref<C>> {
  static_assert(std::is_same_v<C, GameObject> || std::is_base_of_v<Component, C>,
                "a reference field points at a GameObject or a component");
  static constexpr FieldKind kind = std::is_same_v<C, GameObject> ? FieldKind::Object : FieldKind::Component;
};

// Turns a FieldValue into the setter's parameter type; false when it does not fit.
template <class V>
bool Extract(const FieldValue& in, V& out) {
  if constexpr (std::is_same_v<V, Ref<GameObject>>) {
    const auto* r = std::get_if<Ref<GameObject>>(&in.v);
    if (!r) return false;
    out = *r;
    return true;
  } else if constexpr (FieldKindOf<V>::kind == FieldKind::Component) {
    const auto* r = std::get_if<Ref<Component>>(&in.v);
    if (!r) return false;
    if (!*r) {
      out = nullptr;
      return true;
    }
    using C = std::remove_reference_t<decltype(*out.get())>;
    auto* c = dynamic_cast<C*>(r->get());
    if (!c) return false;
    out = Ref<C>(c);
    return true;
  } else {
    const auto* p = std::get_if<V>(&in.v);
    if (!p) return false;
    out = *p;
    return true;
  }
}

}  // namespace detail

// One serialised field of a registered type.
struct FieldSpec {
  std::string name;
  FieldKind kind = FieldKind::Bool;
  FieldKind element = FieldKind::Bool;  // List: the kind of each element
  std::string assetType;                // Asset: what the name names ("Sprite", "AudioClip", ...)
  std::vector<int> enumValues;          // Enum: the allowed values
  detail::FieldSetter set;
};

// Field descriptions for a type T. Setters are anything callable as set(T&, value): a lambda or a
// member function such as &Image::SetColor.
template <class T>
struct FieldsOf {
  // V: bool, int, float, std::string, Vector2, Vector3, Color, Rect, Ref<GameObject> or Ref<C> of
  // a component class C.
  template <class V, class F>
  static FieldSpec Value(std::string name, F set) {
    FieldSpec s;
    s.name = std::move(name);
    s.kind = detail::FieldKindOf<V>::kind;
    s.set = [set = std::move(set)](Component& c, const detail::FieldValue& v) {
      V value{};
      if (!detail::Extract(v, value)) return false;
      std::invoke(set, static_cast<T&>(c), std::move(value));
      return true;
    };
    return s;
  }

  // An integer stored as the enumeration E; only the listed values are accepted.
  template <class E, class F>
  static FieldSpec Enum(std::string name, std::vector<E> allowed, F set) {
    static_assert(std::is_enum_v<E>);
    FieldSpec s;
    s.name = std::move(name);
    s.kind = FieldKind::Enum;
    for (E e : allowed) s.enumValues.push_back(static_cast<int>(e));
    s.set = [set = std::move(set)](Component& c, const detail::FieldValue& v) {
      const int* i = std::get_if<int>(&v.v);
      if (!i) return false;
      std::invoke(set, static_cast<T&>(c), static_cast<E>(*i));
      return true;
    };
    return s;
  }

  // An array whose elements are values of kind E (as for Value); set(T&, std::vector<E>).
  template <class E, class F>
  static FieldSpec List(std::string name, F set) {
    FieldSpec s;
    s.name = std::move(name);
    s.kind = FieldKind::List;
    s.element = detail::FieldKindOf<E>::kind;
    s.set = [set = std::move(set)](Component& c, const detail::FieldValue& v) {
      const auto* list = std::get_if<detail::FieldValue::List>(&v.v);
      if (!list) return false;
      std::vector<E> out;
      out.reserve(list->size());
      for (const auto& item : *list) {
        E e{};
        if (!detail::Extract(item, e)) return false;
        out.push_back(std::move(e));
      }
      std::invoke(set, static_cast<T&>(c), std::move(out));
      return true;
    };
    return s;
  }

  // The name of an asset of the given type; set(T&, std::string).
  template <class F>
  static FieldSpec Asset(std::string name, std::string assetType, F set) {
    FieldSpec s = Value<std::string>(std::move(name), std::move(set));
    s.kind = FieldKind::Asset;
    s.assetType = std::move(assetType);
    return s;
  }

  // A binding to an allowed handler; set(T&, TemplateEvent). The component invokes it when its
  // event happens.
  template <class F>
  static FieldSpec Event(std::string name, F set) {
    FieldSpec s;
    s.name = std::move(name);
    s.kind = FieldKind::Event;
    s.set = [set = std::move(set)](Component& c, const detail::FieldValue& v) {
      const auto* e = std::get_if<TemplateEvent>(&v.v);
      if (!e) return false;
      std::invoke(set, static_cast<T&>(c), *e);
      return true;
    };
    return s;
  }
};

// A registered component type.
class ComponentType {
 public:
  using Factory = std::function<Component*(GameObject&)>;

  ComponentType(std::string name, std::type_index type, Factory create, std::vector<FieldSpec> fields)
      : name_(std::move(name)), type_(type), create_(std::move(create)), fields_(std::move(fields)) {}

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }
  const std::vector<FieldSpec>& fields() const { return fields_; }
  const FieldSpec* FindField(std::string_view name) const;
  // Adds a new component of this type to the object; null for the transform types (every object
  // has its transform) or when the object refuses it.
  Component* AddTo(GameObject& object) const { return create_ ? create_(object) : nullptr; }

 private:
  std::string name_;
  std::type_index type_;
  Factory create_;
  std::vector<FieldSpec> fields_;
};

class ComponentRegistry {
 public:
  // Registers T under typeName. Registering a name again for the same class replaces its fields;
  // a name already taken by another class, a name with "/" or ":", a repeated field name or a
  // field without a setter is refused (logged, false).
  template <class T>
  static bool Register(std::string typeName, std::vector<FieldSpec> fields) {
    static_assert(std::is_base_of_v<Component, T>, "a registered type is a Component");
    static_assert(!std::is_base_of_v<Transform, T>, "transforms are registered by the engine");
    static_assert(std::is_default_constructible_v<T>, "templates make components with their default constructor");
    return RegisterType(
        std::move(typeName), typeid(T), [](GameObject& g) -> Component* { return g.AddComponent<T>().get(); },
        std::move(fields));
  }

  static bool RegisterType(std::string typeName, std::type_index type, ComponentType::Factory create,
                           std::vector<FieldSpec> fields);
  // None when the name is not registered.
  static std::shared_ptr<const ComponentType> Find(std::string_view typeName);
  // Registered names in alphabetical order.
  static std::vector<std::string> TypeNames();
};

}  // namespace engine
