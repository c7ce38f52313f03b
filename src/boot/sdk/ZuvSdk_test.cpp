/*
 * Drives the store SDK through a scripted Android bridge and checks both the command text it sends
 * and how each reply becomes a result. Most tests build an SdkWorld, call ZuvSdk::Initialize, set
 * `answer` to the reply for the next command, and then search Last() for the part of the command
 * they care about. Answers that come after the immediate reply are injected with
 * ZuvSdkReceiveObject::SendMessage, and tasks are run to their end by stepping the world. The last
 * test replaces the script with ZuvAndroidLibraryStandIn and walks from initialisation to a
 * finished payment dialog.
 */
#include "boot/sdk/ZuvSdk.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boot/BootTestSupport.h"
#include "boot/sdk/ZuvAndroidLibraryStandIn.h"
#include "boot/sdk/ZuvSdkReceiveObject.h"
#include "boot/sdk/oZuvConfig.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/platform/AndroidJavaObject.h"
#include "engine/settings/Settings.h"
#include "engine/testing/World.h"

using namespace Zuv::Games::Store;
using nlohmann::json;

namespace {

std::string RepoPath(const std::string& relative) { return (boot_test::RepoRoot() / relative).string(); }

// Used twice below, as the bridgeClass setting and as the name the handler is registered under;
// the two must agree for commands to reach the script.
constexpr const char* kBridge = "com.zuv.games.store.sdk.AndroidStoreSdkBridge";

// A world whose Android library is scripted: each command is kept, and `answer` gives the reply.
struct SdkWorld {
  // Puts the settings in place before any SDK call reads them. The handler captures `this`, so an
  // SdkWorld must stay where it was built for as long as commands can arrive.
  explicit SdkWorld(bool withConfig = true) {
    engine::Settings settings = engine::Settings::LoadFile(RepoPath("data/settings/local.json"));
    // Nulls only the platform.zuv section; the other settings of the file stay.
    if (!withConfig) settings.Overlay(json{{"platform", {{"zuv", nullptr}}}});
    settings.Overlay(json{{"platform", {{"zuvLibrary", {{"bridgeClass", kBridge}}}}}});
    engine::Settings::SetCurrent(settings);
    engine::platform::AndroidBridge::SetHandler(kBridge, "execute", [this](const json& args) -> json {
      // Kept before `answer` runs, so a command is recorded even when the scripted answer throws.
      commands.push_back(args.at(0).get<std::string>());
      // The command spells its booleans True and False, which a JSON reader refuses, so it goes
      // through ParseCommand instead of json::parse.
      return answer(ZuvAndroidLibraryStandIn::ParseCommand(commands.back()));
    });
  }
  // Empty when nothing was sent, so a search in it simply finds nothing.
  std::string Last() const { return commands.empty() ? "" : commands.back(); }

  // Declared first: it is built before the constructor body runs and destroyed after the two
  // members below.
  engine::testing::World world;
  std::vector<std::string> commands;
  // json(...) around a raw text makes a JSON string, not a parsed object, so the SDK receives text
  // as its reply. This default only says that initialisation has started; the outcome has to
  // follow through SendMessage.
  std::function<json(const json&)> answer = [](const json&) { return json(R"({"IsInitializeStarted": true})"); };
};

// Steps the world until the task completes, with a bound of 10, and returns its result. EXPECT is
// used because gtest's ASSERT macros need a function returning void.
template <class T>
T Finish(SdkWorld& w, engine::Task<T> task) {
  EXPECT_TRUE(w.world.StepUntil([&] { return task.IsCompleted(); }, 10));
  return task.GetResult();
}

// Compares the whole command, so a change in field order, spacing, the False spelling or a default
// value fails here. With no configuration the credentials and event lists are empty and
// webViewTimeoutMillis is 0, yet both 10000 ms timeouts and the callback's object and method names
// are still sent.
TEST(ZuvSdk, WithoutConfigurationTheInitCommandCarriesTheBareSettings) {
  SdkWorld w(false);
  ZuvSdk::Initialize();
  ASSERT_EQ(w.commands.size(), 1u);
  const std::string expected =
      R"({"function":{"kind":"sdk","params":{"sdkCommand":"init","setting":{"appId":"","consumerKey":"",)"
      R"("consumerSecret":"","developmentMode":"","environment":"","gameName":"","marketingEventIds":{"boot":[],)"
      R"("firstBoot":[],"signup":[],"spend":[]},"sdkVersion":"1.3.4","isStandaloneAuthEnable":False,)"
      R"("authParams":{"clientId":"","clientSecret":"","secretKey":"","redirectUri":"","readTimeoutMillis":10000,)"
      R"("connectionTimeoutMillis":10000},"oauthSignaturePublicKey":"","webViewTimeoutMillis":0},)"
      R"("params":{"cloudLoginToken":"local-cloud-login-token"}}},"gameEngine":{"gameEngineName":"PavEngine",)"
      R"("gameEngineParameter":{"callback":{"gameObject":"ZuvSdkReceiveObject","methodName":"OnInitializeCallback"}}},)"
      R"("sdkType":"AndroidStoreSdk"})";
  EXPECT_EQ(w.Last(), expected);
}

// GetSettings is called without Initialize, so the settings must be readable before the SDK
// starts. oZuvConfig has no field for the environment, development mode, signature key or web-view
// timeout; those four expected values do not come from it.
TEST(ZuvSdk, TheSettingsComeFromTheConfigurationWithTheFixedValues) {
  SdkWorld w;
  const ZuvGamesStoreSdkSettings s = ZuvSdk::GetSettings();
  EXPECT_EQ(s.AppId, "local-app-1");
  EXPECT_EQ(s.ConsumerKey, "local-consumer-key");
  EXPECT_EQ(s.Environment, "prod");
  EXPECT_EQ(s.DevelopmentMode, "Service");
  EXPECT_EQ(s.OauthSignaturePublicKey, "key_2032");
  EXPECT_EQ(s.WebViewTimeoutMillis, 90000);
  // The configuration holds each event id as a single int, while the settings carry a list: 1001
  // becomes {1001}.
  EXPECT_EQ(s.MarketingEventIds.FirstBoot, (std::vector<int64_t>{1001}));
  EXPECT_EQ(s.MarketingEventIds.Spend, (std::vector<int64_t>{1004}));
  EXPECT_TRUE(s.IsStandaloneAuthEnable);
  EXPECT_EQ(s.AuthParams.SecretKey, "local-secret-key");
  EXPECT_EQ(s.AuthParams.ReadTimeoutMillis, 10000);
  EXPECT_EQ(oZuvConfig::GetPath(), "Zuv/ZuvConfigNrmProd");
}

// The second Initialize must keep the same SDK object and send nothing, which leaves the command
// count at 1. The side-menu hook is set before the first call so that it is in place whenever the
// answer arrives.
TEST(ZuvSdk, InitializeTwiceSendsOnceAndALaterTrueAnswerInitialisesTheSideMenu) {
  SdkWorld w;
  bool sideMenu = false;
  ZuvSdk::SetSideMenuInit([&](ZuvGamesStoreSdk&, std::function<void(bool)> done) {
    sideMenu = true;
    done(true);
  });
  ZuvSdk::Initialize();
  ZuvGamesStoreSdk* first = ZuvSdk::GetSdk();
  ZuvSdk::Initialize();
  EXPECT_EQ(ZuvSdk::GetSdk(), first);
  EXPECT_EQ(w.commands.size(), 1u);
  EXPECT_NE(w.Last().find(R"("isStandaloneAuthEnable":True)"), std::string::npos);
  // The immediate reply only reported a start, so the side menu has to wait.
  EXPECT_FALSE(sideMenu);
  // The text is searched and not parsed as an object: the word true inside it is enough to count
  // as success.
  ZuvSdkReceiveObject::SendMessage("ZuvSdkReceiveObject", "OnInitializeCallback", "{\"result\":true}");
  EXPECT_TRUE(sideMenu);
  EXPECT_TRUE(w.world.HasLog("InitNavigationDrawer : True"));
}

// Nested past the engine reader's depth limit, so it is refused before any tree is built.
const std::string kDeepAnswerText =
    R"({"IsAlreadyInitialized":true,"x":)" + std::string(300, '[') + std::string(300, ']') + "}";
// InitCase holds plain pointers, so the text lives in a namespace-scope string that outlasts the
// cases. It must stay below that string, because globals in one source file are initialised in the
// order they are written.
const char* const kDeepAnswer = kDeepAnswerText.c_str();

// `log` is also the verdict: a text starting with "Init error" means the case must fail with that
// log entry, and anything else, here "ok", means it must succeed.
struct InitCase {
  const char* immediate;
  const char* later;  // null: no later answer
  const char* log;
};

class InitAnswers : public ::testing::TestWithParam<InitCase> {};

// Success is seen by the side-menu hook being called, failure by the hook staying silent and the
// error being logged. The hook ignores its `done` callback, since only the call itself matters
// here.
TEST_P(InitAnswers, TheInitialisationResultIsReadAsThePlatformGivesIt) {
  SdkWorld w;
  const InitCase c = GetParam();
  w.answer = [&](const json&) { return json(c.immediate); };
  bool sideMenu = false;
  ZuvSdk::SetSideMenuInit([&](ZuvGamesStoreSdk&, std::function<void(bool)>) { sideMenu = true; });
  ZuvSdk::Initialize();
  if (c.later != nullptr) ZuvSdkReceiveObject::SendMessage("ZuvSdkReceiveObject", "OnInitializeCallback", c.later);
  // rfind with position 0 can match only at the start, so this is a prefix test: "Init error :
  // false" gives true, "ok" gives false.
  const bool failed = std::string(c.log).rfind("Init error", 0) == 0;
  EXPECT_EQ(sideMenu, !failed);
  if (failed) {
    EXPECT_TRUE(w.world.HasLog(c.log));
  }
}

// The first four cases start and then get a later answer: "isInit=true;" succeeds although it is
// not JSON, while an empty text fails with an empty message after the colon. The other four are
// settled by the immediate reply alone, either as already initialised, as a reported error whose
// Message is logged, or as a text that cannot be read.
INSTANTIATE_TEST_SUITE_P(
    Cases, InitAnswers,
    ::testing::Values(InitCase{R"({"IsInitializeStarted":true})", "true", "ok"},
                      InitCase{R"({"IsInitializeStarted":true})", "isInit=true;", "ok"},
                      InitCase{R"({"IsInitializeStarted":true})", "", "Init error : "},
                      InitCase{R"({"IsInitializeStarted":true})", "false", "Init error : false"},
                      InitCase{R"({"IsAlreadyInitialized":true})", nullptr, "ok"},
                      InitCase{R"({"Error":{"Message":"no network","Class":"IOException"}})", nullptr,
                               "Init error : no network"},
                      InitCase{"not json", nullptr, "Init error : malformed answer from the platform library"},
                      InitCase{kDeepAnswer, nullptr, "Init error : malformed answer from the platform library"}));

// Covers both ends of the post data: an empty map must be sent as an empty list, not left out, and
// a filled one as key and value pairs.
TEST(ZuvSdk, MakeRequestSendsThePostDataInTheMapsOrder) {
  SdkWorld w;
  ZuvSdk::Initialize();
  // Set after Initialize, so the init command still got the default reply. Body is JSON text
  // inside JSON, hence the escaped quotes; once read it is {"ok":1}. Rc 201 differs from
  // HttpStatus 200 to show that the result takes the inner code.
  w.answer = [](const json&) {
    return json(R"({"HttpStatus":200,"RawBody":"{}","Response":{"Rc":201,"Body":"{\"ok\":1}","Headers":{"x-a":"1"}}})");
  };
  OsapiMakeRequestResult empty = Finish(w, ZuvSdk::MakeRequest("http://127.0.0.1:1/api/login", {}));
  EXPECT_NE(w.Last().find(R"("params":{"params":[],"signaturePublicKey":"key_2032","url":"http://127.0.0.1:1/api/login"})"),
            std::string::npos);
  EXPECT_NE(w.Last().find(R"("apiName":"makeRequest","isTwoLeggedOAuth":False)"), std::string::npos);
  EXPECT_FALSE(empty.Error.has_value());
  EXPECT_EQ(empty.Response.Rc, 201);
  EXPECT_EQ(empty.Response.Body, "{\"ok\":1}");
  EXPECT_EQ(empty.Response.Headers.at("x-a"), "1");

  // An ordered_map keeps insertion order. A sorted map would send alpha before zeta and fail the
  // check below, which also expects the quotes in the value to be escaped.
  tsl::ordered_map<std::string, std::string> data;
  data["zeta"] = "1";
  data["alpha"] = "say \"hi\"";
  Finish(w, ZuvSdk::MakeRequest("http://127.0.0.1:1/api/x", data));
  EXPECT_NE(w.Last().find(R"("params":[{"key":"zeta","value":"1"},{"key":"alpha","value":"say \"hi\""}])"),
            std::string::npos);
}

struct StatusCase {
  int status;
  bool error;
};

class Statuses : public ::testing::TestWithParam<StatusCase> {};

// None of these replies has an Error field, so the status alone decides. For 404 the result gains
// an error whose message is the RawBody text; for 299 it stays without one.
TEST_P(Statuses, AStatusOutsideTwoHundredsWithoutAnErrorGetsTheBodyAsItsError) {
  SdkWorld w;
  ZuvSdk::Initialize();
  const StatusCase c = GetParam();
  // dump() turns the object into text, the form the other scripted replies have.
  w.answer = [&](const json&) { return json{{"HttpStatus", c.status}, {"RawBody", "raw body"}}.dump(); };
  OsapiPeopleResult r = Finish(w, ZuvSdk::GetPeople());
  ASSERT_EQ(r.Error.has_value(), c.error);
  if (c.error) {
    EXPECT_EQ(r.Error->Message, "raw body");
  }
}

// Tests both edges of the accepted range: 200 and 299 pass, 199 and 300 do not. A status of 0
// counts as an error too.
INSTANTIATE_TEST_SUITE_P(Cases, Statuses,
                         ::testing::Values(StatusCase{404, true}, StatusCase{299, false}, StatusCase{200, false},
                                           StatusCase{199, true}, StatusCase{300, true}, StatusCase{0, true}));

// GetPeople takes no arguments, so its whole query is fixed and compared as one piece. For the
// payment the caller supplies only the callback address and the item; appId, guid, method and
// selector are filled in by the SDK.
TEST(ZuvSdk, PeopleAndPaymentSendTheirFixedFieldsAndReadTheAnswers) {
  SdkWorld w;
  ZuvSdk::Initialize();
  w.answer = [](const json&) { return json(R"({"HttpStatus":200,"Response":{"Items":[{"NickName":"Ann"}]}})"); };
  OsapiPeopleResult people = Finish(w, ZuvSdk::GetPeople());
  // ASSERT stops the test here, so an empty list is never indexed by the next line.
  ASSERT_EQ(people.Response.Items.size(), 1u);
  EXPECT_EQ(people.Response.Items[0].NickName, "Ann");
  EXPECT_NE(w.Last().find(R"("params":{"count":0,"fields":[],"guid":"@me","selector":"@self","startIndex":0})"),
            std::string::npos);

  w.answer = [](const json&) {
    return json(
        R"({"HttpStatus":200,"RequestCode":7,"Response":{"PaymentId":"p-1","Status":1,"TransactionUrl":"t","OrderedTime":"o"}})");
  };
  // Filled by position, so the order matters: 120 is the unit price and 2 the quantity, as the
  // expected command below shows.
  PaymentItem item{"gem-1", "Gems", 120, 2, "img", "desc"};
  OsapiPaymentResult payment = Finish(w, ZuvSdk::PublishPayment("https://localhost/cb", item));
  EXPECT_EQ(payment.Response.PaymentId, "p-1");
  // RequestCode stands beside Response in the reply, not inside it, and must still reach the
  // result.
  EXPECT_EQ(payment.RequestCode, 7);
  EXPECT_NE(
      w.Last().find(R"("params":{"appId":"@app","callbackUrl":"https://localhost/cb","guid":"@me",)"
                    R"("items":[{"description":"desc","imageUrl":"img","itemId":"gem-1","itemName":"Gems",)"
                    R"("quantity":2,"unitPrice":120}],"message":"","method":"POST","paymentId":"","selector":"@self"})"),
      std::string::npos);
}

struct DialogCase {
  const char* immediate;
  const char* later;  // null: no later answer
  OpenTransactionDialogResult status;
};

class Dialogs : public ::testing::TestWithParam<DialogCase> {};

// The command is checked before the world is stepped, so OpenTransactionDialog has to send it
// during the call. The later answer is also delivered before Finish, which then only waits for the
// task to take it up.
TEST_P(Dialogs, TheDialogAnswerIsReadAsThePlatformGivesIt) {
  SdkWorld w;
  ZuvSdk::Initialize();
  const DialogCase c = GetParam();
  w.answer = [&](const json&) { return json(c.immediate); };
  // Only the id and status are set; the fields left alone must appear in the command as null, an
  // empty text or an empty list.
  OsapiPaymentResult payment;
  payment.Response.PaymentId = "p-9";
  payment.Response.Status = 1;
  engine::Task<OpenTransactionDialogData> task = ZuvSdk::OpenTransactionDialog(payment);
  EXPECT_NE(w.Last().find(R"("payment":{"appId":null,"orderedTime":"","paymentId":"p-9","paymentItems":[],"status":1,)"),
            std::string::npos);
  EXPECT_NE(w.Last().find(R"("methodName":"OnPaymentCallback")"), std::string::npos);
  if (c.later != nullptr) ZuvSdkReceiveObject::SendMessage("ZuvSdkReceiveObject", "OnPaymentCallback", c.later);
  const OpenTransactionDialogData data = Finish(w, task);
  EXPECT_EQ(data.Status, c.status);
  // No scripted answer contains an id, so p-9 must have been carried over from the payment passed
  // in, on failure as well as on success.
  EXPECT_EQ(data.PaymentId, "p-9");
  // With no later answer the dialog was refused at once, and the task must end with this fixed
  // message instead of waiting.
  if (c.later == nullptr) {
    ASSERT_TRUE(data.Error.has_value());
    EXPECT_EQ(data.Error->Message, "Failed to open the transaction dialog.");
  }
}

// Cancel outranks the code, so "ok" with Cancel true is a cancel. The code is compared with its
// case, which makes "OK" an error, and a text that is not JSON becomes an error as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, Dialogs,
    ::testing::Values(DialogCase{R"({"IsStartedPaymentView":true})", R"({"ResponseCode":"ok","Cancel":false})",
                                 OpenTransactionDialogResult::Success},
                      DialogCase{R"({"IsStartedPaymentView":true})", R"({"ResponseCode":"ok","Cancel":true})",
                                 OpenTransactionDialogResult::Cancel},
                      DialogCase{R"({"IsStartedPaymentView":true})", R"({"ResponseCode":"OK","Cancel":false})",
                                 OpenTransactionDialogResult::Error},
                      DialogCase{R"({"IsStartedPaymentView":true})", "broken", OpenTransactionDialogResult::Error},
                      DialogCase{R"({"IsStartedPaymentView":false})", nullptr, OpenTransactionDialogResult::Error}));

// Callers get failures through the result's Error, so the task must complete normally in both
// cases: once before Initialize and once when the bridge throws.
TEST(ZuvSdk, ABridgeFailureOrACallBeforeInitialiseIsAnErrorResultNotACrash) {
  SdkWorld w;
  OsapiPeopleResult early = Finish(w, ZuvSdk::GetPeople());
  ASSERT_TRUE(early.Error.has_value());
  EXPECT_EQ(early.Error->Message, "ZuvSdk is not initialized");

  ZuvSdk::Initialize();
  // The return type has to be written out: a body that only throws would be deduced as void and
  // would not fit `answer`.
  w.answer = [](const json&) -> json { throw engine::platform::AndroidJavaException("java.lang.IllegalStateException"); };
  OsapiMakeRequestResult failed = Finish(w, ZuvSdk::MakeRequest("http://127.0.0.1:1/api/x", {}));
  ASSERT_TRUE(failed.Error.has_value());
  EXPECT_NE(failed.Error->Message.find("IllegalStateException"), std::string::npos);
  // Class carries the name of the C++ exception type, while the Java class name is found in the
  // message.
  EXPECT_EQ(failed.Error->Class, "AndroidJavaException");
}

// OpenMenu reports through a callback, and `success` is read without stepping the world, so the
// callback has to run during the call. The flag is declared inside the loop so that one menu's
// success cannot pass for the next.
TEST(ZuvSdk, TheSideMenuCommandNamesItsDestination) {
  SdkWorld w;
  ZuvSdk::Initialize();
  w.answer = [](const json&) { return json(R"({"IsSuccess":true})"); };
  const std::vector<std::pair<Menu, std::string>> cases{{Menu::ZuvGamesStore, "ZUV_GAMES_STORE"},
                                                        {Menu::Terms, "TERM"},
                                                        {Menu::Annonucement, "ANNOUNCEMENT"},
                                                        {Menu::ApplicationUpdate, "APPLICATION_UPDATE"}};
  for (const auto& [menu, text] : cases) {
    bool success = false;
    ZuvSdk::GetSdk()->OpenMenu(menu, [&](const SdkResult& r) { success = r.IsSuccess; });
    EXPECT_TRUE(success);
    EXPECT_NE(w.Last().find(R"("params":{"params":{"menuKind":")" + text + R"("},"sdkCommand":"menu"})"), std::string::npos)
        << text;
  }
}

// The init command has to carry the consumer secret, so a log entry quoting the command would
// expose it.
TEST(ZuvSdk, TheCommandsNeverReachTheLog) {
  SdkWorld w;
  ZuvSdk::Initialize();
  for (const auto& entry : w.world.Logs()) EXPECT_EQ(entry.message.find("local-consumer-secret"), std::string::npos);
  // Shows that the secret really was sent; without this the loop above would also pass if the
  // secret were missing from the command.
  EXPECT_NE(w.Last().find("local-consumer-secret"), std::string::npos);
}

// Uses a bare world instead of SdkWorld, because Install takes the place of the scripted handler.
// The steps depend on each other: the payment result is what the dialog is opened with.
TEST(ZuvAndroidLibraryStandIn, InitialisesOnALaterFrameAndAnswersPeopleAndPayments) {
  engine::testing::World world;
  engine::Settings::SetCurrent(engine::Settings::LoadFile(RepoPath("data/settings/local.json")));
  ASSERT_TRUE(ZuvAndroidLibraryStandIn::Install());
  bool sideMenu = false;
  ZuvSdk::SetSideMenuInit([&](ZuvGamesStoreSdk&, std::function<void(bool)> done) {
    sideMenu = true;
    done(true);
  });
  ZuvSdk::Initialize();
  EXPECT_FALSE(sideMenu);
  world.Step(2);
  EXPECT_TRUE(sideMenu);

  engine::Task<OsapiPeopleResult> people = ZuvSdk::GetPeople();
  ASSERT_TRUE(world.StepUntil([&] { return people.IsCompleted(); }, 10));
  ASSERT_EQ(people.GetResult().Response.Items.size(), 1u);
  EXPECT_EQ(people.GetResult().Response.Items[0].NickName, "LocalPlayer");

  engine::Task<OsapiPaymentResult> payment = ZuvSdk::PublishPayment("https://localhost/cb", PaymentItem{});
  ASSERT_TRUE(world.StepUntil([&] { return payment.IsCompleted(); }, 10));
  engine::Task<OpenTransactionDialogData> dialog = ZuvSdk::OpenTransactionDialog(payment.GetResult());
  ASSERT_TRUE(world.StepUntil([&] { return dialog.IsCompleted(); }, 10));
  EXPECT_EQ(dialog.GetResult().Status, OpenTransactionDialogResult::Success);
  EXPECT_EQ(dialog.GetResult().PaymentId, "local-payment-1");
  // One command each for init, people, payment and dialog, counted before the request below is
  // made.
  ASSERT_EQ(ZuvAndroidLibraryStandIn::Commands().size(), 4u);
  // Commands() holds parsed commands, so the True of the text is a real boolean here.
  EXPECT_EQ(ZuvAndroidLibraryStandIn::Commands()[0]["function"]["params"]["setting"]["isStandaloneAuthEnable"], true);

  // A refused address comes back as the result's error.
  engine::Task<OsapiMakeRequestResult> refused = ZuvSdk::MakeRequest("ftp://example.invalid/x", {});
  ASSERT_TRUE(world.StepUntil([&] { return refused.IsCompleted(); }, 10));
  EXPECT_TRUE(refused.GetResult().Error.has_value());
}

}  // namespace
