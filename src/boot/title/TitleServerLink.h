#pragma once

#include <memory>
#include <string>

#include "boot/title/TitleServicesServer.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/Settings.h"

class ServerAccessManager;
namespace pav::database {
class DataBaseManager;
}

// Connects the title flow to a game server: the HTTP client, the access manager and the table
// manager (kept across scene loads), the platform SDK's make-request over HTTP, and the title
// services over them. Poll runs once per frame to deliver HTTP answers.
class TitleServerLink {
 public:
  TitleServerLink() = default;
  TitleServerLink(const TitleServerLink&) = delete;
  TitleServerLink& operator=(const TitleServerLink&) = delete;

  // Uses server.apiBaseUrl of the settings; false (logged) when it cannot be used.
  bool Install(const engine::Settings& settings);
  void Poll() { m_http.Poll(); }

  const std::shared_ptr<TitleServicesServer>& Services() const { return m_services; }

 private:
  engine::net::HttpClient m_http;
  std::shared_ptr<TitleServicesServer> m_services;
  engine::Ref<ServerAccessManager> m_access;
  engine::Ref<pav::database::DataBaseManager> m_tables;
};
