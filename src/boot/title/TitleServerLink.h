#pragma once

#include <memory>
#include <string>

#include "boot/title/TitleServicesServer.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/Settings.h"
#include "foundation/settings/ClientSettings.h"

class IZuvSdk;
class ServerAccessManager;
namespace pav::database {
class DataBaseManager;
}

// Connects the title flow to a game server: the HTTP client, the request client's core container
// (handed out by the DI container provider), the access manager and the table manager (kept
// across scene loads), and the title services over them. The composition root (ClientWiring)
// binds what it made. Poll runs once per frame to deliver HTTP answers.
class TitleServerLink {
 public:
  TitleServerLink() = default;
  TitleServerLink(const TitleServerLink&) = delete;
  TitleServerLink& operator=(const TitleServerLink&) = delete;

  // Uses server.apiBaseUrl of the settings; false (logged) when it cannot be used. The server's
  // certificate is checked against the system's authorities, or against the PEM file that
  // server.caBundlePath names instead; nothing turns the check off.
  bool Install(const engine::Settings& settings);
  void Poll() {
    if (m_http) m_http->Poll();
  }
  static constexpr const char* CaBundleSetting = ClientSettings::ServerCaBundlePath;

  const std::shared_ptr<TitleServicesServer>& Services() const { return m_services; }
  // The platform store SDK over HTTP to the platform of the settings (the SDK itself lies outside).
  const std::shared_ptr<IZuvSdk>& Sdk() const { return m_sdk; }

 private:
  std::unique_ptr<engine::net::HttpClient> m_http;
  std::shared_ptr<TitleServicesServer> m_services;
  std::shared_ptr<IZuvSdk> m_sdk;
  engine::Ref<ServerAccessManager> m_access;
  engine::Ref<pav::database::DataBaseManager> m_tables;
};
