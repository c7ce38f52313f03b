/*
 * Reads the raw input as a bundle list and drops both result and error text.
 */
#include "FuzzTargets.h"

#include <string>
#include <string_view>

#include "foundation/resources/cAssetBundleData.h"

int FuzzBundleList(const uint8_t* data, size_t size) {
  std::string error;
  (void)cAssetBundleData::Read(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  return 0;
}
