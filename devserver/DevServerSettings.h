#pragma once

#include "engine/platform/PlatformSettings.h"
#include "engine/settings/SettingsSchema.h"

#include <span>

// The keys the stand-in server reads from the client's settings file. It links the engine only,
// so it names them from its own code, as it speaks the wire protocol from its own code.
namespace devserver::DevServerSettings {

inline constexpr const char* SigningSecret = "server.secrets.rsaSigningSecret";
inline constexpr const char* StandInNickname = "platform.zuvLibrary.standIn.nickname";
inline constexpr const char* ReceiptKey = engine::platform::PlatformSettings::DeviceStoreReceiptKey;

std::span<const engine::SettingDecl> Keys();

}  // namespace devserver::DevServerSettings
