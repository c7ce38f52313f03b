#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "devserver/AccountStore.h"
#include "devserver/AssetHost.h"
#include "devserver/FaultInjector.h"
#include "devserver/RequestLog.h"
#include "devserver/Router.h"

namespace httplib {
class Server;
}

namespace devserver {

struct DevServerOptions {
  int port = 0;                     // 0: the system picks a free port (read it with Port())
  std::filesystem::path assetsDir;  // empty: no asset host
  std::string assetsPrefix = "/assets";
  std::filesystem::path dataDir;  // empty: no account store
};

// The local stand-in server, bound to 127.0.0.1 only, serving on its own thread. Each request:
// injected fault (if any), then the asset host for paths under its prefix, then the router;
// anything else answers 404 and is logged as a warning.
class DevServer {
 public:
  explicit DevServer(DevServerOptions options);
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  // Before Start: serve HTTPS with this certificate and its private key (PEM files).
  void ServeHttps(std::filesystem::path certificate, std::filesystem::path privateKey);
  // Binds and starts serving; returns once the server accepts connections.
  bool Start(std::string* error = nullptr);
  // Ends injected delays, stops accepting, joins the thread. Safe to call twice.
  void Stop();
  bool IsRunning() const;

  int Port() const { return port_; }
  std::string BaseUrl() const;  // "http://127.0.0.1:<port>", or "https://..." with a certificate
  // Requests being answered right now (a test can wait for one to arrive).
  std::size_t ActiveRequests() const { return active_.load(); }

  Router& Routes() { return router_; }
  RequestLog& Log() { return log_; }
  FaultInjector& Faults() { return faults_; }
  AccountStore* Accounts() { return accounts_.get(); }

 private:
  void Dispatch(const Request& request, Response& response, RequestLogEntry& entry, bool& drop);
  // False when the server is stopping.
  bool Sleep(int ms);

  DevServerOptions options_;
  std::filesystem::path tlsCertificate_;
  std::filesystem::path tlsPrivateKey_;
  bool https_ = false;
  Router router_;
  RequestLog log_;
  FaultInjector faults_;
  std::unique_ptr<AssetHost> assets_;
  std::unique_ptr<AccountStore> accounts_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::atomic<bool> listenEnded_{false};
  std::atomic<std::size_t> active_{0};
  int port_ = 0;
  std::mutex stopMutex_;
  std::condition_variable stopSignal_;
  bool stopping_ = false;
};

}  // namespace devserver
