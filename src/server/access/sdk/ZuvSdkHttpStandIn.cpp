/*
 * Plays the platform SDK by posting forms through an HTTP sender and turning the sender's callback
 * into an awaitable task. Make-request posts to the caller's address and relays the answer, while
 * the people, payment and dialog calls share PostToPlatform, which posts under the platform
 * address and parses a JSON object. Failures travel in the result's Error, so callers must look at
 * it before they use the answer.
 */
#include "server/access/sdk/ZuvSdkHttpStandIn.h"

#include "engine/json/Json.h"
#include "engine/net/HttpRequest.h"
#include "engine/text/PercentEncoding.h"
#include "server/records/AnswerLimits.h"

engine::Task<ZuvSdkMakeRequestResult> ZuvSdkHttpStandIn::MakeRequest(const std::string& url, const ZuvPostData& postData) {
  ZuvSdkMakeRequestResult result;
  if (m_sender == nullptr) {
    result.Error = ZuvSdkMakeRequestResult::ErrorInfo{"the platform SDK is not available"};
    co_return result;
  }
  // Iterating the ordered map gives insertion order, so the form lists its fields as the service
  // wrote them.
  engine::text::FormFields fields(postData.begin(), postData.end());
  auto request = engine::net::HttpRequest::FormPost(url, fields);
  request.timeout = std::chrono::seconds(TimeoutSeconds);
  request.maxBodyBytes = pav::api::AnswerLimits::kMaxAnswerBytes;
  engine::TaskCompletionSource<engine::net::HttpResult> done;
  auto answered = done.Task();
  // The callback keeps its own copy of the completion source, which completes the task awaited
  // below; the lambda is mutable because setting the result changes that copy.
  m_sender->Send(std::move(request), {}, [done](const engine::net::HttpResult& r) mutable { done.TrySetResult(r); });
  const engine::net::HttpResult http = co_await answered;
  // A protocol error still counts as an answer here: its status and body are relayed for the
  // request service to read. Other failures become an Error with status 0, which marks that no
  // HTTP answer came.
  if (http.kind != engine::net::HttpResultKind::Success && http.kind != engine::net::HttpResultKind::ProtocolError) {
    result.HttpStatus = 0;
    result.Error = ZuvSdkMakeRequestResult::ErrorInfo{http.error.empty() ? "the request failed" : http.error};
    co_return result;
  }
  result.HttpStatus = http.status;
  ZuvSdkMakeRequestResult::ResponseInfo response;
  response.Rc = http.status;
  response.Body.assign(http.body.begin(), http.body.end());
  result.Response = std::move(response);
  co_return result;
}

namespace {

namespace store = Zuv::Games::Store;

// A missing key or a value of another type gives an empty text instead of an exception, so
// {"NickName":5} reads as "".
std::string TextOf(const nlohmann::json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only a JSON integer counts: 1 gives 1, while 1.5, "1" or a missing key gives 0.
int IntOf(const nlohmann::json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int>() : 0;
}

store::Error ErrorOf(std::string message) {
  store::Error error;
  error.Message = std::move(message);
  return error;
}

}  // namespace

// Writes to answer only when a JSON object was read; on failure it stays as the caller made it.
// The coroutine holds path by reference and answer by pointer, so both must live until it ends,
// which the callers ensure by awaiting it in the calling expression.
engine::Task<store::OsapiResult> ZuvSdkHttpStandIn::PostToPlatform(const std::string& path, engine::text::FormFields fields,
                                                                   nlohmann::json* answer) {
  store::OsapiResult result;
  if (m_sender == nullptr || m_platformUrl.empty()) {
    result.Error = ErrorOf("the platform SDK is not available");
    co_return result;
  }
  // Closing slashes are cut because each path starts with one: "base//" and "/platform/people"
  // join as "base/platform/people".
  std::string base = m_platformUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  auto request = engine::net::HttpRequest::FormPost(base + path, fields);
  request.timeout = std::chrono::seconds(TimeoutSeconds);
  request.maxBodyBytes = pav::api::AnswerLimits::kMaxAnswerBytes;
  engine::TaskCompletionSource<engine::net::HttpResult> done;
  auto answered = done.Task();
  m_sender->Send(std::move(request), {}, [done](const engine::net::HttpResult& r) mutable { done.TrySetResult(r); });
  const engine::net::HttpResult http = co_await answered;
  // Status and body are stored before the outcome is judged, so a failed call carries them as
  // well. Unlike in MakeRequest, a protocol error is a failure here.
  result.HttpStatus = http.status;
  result.RawBody = http.BodyText();
  if (http.kind != engine::net::HttpResultKind::Success) {
    // As the SDK does: a failed call carries its body (or the failure) as the error's message.
    result.Error =
        ErrorOf(!result.RawBody.empty() ? result.RawBody : (http.error.empty() ? "the request failed" : http.error));
    co_return result;
  }
  auto parsed = engine::json::Parse(result.RawBody);
  if (parsed.ok() && parsed.value->is_object()) {
    *answer = std::move(*parsed.value);
  } else {
    result.Error = ErrorOf("the platform answer is not a JSON object");
  }
  co_return result;
}

engine::Task<store::OsapiPeopleResult> ZuvSdkHttpStandIn::GetPeople() {
  nlohmann::json answer;
  store::OsapiPeopleResult result;
  engine::text::FormFields fields{{std::string("guid"), std::string("@me")},
                                  {std::string("selector"), std::string("@self")}};
  // Assigns only the common base part, namely headers, raw body, status and error; Response keeps
  // its defaults until the answer is read below.
  static_cast<store::OsapiResult&>(result) = co_await PostToPlatform("/platform/people", std::move(fields), &answer);
  if (result.Error) co_return result;
  const auto items = answer.find("Items");
  if (items != answer.end() && items->is_array()) {
    for (const auto& item : *items) {
      // Entries that are no objects are skipped, so the list can be shorter than the answer's; an
      // object without a nickname still gives an item, with an empty name.
      if (item.is_object()) result.Response.Items.push_back(store::PeopleItem{TextOf(item, "NickName")});
    }
  }
  co_return result;
}

engine::Task<store::OsapiPaymentResult> ZuvSdkHttpStandIn::PublishPayment(const std::string& callbackUrl,
                                                                          const store::PaymentItem& item) {
  nlohmann::json answer;
  store::OsapiPaymentResult result;
  engine::text::FormFields fields;
  fields.emplace_back("callbackUrl", callbackUrl);
  fields.emplace_back("itemId", item.ItemId);
  fields.emplace_back("itemName", item.ItemName);
  fields.emplace_back("unitPrice", std::to_string(item.UnitPrice));
  fields.emplace_back("quantity", std::to_string(item.Quantity));
  fields.emplace_back("imageUrl", item.ImageUrl);
  fields.emplace_back("description", item.Description);
  static_cast<store::OsapiResult&>(result) = co_await PostToPlatform("/platform/payment", std::move(fields), &answer);
  if (result.Error) co_return result;
  // A missing field does not fail the payment: texts come out empty and the status 0.
  result.Response.PaymentId = TextOf(answer, "PaymentId");
  result.Response.Status = IntOf(answer, "Status");
  result.Response.TransactionUrl = TextOf(answer, "TransactionUrl");
  result.Response.OrderedTime = TextOf(answer, "OrderedTime");
  co_return result;
}

engine::Task<store::OpenTransactionDialogData> ZuvSdkHttpStandIn::OpenTransactionDialog(
    const store::OsapiPaymentResult& payment) {
  nlohmann::json answer;
  engine::text::FormFields fields;
  fields.emplace_back("paymentId", payment.Response.PaymentId);
  const store::OsapiResult sent = co_await PostToPlatform("/platform/payment/dialog", std::move(fields), &answer);
  store::OpenTransactionDialogData result;
  // Set before the error check, so that a failed dialog also names its payment.
  result.PaymentId = payment.Response.PaymentId;
  if (sent.Error) {
    result.Status = store::OpenTransactionDialogResult::Error;
    result.Error = sent.Error;
    co_return result;
  }
  // The platform's number is taken as the enum's value: 1 is Success and 2 is Cancel, while an
  // answer without a status gives 0, None.
  result.Status = static_cast<store::OpenTransactionDialogResult>(IntOf(answer, "Status"));
  co_return result;
}
