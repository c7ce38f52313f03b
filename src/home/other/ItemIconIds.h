#pragma once

#include <string>

#include "ui/icons/data/cIconKeysDataItem.h"

// The item's id; empty for an icon without its item.
inline const std::string& ItemIdOfIcon(const cIconKeysDataItem& icon) {
  static const std::string kNoItemId;
  return icon.ItemData != nullptr ? icon.ItemData->Id() : kNoItemId;
}
