#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonFwd.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

namespace detail {
struct TemplateData;
}

// A screen template ready to copy: a tree of named objects with their components and values,
// checked against the component registry once when loaded. Loaded like any asset from a ".prefab"
// (Resources::Load<Template>, AssetBundle::LoadAsset<Template>); the format is in README.md.
class Template final : public Asset {
 public:
  // Parses and checks a template document. None with the reason in error when it is refused (not
  // a tree of objects, or a component type that is not registered); unknown fields and values of
  // the wrong kind are logged as warnings and left out. `path` names the template in messages.
  static std::shared_ptr<Template> Parse(std::string name, std::string path, const json::OrderedJson& document,
                                         std::string* error);
  static std::shared_ptr<Template> ParseText(std::string name, std::string path, std::string_view text, std::string* error);

  ~Template() override;

  const std::string& Path() const { return path_; }

  // A new, independent copy of the tree: a root in the active scene, or a child of parent at the
  // template's local placement. Every value and reference (pointing into this copy) is set before
  // any Awake/OnEnable of the copy runs. The root is named "<name>(Clone)". Null (logged) when the
  // template binds a handler that is not allowed now, or the parent is being destroyed.
  Ref<GameObject> Instantiate(Transform* parent = nullptr) const;

 private:
  Template(std::string name, std::string path, std::unique_ptr<const detail::TemplateData> data);
  std::string path_;
  std::unique_ptr<const detail::TemplateData> data_;
};

}  // namespace engine
