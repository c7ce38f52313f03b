#pragma once

#include "masterdata/cMasterDataSource.h"

// Reads master data from the built-in resources (the resource folder), one asset per frame.
class cResourcesMasterDataSource final : public cMasterDataSource {
 public:
  engine::Routine LoadAsset(std::string path, Callback callback) override;
  engine::Routine LoadAssetAll(std::string folder, Callback callback) override;
};
