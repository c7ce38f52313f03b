#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/json/RecordFields.h"

// The built-in application configuration ("OnMemoryData/AppConfig"): the network and bundle
// versions copied into the client constants at start-up.
class oAppConfig {
 public:
  static constexpr std::string_view kSerializedType = "oAppConfig";
  static constexpr std::string_view kResourcePath = "OnMemoryData/AppConfig";

  const std::string& NetVer() const { return m_networkVer; }
  int BdlVer() const { return m_assetbundleVer; }
  int PreVer() const { return m_preDlListVer; }

  // The built-in record, or none when it is absent or not a configuration.
  static std::shared_ptr<const oAppConfig> Load();
  // Sets cConstData's network and bundle versions from the record; without one logs
  // "no AppConfig." and changes nothing.
  static void Setup();

 private:
  std::string m_networkVer = "1.0.0";
  int m_assetbundleVer = 110;
  int m_preDlListVer = 11;

  ENGINE_JSON_FRIEND_FIELDS(oAppConfig, m_networkVer, m_assetbundleVer, m_preDlListVer)
};
