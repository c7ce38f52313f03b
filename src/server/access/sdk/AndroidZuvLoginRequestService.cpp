/*
 * Logs the player in through the platform SDK and installs the resulting credentials in the
 * transport's shared Configuration. GetPostParameter builds the payload and, for protocol 3, seals
 * it and keeps the RSA key in m_rsa. CreateResponseData later uses that key to open the answer, so
 * the two must run in this order on the same service. Every refusal is thrown as an exception.
 */
#include "server/access/sdk/AndroidZuvLoginRequestService.h"

#include "engine/json/Json.h"
#include "engine/json/RecordDefine.h"
#include "engine/settings/Settings.h"
#include "server/api/crypto/RsaCryptUtil.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/Configuration.h"
#include "server/api/transport/RsaHttpClient.h"
#include "server/api/transport/TransportSettings.h"
#include "server/api/transport/UrlEscape.h"
#include "server/records/AnswerLimits.h"
#include "server/records/ResponseType.h"

AndroidZuvLoginRequest::AndroidZuvLoginRequest(std::string cv_, std::string cvr_, std::string ab_)
    : RequestBasic(Path, {}), cv(std::move(cv_)), cvr(std::move(cvr_)), ab(std::move(ab_)) {}

// CreateResponseData reads the answer instead, so a call here means that the record was sent by
// the wrong road.
void AndroidZuvLoginRequest::_ProcessResponse() {
  throw std::logic_error("the platform login answer is read by its service");
}

// Removes both halves of the login state from the shared Configuration; erasing a token that is
// not there does nothing.
void AndroidZuvLoginRequestService::ClearCredentials() {
  pav::api::Configuration::ApiKeyExtra().erase(pav::api::Configuration::kTokenHeader);
  pav::api::Configuration::SetPassword(nullptr);
}

ZuvPostData AndroidZuvLoginRequestService::GetPostParameter() {
  auto request = Request();
  if (request == nullptr) return {};
  // Written by the JSON writer, so the values are escaped.
  std::string payload = request->SerializeBody();
  if (request->CryptoProtocol() == 3) {
    const auto transport = pav::api::TransportSettings::FromSettings(engine::Settings::Current());
    pav::api::RsaHttpClient client(transport.signingSecret, transport.TokenOrigin());
    auto body = client.CreateRequestBody(payload);
    if (!body) throw std::runtime_error("the login envelope could not be made: " + body.Error());
    payload = pav::api::UrlEscape(body.Value(), "+");
    // Keeps the key of the very client that made the envelope, since another client's key could
    // not stand in for it when the answer is opened.
    m_rsa = client.Rsa();
  }
  return ZuvPostData{{"payload", payload}};
}

void AndroidZuvLoginRequestService::CreateResponseData(const nlohmann::json& jsonData) {
  ResponseData = std::make_shared<ServerData::ResponseDataBase>();
  nlohmann::json tree = jsonData;
  // A sealed answer does not begin with a brace, so the base service has put its raw text under
  // "_cp_". Without a key the tree is used as it came.
  if (m_rsa != nullptr) {
    const auto it = jsonData.find("_cp_");
    if (it == jsonData.end() || !it->is_string()) throw std::runtime_error("the login answer carries no sealed text");
    const std::string sealed = it->get<std::string>();
    auto opened = pav::api::RsaCryptUtil::DecordByChunkedCrypto(*m_rsa, engine::crypto::AsBytes(sealed));
    if (!opened) throw std::runtime_error("the login answer does not open");
    auto parsed = engine::json::Parse(engine::crypto::ToString(opened.Value()), pav::api::detail::AnswerParseOptions());
    if (!parsed.ok() || !parsed.value->is_object()) {
      throw std::runtime_error("the opened login answer is not a JSON object");
    }
    tree = std::move(*parsed.value);
  }
  auto record = std::make_shared<ServerData::ResponseDataBase>();
  const auto code = tree.find("status_code");
  // A missing or non-integer code becomes 0: 5 stays 5, while the string "5" gives 0.
  record->status = pav::api::ApiStatus{code != tree.end() && code->is_number_integer() ? code->get<std::int32_t>() : 0, ""};
  // Set ahead of the checks on the data, so the request carries the status even when one of them
  // throws.
  Request()->SetResponse(record);

  const auto data = tree.find("data");
  if (data == tree.end() || !data->is_object()) throw std::runtime_error("the login answer has no data");
  // Refused whole: a token or password this long would be kept and sent back on every call.
  if (std::string tooLong = pav::api::AnswerLimits::CheckFields(*data); !tooLong.empty()) {
    throw std::runtime_error("the login answer is refused: " + tooLong);
  }
  const auto token = data->find("access_token");
  // An answer without a token never wipes the one that works.
  if (token != data->end() && token->is_string() && !token->get<std::string>().empty()) {
    pav::api::Configuration::ApiKeyExtra()[pav::api::Configuration::kTokenHeader] = token->get<std::string>();
  } else {
    engine::Debug::LogWarning("the login answer carries no access token; the current one is kept");
  }
  // Only a sealed login brings a new password. It is handed over together with the RSA key, and a
  // plain login leaves the current password untouched.
  if (m_rsa != nullptr) {
    const auto kdfp = data->find("kdfp");
    if (kdfp == data->end() || !kdfp->is_string()) throw std::runtime_error("the login answer carries no password");
    pav::api::Configuration::SetPassword(std::make_shared<pav::api::SecretString>(kdfp->get<std::string>(), m_rsa));
  }
}

ENGINE_JSON_DEFINE(AndroidZuvLoginRequest)
