#pragma once

#include "masterdata/cMasterDataSource.h"

// Master data through the general resource loader (the resource bundles). Without a loader
// every load answers none, with a logged error.
class cGeneralResourceLoaderSource final : public cMasterDataSource {
 public:
  engine::Routine LoadAsset(std::string path, Callback callback) override;
  engine::Routine LoadAssetAll(std::string folder, Callback callback) override;
};
