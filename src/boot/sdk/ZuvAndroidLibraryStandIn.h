#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

// A stand-in for the platform store SDK's Android library, which lies outside the client: it
// serves the "execute" method of the bridge class named by the setting
// platform.zuvLibrary.bridgeClass on the engine's Android bridge, for the headless client and for
// tests. Initialisation succeeds on a later frame; people answers the nickname of
// platform.zuvLibrary.standIn.nickname; makeRequest posts its parameters as a form to the address
// (a blocking call, as the library's is) and hands back the game server's status, body and
// headers; payments get numbered ids and the dialog answers "ok" on a later frame (or
// platform.zuvLibrary.standIn.dialogAnswer). It does not sign requests. Everything returns to its
// start on a static reset.
class ZuvAndroidLibraryStandIn {
 public:
  // False (logged) when the bridge class is not configured.
  static bool Install();
  // The commands received, parsed, in order.
  static const std::vector<nlohmann::json>& Commands();
  // A command text in the SDK's value forms (bare True and False) as JSON; discarded when malformed.
  static nlohmann::json ParseCommand(const std::string& text);
};
