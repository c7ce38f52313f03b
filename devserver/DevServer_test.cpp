/*
 * Runs a real DevServer on loopback and checks both what an HTTP client receives and what the
 * request log keeps. The fixture gives each test its own server, folder and client, and tests add
 * routes and faults while the server is already running. A request passes the faults, then the
 * asset host, then the router. The server adds the log entry before its handler returns and the
 * answer is written, so a test can read the log as soon as its client call comes back.
 */
#include "devserver/DevServer.h"

#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <fstream>
#include <future>

namespace devserver {
namespace {

using namespace std::chrono_literals;

class DevServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests apart when they run in parallel, as two
    // processes or as two tests.
    root_ = std::filesystem::temp_directory_path() / ("devserver_test_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "assets" / "ver_1");
    std::ofstream(root_ / "assets" / "ver_1" / "ablist.json") << "{\"data\":[]}";
    // The explicit length of 6 keeps the zero byte and the one after it. Built from the bare
    // literal, the string would end after four bytes, and the byte-for-byte check would no longer
    // cover embedded zeros.
    std::ofstream(root_ / "assets" / "ver_1" / "abc_unit.bytes", std::ios::binary) << std::string("PK\x03\x04\0\x01", 6);
    // This file lies beside the assets folder, one level above what may be served, so a path that
    // climbs out has something real to find.
    std::ofstream(root_ / "secret.txt") << "top secret";

    DevServerOptions options;
    options.assetsDir = root_ / "assets";
    options.dataDir = root_ / "data";
    server_ = std::make_unique<DevServer>(options);
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->Port());
    client_->set_url_encode(false);  // send paths exactly as written
    client_->set_read_timeout(5, 0);
    client_->set_connection_timeout(5, 0);
  }

  // The server goes before the folder: its destructor stops serving and joins the thread, so no
  // request is still reading files while they are deleted.
  void TearDown() override {
    client_.reset();
    server_.reset();
    std::filesystem::remove_all(root_);
  }

  // An empty log gives a default entry, so a test fails on its own expectation instead of calling
  // back() on an empty list.
  RequestLogEntry LastEntry() const {
    const auto entries = server_->Log().Entries();
    return entries.empty() ? RequestLogEntry{} : entries.back();
  }

  std::filesystem::path root_;
  std::unique_ptr<DevServer> server_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(DevServerTest, ListensOnAnEphemeralLoopbackPort) {
  EXPECT_GT(server_->Port(), 0);
  EXPECT_TRUE(server_->IsRunning());
  EXPECT_EQ(server_->BaseUrl(), "http://127.0.0.1:" + std::to_string(server_->Port()));
}

TEST_F(DevServerTest, AssetHostServesFilesByteForByte) {
  auto list = client_->Get("/assets/ver_1/ablist.json");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->status, 200);
  EXPECT_EQ(list->body, "{\"data\":[]}");
  EXPECT_EQ(list->get_header_value("Content-Type"), "application/json");

  auto bundle = client_->Get("/assets/ver_1/abc_unit.bytes");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->status, 200);
  EXPECT_EQ(bundle->body, std::string("PK\x03\x04\0\x01", 6));
  EXPECT_EQ(bundle->get_header_value("Content-Type"), "application/octet-stream");

  // The asset host answers for its whole prefix, so a missing file gets its 404 there and the
  // router is not asked.
  auto missing = client_->Get("/assets/ver_1/none.bytes");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);
  EXPECT_EQ(LastEntry().path, "/assets/ver_1/none.bytes");
  EXPECT_EQ(LastEntry().status, 404);
}

// The list covers plain dot segments, percent-encoded dots, encoded slash and backslash, and
// doubled slashes. The last path leads to a file that exists, yet its empty segment is still
// refused. Expecting 400 rather than 404 shows that the path itself was rejected, not that a file
// was merely not found.
TEST_F(DevServerTest, AssetHostRefusesPathsThatLeaveItsFolder) {
  const std::vector<std::string> paths = {
      "/assets/../secret.txt",      "/assets/ver_1/../../secret.txt", "/assets/%2e%2e/secret.txt",
      "/assets/..%2fsecret.txt",    "/assets/..%5csecret.txt",        "/assets//etc/passwd",
      "/assets/ver_1//ablist.json",
  };
  for (const auto& path : paths) {
    // With the log emptied, LastEntry can only describe the path under test and not the refusal
    // before it.
    server_->Log().Clear();
    auto res = client_->Get(path);
    ASSERT_TRUE(res) << path;
    EXPECT_EQ(res->status, 400) << path;
    EXPECT_EQ(res->body.find("secret"), std::string::npos) << path;
    const RequestLogEntry entry = LastEntry();
    EXPECT_EQ(entry.status, 400) << path;
    EXPECT_TRUE(entry.warning) << path;
    EXPECT_NE(entry.note.find("refused path"), std::string::npos) << path << ": " << entry.note;
  }
}

// The path is logged without its query string, so the token stays out of it, and the note is fixed
// text that takes nothing from the body.
TEST_F(DevServerTest, UnknownRequestAnswers404AndIsLoggedLoudly) {
  auto res = client_->Post("/api/nothing?token=abc", "{\"password\":\"p\"}", "application/json");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 404);
  const RequestLogEntry entry = LastEntry();
  EXPECT_EQ(entry.method, "POST");
  EXPECT_EQ(entry.path, "/api/nothing");
  EXPECT_EQ(entry.status, 404);
  EXPECT_TRUE(entry.warning);
  EXPECT_NE(entry.note.find("unknown route"), std::string::npos);
  EXPECT_EQ(entry.note.find("password"), std::string::npos);
}

TEST_F(DevServerTest, RoutedHandlerSeesMethodPathHeadersBodyAndQuery) {
  server_->Routes().Add("PUT", "/api/echo", [](const Request& r) {
    Response res = Response::Json(201, r.body);
    res.headers.Add("X-Method", r.method);
    // The client sends X-SL-Token and the handler asks for x-sl-token, which checks that header
    // names match in any case.
    res.headers.Add("X-Token", r.headers.Get("x-sl-token").value_or(""));
    res.headers.Add("X-Query", r.Query("q").value_or("") + "|" + r.Query("k").value_or(""));
    return res;
  });
  // The query covers both decodings: the plus in q=a+b becomes a space, and %C3%A9 becomes the two
  // bytes C3 A9, so X-Query comes back as "a b|" followed by those bytes.
  auto res = client_->Put("/api/echo?q=a+b&k=%C3%A9", {{"X-SL-Token", "t1"}}, "{\"a\":1}", "application/json");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 201);
  EXPECT_EQ(res->body, "{\"a\":1}");
  EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
  EXPECT_EQ(res->get_header_value("X-Method"), "PUT");
  EXPECT_EQ(res->get_header_value("X-Token"), "t1");
  EXPECT_EQ(res->get_header_value("X-Query"), "a b|\xC3\xA9");
  EXPECT_EQ(server_->Log().Count("PUT", "/api/echo"), 1u);
  EXPECT_FALSE(LastEntry().warning);
}

// Dispatch catches the exception and turns it into a 500 with a warning, so one broken handler
// does not end the serving loop.
TEST_F(DevServerTest, HandlerThatThrowsAnswers500) {
  server_->Routes().Add("GET", "/api/broken", [](const Request&) -> Response { throw std::runtime_error("boom"); });
  auto res = client_->Get("/api/broken");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 500);
  EXPECT_TRUE(LastEntry().warning);
  EXPECT_TRUE(server_->IsRunning());
}

// Once() uses the fault up on its first match, so the second request reaches the route behind it.
TEST_F(DevServerTest, InjectedStatusOnceThenNormal) {
  server_->Routes().Add("GET", "/api/ping", [](const Request&) { return Response::Text(200, "pong"); });
  server_->Faults().Add("/api/*", Fault::Status(503).Once());
  auto first = client_->Get("/api/ping");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status, 503);
  EXPECT_NE(LastEntry().note.find("injected fault: status 503"), std::string::npos) << LastEntry().note;
  auto second = client_->Get("/api/ping");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->status, 200);
  EXPECT_EQ(second->body, "pong");
}

TEST_F(DevServerTest, InjectedStatusAlwaysAndDelay) {
  server_->Routes().Add("GET", "/api/ping", [](const Request&) { return Response::Text(200, "pong"); });
  // No route exists for this path. A status fault answers before the router is asked, and without
  // Once() it stays in force, so both requests get 500 and not 404.
  server_->Faults().Add("/api/always", Fault::Status(500));
  for (int i = 0; i < 2; ++i) {
    auto res = client_->Get("/api/always");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 500);
  }
  server_->Faults().Clear();
  // A delay alone does not answer: after the wait the request goes on to its route. The logged
  // duration starts before the fault is taken, so it includes the 300 ms.
  server_->Faults().Add("/api/ping", Fault::Delay(300));
  auto delayed = client_->Get("/api/ping");
  ASSERT_TRUE(delayed);
  EXPECT_EQ(delayed->status, 200);
  EXPECT_EQ(delayed->body, "pong");
  EXPECT_GE(LastEntry().duration, 300ms);
  EXPECT_NE(LastEntry().note.find("delay 300 ms"), std::string::npos);
}

TEST_F(DevServerTest, InjectedDropGivesNoCompleteAnswer) {
  server_->Routes().Add("GET", "/api/ping", [](const Request&) { return Response::Text(200, "pong"); });
  server_->Faults().Add("/api/ping", Fault::Drop().Once());
  // The server sends a 200 head promising one byte and then closes, so the client reports a failed
  // call instead of a response. The log records status 0 for it.
  auto dropped = client_->Get("/api/ping");
  EXPECT_FALSE(dropped) << "the connection closes before the promised body";
  EXPECT_EQ(LastEntry().status, 0);
  httplib::Client fresh("127.0.0.1", server_->Port());
  auto after = fresh.Get("/api/ping");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->body, "pong");
}

// Unlike Drop, DropAnswer lets the handler run and discards only its answer. The client sees the
// same failure, but the work is done, so its retry runs the handler again and served goes from 1
// to 2.
TEST_F(DevServerTest, AnAnswerDroppedAfterHandlingIsLostButTheRequestWasServed) {
  int served = 0;
  server_->Routes().Add("POST", "/api/buy", [&served](const Request&) {
    ++served;
    return Response::Text(200, "bought");
  });
  server_->Faults().Add("/api/buy", Fault::DropAnswer().Once());
  EXPECT_FALSE(client_->Post("/api/buy", "", "text/plain")) << "the answer never arrives";
  EXPECT_EQ(served, 1);
  EXPECT_EQ(LastEntry().status, 0);
  EXPECT_NE(LastEntry().note.find("drop after handling"), std::string::npos);
  httplib::Client fresh("127.0.0.1", server_->Port());
  auto again = fresh.Post("/api/buy", "", "text/plain");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->body, "bought");
  EXPECT_EQ(served, 2);
}

// Stop wakes the handler sleeping in the 60 s delay, which then answers 503. The client may get
// that 503 or lose the connection, which gives -1, so the test only rules out 200.
TEST_F(DevServerTest, StopEndsAPendingDelayPromptly) {
  server_->Routes().Add("GET", "/api/slow", [](const Request&) { return Response::Text(200, "late"); });
  server_->Faults().Add("/api/slow", Fault::Delay(60000));
  auto pending = std::async(std::launch::async, [port = server_->Port()] {
    httplib::Client c("127.0.0.1", port);
    c.set_read_timeout(30, 0);
    auto res = c.Get("/api/slow");
    return res ? res->status : -1;
  });
  // Stopping before the request has arrived would leave no delay to interrupt. The wait is
  // bounded, so a lost request fails the assertion below instead of hanging.
  for (int i = 0; i < 5000 && server_->ActiveRequests() == 0; ++i) std::this_thread::sleep_for(1ms);
  ASSERT_EQ(server_->ActiveRequests(), 1u);
  server_->Stop();
  EXPECT_FALSE(server_->IsRunning());
  // Ten seconds is less than both the 60 s delay and the client's 30 s read timeout, so neither of
  // them running out can pass for a prompt stop.
  ASSERT_EQ(pending.wait_for(10s), std::future_status::ready);
  const int status = pending.get();
  EXPECT_NE(status, 200);
  server_->Stop();  // twice is fine
}

TEST_F(DevServerTest, AccountStoreRoundTripThroughAnEndpoint) {
  ASSERT_NE(server_->Accounts(), nullptr);
  AccountStore& store = *server_->Accounts();
  server_->Routes().Add("POST", "/api/save/*", [&store](const Request& r) {
    const std::string id = r.path.substr(std::string("/api/save/").size());
    // With exceptions turned off, bad JSON gives a discarded value, so the route answers 400
    // itself instead of throwing and ending as a 500.
    auto doc = nlohmann::ordered_json::parse(r.body, nullptr, false);
    if (doc.is_discarded()) return Response::Text(400, "bad json");
    return store.Save(id, doc) ? Response::Text(200, "ok") : Response::Text(400, "refused");
  });
  auto saved = client_->Post("/api/save/p42", "{\"gems\":10,\"units\":[1,2]}", "application/json");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->status, 200);
  const AccountLoad loaded = store.Load("p42");
  ASSERT_EQ(loaded.status, AccountLoadStatus::Ok);
  EXPECT_EQ(loaded.document.dump(), "{\"gems\":10,\"units\":[1,2]}");
  // The encoded slashes reach the handler decoded, so the id becomes "../../escape" and it is the
  // store's Save that refuses it.
  auto refused = client_->Post("/api/save/..%2f..%2fescape", "{}", "application/json");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 400);
  EXPECT_FALSE(std::filesystem::exists(root_ / "escape.json"));
}

// Two one-time faults on the same path are used in the order they were added: the first call is
// dropped, the second gets 503, and the third reaches the route.
TEST_F(DevServerTest, EngineClientSeesInjectedFaultsAsTheirKinds) {
  server_->Routes().Add("GET", "/api/ping", [](const Request&) { return Response::Text(200, "pong"); });
  server_->Faults().Add("/api/ping", Fault::Drop().Once());
  server_->Faults().Add("/api/ping", Fault::Status(503).Once());
  engine::net::HttpClient http;
  std::vector<engine::net::HttpResult> results;
  for (int call = 0; call < 3; ++call) {
    engine::net::HttpRequest request;
    request.url = server_->BaseUrl() + "/api/ping";
    auto handle = http.Send(request);
    // The client is polled from this thread until the request is done, for at most 5000 rounds.
    // The assertion after the loop keeps an unfinished handle's result from being dereferenced.
    for (int i = 0; i < 5000 && !handle.IsDone(); ++i) {
      http.Poll();
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(handle.IsDone());
    results.push_back(*handle.Result());
  }
  EXPECT_EQ(results[0].kind, engine::net::HttpResultKind::ConnectionError) << results[0].error;
  EXPECT_EQ(results[1].kind, engine::net::HttpResultKind::ProtocolError);
  EXPECT_EQ(results[1].status, 503);
  EXPECT_EQ(results[2].kind, engine::net::HttpResultKind::Success);
  EXPECT_EQ(results[2].BodyText(), "pong");
}

}  // namespace
}  // namespace devserver
