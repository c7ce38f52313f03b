#pragma once

#include <optional>
#include <string>

// The platform store SDK's configuration: application id, OAuth consumer and standalone-auth
// credentials, marketing event ids. Read from the settings under "platform.zuv" (credentials
// under its "secrets"); the client never writes them.
class oZuvConfig {
 public:
  static constexpr const char* SettingsPath = "platform.zuv";

  // "Zuv/ZuvConfig" + edition + environment: the name of this configuration.
  static std::string GetPath();
  // None when the settings hold no configuration; a malformed one is logged and read as none.
  static std::optional<oZuvConfig> Load();

  const std::string& appId() const { return m_appId; }
  const std::string& consumerKey() const { return m_consumerKey; }
  const std::string& consumerSecret() const { return m_consumerSecret; }
  int firstBootEventId() const { return m_firstBootEventId; }
  int bootEventId() const { return m_bootEventId; }
  int signUpEventId() const { return m_signUpEventId; }
  int spendEventId() const { return m_spendEventId; }
  int loginEventId() const { return m_loginEventId; }
  int upgradeEventId() const { return m_upgradeEventId; }
  const std::string& clientId() const { return m_clientId; }
  const std::string& clientSecret() const { return m_clientSecret; }
  const std::string& secretKey() const { return m_secretKey; }
  const std::string& redirectUri() const { return m_redirectUri; }

 private:
  std::string m_appId;
  std::string m_consumerKey;
  std::string m_consumerSecret;
  int m_firstBootEventId = 0;
  int m_bootEventId = 0;
  int m_signUpEventId = 0;
  int m_spendEventId = 0;
  int m_loginEventId = 0;
  int m_upgradeEventId = 0;
  std::string m_clientId;
  std::string m_clientSecret;
  std::string m_secretKey;
  std::string m_redirectUri;
};
