#include "devserver/DevServerSettings.h"

#include <string_view>
#include <vector>

namespace devserver::DevServerSettings {
namespace {

// The engine list's own declaration of `path`, so type, default and meaning are written once.
engine::SettingDecl DevServerDeclOf(std::span<const engine::SettingDecl> table, const char* path) {
  for (const engine::SettingDecl& key : table) {
    if (path == key.path) return key;
  }
  return {path, engine::SettingType::String, "", "not declared in the engine's lists"};
}

}  // namespace

std::span<const engine::SettingDecl> Keys() {
  static const std::vector<engine::SettingDecl> keys = {
      DevServerDeclOf(engine::SharedSettings::Keys(), SigningSecret),
      DevServerDeclOf(engine::SharedSettings::Keys(), StandInNickname),
      DevServerDeclOf(engine::platform::PlatformSettings::Keys(), ReceiptKey),
  };
  return keys;
}

}  // namespace devserver::DevServerSettings
