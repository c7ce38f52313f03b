#pragma once

#include "engine/assets/Asset.h"
#include "engine/json/Json.h"

namespace engine {

// A screen template as stored (".prefab"): its JSON document, key order kept. Instantiation is
// the template system's business.
class TemplateAsset final : public Asset {
 public:
  TemplateAsset(std::string name, json::OrderedJson document) : Asset(std::move(name)), document_(std::move(document)) {}
  const json::OrderedJson& Document() const { return document_; }

 private:
  json::OrderedJson document_;
};

}  // namespace engine
