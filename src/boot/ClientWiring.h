#pragma once

#include <memory>
#include <string>
#include <vector>

#include "boot/title/TitleServerLink.h"
#include "engine/settings/Settings.h"

// The client's composition root: binds every service the client looks up to its implementation,
// and the stand-ins explicitly, each named in one start-up log line ("stand-in: platform store
// SDK's Android library"). The client and the integration tests install it; unit tests bind what
// they need themselves.
class ClientWiring {
 public:
  ClientWiring() = default;
  ClientWiring(const ClientWiring&) = delete;
  ClientWiring& operator=(const ClientWiring&) = delete;

  // The services that need no game server: the scene services on the client's managers, the
  // account mirror as sync target with its server requests and master-data view, the UI hooks,
  // the mission's quest-clear source, the platform store SDK wrapper, the menu-state, home and
  // menu-chore services, and the template types of the screens.
  static void InstallLocal();

  // InstallLocal, then the game server of the settings (server.apiBaseUrl): the HTTP client, the
  // access manager with its request client from the core container, the table manager, the title
  // services and the boot's server access, and the stand-ins of the platform store SDK (over HTTP)
  // and of its Android library. False (logged) when the game server cannot be used.
  bool Install(const engine::Settings& settings);
  // The title's load steps for the tables of the subsystems above boot, and its tutorial scene move.
  static void AddTitleSteps(TitleServicesServer& services);
  // Delivers HTTP answers; once per frame.
  void Poll() { m_link.Poll(); }

  TitleServerLink& Link() { return m_link; }

  // What stands in, in the order it was installed ("platform store SDK's Android library").
  static std::vector<std::string> StandIns();

 private:
  TitleServerLink m_link;
};
