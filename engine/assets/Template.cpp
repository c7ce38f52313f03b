/*
 * Turns a JSON tree of named objects into a flat node table and builds live object trees from that
 * table on demand. Parsing makes three passes, over objects, component types and field values,
 * because a value may refer to something that stands later in the document. Structural mistakes
 * and unregistered types refuse the whole document, while a bad value costs a warning and keeps
 * the default. References are stored as node numbers, and each copy turns them into pointers
 * through its own table. Copying follows the same order: every object and component is made first,
 * and fields are set after that.
 */
#include "engine/assets/Template.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/RectTransform.h"
#include "engine/json/Json.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <exception>
#include <optional>

namespace engine {
namespace detail {

// A field value as parsed: references are still node numbers of the template.
struct StoredValue {
  // Indexes TemplateData::nodes, so one stored reference serves every copy. A JSON null gives -1,
  // which resolves to an empty reference.
  struct NodeRef {
    int node = -1;  // -1: none
  };
  // Names a component by node and type, not by position. If a node has two components of one type,
  // the first that could be made is found.
  struct ComponentPath {
    int node = -1;  // -1: none
    std::string type;
  };
  // Keeps only the handler's name. The function is looked up during each Instantiate, so a handler
  // replaced after parsing takes effect in later copies.
  struct Binding {
    std::string handler;  // empty: unbound
    std::string argument;
  };
  // Enum values share the int alternative and asset names the string one; the field's spec tells
  // them apart. A list can nest StoredValue because std::vector accepts an element type that is
  // still incomplete here.
  std::variant<bool, int, float, std::string, Vector2, Vector3, Color, Rect, std::vector<StoredValue>, NodeRef,
               ComponentPath, Binding>
      v;
};

struct StoredField {
  const FieldSpec* spec = nullptr;  // owned by the component's type
  StoredValue value;
};

struct StoredComponent {
  // Shared ownership keeps the type alive as long as the template, and with it the FieldSpec
  // objects that the entries in fields point to.
  std::shared_ptr<const ComponentType> type;
  // Unset when the document has no usable "enabled". The switch is then left alone, and a type
  // without one causes no warning.
  std::optional<bool> enabled;
  std::vector<StoredField> fields;
  std::string where;  // "Root/Panel:Button", for messages
};

struct StoredNode {
  std::string name;
  // Names joined from the root down, such as "Root/Panel/Ok". It serves messages; lookups walk
  // children instead.
  std::string path;
  bool active = true;
  std::string tag = "Untagged";
  int layer = 0;
  // Set by the mere presence of the "rectTransform" key, even if its value is not an object and
  // gets skipped.
  bool rect = false;
  std::vector<int> children;
  // Kept apart from components because copying sets its fields on the object's own transform and
  // does not create it through its type.
  StoredComponent transform;
  std::vector<StoredComponent> components;
};

struct TemplateData {
  std::vector<StoredNode> nodes;  // nodes[0] is the root; a parent comes before its children
  // Gathered while values are read, so that Instantiate can check the bindings before it creates
  // anything.
  struct HandlerUse {
    std::string handler;
    std::string where;
  };
  std::vector<HandlerUse> handlers;
};

}  // namespace detail

namespace {

using detail::StoredValue;
using J = json::OrderedJson;

// The integer test has to precede the number test, since an integer is a number too: 3 gives "an
// integer", 1.5 gives "a number". The fallthrough means an object.
std::string JsonKind(const J& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "a bool";
  if (j.is_number_integer()) return "an integer";
  if (j.is_number()) return "a number";
  if (j.is_string()) return "a string";
  if (j.is_array()) return "an array of " + std::to_string(j.size());
  return "an object";
}

// Unsigned values are taken first, so a huge one is compared as unsigned and cannot wrap to a
// negative. 3000000000 exceeds INT_MAX and gives nothing, as does a fraction such as 1.5.
std::optional<int> ReadInt(const J& j) {
  if (j.is_number_unsigned()) {
    const auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
    return static_cast<int>(u);
  }
  if (j.is_number_integer()) {
    const auto i = j.get<std::int64_t>();
    if (i < INT_MIN || i > INT_MAX) return std::nullopt;
    return static_cast<int>(i);
  }
  return std::nullopt;
}

// Integers are accepted too, so 2 reads as 2.0. The range is tested on the double because
// converting a value outside float's range is undefined: 1e300 is finite as a double but refused
// here.
std::optional<float> ReadFloat(const J& j) {
  if (!j.is_number()) return std::nullopt;
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(FLT_MAX)) return std::nullopt;
  return static_cast<float>(d);
}

// n floats from an array of exactly n (or, when optionalLast, n - 1) numbers.
std::optional<std::vector<float>> ReadFloats(const J& j, std::size_t n, bool optionalLast = false) {
  if (!j.is_array() || !(j.size() == n || (optionalLast && j.size() == n - 1))) return std::nullopt;
  std::vector<float> out;
  for (const auto& e : j) {
    auto f = ReadFloat(e);
    if (!f) return std::nullopt;
    out.push_back(*f);
  }
  // Only the optional case gets here short. With n = 4, [1, 0.5, 0] becomes 1, 0.5, 0, 1.
  if (out.size() < n) out.push_back(1.f);
  return out;
}

// Serves one Run. It keeps pointers into the JSON document, which therefore has to stay alive and
// unchanged until Run returns.
class Parser {
 public:
  Parser(std::string path, detail::TemplateData& data) : path_(std::move(path)), data_(data) {}

  // ReadComponents has to finish for all nodes before ReadValues starts on the first, since node 0
  // may name a component of node 2. Bad values never refuse a document, so the last loop has no
  // result to test. After a false return the data is only partly filled.
  bool Run(const J& document, std::string* error) {
    if (!AddNode(document, "")) return Fail(error);
    for (std::size_t i = 0; i < data_.nodes.size(); ++i) {
      if (!ReadComponents(i)) return Fail(error);
    }
    for (std::size_t i = 0; i < data_.nodes.size(); ++i) ReadValues(i);
    return true;
  }

 private:
  bool Fail(std::string* error) {
    if (error) *error = "template '" + path_ + "': " + error_;
    return false;
  }
  // Returns false so that a check can store its reason and leave in one statement. Fail adds the
  // template's path once, at the end.
  bool Refuse(std::string message) {
    error_ = std::move(message);
    return false;
  }
  void Warn(const std::string& message) { Debug::LogWarning("Template '" + path_ + "': " + message); }

  // First pass: the tree of objects with their own values.
  bool AddNode(const J& j, const std::string& parentPath) {
    const std::string at = parentPath.empty() ? "the root" : "a child of " + parentPath;
    if (!j.is_object()) return Refuse(at + " is not an object");
    auto name = j.find("name");
    if (name == j.end() || !name->is_string()) return Refuse(at + " has no \"name\" text");
    // Children are appended depth first after their parent, so a parent's number is always lower
    // than its children's: Root 0, Panel 1, Ok 2, Cancel 3. Instantiate depends on this order.
    const int index = static_cast<int>(data_.nodes.size());
    data_.nodes.emplace_back();
    // Grows in step with nodes, so one index serves both vectors in the later passes.
    json_.push_back(&j);
    {
      detail::StoredNode& n = data_.nodes.back();
      n.name = name->get<std::string>();
      n.path = parentPath.empty() ? n.name : parentPath + "/" + n.name;
    }
    // A copy, because a reference into the node would dangle once adding children makes the vector
    // reallocate.
    const std::string path = data_.nodes[index].path;
    for (const auto& [key, value] : j.items()) {
      detail::StoredNode& n = data_.nodes[index];
      // These members are handled outside this loop and are listed only to keep them from being
      // reported as unknown.
      if (key == "name" || key == "components" || key == "children" || key == "transform" || key == "rectTransform")
        continue;
      if (key == "active") {
        if (value.is_boolean())
          n.active = value.get<bool>();
        else
          Warn(path + ": \"active\" is " + JsonKind(value) + ", not a bool; kept active");
      } else if (key == "tag") {
        if (value.is_string())
          n.tag = value.get<std::string>();
        else
          Warn(path + ": \"tag\" is " + JsonKind(value) + ", not a string; kept \"Untagged\"");
      } else if (key == "layer") {
        if (auto l = ReadInt(value))
          n.layer = *l;
        else
          Warn(path + ": \"layer\" is " + JsonKind(value) + ", not an int; kept 0");
      } else {
        Warn(path + ": unknown member \"" + key + "\" skipped");
      }
    }
    if (j.contains("transform") && j.contains("rectTransform"))
      return Refuse(path + " has both a \"transform\" and a \"rectTransform\"");
    data_.nodes[index].rect = j.contains("rectTransform");
    // The shape is tested here because the later passes walk the list without testing it again.
    if (auto c = j.find("components"); c != j.end() && !c->is_array())
      return Refuse(path + ": \"components\" is not an array");
    auto children = j.find("children");
    if (children == j.end()) return true;
    if (!children->is_array()) return Refuse(path + ": \"children\" is not an array");
    for (const auto& child : *children) {
      // AddNode takes the next free slot before it recurses, so the child's number is known in
      // advance. The parent is indexed anew after the call, as the recursion may have moved the
      // nodes.
      const int childIndex = static_cast<int>(data_.nodes.size());
      if (!AddNode(child, path)) return false;
      data_.nodes[index].children.push_back(childIndex);
    }
    return true;
  }

  // Second pass: which components each object has, so references can name any of them.
  bool ReadComponents(std::size_t index) {
    // The vector no longer grows after the first pass, so this reference stays valid throughout.
    detail::StoredNode& n = data_.nodes[index];
    const J& j = *json_[index];
    // Both core transform types must be registered before parsing, since the result is
    // dereferenced at once.
    n.transform.type = ComponentRegistry::Find(n.rect ? "RectTransform" : "Transform");
    n.transform.where = n.path + ":" + n.transform.type->name();
    auto list = j.find("components");
    if (list == j.end()) return true;
    for (const auto& c : *list) {
      if (!c.is_object()) return Refuse(n.path + ": a component is not an object");
      auto type = c.find("type");
      if (type == c.end() || !type->is_string()) return Refuse(n.path + ": a component has no \"type\" text");
      const std::string typeName = type->get<std::string>();
      // Both names are in the registry, so without this test the lookup below would accept them as
      // ordinary components.
      if (typeName == "Transform" || typeName == "RectTransform")
        return Refuse(n.path + ": " + typeName + " is given by the object's \"transform\" or \"rectTransform\"");
      auto registered = ComponentRegistry::Find(typeName);
      if (!registered) return Refuse("unknown component type '" + typeName + "' on " + n.path);
      detail::StoredComponent sc;
      sc.type = std::move(registered);
      sc.where = n.path + ":" + typeName;
      for (const auto& [key, value] : c.items()) {
        if (key == "type" || key == "fields") continue;
        if (key == "enabled") {
          if (value.is_boolean())
            sc.enabled = value.get<bool>();
          else
            Warn(sc.where + ": \"enabled\" is " + JsonKind(value) + ", not a bool; kept enabled");
        } else {
          Warn(sc.where + ": unknown member \"" + key + "\" skipped");
        }
      }
      if (auto f = c.find("fields"); f != c.end() && !f->is_object())
        return Refuse(sc.where + ": \"fields\" is not an object");
      // Each element of the JSON list either adds one entry or refuses the document. Positions in
      // components and in the list therefore agree, and ReadValues pairs them by index.
      n.components.push_back(std::move(sc));
    }
    return true;
  }

  // Third pass: field values, with references resolved to objects of the template.
  void ReadValues(std::size_t index) {
    detail::StoredNode& n = data_.nodes[index];
    const J& j = *json_[index];
    if (auto t = j.find(n.rect ? "rectTransform" : "transform"); t != j.end()) {
      if (t->is_object())
        ReadFields(*t, n.transform);
      else
        Warn(n.transform.where + ": the placement is " + JsonKind(*t) + ", not an object; skipped");
    }
    auto list = j.find("components");
    if (list == j.end()) return;
    for (std::size_t i = 0; i < n.components.size(); ++i) {
      auto f = (*list)[i].find("fields");
      if (f != (*list)[i].end()) ReadFields(*f, n.components[i]);
    }
  }

  void ReadFields(const J& fields, detail::StoredComponent& sc) {
    for (const auto& [key, value] : fields.items()) {
      const FieldSpec* spec = sc.type->FindField(key);
      if (!spec) {
        Warn(sc.where + ": unknown field '" + key + "' skipped");
        continue;
      }
      const std::string where = sc.where + "." + key;
      std::string why;
      // An empty why means a plain mismatch of kinds, and the message is then built from the
      // expected and the found kind. A filled why replaces that text.
      auto stored = ReadValue(value, spec->kind, *spec, where, &why);
      if (!stored) {
        Warn(where + ": " +
             (why.empty() ? "expected " + std::string(ToString(spec->kind)) + ", got " + JsonKind(value) : why) +
             "; default kept");
        continue;
      }
      // Only values that could be read are stored. For the others no setter runs, so the component
      // keeps what it was constructed with.
      sc.fields.push_back({spec, std::move(*stored)});
    }
  }

  // The kind is passed apart from the spec because a list reads its elements as spec.element while
  // still using the same spec, for instance for its allowed enum values.
  std::optional<StoredValue> ReadValue(const J& j, FieldKind kind, const FieldSpec& spec, const std::string& where,
                                       std::string* why) {
    switch (kind) {
      case FieldKind::Bool:
        if (j.is_boolean()) return StoredValue{j.get<bool>()};
        return std::nullopt;
      case FieldKind::Int:
        if (auto i = ReadInt(j)) return StoredValue{*i};
        return std::nullopt;
      case FieldKind::Enum: {
        auto i = ReadInt(j);
        if (!i) return std::nullopt;
        // Membership counts, not range: with 0, 1 and 5 allowed, 2 is refused.
        for (int allowed : spec.enumValues)
          if (allowed == *i) return StoredValue{*i};
        *why = std::to_string(*i) + " is not one of the allowed values";
        return std::nullopt;
      }
      case FieldKind::Float:
        if (auto f = ReadFloat(j)) return StoredValue{*f};
        return std::nullopt;
      case FieldKind::String:
      case FieldKind::Asset:
        if (j.is_string()) return StoredValue{j.get<std::string>()};
        return std::nullopt;
      case FieldKind::Vector2:
        if (auto f = ReadFloats(j, 2)) return StoredValue{Vector2{(*f)[0], (*f)[1]}};
        return std::nullopt;
      case FieldKind::Vector3:
        if (auto f = ReadFloats(j, 3)) return StoredValue{Vector3{(*f)[0], (*f)[1], (*f)[2]}};
        return std::nullopt;
      case FieldKind::Color:
        if (auto f = ReadFloats(j, 4, true)) return StoredValue{Color{(*f)[0], (*f)[1], (*f)[2], (*f)[3]}};
        return std::nullopt;
      case FieldKind::Rect:
        if (auto f = ReadFloats(j, 4)) return StoredValue{Rect{(*f)[0], (*f)[1], (*f)[2], (*f)[3]}};
        return std::nullopt;
      // One bad element drops the whole list, so positions never shift: [1, "2"] fails at element
      // 1. A reason already given by the element, such as a missing object, is kept.
      case FieldKind::List: {
        if (!j.is_array()) return std::nullopt;
        std::vector<StoredValue> items;
        for (std::size_t i = 0; i < j.size(); ++i) {
          auto item = ReadValue(j[i], spec.element, spec, where, why);
          if (!item) {
            if (why->empty())
              *why = "element " + std::to_string(i) + " is " + JsonKind(j[i]) + ", not " + ToString(spec.element);
            return std::nullopt;
          }
          items.push_back(std::move(*item));
        }
        return StoredValue{std::move(items)};
      }
      case FieldKind::Object: {
        // An explicit null is stored, so the setter runs with an empty reference. Leaving the
        // field out runs no setter at all.
        if (j.is_null()) return StoredValue{StoredValue::NodeRef{}};
        if (!j.is_string()) return std::nullopt;
        const int node = FindNode(j.get<std::string>());
        if (node < 0) {
          *why = "no object at \"" + j.get<std::string>() + "\" in this template";
          return std::nullopt;
        }
        return StoredValue{StoredValue::NodeRef{node}};
      }
      case FieldKind::Component: {
        if (j.is_null()) return StoredValue{StoredValue::ComponentPath{}};
        if (!j.is_string()) return std::nullopt;
        const std::string text = j.get<std::string>();
        // Splitting at the last colon lets object names contain colons: "A:B:Probe" gives the path
        // "A:B" and the type "Probe".
        const auto colon = text.rfind(':');
        if (colon == std::string::npos) {
          *why = "\"" + text + "\" names no component (\"path:Type\")";
          return std::nullopt;
        }
        const int node = FindNode(text.substr(0, colon));
        const std::string type = text.substr(colon + 1);
        if (node < 0 || !HasComponent(data_.nodes[node], type)) {
          *why = "no component at \"" + text + "\" in this template";
          return std::nullopt;
        }
        // Only the presence of such a component is established here. Whether it fits the field's
        // class shows when the setter runs on a copy.
        return StoredValue{StoredValue::ComponentPath{node, type}};
      }
      case FieldKind::Event: {
        StoredValue::Binding b;
        if (j.is_null()) return StoredValue{b};
        if (j.is_string()) {
          b.handler = j.get<std::string>();
        } else if (j.is_object()) {
          auto h = j.find("handler");
          auto a = j.find("argument");
          if (h == j.end() || !h->is_string() || (a != j.end() && !a->is_string())) {
            *why = "a binding is {\"handler\": text, \"argument\": text}";
            return std::nullopt;
          }
          b.handler = h->get<std::string>();
          if (a != j.end()) b.argument = a->get<std::string>();
        } else {
          return std::nullopt;
        }
        // An empty name marks an unbound event in Binding, so a written "" is refused and null is
        // the way to say unbound.
        if (b.handler.empty()) {
          *why = "the handler name is empty";
          return std::nullopt;
        }
        // Whether the handler is allowed is not asked here, since that can change between parsing
        // and each copy.
        data_.handlers.push_back({b.handler, where});
        return StoredValue{std::move(b)};
      }
    }
    return std::nullopt;
  }

  // The node at a slash path that starts with the root's name; children are searched in order.
  int FindNode(const std::string& path) const {
    // -1 means that the root's name has not been matched yet. For "Root/Panel" the first segment
    // must equal the name of node 0, and the second is sought among its children.
    int current = -1;
    std::size_t start = 0;
    // Allowing start to equal the size makes a trailing slash count: "Root/" looks for a child
    // with an empty name and does not return Root.
    while (start <= path.size()) {
      const auto slash = path.find('/', start);
      const std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      int next = -1;
      if (current < 0) {
        if (data_.nodes[0].name == segment) next = 0;
      } else {
        for (int c : data_.nodes[current].children)
          if (data_.nodes[c].name == segment) {
            // The first child of that name wins, and a later sibling with the same name is not
            // tried if the rest of the path fails.
            next = c;
            break;
          }
      }
      if (next < 0) return -1;
      current = next;
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    return current;
  }

  // "Transform" matches any node, because Resolve answers both transform names with the object's
  // transform. "RectTransform" matches only a node that has one.
  static bool HasComponent(const detail::StoredNode& n, const std::string& type) {
    if (type == "Transform" || (type == "RectTransform" && n.rect)) return true;
    for (const auto& c : n.components)
      if (c.type->name() == type) return true;
    return false;
  }

  std::string path_;
  detail::TemplateData& data_;
  std::vector<const J*> json_;  // the document of each node
  std::string error_;
};

// The objects of one copy, by node number.
struct Copy {
  std::vector<GameObject*> objects;
  // A null entry stands for a component that could not be made and keeps the positions aligned.
  std::vector<std::vector<Component*>> components;  // parallel to each node's components
};

// Replaces node numbers by the objects of one copy, all of which must exist already. The sender is
// the component being set; lists hand it down, so a binding inside a list carries it too.
detail::FieldValue Resolve(const StoredValue& s, const detail::TemplateData& data, const Copy& copy, Component* sender) {
  using detail::FieldValue;
  return std::visit(
      [&](const auto& v) -> FieldValue {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::vector<StoredValue>>) {
          FieldValue::List list;
          for (const auto& item : v) list.push_back(Resolve(item, data, copy, sender));
          return FieldValue{std::move(list)};
        } else if constexpr (std::is_same_v<V, StoredValue::NodeRef>) {
          return FieldValue{Ref<GameObject>(v.node < 0 ? nullptr : copy.objects[v.node])};
        } else if constexpr (std::is_same_v<V, StoredValue::ComponentPath>) {
          // Stays null for an explicit null and for a component that could not be made; the field
          // then receives an empty reference.
          Component* found = nullptr;
          if (v.node >= 0) {
            GameObject* g = copy.objects[v.node];
            if (v.type == "Transform" || v.type == "RectTransform") {
              found = g->transform();
            } else {
              const auto& stored = data.nodes[v.node].components;
              for (std::size_t i = 0; i < stored.size() && !found; ++i)
                if (stored[i].type->name() == v.type) found = copy.components[v.node][i];
            }
          }
          return FieldValue{Ref<Component>(found)};
        } else if constexpr (std::is_same_v<V, StoredValue::Binding>) {
          if (v.handler.empty()) return FieldValue{TemplateEvent()};
          return FieldValue{TemplateEvent(v.handler, v.argument, TemplateHandlers::Find(v.handler), Ref<Component>(sender),
                                          Ref<GameObject>(copy.objects[0]))};
        } else {
          return FieldValue{v};
        }
      },
      s.v);
}

// A failure is confined to its field: an exception or a reference of the wrong class is logged,
// and the loop goes on with the next one.
void ApplyFields(const std::string& path, const detail::StoredComponent& sc, Component& target,
                 const detail::TemplateData& data, const Copy& copy) {
  for (const auto& f : sc.fields) {
    bool fits = false;
    try {
      fits = f.spec->set(target, Resolve(f.value, data, copy, &target));
    } catch (const std::exception& e) {
      Debug::LogError("Template '" + path + "': " + sc.where + "." + f.spec->name + ": the setter failed: " + e.what());
      continue;
    }
    if (!fits)
      Debug::LogWarning("Template '" + path + "': " + sc.where + "." + f.spec->name +
                        ": the referenced component is not of the field's class; default kept");
  }
}

}  // namespace

Template::Template(std::string name, std::string path, std::unique_ptr<const detail::TemplateData> data)
    : Asset(std::move(name)), path_(std::move(path)), data_(std::move(data)) {}

// Defined here because deleting through the unique_ptr needs the complete TemplateData, which the
// header only declares.
Template::~Template() = default;

std::shared_ptr<Template> Template::Parse(std::string name, std::string path, const json::OrderedJson& document,
                                          std::string* error) {
  auto data = std::make_unique<detail::TemplateData>();
  if (!Parser(path, *data).Run(document, error)) return nullptr;
  // The constructor is private, which std::make_shared could not call, so the object is made with
  // new inside this member.
  return std::shared_ptr<Template>(new Template(std::move(name), std::move(path), std::move(data)));
}

std::shared_ptr<Template> Template::ParseText(std::string name, std::string path, std::string_view text,
                                              std::string* error) {
  auto parsed = json::ParseOrdered(text);
  if (!parsed.ok()) {
    if (error) *error = "template '" + path + "' is not JSON: " + parsed.error;
    return nullptr;
  }
  return Parse(std::move(name), std::move(path), *parsed.value, error);
}

Ref<GameObject> Template::Instantiate(Transform* parent) const {
  const detail::TemplateData& data = *data_;
  // Runs before anything is created, so a refusal leaves no half-built tree. It is repeated for
  // each copy because handlers can be allowed or disallowed in between.
  for (const auto& use : data.handlers) {
    if (!TemplateHandlers::IsAllowed(use.handler)) {
      Debug::LogError("Template '" + path_ + "': " + use.where + " binds handler '" + use.handler +
                      "', which is not an allowed handler; not instantiated");
      return nullptr;
    }
  }
  if (parent && (parent->IsDestroyRequested() || !parent->gameObject())) {
    Debug::LogError("Template '" + path_ + "': the parent is being destroyed; not instantiated");
    return nullptr;
  }
  Copy copy;
  copy.objects.assign(data.nodes.size(), nullptr);
  copy.components.resize(data.nodes.size());
  Ref<GameObject> root;
  {
    // Hooks of the copy run when this scope ends, after every value and reference is in place.
    ObjectBuildScope scope;
    // A node fills in its children's entries when it is visited, which comes before theirs because
    // numbers rise downward. Only the root keeps -1 and goes under the caller's parent.
    std::vector<int> parents(data.nodes.size(), -1);
    for (std::size_t i = 0; i < data.nodes.size(); ++i) {
      const detail::StoredNode& n = data.nodes[i];
      Transform* under = parents[i] < 0 ? parent : copy.objects[parents[i]]->transform();
      GameObject* g = GameObject::Create(n.name, under).get();
      copy.objects[i] = g;
      for (int c : n.children) parents[c] = static_cast<int>(i);
      g->SetTag(n.tag);
      g->SetLayer(n.layer);
      // Comes before any child is attached or field is set, since both ask the object for its
      // transform afterwards.
      if (n.rect) g->AddComponent<RectTransform>();
      if (!n.active) g->SetActive(false);
      for (const auto& sc : n.components) {
        Component* made = nullptr;
        try {
          made = sc.type->AddTo(*g);
        } catch (const std::exception& e) {
          Debug::LogError("Template '" + path_ + "': " + sc.where + " could not be made: " + e.what());
        }
        if (!made) Debug::LogError("Template '" + path_ + "': " + sc.where + " was not added");
        // Pushed even when null, because Resolve and the loop below find components by position.
        copy.components[i].push_back(made);
      }
    }
    // A separate loop, so that a field of node 0 can point to a component of node 2, which the
    // first loop has made by now.
    for (std::size_t i = 0; i < data.nodes.size(); ++i) {
      const detail::StoredNode& n = data.nodes[i];
      ApplyFields(path_, n.transform, *copy.objects[i]->transform(), data, copy);
      for (std::size_t k = 0; k < n.components.size(); ++k) {
        Component* c = copy.components[i][k];
        if (!c) continue;
        ApplyFields(path_, n.components[k], *c, data, copy);
        // Still inside the build scope, so a component switched off here has not been enabled
        // first.
        if (n.components[k].enabled) {
          if (auto* b = dynamic_cast<Behaviour*>(c))
            b->SetEnabled(*n.components[k].enabled);
          else
            Debug::LogWarning("Template '" + path_ + "': " + n.components[k].where + " has no enabled switch; skipped");
        }
      }
    }
    root = copy.objects[0];
    root->SetName(data.nodes[0].name + "(Clone)");
  }
  return root;
}

// The copy shares the same function object; only the sender and the root go through the map.
TemplateEvent TemplateEvent::Redirected(const CloneMap& map) const {
  TemplateEvent copy = *this;
  copy.sender_ = map(sender_);
  copy.root_ = map(root_);
  return copy;
}

}  // namespace engine
