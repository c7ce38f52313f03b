#include "boot/sdk/oZuvConfig.h"

#include "engine/core/Debug.h"
#include "engine/settings/Settings.h"

std::string oZuvConfig::GetPath() { return std::string("Zuv/ZuvConfig") + "Nrm" + "Prod"; }

std::optional<oZuvConfig> oZuvConfig::Load() {
  const engine::Settings& settings = engine::Settings::Current();
  if (!settings.Has(SettingsPath)) return std::nullopt;
  const std::string base = std::string(SettingsPath) + ".";
  const std::string secret = base + "secrets.";
  try {
    auto text = [&](const std::string& path) { return settings.Find<std::string>(path).value_or(""); };
    auto number = [&](const std::string& path) { return settings.Find<int>(path).value_or(0); };
    oZuvConfig c;
    c.m_appId = text(base + "appId");
    c.m_consumerKey = text(secret + "consumerKey");
    c.m_consumerSecret = text(secret + "consumerSecret");
    c.m_firstBootEventId = number(base + "firstBootEventId");
    c.m_bootEventId = number(base + "bootEventId");
    c.m_signUpEventId = number(base + "signUpEventId");
    c.m_spendEventId = number(base + "spendEventId");
    c.m_loginEventId = number(base + "loginEventId");
    c.m_upgradeEventId = number(base + "upgradeEventId");
    c.m_clientId = text(base + "clientId");
    c.m_clientSecret = text(secret + "clientSecret");
    c.m_secretKey = text(secret + "secretKey");
    c.m_redirectUri = text(base + "redirectUri");
    return c;
  } catch (const engine::SettingsError& e) {
    // The message names the path, never the value.
    engine::Debug::LogError(std::string(GetPath()) + ": malformed platform SDK settings: " + e.what());
    return std::nullopt;
  }
}
