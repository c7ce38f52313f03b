#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/json/RecordFields.h"

// The settings of the object-check tool: which resource folder to check for which component.
struct ObjectCheckSettingData {
  static constexpr std::string_view kSerializedType = "ObjectCheckSettingData";
  static constexpr const char* dataPath = "ObjectCheckDataObj";

  std::string checkFolderResourcePath;
  std::string componentName;

  // Loaded from the built-in resources on first use and cached; none (logged) when missing.
  static std::shared_ptr<const ObjectCheckSettingData> Entity();
  const std::string& GetCheckFolderResourcePath() const { return checkFolderResourcePath; }
  const std::string& GetComponentName() const { return componentName; }
};
ENGINE_JSON_FIELDS(ObjectCheckSettingData, checkFolderResourcePath, componentName)
