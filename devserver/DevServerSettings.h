#pragma once

#include "engine/platform/PlatformSettings.h"
#include "engine/settings/SettingsSchema.h"
#include "engine/settings/SharedSettings.h"

#include <span>

// The keys the stand-in server reads from the client's settings file. It links the engine only,
// so it names them from the engine's lists, which the client's schema declares as well.
namespace devserver::DevServerSettings {

inline constexpr const char* SigningSecret = engine::SharedSettings::ServerSigningSecret;
inline constexpr const char* StandInNickname = engine::SharedSettings::ZuvStandInNickname;
inline constexpr const char* ReceiptKey = engine::platform::PlatformSettings::DeviceStoreReceiptKey;

std::span<const engine::SettingDecl> Keys();

}  // namespace devserver::DevServerSettings
