/*
 * Builds the store SDK configuration from the current engine settings, giving nothing when the
 * section is absent or a settings error is thrown while it is read.
 */
#include "boot/sdk/oZuvConfig.h"

#include "engine/core/Debug.h"
#include "engine/settings/Settings.h"
#include "foundation/settings/ClientSettings.h"

std::string oZuvConfig::GetPath() { return std::string("Zuv/ZuvConfig") + "Nrm" + "Prod"; }

std::optional<oZuvConfig> oZuvConfig::Load() {
  const engine::Settings& settings = engine::Settings::Current();
  if (!settings.Has(SettingsPath)) return std::nullopt;
  try {
    // A missing entry becomes an empty text, or 0 for an id, so a partly filled section still
    // loads: with no boot event id, bootEventId() returns 0.
    auto text = [&](const std::string& path) { return settings.Find<std::string>(path).value_or(""); };
    auto number = [&](const std::string& path) { return settings.Find<int>(path).value_or(0); };
    // Filled as a local object, so an error halfway through drops it and no caller sees a
    // half-read configuration.
    oZuvConfig c;
    c.m_appId = text(ClientSettings::ZuvAppId);
    c.m_consumerKey = text(ClientSettings::ZuvConsumerKey);
    c.m_consumerSecret = text(ClientSettings::ZuvConsumerSecret);
    c.m_firstBootEventId = number(ClientSettings::ZuvFirstBootEventId);
    c.m_bootEventId = number(ClientSettings::ZuvBootEventId);
    c.m_signUpEventId = number(ClientSettings::ZuvSignUpEventId);
    c.m_spendEventId = number(ClientSettings::ZuvSpendEventId);
    c.m_loginEventId = number(ClientSettings::ZuvLoginEventId);
    c.m_upgradeEventId = number(ClientSettings::ZuvUpgradeEventId);
    c.m_clientId = text(ClientSettings::ZuvClientId);
    c.m_clientSecret = text(ClientSettings::ZuvClientSecret);
    c.m_secretKey = text(ClientSettings::ZuvSecretKey);
    c.m_redirectUri = text(ClientSettings::ZuvRedirectUri);
    return c;
  } catch (const engine::SettingsError& e) {
    // The message names the path, never the value.
    engine::Debug::LogError(std::string(GetPath()) + ": malformed platform SDK settings: " + e.what());
    return std::nullopt;
  }
}
