/*
 * Runs a small HTTP responder on one background thread: the constructor opens the listening socket
 * and starts the thread, the destructor stops and joins it. Connections are served one at a time,
 * so a delayed answer also holds up the next client. The test's thread and the serving thread
 * share the stop flag, which is atomic, and the list of heads, which a mutex guards. The body,
 * delay, socket and port are set before the thread starts, so they are read without a lock.
 */
#pragma once

// A one-file HTTP server on a loopback port for download tests: answers every request with the
// set body (after an optional delay) and keeps the raw request heads it received.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services_test {

class LoopbackFileServer {
 public:
  explicit LoopbackFileServer(std::string body, std::chrono::milliseconds delay = {})
      : m_body(std::move(body)), m_delay(delay) {
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, so several servers can run side by side;
    // getsockname below reads back which one it was.
    address.sin_port = 0;
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(m_listen, 8);
    socklen_t length = sizeof address;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
  }
  ~LoopbackFileServer() {
    m_stop = true;
    // Joined before the close, so that Serve never polls a descriptor that is already closed.
    m_thread.join();
    ::close(m_listen);
  }

  std::string Url(const std::string& path = "/logs/f1") const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
  std::vector<std::string> Heads() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_heads;
  }

 private:
  void Serve() {
    while (!m_stop) {
      pollfd waiting{m_listen, POLLIN, 0};
      // Waits at most 20 ms at a time, so an idle server soon sees m_stop.
      if (::poll(&waiting, 1, 20) <= 0) continue;
      int connection = ::accept(m_listen, nullptr, nullptr);
      if (connection < 0) continue;
      std::string head;
      char buffer[1024];
      while (head.find("\r\n\r\n") == std::string::npos) {
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, 2000) <= 0) break;
        const auto got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        head.append(buffer, static_cast<std::size_t>(got));
      }
      {
        // Stored before the delay and the answer, so a client that has its answer finds its head
        // in Heads(). A head cut short by a timeout or hang-up is kept as far as it came.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_heads.push_back(head);
      }
      const auto until = std::chrono::steady_clock::now() + m_delay;
      while (!m_stop && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      const std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                                 std::to_string(m_body.size()) + "\r\n\r\n" + m_body;
      std::size_t sent = 0;
      while (!m_stop && sent < answer.size()) {
        // MSG_NOSIGNAL turns a client's early hang-up into a failed send instead of a SIGPIPE that
        // would end the test process.
        const auto put = ::send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (put <= 0) break;
        sent += static_cast<std::size_t>(put);
      }
      ::close(connection);
    }
  }

  std::string m_body;
  std::chrono::milliseconds m_delay;
  int m_listen = -1;
  int m_port = 0;
  std::atomic<bool> m_stop{false};
  mutable std::mutex m_mutex;
  std::vector<std::string> m_heads;
  std::thread m_thread;
};

}  // namespace services_test
