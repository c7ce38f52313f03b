/*
 * Registers API endpoints on the router and does the envelope work around their handlers. Handle
 * copies the password, secret and token under the mutex, checks the token, opens the body by the
 * x-sl-protocol header (1 plain, 2 AES under a password, 3 RSA with a signature), runs the handler
 * on the plain JSON and seals the reply in the protocol of the call. Refusals are logged with
 * their cause, while the caller sees a bare status. The setters may be called while requests run;
 * a request keeps the values it started with.
 */
#include "devserver/ApiHost.h"

#include "engine/core/ErrorLine.h"

#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/text/PercentEncoding.h"

namespace devserver {
namespace {

using engine::crypto::Bytes;
using engine::crypto::ByteView;

constexpr std::size_t kSaltBytes = 32;
constexpr std::size_t kIvBytes = 16;
constexpr int kIterations = 10000;
// 128 bytes of modulus less two 20-byte hashes and 2 more bytes: 128 - 40 - 2 = 86.
constexpr std::size_t kRsaChunk = 86;  // the most one OAEP-SHA-1 block of a 1024-bit key carries

// The envelope's key: the first 32 bytes of PBKDF2-HMAC-SHA1 over the message's own salt.
engine::crypto::Result<Bytes> EnvelopeKey(std::string_view password, ByteView salt) {
  // 32 bytes need two 20-byte SHA-1 outputs, of which the last 8 bytes are dropped.
  return engine::crypto::Pbkdf2HmacSha1Parallel(engine::crypto::AsBytes(password), salt, kIterations, 32);
}

Response Refuse(int status, const std::string& why) {
  engine::WriteErrorLine("devserver: api request refused: " + why);
  return Response::Json(status, R"({"status":{"code":)" + std::to_string(status) + R"(,"message":"refused"}})");
}

// Two 16-bit big-endian lengths, then the two parts.
bool SplitTwo(ByteView block, ByteView& first, ByteView& second) {
  if (block.size() < 4) return false;
  const std::size_t a = (static_cast<std::size_t>(block[0]) << 8) | block[1];
  const std::size_t b = (static_cast<std::size_t>(block[2]) << 8) | block[3];
  // The lengths must fill the block exactly: length bytes 00 80 00 03 mean 128 and 3, so the block
  // has 135 bytes. The views set below point into it, so the caller keeps it alive.
  if (block.size() != 4 + a + b) return false;
  first = block.subspan(4, a);
  second = block.subspan(4 + a, b);
  return true;
}

// Salt, IV, then the AES-CBC cipher text under the salt's key.
std::string Seal(std::string_view json, const engine::crypto::SaltedKey& pair) {
  const Bytes iv = engine::crypto::RandomBytes(kIvBytes);
  auto cipher = engine::crypto::Aes256Cbc::Encrypt(pair.key, iv, engine::crypto::AsBytes(json));
  if (!cipher) return {};
  return engine::crypto::ToString(pair.salt) + engine::crypto::ToString(iv) + engine::crypto::ToString(cipher.Value());
}

}  // namespace

ApiHost::ApiHost(Router& router, std::string prefix)
    : router_(router),
      prefix_(std::move(prefix)),
      aesPassword_(std::make_shared<const std::string>()),
      sealKeys_(std::make_unique<engine::crypto::KeyAhead>(kSaltBytes)) {}

void ApiHost::SetAesPassword(std::string password) {
  std::lock_guard lock(mutex_);
  // Puts a new string in place instead of changing the old one, so a request that holds the old
  // pointer can go on reading it without the lock.
  aesPassword_ = std::make_shared<const std::string>(std::move(password));
}

void ApiHost::SetSigningSecret(std::string secret) {
  std::lock_guard lock(mutex_);
  signingSecret_ = std::move(secret);
}

void ApiHost::SetExpectedToken(std::string token) {
  std::lock_guard lock(mutex_);
  expectedToken_ = std::move(token);
}

void ApiHost::Add(std::string method, std::string path, bool requiresToken, ApiHandler handler) {
  // The route captures this, so the host must outlive the router's use of it.
  router_.Add(std::move(method), prefix_ + path, [this, path, requiresToken, handler](const Request& request) {
    return Handle(request, path, requiresToken, handler);
  });
}

Response ApiHost::Handle(const Request& request, const std::string& path, bool requiresToken, const ApiHandler& handler) {
  std::shared_ptr<const std::string> password;
  std::string secret, token;
  {
    // Held just for the copies: opening the body and running the handler happen without it and do
    // not hold up other requests or the setters.
    std::lock_guard lock(mutex_);
    password = aesPassword_;
    secret = signingSecret_;
    token = expectedToken_;
  }
  // Until a token is set, endpoints that need one refuse all callers. Checking before the body is
  // opened spares a refused call the key derivation.
  if (requiresToken && (token.empty() || request.headers.Get("x-sl-token") != token)) {
    return Refuse(401, "missing or wrong access token on " + path);
  }
  ApiCall call;
  call.method = request.method;
  call.path = path;
  call.rawBody = request.body;
  call.headers = request.headers;
  const std::string protocol = request.headers.Get("x-sl-protocol").value_or("1");
  std::optional<engine::crypto::RsaKey> callerKey;
  std::string error;
  if (protocol == "2") {
    call.protocol = 2;
    auto opened = OpenAes(request.body, *password, &error);
    if (!opened) return Refuse(400, "AES body of " + path + ": " + error);
    call.json = std::move(*opened);
  } else if (protocol == "3") {
    call.protocol = 3;
    auto opened = OpenRsa(request.body, secret, &error);
    if (!opened) return Refuse(400, "RSA body of " + path + ": " + error);
    call.json = std::move(opened->json);
    // Set in this branch alone, which is what makes the dereference in the protocol 3 reply valid.
    callerKey = std::move(opened->key);
  } else if (protocol == "1") {
    call.json = request.body;
  } else {
    return Refuse(400, "unknown x-sl-protocol on " + path);
  }

  const ApiReply reply = handler(call);
  Response response;
  response.status = reply.status;
  response.headers = reply.headers;
  // A sealed reply to a protocol 1 call matches neither sealing branch and goes out as plain JSON.
  if (reply.seal == ApiSeal::Sealed && call.protocol == 2) {
    response.body = SealAesAhead(reply.json, password);
    response.headers.Set("x-sl-protocol", "2");
    response.headers.Set("Content-Type", "application/octet-stream");
  } else if (reply.seal == ApiSeal::Sealed && call.protocol == 3) {
    response.body = SealRsa(reply.json, *callerKey);
    response.headers.Set("x-sl-protocol", "3");
    response.headers.Set("Content-Type", "text/plain");
  } else {
    response.body = reply.json;
    if (!response.headers.Contains("Content-Type")) response.headers.Set("Content-Type", "application/json");
  }
  return response;
}

std::optional<std::string> ApiHost::OpenAes(std::string_view body, std::string_view password, std::string* error) {
  auto fail = [error](std::string why) -> std::optional<std::string> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (password.empty()) return fail("no AES password is set");
  const ByteView bytes = engine::crypto::AsBytes(body);
  // Bytes 0 to 31 are the salt, 32 to 47 the IV and the rest cipher text, so the slices below need
  // at least 48 bytes.
  if (bytes.size() < kSaltBytes + kIvBytes) return fail("body shorter than salt and IV");
  auto key = EnvelopeKey(password, bytes.subspan(0, kSaltBytes));
  if (!key) return fail(key.Error());
  auto plain = engine::crypto::Aes256Cbc::Decrypt(key.Value(), bytes.subspan(kSaltBytes, kIvBytes),
                                                  bytes.subspan(kSaltBytes + kIvBytes));
  if (!plain) return fail(plain.Error());
  return engine::crypto::ToString(plain.Value());
}

std::string ApiHost::SealAes(std::string_view json, std::string_view password) {
  auto pair = engine::crypto::KeyAhead::Make(kSaltBytes, [password](ByteView salt) { return EnvelopeKey(password, salt); });
  if (!pair) return {};
  return Seal(json, pair.Value());
}

std::string ApiHost::SealAesAhead(std::string_view json, const std::shared_ptr<const std::string>& password) {
  // The closure holds its own reference to the password, so the string outlives this request if a
  // key is derived later.
  auto pair = sealKeys_->Take(password, [password](ByteView salt) { return EnvelopeKey(*password, salt); });
  if (!pair) return {};
  return Seal(json, pair.Value());
}

std::optional<ApiHost::RsaOpened> ApiHost::OpenRsa(std::string_view body, std::string_view secret, std::string* error) {
  auto fail = [error](std::string why) -> std::optional<RsaOpened> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (secret.empty()) return fail("no signing secret is set");
  // The form encoding of the POST, then three lines: escaped JSON, nonce block, key block.
  const auto form = engine::text::PercentDecode(body);
  if (!form.Ok()) return fail("the form text does not decode");
  const std::string& text = form.bytes;
  const auto nl1 = text.find('\n');
  // A missing first newline carries over into nl2, so the one test below covers both. A third
  // newline, even a trailing one, is refused.
  const auto nl2 = nl1 == std::string::npos ? nl1 : text.find('\n', nl1 + 1);
  if (nl2 == std::string::npos || text.find('\n', nl2 + 1) != std::string::npos) return fail("not three lines");
  // Decoded again only after the split: %250A in the body is %0A after the first decoding and
  // becomes a newline only here, where it can no longer break the lines.
  const auto json = engine::text::PercentDecode(std::string_view(text).substr(0, nl1), true);
  if (!json.Ok()) return fail("the JSON line does not decode");
  auto nonceBlock = engine::crypto::Base64Decode(std::string_view(text).substr(nl1 + 1, nl2 - nl1 - 1));
  auto keyBlock = engine::crypto::Base64Decode(std::string_view(text).substr(nl2 + 1));
  if (!nonceBlock || !keyBlock) return fail("a block is not Base64");
  ByteView nonce, signature, modulus, exponent;
  if (!SplitTwo(nonceBlock.Value(), nonce, signature)) return fail("malformed nonce block");
  if (!SplitTwo(keyBlock.Value(), modulus, exponent)) return fail("malformed key block");
  auto key = engine::crypto::RsaKey::FromPublicComponents(modulus, exponent);
  if (!key) return fail("unusable public key: " + key.Error());
  // The signature covers the decoded JSON between the secret and the nonce, so a caller with
  // another secret or an altered body fails the check.
  const std::string signedText = std::string(secret) + "@" + json.bytes + "@" + engine::crypto::ToString(nonce);
  if (!key.Value().VerifyPkcs1Sha256(engine::crypto::AsBytes(signedText), signature)) {
    return fail("the signature does not verify");
  }
  return RsaOpened{json.bytes, std::move(key).Value()};
}

std::string ApiHost::SealRsa(std::string_view json, const engine::crypto::RsaKey& key) {
  std::string lines;
  // 200 bytes go out as chunks of 86, 86 and 28, one Base64 line each; an empty text gives no
  // lines.
  for (std::size_t at = 0; at < json.size(); at += kRsaChunk) {
    auto block = key.EncryptOaepSha1(engine::crypto::AsBytes(json.substr(at, kRsaChunk)));
    if (!block) return {};
    lines += engine::crypto::Base64Encode(block.Value()) + "\n";
  }
  return lines;
}

}  // namespace devserver
