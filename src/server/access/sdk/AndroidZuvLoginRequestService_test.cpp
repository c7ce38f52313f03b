/*
 * Drives the platform SDK request services against a scripted SDK, so each test decides what the
 * platform answers and sees what was sent to it. The fixture binds the script in the service
 * locator; Run then takes a service through its whole life and returns its outcomes as text. A
 * probe service shows the JSON tree the shared SDK path hands on, while the real login service is
 * checked by its effect on the API configuration. That configuration is reached through static
 * calls, so the tests that look at the token first set or erase it.
 */
#include "server/access/sdk/AndroidZuvLoginRequestService.h"
#include "foundation/core/ServiceLocator.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "server/access/AccessTestSupport.h"
#include "server/api/transport/Configuration.h"
#include "server/records/AnswerLimits.h"

namespace {

// The platform SDK as a test scripts it: records the calls and answers with the set result.
struct ScriptedSdk : IZuvSdk {
  int initialized = 0;
  // Copies of each address and its post data in call order, still readable after the run; an empty
  // list proves that nothing was sent.
  std::vector<std::pair<std::string, ZuvPostData>> calls;
  // Answers every call until a test replaces it.
  ZuvSdkMakeRequestResult next;
  void Initialize() override { ++initialized; }
  engine::Task<ZuvSdkMakeRequestResult> MakeRequest(const std::string& url, const ZuvPostData& postData) override {
    calls.emplace_back(url, postData);
    co_return next;
  }
};

// A relayed HTTP answer: the same code goes into HttpStatus and Rc, and Error stays unset, so the
// service goes on to read the body.
ZuvSdkMakeRequestResult Answer(int rc, std::string body) {
  ZuvSdkMakeRequestResult r;
  r.HttpStatus = rc;
  r.Response = ZuvSdkMakeRequestResult::ResponseInfo{rc, std::move(body), {}};
  return r;
}

// Reads the tree the SDK path hands on.
class ProbeSdkService : public AndroidServerRequestService<access_test::TestRequest, ServerData::ResponseDataBase> {
 public:
  // Stays null until CreateResponseData is reached, which is how a test tells a refused body from
  // one that was read.
  nlohmann::json seen;

 protected:
  ZuvPostData GetPostParameter() override { return {{"a", "1"}, {"b", "2"}}; }
  // Keeps the tree and builds no record from it. The using declaration below keeps the base's
  // other overloads visible, which this override would otherwise hide.
  void CreateResponseData(const nlohmann::json& jsonData) override { seen = jsonData; }
  using AndroidServerRequestService::CreateResponseData;
};

struct SdkFixture : ::testing::Test {
  access_test::AccessWorld w;
  std::shared_ptr<ScriptedSdk> sdk = std::make_shared<ScriptedSdk>();
  // A fresh script is bound before each test, so its call list and its count start empty.
  void SetUp() override { ServiceLocator::Bind<IZuvSdk>(sdk); }

  // Both handlers are attached before Execute, so an outcome raised while it runs is noted too. A
  // well-behaved run gives exactly one entry, either "success" or "error: " followed by the
  // exception's text.
  template <class S>
  std::vector<std::string> Run(const std::shared_ptr<S>& service) {
    std::vector<std::string> outcome;
    service->SetClient(w.client);
    service->Initialize();
    service->OnSuccess([&](auto) { outcome.push_back("success"); });
    service->OnError([&](std::exception_ptr e) { outcome.push_back("error: " + DescribeException(e)); });
    auto task = service->Execute();
    // Two steps must be enough to finish the task; one still open after them fails the expectation
    // instead of hanging the test.
    w.pages.world.Step(2);
    EXPECT_TRUE(task.IsCompleted());
    return outcome;
  }
};

// A null endpoint stands for "none given", in which case the request record's own path is expected
// in the url.
struct UrlCase {
  const char* clientBase;
  const char* endpoint;
  const char* url;
};

class MakeUrlTest : public SdkFixture, public ::testing::WithParamInterface<UrlCase> {};

// The cases fix three rules: a last folder "api" is dropped from the base, with or without its
// closing slash; another folder such as "base" is kept; and however many slashes meet at the
// joint, none to three, one remains.
TEST_P(MakeUrlTest, SdkAddressesLieBesideTheApiFolder) {
  auto service = std::make_shared<ProbeSdkService>();
  service->SetRequest(std::make_shared<access_test::TestRequest>(1, "/gha/login/os"));
  w.client->SetBasePath(GetParam().clientBase);
  service->SetClient(w.client);
  const char* endpoint = GetParam().endpoint;
  // The null pointer has to become nullopt here, since building a std::string from null is
  // undefined.
  EXPECT_EQ(service->MakeUrl(endpoint ? std::optional<std::string>(endpoint) : std::nullopt), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(Urls, MakeUrlTest,
                         ::testing::Values(UrlCase{"https://g.example.com/api/", nullptr,
                                                   "https://g.example.com/gha/login/os"},
                                           UrlCase{"https://g.example.com/base//", "///gha/payment/procedure",
                                                   "https://g.example.com/base/gha/payment/procedure"},
                                           UrlCase{"https://g.example.com/api", "x", "https://g.example.com/x"}));

TEST_F(SdkFixture, ABodyThatIsNoObjectIsKeptWholeUnderCp) {
  auto service = std::make_shared<ProbeSdkService>();
  service->SetRequest(std::make_shared<access_test::TestRequest>(1));
  // Quotes, a line break and a backslash all need escaping in JSON, so getting them back unchanged
  // shows that the body was wrapped as a value and not pasted into JSON text.
  const std::string raw = "line \"one\"\nline\\two";
  sdk->next = Answer(200, raw);
  EXPECT_EQ(Run(service), std::vector<std::string>{"success"});
  EXPECT_EQ(sdk->initialized, 1);
  ASSERT_EQ(sdk->calls.size(), 1u);
  // The ordered map keeps insertion order, so the first entry sent is the first one
  // GetPostParameter listed.
  EXPECT_EQ(sdk->calls[0].second.begin()->first, "a");
  EXPECT_EQ(service->seen.at("_cp_").get<std::string>(), raw);
  EXPECT_EQ(service->Request()->HttpStatusCode(), 200);
}

TEST_F(SdkFixture, AnObjectBodyIsReadAndABrokenOneFails) {
  auto service = std::make_shared<ProbeSdkService>();
  service->SetRequest(std::make_shared<access_test::TestRequest>(1));
  sdk->next = Answer(200, R"({"k":1})");
  Run(service);
  EXPECT_EQ(service->seen.at("k"), 1);
  // The engine's reader refuses nesting past its depth limit and a repeated key instead of building the tree.
  struct Case {
    std::string body;
    const char* why;
  };
  // The first body opens with a brace and must fail as broken JSON, whereas a body without one is
  // kept whole under "_cp_". The second nests 300 arrays inside the object.
  const Case cases[] = {{"{not json", "is not JSON"},
                        {R"({"k":)" + std::string(300, '[') + std::string(300, ']') + "}", "nesting deeper than"},
                        {R"({"k":1,"k":2})", "duplicate key \"k\""}};
  for (const Case& c : cases) {
    // A new service for each case, so that a null tree at the end belongs to this body and not to
    // an earlier one.
    auto broken = std::make_shared<ProbeSdkService>();
    broken->SetRequest(std::make_shared<access_test::TestRequest>(1));
    sdk->next = Answer(200, c.body);
    const auto outcome = Run(broken);
    ASSERT_EQ(outcome.size(), 1u);
    EXPECT_EQ(outcome[0].rfind("error: ", 0), 0u) << outcome[0];
    EXPECT_NE(outcome[0].find(c.why), std::string::npos) << outcome[0];
    EXPECT_TRUE(broken->seen.is_null());
  }
}

TEST_F(SdkFixture, AServiceWithoutItsRequestRecordFailsWithoutCallingTheSdk) {
  auto service = std::make_shared<ProbeSdkService>();
  EXPECT_EQ(Run(service), std::vector<std::string>{"error: a platform SDK request without its record is not sent"});
  EXPECT_TRUE(sdk->calls.empty());
}

// Status 0 means no HTTP answer came at all, and that failure may be retried; a 500 is an answer
// and may not.
TEST_F(SdkFixture, AnSdkErrorKeepsItsStatusForTheRetryChoice) {
  for (int status : {0, 500}) {
    auto service = std::make_shared<ProbeSdkService>();
    service->SetRequest(std::make_shared<access_test::TestRequest>(1));
    sdk->next = ZuvSdkMakeRequestResult{};
    sdk->next.HttpStatus = status;
    sdk->next.Error = ZuvSdkMakeRequestResult::ErrorInfo{"sdk down"};
    EXPECT_EQ(Run(service), std::vector<std::string>{"error: sdk down"});
    EXPECT_EQ(service->CanRetry(), status == 0);
  }
}

TEST_F(SdkFixture, APlainLoginAnswerInstallsTheTokenAndItsStatusCode) {
  // Erased first, so the token found afterwards can only come from this login.
  pav::api::Configuration::ApiKeyExtra().erase(pav::api::Configuration::kTokenHeader);
  auto service = std::make_shared<AndroidZuvLoginRequestService>();
  auto request = std::make_shared<AndroidZuvLoginRequest>("id \"x\"", "1.0", "7");
  service->SetRequest(request);
  sdk->next = Answer(200, R"({"status_code":10001,"data":{"access_token":"T-1"}})");
  EXPECT_EQ(Run(service), std::vector<std::string>{"success"});
  // The whole record travels as JSON text in the single field "payload", its members in the order
  // the record macro lists them.
  EXPECT_EQ(sdk->calls.at(0).second.at("payload"), R"({"cv":"id \"x\"","cvr":"1.0","ab":"7"})");
  EXPECT_EQ(pav::api::Configuration::ApiKeyExtra().at("x-sl-token"), "T-1");
  ASSERT_TRUE(request->Response());
  // A status code other than 0 in the body does not fail the login; it is handed on through the
  // response for the caller to judge.
  EXPECT_EQ(request->Response()->ApiStatus()->code, 10001);
  EXPECT_EQ(pav::api::Configuration::Password(), nullptr) << "without the envelope the password stays";
}

// An empty data object is still a valid login. The absent token leaves the old entry alone, the
// absent status code reads as 0, and ClearCredentials removes the entry instead of blanking it.
TEST_F(SdkFixture, ALoginAnswerWithoutATokenKeepsTheWorkingOne) {
  pav::api::Configuration::ApiKeyExtra()["x-sl-token"] = "working";
  auto service = std::make_shared<AndroidZuvLoginRequestService>();
  auto request = std::make_shared<AndroidZuvLoginRequest>("c", "1", "2");
  service->SetRequest(request);
  sdk->next = Answer(200, R"({"data":{}})");
  EXPECT_EQ(Run(service), std::vector<std::string>{"success"});
  EXPECT_EQ(pav::api::Configuration::ApiKeyExtra().at("x-sl-token"), "working");
  EXPECT_EQ(request->Response()->ApiStatus()->code, 0);
  AndroidZuvLoginRequestService::ClearCredentials();
  EXPECT_EQ(pav::api::Configuration::ApiKeyExtra().count("x-sl-token"), 0u);
}

TEST_F(SdkFixture, AnOversizedLoginTokenIsRefusedAndTheWorkingOneKept) {
  pav::api::Configuration::ApiKeyExtra()["x-sl-token"] = "working";
  auto service = std::make_shared<AndroidZuvLoginRequestService>();
  service->SetRequest(std::make_shared<AndroidZuvLoginRequest>("c", "1", "2"));
  // One byte over the limit, the smallest size that must be refused.
  const std::string huge(pav::api::AnswerLimits::kMaxTokenBytes + 1, 't');
  sdk->next = Answer(200, R"({"data":{"access_token":")" + huge + R"("}})");
  const auto outcome = Run(service);
  ASSERT_EQ(outcome.size(), 1u);
  EXPECT_NE(outcome[0].find("error: the login answer is refused: \"access_token\" holds 4097 bytes"), std::string::npos)
      << outcome[0];
  EXPECT_EQ(outcome[0].find("ttttt"), std::string::npos) << "the value is never quoted";
  EXPECT_EQ(pav::api::Configuration::ApiKeyExtra().at("x-sl-token"), "working");
}

// Missing data is an error, unlike the empty data object, which succeeds.
TEST_F(SdkFixture, ALoginAnswerWithoutDataFails) {
  auto service = std::make_shared<AndroidZuvLoginRequestService>();
  service->SetRequest(std::make_shared<AndroidZuvLoginRequest>("c", "1", "2"));
  sdk->next = Answer(200, R"({"status_code":0})");
  EXPECT_EQ(Run(service), std::vector<std::string>{"error: the login answer has no data"});
}

}  // namespace
