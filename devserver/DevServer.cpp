#include "devserver/DevServer.h"

#include <httplib.h>

#include <sys/socket.h>

#include <chrono>

#include "engine/core/ErrorLine.h"

namespace devserver {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kAnyPath = R"([\s\S]*)";

// Set while one of our handlers answers on this thread, so the server's own answers (requests
// that never reached a handler) can be told apart in the logger.
thread_local bool t_dispatched = false;

Request ToRequest(const httplib::Request& req) {
  Request r;
  r.method = req.method;
  r.path = req.path;
  for (const auto& [name, value] : req.headers) r.headers.Add(name, value);
  r.body = req.body;
  const auto q = req.target.find('?');
  if (q != std::string::npos) r.query = ParseQuery(std::string_view(req.target).substr(q + 1));
  return r;
}

}  // namespace

DevServer::DevServer(DevServerOptions options) : options_(std::move(options)) {
  if (!options_.assetsDir.empty()) assets_ = std::make_unique<AssetHost>(options_.assetsDir, options_.assetsPrefix);
  if (!options_.dataDir.empty()) accounts_ = std::make_unique<AccountStore>(options_.dataDir);
}

DevServer::~DevServer() { Stop(); }

std::string DevServer::BaseUrl() const {
  return std::string(https_ ? "https://" : "http://") + kHost + ":" + std::to_string(port_);
}

void DevServer::ServeHttps(std::filesystem::path certificate, std::filesystem::path privateKey) {
  tlsCertificate_ = std::move(certificate);
  tlsPrivateKey_ = std::move(privateKey);
  https_ = true;
}

bool DevServer::IsRunning() const { return server_ && server_->is_running(); }

bool DevServer::Sleep(int ms) {
  std::unique_lock lock(stopMutex_);
  return !stopSignal_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

void DevServer::Dispatch(const Request& request, Response& response, RequestLogEntry& entry, bool& drop) {
  if (auto fault = faults_.Take(request.path)) {
    entry.note = "injected fault: " + fault->Describe();
    drop = fault->dropAfterHandling;
    if (fault->delayMs > 0 && !Sleep(fault->delayMs)) {
      response = Response::Text(503, "server stopping\n");
      return;
    }
    if (fault->drop) {
      drop = true;
      return;
    }
    if (fault->status) {
      response =
          fault->json ? Response::Json(*fault->status, *fault->json) : Response::Text(*fault->status, "injected fault\n");
      return;
    }
  }
  if (assets_ && assets_->Handles(request.path)) {
    std::string note;
    response = assets_->Serve(request, &note);
    if (response.status >= 400) entry.warning = true;
    if (!note.empty()) entry.note += (entry.note.empty() ? "" : "; ") + note;
    return;
  }
  if (auto handler = router_.Find(request.method, request.path)) {
    try {
      response = (*handler)(request);
    } catch (const std::exception& e) {
      engine::WriteErrorLine("devserver: ERROR handler of " + request.method + " " + request.path + " threw: " + e.what());
      response = Response::Text(500, "handler failed\n");
      entry.warning = true;
      entry.note += (entry.note.empty() ? "" : "; ") + std::string("handler threw");
    }
    return;
  }
  response = Response::Text(404, "unknown request\n");
  entry.warning = true;
  entry.note += (entry.note.empty() ? "" : "; ") + std::string("unknown route");
}

bool DevServer::Start(std::string* error) {
  if (server_) {
    if (error) *error = "already started";
    return false;
  }
  if (https_) {
    if (tlsCertificate_.empty() || tlsPrivateKey_.empty()) {
      if (error) *error = "HTTPS needs both a certificate and its private key";
      return false;
    }
    auto tls = std::make_unique<httplib::SSLServer>(tlsCertificate_.c_str(), tlsPrivateKey_.c_str());
    if (!tls->is_valid()) {
      if (error)
        *error = "cannot serve HTTPS with " + tlsCertificate_.string() + " and " + tlsPrivateKey_.string() +
                 " (not a matching PEM certificate and key?)";
      return false;
    }
    server_ = std::move(tls);
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  {
    std::lock_guard lock(stopMutex_);
    stopping_ = false;
  }
  auto handle = [this](const httplib::Request& req, httplib::Response& res) {
    t_dispatched = true;
    ++active_;
    const auto started = std::chrono::steady_clock::now();
    RequestLogEntry entry;
    entry.time = std::chrono::system_clock::now();
    entry.method = req.method;
    entry.path = req.path;
    const Request request = ToRequest(req);
    Response response;
    bool drop = false;
    Dispatch(request, response, entry, drop);
    if (drop) {
      // Headers go out, then the connection closes before the promised body.
      res.status = 200;
      res.set_content_provider(1, "application/octet-stream", [](size_t, size_t, httplib::DataSink&) { return false; });
      entry.status = 0;
    } else {
      res.status = response.status;
      for (const auto& h : response.headers) {
        if (Headers::NamesEqual(h.name, "Content-Type")) continue;
        res.headers.emplace(h.name, h.value);
      }
      res.set_content(response.body, response.headers.Get("Content-Type").value_or("text/plain"));
      entry.status = response.status;
    }
    entry.duration = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    log_.Add(std::move(entry));
    --active_;
  };
  server_->Get(kAnyPath, handle);
  server_->Post(kAnyPath, handle);
  server_->Put(kAnyPath, handle);
  server_->Patch(kAnyPath, handle);
  server_->Delete(kAnyPath, handle);
  server_->Options(kAnyPath, handle);
  // Requests the server answered by itself (malformed, or a method no handler takes).
  server_->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    if (t_dispatched) {
      t_dispatched = false;
      return;
    }
    RequestLogEntry entry;
    entry.time = std::chrono::system_clock::now();
    entry.method = req.method;
    entry.path = req.path;
    entry.status = res.status;
    entry.note = "not handled";
    entry.warning = true;
    log_.Add(std::move(entry));
  });
  server_->set_keep_alive_timeout(1);
  // An answer's head and body go out in two writes: without this the body waits for the peer's
  // delayed acknowledgement (about 40 ms on loopback) whenever the head is small.
  server_->set_tcp_nodelay(true);
  // The library's default also shares the port (SO_REUSEPORT): a second server on a taken port
  // would start and split the requests with the first. Only a port in TIME_WAIT is reused.
  server_->set_socket_options([](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });

  if (options_.port == 0) {
    port_ = server_->bind_to_any_port(kHost);
  } else {
    port_ = server_->bind_to_port(kHost, options_.port) ? options_.port : -1;
  }
  if (port_ <= 0) {
    if (error)
      *error = "cannot listen on " + std::string(kHost) + ":" + std::to_string(options_.port) +
               (options_.port != 0 ? " (is another server using that port?)" : "");
    server_.reset();
    port_ = 0;
    return false;
  }
  listenEnded_ = false;
  thread_ = std::thread([this] {
    server_->listen_after_bind();
    listenEnded_ = true;
  });
  // stop() only works once the server runs, so wait for it (bounded).
  for (int i = 0; i < 5000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!server_->is_running()) {
    if (error) *error = "the server did not start";
    Stop();
    return false;
  }
  return true;
}

void DevServer::Stop() {
  if (!server_) return;
  {
    std::lock_guard lock(stopMutex_);
    stopping_ = true;
  }
  stopSignal_.notify_all();
  // stop() does nothing until listening has begun, so repeat it until the serving loop ends.
  for (int i = 0; i < 10000 && thread_.joinable() && !listenEnded_; ++i) {
    server_->stop();
    if (!listenEnded_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

}  // namespace devserver
