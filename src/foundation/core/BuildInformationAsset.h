#pragma once

#include <memory>
#include <string>

// Build information the title screen may show; none is shipped.
class BuildInformationAsset {
 public:
  std::string ProjectRevision;

  static std::shared_ptr<const BuildInformationAsset> Instance() { return nullptr; }
};
