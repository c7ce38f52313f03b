#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/Texture2D.h"
#include "engine/core/Renderer.h"

namespace engine {

// A material: a shader name with named texture and float properties ("_MainTex", "_Scale").
// Headless: it keeps the values, nothing is drawn. Copies share the textures, not the values.
class Material {
 public:
  Material() = default;
  explicit Material(std::string name, std::string shader = {}) : name_(std::move(name)), shader_(std::move(shader)) {}

  const std::string& name() const { return name_; }
  const std::string& shader() const { return shader_; }

  bool HasTexture(std::string_view property) const { return textures_.find(property) != textures_.end(); }
  // None when the property is unset.
  std::shared_ptr<Texture2D> GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
  }
  void SetTexture(std::string property, std::shared_ptr<Texture2D> texture) {
    textures_[std::move(property)] = std::move(texture);
  }

  std::optional<float> GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    if (it == floats_.end()) return std::nullopt;
    return it->second;
  }
  void SetFloat(std::string property, float value) { floats_[std::move(property)] = value; }

 private:
  std::string name_;
  std::string shader_;
  std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
  std::map<std::string, float, std::less<>> floats_;
};

// A renderer of a mesh with one material. `material()` of the base keeps naming the material; the
// instance here holds its values. A copied renderer gets its own copy of the material.
class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer& other)
      : Cloneable<MeshRenderer, Renderer>(other),
        instance_(other.instance_ ? std::make_shared<Material>(*other.instance_) : nullptr) {}

  // The renderer's own material, made (named as the base's material) on first use.
  Material& materialInstance() {
    if (!instance_) instance_ = std::make_shared<Material>(material());
    return *instance_;
  }
  void SetMaterialInstance(std::shared_ptr<Material> m) { instance_ = std::move(m); }
  bool hasMaterialInstance() const { return instance_ != nullptr; }

 private:
  std::shared_ptr<Material> instance_;
};

}  // namespace engine
