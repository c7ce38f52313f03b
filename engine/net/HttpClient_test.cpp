/*
 * Runs the HTTP client against servers inside the test process and compares what the caller sees
 * with what the servers received. Most tests build a request with Make, send it through the
 * fixture's client and let Run poll until the handle is done. The servers work on threads of their
 * own, so their counters are atomic or locked; callbacks and log lines arrive on the test's thread
 * during its own calls and use plain variables. ClosingServer works on bare sockets because it has
 * to drop a connection at an exact point. Requests to outside addresses are expected to be refused
 * before a connection is made.
 */
#include "engine/net/HttpClient.h"
#include "engine/net/HttpOpenCalls.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace engine::net {
namespace {

using namespace std::chrono_literals;

// A loopback server on an ephemeral port, on its own thread. Stalling handlers wait until the
// test ends (or a bound passes), so the server always stops.
class LoopbackServer {
 public:
  // All routes are registered before the thread starts, so the server never handles a request with
  // only part of them in place.
  LoopbackServer() {
    auto echo = [this](const httplib::Request& req, httplib::Response& res) {
      ++requests_;
      // What arrived is sent back in X- headers, which lets a test check the request's method,
      // headers and query from the result alone.
      res.set_header("X-Method", req.method);
      res.set_header("X-Got-Test", req.get_header_value("X-Test"));
      res.set_header("X-Got-Content-Type", req.get_header_value("Content-Type"));
      res.set_header("X-Got-Query", req.get_param_value("q"));
      // Two entries whose names differ only in case: the client has to treat them as one header
      // with two values, in this order.
      res.headers.emplace("X-Multi", "first");
      res.headers.emplace("x-multi", "second");
      res.set_content(req.method == "GET" ? std::string("hello") : req.body, "text/plain");
    };
    // HEAD has no route of its own. httplib hands it to the GET handler with req.method still
    // "HEAD", so the handler takes the branch that returns the empty request body instead of
    // "hello".
    server_.Get("/echo", echo);
    server_.Post("/echo", echo);
    server_.Put("/echo", echo);
    server_.Delete("/echo", echo);
    server_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("{\"code\":17}", "application/json");
    });
    // Counts before it waits, so a test can tell that the request has arrived while its answer is
    // still held back.
    server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      ++requests_;
      WaitForRelease();
      res.set_content("late", "text/plain");
    });
    server_.Get("/stall-body", [this](const httplib::Request&, httplib::Response& res) {
      // httplib calls the provider repeatedly with the number of bytes written so far. The first
      // call sends 4 bytes, the next one blocks, so the client has the headers and part of the
      // body when the stall begins.
      res.set_chunked_content_provider("text/plain", [this](size_t offset, httplib::DataSink& sink) {
        if (offset == 0) {
          sink.write("part", 4);
          return true;
        }
        WaitForRelease();
        sink.done();
        return true;
      });
    });
    // Here the length is announced in a Content-Length header; the chunked route below sends the
    // same number of bytes without announcing it.
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(10000, 'x'), "application/octet-stream");
    });
    server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
        // Called with offsets 0, 1000, up to 9000, which makes ten blocks; the call at 10000 ends
        // the body.
        if (offset >= 10000) {
          sink.done();
          return true;
        }
        const std::string block(1000, 'y');
        sink.write(block.data(), block.size());
        return true;
      });
    });
    // The target has no host, so a client that follows it has to resolve it against the first URL.
    server_.Get("/redirect",
                [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/echo?q=moved", 302); });
    server_.Get("/redirect-away", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("http://192.0.2.1/elsewhere", 302);
    });
    // Binding first makes the port known before Url can be called; the thread then only has to
    // start listening.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 2000 && !server_.is_running(); ++i) std::this_thread::sleep_for(1ms);
  }

  ~LoopbackServer() {
    {
      // Set under the mutex so that a handler that has just checked the flag, but does not sleep
      // yet, cannot miss the notification. The handlers have to be woken before the join, which
      // would otherwise last until their 10 s bound.
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    cv_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  bool Running() const { return port_ > 0 && server_.is_running(); }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int Requests() const { return requests_.load(); }

 private:
  // Once released_ is set this returns at once, also for handlers that get here later.
  void WaitForRelease() {
    std::unique_lock lock(mutex_);
    cv_.wait_for(lock, 10s, [this] { return released_; });
  }

  httplib::Server server_;
  int port_ = -1;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool released_ = false;
  std::atomic<int> requests_{0};
};

// Answers the first request on each connection and keeps the connection open; reads the second
// one and closes the connection without answering it. Counts the requests per body.
class ClosingServer {
 public:
  // If any socket call fails, port_ stays 0 and no thread is started; Running then reports false
  // and the destructor has nothing to join.
  ClosingServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which asks the system for a free one; getsockname
    // then reads back which one it chose.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener_, 8) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
      return;
    }
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~ClosingServer() {
    // Shutting the listener down makes the blocked accept fail, which ends the loop in Serve.
    // Serve joins its connection threads before it returns, so joining thread_ below waits for all
    // of them.
    stop_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    {
      // Connections the client still keeps end now rather than at their read time-out.
      std::lock_guard lock(mutex_);
      // Only shut down, not closed: each descriptor belongs to its connection thread, which wakes
      // from recv and closes it itself.
      for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
    }
    if (thread_.joinable()) thread_.join();
  }
  bool Running() const { return port_ > 0; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/call"; }
  // Counts exact matches, so callers need a distinct body for each request they want to follow.
  int Received(const std::string& body) {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count(bodies_.begin(), bodies_.end(), body));
  }

 private:
  // One request's body, or none when the connection ended first.
  std::optional<std::string> ReadRequest(int fd, std::string& buffer) {
    char chunk[4096];
    for (;;) {
      // The buffer belongs to the connection and may already hold bytes read past the previous
      // request, so it is searched before anything more is received.
      const auto end = buffer.find("\r\n\r\n");
      if (end != std::string::npos) {
        std::size_t length = 0;
        const auto at = buffer.find("Content-Length: ");
        // 16 is the length of "Content-Length: ". The check against end keeps the same words
        // inside a body from being taken for the header; without the header the length stays 0.
        if (at != std::string::npos && at < end) length = std::stoul(buffer.substr(at + 16));
        // The blank line takes 4 bytes. With the body "first-0" the request is complete once the
        // buffer holds end + 4 + 7 bytes; until then the loop receives more.
        if (buffer.size() >= end + 4 + length) {
          std::string body = buffer.substr(end + 4, length);
          buffer.erase(0, end + 4 + length);
          return body;
        }
      }
      const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
      // 0 means the client closed the connection; a negative value is an error or the receive
      // time-out. Either way no complete request is coming.
      if (n <= 0) return std::nullopt;
      buffer.append(chunk, static_cast<std::size_t>(n));
    }
  }

  // Each connection is served on its own, as a client may hold one open while it opens another.
  void Serve() {
    while (!stop_) {
      const int fd = ::accept(listener_, nullptr, nullptr);
      if (fd < 0) break;
      {
        std::lock_guard lock(mutex_);
        // Registered before its thread starts, so the destructor can find and shut down the
        // connection from the beginning.
        open_.push_back(fd);
      }
      // connections_ is used by this thread alone and therefore needs no lock, unlike open_ and
      // bodies_.
      connections_.emplace_back([this, fd] { ServeConnection(fd); });
    }
    for (auto& connection : connections_) connection.join();
  }
  void ServeConnection(int fd) {
    // An idle connection gives up after 5 s without data, so its thread ends even if the client
    // keeps the connection open.
    timeval tv{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::string buffer;
    for (int index = 0; !stop_; ++index) {
      auto body = ReadRequest(fd, buffer);
      if (!body) break;
      {
        std::lock_guard lock(mutex_);
        // Recorded before the answer is sent, so once the client has its result the test finds the
        // body in the count.
        bodies_.push_back(*body);
      }
      if (index > 0) break;  // taken in, never answered
      // Content-Length matches the 2 bytes of "ok", so the client knows where the answer ends and
      // can keep the connection for another request.
      const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\nok";
      ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
    std::lock_guard lock(mutex_);
    // Removed from the list and closed under one lock. Otherwise the destructor could shut down a
    // number that the system has already given to another descriptor.
    open_.erase(std::remove(open_.begin(), open_.end(), fd), open_.end());
    ::close(fd);
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::vector<std::thread> connections_;
  std::vector<int> open_;
  std::mutex mutex_;
  std::vector<std::string> bodies_;
};

class HttpClientTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a server that
  // did not start.
  void SetUp() override { ASSERT_TRUE(server_.Running()); }

  // Polls until the call is done, for at most 5000 rounds or 10 s.
  HttpResult Run(const HttpRequestHandle& handle) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Sleeping 2 ms between rounds leaves the server's threads time to work. The deadline matters
    // when rounds take longer than that, as 5000 of them could then exceed 10 s.
    for (int i = 0; i < 5000 && !handle.IsDone() && std::chrono::steady_clock::now() < deadline; ++i) {
      client_.Poll();
      std::this_thread::sleep_for(2ms);
    }
    client_.Poll();  // deliver callbacks of calls done outside Poll
    EXPECT_TRUE(handle.IsDone());
    if (handle.Result()) return *handle.Result();
    // A call that did not finish gets a recognisable failed result, so the test's own checks can
    // go on without a null pointer.
    HttpResult notDone;
    notDone.kind = HttpResultKind::ConnectionError;
    notDone.error = "not done";
    return notDone;
  }

  HttpRequest Make(HttpMethod method, const std::string& path) {
    HttpRequest r;
    r.method = method;
    r.url = server_.Url(path);
    return r;
  }

  // The order of these members matters. They are destroyed in reverse, so the client goes first
  // and aborts its open calls while the log vector it writes to and the server still exist.
  LoopbackServer server_;
  std::vector<std::string> logLines_;
  HttpClient client_{HttpClientOptions{"", [this](HttpLogLevel, const std::string& line) { logLines_.push_back(line); }}};
};

TEST_F(HttpClientTest, GetPostPutDeleteAndHeadCarryHeadersBothWays) {
  struct Case {
    HttpMethod method;
    std::string body;
    std::string expectedBody;
  };
  // The PUT body has a zero byte in the middle, so its length of 7 is given explicitly; built from
  // the literal alone it would stop at "bin". It shows that bodies are carried by length in both
  // directions.
  const std::vector<Case> cases = {
      {HttpMethod::Get, "", "hello"},
      {HttpMethod::Post, "{\"a\":1}", "{\"a\":1}"},
      {HttpMethod::Put, std::string("bin\0ary", 7), std::string("bin\0ary", 7)},
      {HttpMethod::Delete, "", ""},
      {HttpMethod::Head, "", ""},
  };
  for (const auto& c : cases) {
    HttpRequest request = Make(c.method, "/echo?q=1");
    request.SetBody(c.body);
    request.headers.Add("X-Test", "value 1");
    request.headers.Add("Content-Type", "application/json");
    int calls = 0;
    // Keeps the address the callback was given, to compare with handle.Result() below: both must
    // be the same object, not two copies. The local r is a copy and would not do for this.
    const HttpResult* seen = nullptr;
    auto handle = client_.Send(request, [&](const HttpResult& r) {
      ++calls;
      seen = &r;
    });
    const HttpResult r = Run(handle);
    const std::string name = HttpMethodName(c.method);
    EXPECT_EQ(r.kind, HttpResultKind::Success) << name << ": " << r.error;
    EXPECT_EQ(r.status, 200) << name;
    EXPECT_EQ(calls, 1) << name;
    EXPECT_EQ(seen, handle.Result()) << name;
    EXPECT_EQ(r.BodyText(), c.expectedBody) << name;
    EXPECT_EQ(r.headers.Get("x-method").value_or(""), c.method == HttpMethod::Head ? "HEAD" : name);
    // The lookups deliberately use a different case from the names the server set, because header
    // names are matched without regard to case.
    EXPECT_EQ(r.headers.Get("X-GOT-TEST").value_or(""), "value 1") << name;
    EXPECT_EQ(r.headers.Get("x-got-content-type").value_or(""), "application/json") << name;
    EXPECT_EQ(r.headers.Get("x-got-query").value_or(""), "1") << name;
    EXPECT_EQ(r.headers.GetAll("X-Multi"), (std::vector<std::string>{"first", "second"})) << name;
    EXPECT_TRUE(r.error.empty()) << name;
  }
  ASSERT_FALSE(logLines_.empty());
  // The cases run one after another and GET is the first, so its line is at the front. A position
  // of 0 means the line starts with this text.
  EXPECT_EQ(logLines_.front().find("GET http://127.0.0.1:"), 0u) << logLines_.front();
  // The arrow directly after the path shows that the query was cut off before logging.
  EXPECT_NE(logLines_.front().find("/echo -> 200"), std::string::npos) << logLines_.front();
  for (const auto& line : logLines_) EXPECT_EQ(line.find("q=1"), std::string::npos) << line;
}

TEST_F(HttpClientTest, RawBodyGetsNoContentTypeUnlessGiven) {
  HttpRequest request = Make(HttpMethod::Post, "/echo");
  request.SetBody("raw");
  const HttpResult r = Run(client_.Send(request));
  EXPECT_EQ(r.kind, HttpResultKind::Success);
  // The server sets this header on every echo, empty if no type arrived. "?" would mean that the
  // header itself was missing. libcurl on its own adds a form content type to a POST with a body,
  // which must not happen here.
  EXPECT_EQ(r.headers.Get("x-got-content-type").value_or("?"), "");
}

TEST_F(HttpClientTest, ServerErrorKeepsBodyAndIsAProtocolError) {
  const HttpResult r = Run(client_.Send(Make(HttpMethod::Get, "/fail")));
  EXPECT_EQ(r.kind, HttpResultKind::ProtocolError);
  EXPECT_TRUE(r.Failed());
  EXPECT_EQ(r.status, 500);
  EXPECT_EQ(r.BodyText(), "{\"code\":17}");
  EXPECT_EQ(r.headers.Get("content-type").value_or(""), "application/json");
  EXPECT_NE(r.error.find("500"), std::string::npos) << r.error;
  EXPECT_EQ(r.error.find("code"), std::string::npos) << "the error text must not carry the body";
}

// One path stalls before any header, the other after the headers and 4 bytes of body, so the limit
// must cover the whole call and not just the wait for the first byte.
TEST_F(HttpClientTest, StalledAnswerEndsAtTheTimeout) {
  for (const std::string path : {"/stall", "/stall-body"}) {
    HttpRequest request = Make(HttpMethod::Get, path);
    request.timeout = 200ms;
    const HttpResult r = Run(client_.Send(request));
    EXPECT_EQ(r.kind, HttpResultKind::Timeout) << path << ": " << r.error;
    // The lower bound is 10 ms under the limit to allow for timer rounding; a call that failed
    // early for another reason would fall below it.
    EXPECT_GE(r.elapsed, std::chrono::microseconds(190ms)) << path;
    EXPECT_FALSE(r.error.empty()) << path;
  }
}

TEST(HttpRequestTest, TimeoutIsAlwaysApplied) {
  HttpRequest r;
  EXPECT_EQ(r.EffectiveTimeout(), HttpRequest::kDefaultTimeout);
  EXPECT_EQ(HttpRequest::kDefaultTimeout, std::chrono::milliseconds(5000));
  // Zero and negative values mean the default, not "no limit", so a request cannot switch its time
  // limit off.
  r.timeout = std::chrono::milliseconds(0);
  EXPECT_EQ(r.EffectiveTimeout(), HttpRequest::kDefaultTimeout);
  r.timeout = std::chrono::milliseconds(-3);
  EXPECT_EQ(r.EffectiveTimeout(), HttpRequest::kDefaultTimeout);
  r.timeout = std::chrono::milliseconds(250);
  EXPECT_EQ(r.EffectiveTimeout(), std::chrono::milliseconds(250));
}

TEST_F(HttpClientTest, CancelAbortsTheTransferAndReportsCancelled) {
  std::vector<HttpResultKind> seen;
  auto handle = client_.Send(Make(HttpMethod::Get, "/stall"), [&](const HttpResult& r) { seen.push_back(r.kind); });
  // Cancelling before the request has arrived would test less: the wait makes sure that a running
  // transfer is the one aborted.
  for (int i = 0; i < 2000 && server_.Requests() == 0; ++i) {
    client_.Poll();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_EQ(server_.Requests(), 1);
  EXPECT_FALSE(handle.IsDone());
  handle.Cancel();
  // The handle must show the outcome right after Cancel, with no Poll in between, while the
  // callback still waits for the next one.
  ASSERT_TRUE(handle.IsDone());
  EXPECT_EQ(handle.Result()->kind, HttpResultKind::Cancelled);
  EXPECT_TRUE(seen.empty()) << "callbacks run only from Poll";
  client_.Poll();
  EXPECT_EQ(seen, std::vector<HttpResultKind>{HttpResultKind::Cancelled});
  // The call is finished and delivered, so a second Cancel must neither change it nor run the
  // callback again: seen stays at one entry.
  handle.Cancel();
  client_.Poll();
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(client_.PendingCount(), 0u);
}

TEST_F(HttpClientTest, PlainHttpToAnOutsideAddressIsRefusedBeforeConnecting) {
  int calls = 0;
  HttpRequest request;
  // The query holds a word that the log check at the end looks for.
  request.url = "http://192.0.2.1/api/x?token=secret";
  auto handle = client_.Send(request, [&](const HttpResult& r) {
    ++calls;
    EXPECT_EQ(r.kind, HttpResultKind::Refused);
  });
  // Done inside Send: no transfer was ever created, so nothing left this machine.
  ASSERT_TRUE(handle.IsDone());
  EXPECT_EQ(handle.Result()->kind, HttpResultKind::Refused);
  EXPECT_EQ(handle.Result()->status, 0);
  EXPECT_NE(handle.Result()->error.find("loopback"), std::string::npos) << handle.Result()->error;
  EXPECT_EQ(calls, 0);
  client_.Poll();
  EXPECT_EQ(calls, 1);
  ASSERT_FALSE(logLines_.empty());
  EXPECT_EQ(logLines_.back().find("secret"), std::string::npos) << logLines_.back();
}

TEST_F(HttpClientTest, MalformedRequestsAreRefused) {
  // Four copies of a good request, each broken in one way: a line break in a header value, a space
  // in a header name, a HEAD with a body, and a scheme other than HTTP. The line break matters
  // most, as it would otherwise add a header of its own.
  std::vector<HttpRequest> requests(4, Make(HttpMethod::Get, "/echo"));
  requests[0].headers.Add("X-Bad", "a\r\nX-Injected: 1");
  requests[1].headers.Add("Bad Name", "x");
  requests[2].method = HttpMethod::Head;
  requests[2].SetBody("x");
  requests[3].url = "ftp://127.0.0.1/";
  for (auto& request : requests) {
    auto handle = client_.Send(request);
    ASSERT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Result()->kind, HttpResultKind::Refused) << handle.Result()->error;
  }
  // Gives anything that was started by mistake a chance to move before the server's count is
  // checked.
  client_.Poll();
  EXPECT_EQ(server_.Requests(), 0);
}

TEST_F(HttpClientTest, BodyOverTheSizeCapEndsWithAClearError) {
  // The first answer announces 10000 bytes, so its size can be known from the headers. The second
  // does not: 4096 is passed only in the fifth block of 1000, after 4000 bytes have been accepted.
  for (const std::string path : {"/big", "/big-chunked"}) {
    const HttpResult r = Run(client_.Send(HttpRequest::Get(server_.Url(path), 4096)));
    EXPECT_EQ(r.kind, HttpResultKind::ProcessingError) << path;
    EXPECT_NE(r.error.find("4096"), std::string::npos) << path << ": " << r.error;
    EXPECT_LE(r.body.size(), 4096u) << path;
  }
  // The cap is inclusive: exactly 10000 bytes under a cap of 10000 are a success.
  const HttpResult fits = Run(client_.Send(HttpRequest::Get(server_.Url("/big"), 10000)));
  EXPECT_EQ(fits.kind, HttpResultKind::Success) << fits.error;
  EXPECT_EQ(fits.body.size(), 10000u);
}

TEST_F(HttpClientTest, FormPostPercentEncodesTheBody) {
  // A single text is encoded as a whole, so its "&" and "=" become %26 and %3D instead of
  // separating fields, and a space becomes %20. The two-byte letter is encoded byte by byte as
  // %C3%A9.
  const HttpResult text = Run(client_.Send(HttpRequest::FormPost(server_.Url("/echo"), "a b&c=\xC3\xA9\n")));
  EXPECT_EQ(text.kind, HttpResultKind::Success) << text.error;
  EXPECT_EQ(text.BodyText(), "a%20b%26c%3D%C3%A9%0A");
  EXPECT_EQ(text.headers.Get("x-got-content-type").value_or(""), "application/x-www-form-urlencoded");

  // With fields, "&" and "=" are put between the encoded parts and stay as they are. A space
  // becomes "+" here, so a real plus has to become %2B to be told apart from it.
  const HttpResult fields = Run(client_.Send(HttpRequest::FormPost(server_.Url("/echo"), {{"user id", "7"}, {"q", "x+y"}})));
  EXPECT_EQ(fields.BodyText(), "user+id=7&q=x%2By");
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyWhenAskedAndThroughThePolicy) {
  const HttpResult notFollowed = Run(client_.Send(Make(HttpMethod::Get, "/redirect")));
  // A redirect that is not followed is an ordinary answer: it counts as a success, with status 302
  // and the target left in its header.
  EXPECT_EQ(notFollowed.kind, HttpResultKind::Success);
  EXPECT_EQ(notFollowed.status, 302);
  EXPECT_EQ(notFollowed.headers.Get("location").value_or(""), "/echo?q=moved");

  HttpRequest follow = Make(HttpMethod::Get, "/redirect");
  follow.followRedirects = true;
  follow.headers.Add("X-Test", "kept");
  const HttpResult followed = Run(client_.Send(follow));
  EXPECT_EQ(followed.kind, HttpResultKind::Success) << followed.error;
  EXPECT_EQ(followed.status, 200);
  EXPECT_EQ(followed.headers.Get("x-got-query").value_or(""), "moved");
  // The request's own headers have to go along to the new target.
  EXPECT_EQ(followed.headers.Get("x-got-test").value_or(""), "kept");

  HttpRequest away = Make(HttpMethod::Get, "/redirect-away");
  away.followRedirects = true;
  const HttpResult refused = Run(client_.Send(away));
  EXPECT_EQ(refused.kind, HttpResultKind::Refused);
  // The status is that of the redirect answer, the last one received; the address it pointed to
  // was turned down before a connection was made.
  EXPECT_EQ(refused.status, 302);
  EXPECT_NE(refused.error.find("loopback"), std::string::npos) << refused.error;
}

TEST_F(HttpClientTest, ConnectionRefusedIsAConnectionError) {
  // Bind a port without listening, then close it: nothing answers there.
  int port = 0;
  {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    // The port stays known after the socket is closed at the end of this block.
    port = ntohs(addr.sin_port);
    ::close(fd);
  }
  HttpRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(port) + "/";
  const HttpResult r = Run(client_.Send(request));
  EXPECT_EQ(r.kind, HttpResultKind::ConnectionError);
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.error.empty());
}

// The server answers the first request of a connection and drops the connection at the second, as
// a server closing an idle kept connection while a request crosses it.
TEST_F(HttpClientTest, APostNeverGoesOnAKeptConnectionAndAGetOnADroppedOneIsSentAgain) {
  ClosingServer closing;
  ASSERT_TRUE(closing.Running());
  struct Case {
    HttpMethod method;
    HttpResultKind second;  // the second call, after one that left a connection to keep
    int arrivals;           // how often its body reached the server
  };
  const std::vector<Case> cases = {
      // A request that may not be sent twice takes a connection of its own: it is sent once and answered.
      {HttpMethod::Post, HttpResultKind::Success, 1},
      {HttpMethod::Put, HttpResultKind::Success, 1},
      // A GET changes nothing: it goes on the kept connection and, dropped there, is sent again.
      {HttpMethod::Get, HttpResultKind::Success, 2},
  };
  int round = 0;
  for (const auto& c : cases) {
    const std::string name = HttpMethodName(c.method);
    auto make = [&](const std::string& body) {
      HttpRequest request;
      request.method = c.method;
      request.url = closing.Url();
      request.SetBody(body);
      return request;
    };
    // The round number makes the bodies unique, such as "second-0" and "second-1", so counts of
    // different cases on the shared server do not mix.
    const std::string first = "first-" + std::to_string(round);
    const std::string second = "second-" + std::to_string(round);
    ++round;
    const HttpResult opened = Run(client_.Send(make(first)));
    ASSERT_EQ(opened.kind, HttpResultKind::Success) << name << ": " << opened.error;
    // A GET arrives as the second request on the kept connection, is recorded and dropped, then
    // arrives again as the first on a new one and is answered: 2 arrivals. A POST opens a new
    // connection straight away and is answered there: 1 arrival.
    const HttpResult dropped = Run(client_.Send(make(second)));
    EXPECT_EQ(dropped.kind, c.second) << name << ": " << dropped.error;
    EXPECT_EQ(closing.Received(second), c.arrivals) << name;
    if (c.second != HttpResultKind::Success) {
      EXPECT_EQ(dropped.status, 0) << name;
      EXPECT_NE(dropped.error.find("not sent again"), std::string::npos) << dropped.error;
    }
  }
}

TEST(HttpRequestTest, EveryCallHasABodyCap) {
  HttpRequest r;
  EXPECT_EQ(r.EffectiveMaxBodyBytes(), HttpRequest::kDefaultMaxBodyBytes);
  r.maxBodyBytes = 4096;
  EXPECT_EQ(r.EffectiveMaxBodyBytes(), 4096);
  // A negative cap comes out as 0, unlike a negative timeout, which falls back to the default.
  r.maxBodyBytes = -1;
  EXPECT_EQ(r.EffectiveMaxBodyBytes(), 0);
}

TEST_F(HttpClientTest, ManyCallsRunAtOnceAndCallbacksMaySendMore) {
  std::vector<int> done;
  std::vector<HttpRequestHandle> handles;
  for (int i = 0; i < 12; ++i) {
    // i is captured by value because the loop variable is gone by the time the callback runs; done
    // outlives the calls and is captured by reference.
    handles.push_back(client_.Send(Make(HttpMethod::Get, "/echo"), [&, i](const HttpResult& r) {
      EXPECT_EQ(r.kind, HttpResultKind::Success);
      done.push_back(i);
    }));
  }
  // Filled in by the thirteenth callback, that is, while Poll is delivering: Send has to work from
  // inside it.
  HttpRequestHandle chained;
  handles.push_back(client_.Send(Make(HttpMethod::Get, "/echo"),
                                 [&](const HttpResult&) { chained = client_.Send(Make(HttpMethod::Get, "/echo")); }));
  // Each Poll moves all calls on, so while the first is waited for the others progress too. The
  // order of completion is left open, which is why only the size of done is checked.
  for (auto& h : handles) Run(h);
  ASSERT_TRUE(chained.IsValid());
  EXPECT_EQ(Run(chained).kind, HttpResultKind::Success);
  EXPECT_EQ(done.size(), 12u);
}

TEST_F(HttpClientTest, DestroyingTheClientAbandonsOpenCalls) {
  HttpRequestHandle handle;
  int calls = 0;
  {
    HttpClient local;
    // The server holds this answer back, so the call is certain to be open when the client goes at
    // the end of the block.
    handle = local.Send(Make(HttpMethod::Get, "/stall"), [&](const HttpResult&) { ++calls; });
    local.Poll();
  }
  // The handle shares the call's state and stays readable after the client is gone. Cancel must be
  // harmless then as well, and the callback must not have run.
  ASSERT_TRUE(handle.IsDone());
  EXPECT_EQ(handle.Result()->kind, HttpResultKind::Cancelled);
  handle.Cancel();
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, OpenCallsAreCountedAcrossClientsUntilDeliveredOrAbandoned) {
  // The counter covers all clients in the process, so the test compares with its starting value
  // instead of assuming 0.
  const std::size_t before = HttpOpenCalls();
  auto first = client_.Send(Make(HttpMethod::Get, "/echo"));
  HttpRequest refused;
  refused.url = "http://192.0.2.1/x";
  client_.Send(refused);  // done at once, still open until its delivery
  {
    HttpClient other;
    other.Send(Make(HttpMethod::Get, "/stall"));
    // Three calls are open: the first one, the refused one awaiting its delivery, and the stalled
    // one. Dropping a handle, as the last two sends do, does not close a call.
    EXPECT_EQ(HttpOpenCalls(), before + 3);
  }
  EXPECT_EQ(HttpOpenCalls(), before + 2) << "a destroyed client's calls are no longer open";
  // Waits only for the first call, but its Polls also deliver the refused one on the same client,
  // which brings the count back to the start.
  Run(first);
  EXPECT_EQ(HttpOpenCalls(), before);
}

}  // namespace
}  // namespace engine::net
