#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "foundation/settings/ClientSettings.h"

// Receives the install-attribution SDK's callbacks. When it starts it installs the analytics
// service with its developer key and keeps its object alive across scene changes. The callbacks
// log their event names only: the texts the SDK reports describe the player's install and stay
// out of the log.
class InstallAttributionReceiver : public engine::Behaviour {
 public:
  // Where the boot scene reads the developer key from; the key is a secret and never logged.
  static constexpr const char* DevKeySetting = ClientSettings::InstallAttributionDevKey;

  void SetKeys(std::string devKey, std::string appId) {
    m_devKey = std::move(devKey);
    m_appID = std::move(appId);
  }

  void onConversionDataSuccess(const std::string& conversionData);
  void onConversionDataFail(const std::string& error);
  void onAppOpenAttribution(const std::string& attributionData);
  void onAppOpenAttributionFailure(const std::string& error);

  // How many entries the last parsed report held (nothing else reads them).
  std::size_t LastReportSize() const { return m_lastReport.size(); }

 protected:
  void Start() override;

 private:
  void Parse(const char* eventName, const std::string& text);

  std::string m_devKey;
  std::string m_appID;  // not used
  std::map<std::string, std::string> m_lastReport;
};
