#include "devserver/DevServerSettings.h"

namespace devserver::DevServerSettings {
namespace {

constexpr engine::SettingDecl kDevServerSettingKeys[] = {
    {SigningSecret, engine::SettingType::String, "", "the request signing secret the server checks signatures with"},
    {StandInNickname, engine::SettingType::String, R"("")", "the nickname the platform store answers (none: its own)"},
    {ReceiptKey, engine::SettingType::String, R"("")", "the key device-store receipts are checked with (none: no check)"},
};

}  // namespace

std::span<const engine::SettingDecl> Keys() { return kDevServerSettingKeys; }

}  // namespace devserver::DevServerSettings
