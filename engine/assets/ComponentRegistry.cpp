/*
 * Holds two lookup tables: component types by name, with the fields that can be set on them, and
 * event handlers by name. Types are kept per thread and start with Transform and RectTransform;
 * RegisterType adds more after checking the whole description. Handlers start empty and are found
 * only after Allow. Lookups by an unknown name return null or an empty function and log nothing.
 */
#include "engine/assets/ComponentRegistry.h"

#include "engine/core/Debug.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StaticReset.h"

#include <map>
#include <set>

namespace engine {
namespace {

using TypeMap = std::map<std::string, std::shared_ptr<const ComponentType>, std::less<>>;

// The same three placement setters are bound for T, so that RectTransform can offer the fields of
// Transform under its own type.
template <class T>
std::vector<FieldSpec> PlacementFields() {
  using F = FieldsOf<T>;
  return {
      F::template Value<Vector3>("localPosition", &Transform::SetLocalPosition),
      F::template Value<Vector3>("localEulerAngles", &Transform::SetLocalEulerAngles),
      F::template Value<Vector3>("localScale", &Transform::SetLocalScale),
  };
}

// Writes straight into the map with a null factory, which RegisterType would refuse. Code that
// makes components from a found type must therefore expect these two to have no factory.
void AddCoreTypes(TypeMap& types) {
  types["Transform"] =
      std::make_shared<const ComponentType>("Transform", typeid(Transform), nullptr, PlacementFields<Transform>());
  using F = FieldsOf<RectTransform>;
  // Starts with the three placement fields, and the five below bring RectTransform to eight.
  std::vector<FieldSpec> rect = PlacementFields<RectTransform>();
  rect.push_back(F::Value<Vector2>("anchorMin", &RectTransform::SetAnchorMin));
  rect.push_back(F::Value<Vector2>("anchorMax", &RectTransform::SetAnchorMax));
  rect.push_back(F::Value<Vector2>("pivot", &RectTransform::SetPivot));
  rect.push_back(F::Value<Vector2>("sizeDelta", &RectTransform::SetSizeDelta));
  rect.push_back(F::Value<Vector2>("anchoredPosition", &RectTransform::SetAnchoredPosition));
  types["RectTransform"] =
      std::make_shared<const ComponentType>("RectTransform", typeid(RectTransform), nullptr, std::move(rect));
}

// Filled by setup functions at run time, so each thread registers its own.
struct RegisteredComponentTypes {
  TypeMap types;
  RegisteredComponentTypes() {
    AddCoreTypes(types);
    // A reset returns to the core types rather than to an empty map. The callback holds this
    // object's address, so the object must stay where it is.
    RegisterStaticReset([this] {
      types.clear();
      AddCoreTypes(types);
    });
  }
};
// A type registered on one thread is not found from another.
TypeMap& Types() { return ThreadStatic<RegisteredComponentTypes>().types; }

using HandlerMap = std::map<std::string, EventHandler, std::less<>>;

struct RegisteredEventHandlers {
  HandlerMap handlers;
};
HandlerMap& Handlers() { return ResettableStatic<RegisteredEventHandlers>().handlers; }

}  // namespace

// The texts end up in log messages, as in "is a list of enum" from RegisterType. A value outside
// the enum falls through to "unknown".
const char* ToString(FieldKind kind) {
  switch (kind) {
    case FieldKind::Bool: return "bool";
    case FieldKind::Int: return "int";
    case FieldKind::Float: return "float";
    case FieldKind::String: return "string";
    case FieldKind::Vector2: return "Vector2";
    case FieldKind::Vector3: return "Vector3";
    case FieldKind::Color: return "Color";
    case FieldKind::Rect: return "Rect";
    case FieldKind::Enum: return "enum";
    case FieldKind::List: return "list";
    case FieldKind::Object: return "object reference";
    case FieldKind::Component: return "component reference";
    case FieldKind::Asset: return "asset name";
    case FieldKind::Event: return "event binding";
  }
  return "unknown";
}

// Compares names one by one and returns null when none matches. The pointer leads into this type's
// own field list, so it must not outlive the type.
const FieldSpec* ComponentType::FindField(std::string_view name) const {
  for (const auto& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

// All checks run before the map is written, so a refused call leaves the registry as it was and
// logs the reason.
bool ComponentRegistry::RegisterType(std::string typeName, std::type_index type, ComponentType::Factory create,
                                     std::vector<FieldSpec> fields) {
  auto refuse = [&](const std::string& why) {
    Debug::LogError("ComponentRegistry: type '" + typeName + "' not registered: " + why);
    return false;
  };
  if (typeName.empty() || typeName.find_first_of("/:") != std::string::npos)
    return refuse("a type name is not empty and has no '/' or ':'");
  if (!create) return refuse("no way to make it");
  std::set<std::string, std::less<>> seen;
  for (const auto& f : fields) {
    if (f.name.empty()) return refuse("a field has no name");
    // insert reports false in second when the name is already in the set, which catches a repeated
    // field.
    if (!seen.insert(f.name).second) return refuse("field '" + f.name + "' is listed twice");
    if (!f.set) return refuse("field '" + f.name + "' has no setter");
    // The element kind is looked at only for lists; a list of lists, events or enums is refused.
    if (f.kind == FieldKind::List &&
        (f.element == FieldKind::List || f.element == FieldKind::Event || f.element == FieldKind::Enum))
      return refuse("field '" + f.name + "' is a list of " + ToString(f.element));
  }
  auto& types = Types();
  // The same class may register its name again, and the new description replaces the old one. Only
  // a different class under that name is refused.
  if (auto it = types.find(typeName); it != types.end() && it->second->type() != type)
    return refuse("the name is taken by another class");
  // Replacing swaps the shared pointer, so whoever still holds the earlier description can go on
  // using it.
  types[typeName] = std::make_shared<const ComponentType>(typeName, type, std::move(create), std::move(fields));
  return true;
}

std::shared_ptr<const ComponentType> ComponentRegistry::Find(std::string_view typeName) {
  auto& types = Types();
  // The map's std::less<> lets a string_view be looked up without building a string.
  auto it = types.find(typeName);
  return it == types.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::TypeNames() {
  std::vector<std::string> out;
  // The map keeps its keys sorted, so the names come out in order whatever the order of
  // registration.
  for (const auto& [name, type] : Types()) out.push_back(name);
  return out;
}

void TemplateHandlers::Allow(std::string name, EventHandler handler) {
  if (name.empty() || !handler) {
    Debug::LogError("TemplateHandlers: a handler needs a name and a function; '" + name + "' not allowed");
    return;
  }
  // A name that is already allowed gets the new handler in place of the old.
  Handlers()[std::move(name)] = std::move(handler);
}

void TemplateHandlers::Disallow(std::string_view name) {
  auto& h = Handlers();
  // Disallowing a name that is not there does nothing.
  if (auto it = h.find(name); it != h.end()) h.erase(it);
}

bool TemplateHandlers::IsAllowed(std::string_view name) { return Handlers().find(name) != Handlers().end(); }

// Returns a copy, which stays callable after a later Disallow. For an unknown name the function is
// empty and has to be tested before it is called.
EventHandler TemplateHandlers::Find(std::string_view name) {
  auto& h = Handlers();
  auto it = h.find(name);
  return it == h.end() ? EventHandler() : it->second;
}

}  // namespace engine
