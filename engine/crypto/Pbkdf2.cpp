#include "engine/crypto/Pbkdf2.h"

#include "engine/crypto/OpenSslSupport.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/params.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

namespace engine::crypto {

namespace {

constexpr size_t kSha1Bytes = 20;

Result<Bytes> CheckParameters(int iterations, size_t length) {
  if (iterations < 1) {
    return Result<Bytes>::Fail("PBKDF2: iteration count must be at least 1, got " + std::to_string(iterations));
  }
  if (length == 0) return Result<Bytes>::Fail("PBKDF2: output length must be at least 1");
  return Result<Bytes>::Ok({});
}

// T_i = U_1 ^ U_2 ^ ... ^ U_c with U_1 = PRF(P, S || INT(i)) and U_j = PRF(P, U_(j-1)), written
// to out (the first `take` bytes of T_i). `keyed` holds the password as its HMAC key.
bool DeriveBlock(const EVP_MAC_CTX* keyed, ByteView salt, uint32_t index, int iterations, uint8_t* out, size_t take) {
  detail::MacCtxPtr ctx(EVP_MAC_CTX_dup(keyed));
  if (!ctx) return false;
  const uint8_t be[4] = {static_cast<uint8_t>(index >> 24), static_cast<uint8_t>(index >> 16),
                         static_cast<uint8_t>(index >> 8), static_cast<uint8_t>(index)};
  uint8_t u[kSha1Bytes];
  uint8_t t[kSha1Bytes];
  size_t n = 0;
  bool ok = (salt.empty() || EVP_MAC_update(ctx.get(), salt.data(), salt.size()) == 1) &&
            EVP_MAC_update(ctx.get(), be, sizeof(be)) == 1 && EVP_MAC_final(ctx.get(), u, &n, sizeof(u)) == 1 &&
            n == kSha1Bytes;
  std::memcpy(t, u, sizeof(t));
  for (int j = 1; ok && j < iterations; ++j) {
    // A null key starts the next HMAC under the key already set.
    ok = EVP_MAC_init(ctx.get(), nullptr, 0, nullptr) == 1 && EVP_MAC_update(ctx.get(), u, sizeof(u)) == 1 &&
         EVP_MAC_final(ctx.get(), u, &n, sizeof(u)) == 1 && n == kSha1Bytes;
    for (size_t k = 0; k < kSha1Bytes; ++k) t[k] ^= u[k];
  }
  if (ok) std::memcpy(out, t, take);
  OPENSSL_cleanse(u, sizeof(u));
  OPENSSL_cleanse(t, sizeof(t));
  return ok;
}

// One derivation's blocks, taken one at a time by the caller and by helper threads. A helper
// that comes late finds nothing left to take and touches nothing but this shared state, so the
// caller waits only for blocks a helper has actually begun.
struct BlockShare {
  std::function<bool(size_t)> derive;  // valid while blocks remain untaken or unfinished
  size_t blocks = 0;
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex mutex;
  std::condition_variable finished;
  size_t unfinished = 0;  // guarded by mutex

  void Work() {
    for (size_t b = next++; b < blocks; b = next++) {
      if (!derive(b)) failed = true;
      std::lock_guard lock(mutex);
      if (--unfinished == 0) finished.notify_all();
    }
  }
};

// Helper threads kept for the life of the process (never destroyed, so none is running past
// exit or being joined from a static destructor), at most one fewer than the cores.
class BlockHelpers {
 public:
  static BlockHelpers& Instance() {
    static BlockHelpers* const helpers = new BlockHelpers();
    return *helpers;
  }

  size_t Count() const { return threads_; }

  void Offer(const std::shared_ptr<BlockShare>& share, size_t helpers) {
    {
      std::lock_guard lock(mutex_);
      for (size_t i = 0; i < helpers; ++i) queue_.push_back(share);
    }
    wake_.notify_all();
  }

 private:
  BlockHelpers() {
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    for (size_t i = 0; i + 1 < std::min<size_t>(cores, 8); ++i) {
      try {
        std::thread([this] { Run(); }).detach();
        ++threads_;
      } catch (const std::system_error&) {
        break;  // the callers derive by themselves
      }
    }
  }

  void Run() {
    for (;;) {
      std::shared_ptr<BlockShare> share;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return !queue_.empty(); });
        share = std::move(queue_.front());
        queue_.pop_front();
      }
      share->Work();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<BlockShare>> queue_;
  size_t threads_ = 0;
};

}  // namespace

Result<Bytes> Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, size_t length) {
  if (Result<Bytes> bad = CheckParameters(iterations, length); !bad) return bad;
  EVP_KDF* kdf = detail::Pbkdf2Kdf();
  if (kdf == nullptr) return Result<Bytes>::Fail("PBKDF2: algorithm unavailable");
  detail::KdfCtxPtr ctx(EVP_KDF_CTX_new(kdf));
  if (!ctx) return Result<Bytes>::Fail(detail::TakeOpenSslError("PBKDF2: set-up failed"));

  // An empty octet string still needs a valid address.
  static const uint8_t kEmpty = 0;
  auto octets = [](ByteView v) { return const_cast<uint8_t*>(v.empty() ? &kEmpty : v.data()); };
  uint64_t iter = static_cast<uint64_t>(iterations);
  // pkcs5 = 1 lifts the SP 800-132 minimums (salt, iterations, length), as PKCS #5 has none.
  int pkcs5 = 1;
  OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, const_cast<char*>("SHA1"), 0),
                         OSSL_PARAM_construct_int(OSSL_KDF_PARAM_PKCS5, &pkcs5),
                         OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PASSWORD, octets(password), password.size()),
                         OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, octets(salt), salt.size()),
                         OSSL_PARAM_construct_uint64(OSSL_KDF_PARAM_ITER, &iter),
                         OSSL_PARAM_construct_end()};
  Bytes out(length);
  if (EVP_KDF_derive(ctx.get(), out.data(), out.size(), params) != 1) {
    return Result<Bytes>::Fail(detail::TakeOpenSslError("PBKDF2: derivation failed"));
  }
  return Result<Bytes>::Ok(std::move(out));
}

Result<Bytes> Pbkdf2HmacSha1Parallel(ByteView password, ByteView salt, int iterations, size_t length) {
  if (Result<Bytes> bad = CheckParameters(iterations, length); !bad) return bad;
  const size_t blocks = (length + kSha1Bytes - 1) / kSha1Bytes;
  // RFC 2898 caps the output at (2^32 - 1) blocks.
  if (blocks > 0xffffffffu) return Result<Bytes>::Fail("PBKDF2: output length too large");
  const EVP_MAC_CTX* prototype = detail::HmacSha1Prototype();
  if (prototype == nullptr) return Result<Bytes>::Fail("PBKDF2: algorithm unavailable");
  detail::MacCtxPtr keyed(EVP_MAC_CTX_dup(prototype));
  static const uint8_t kEmpty = 0;
  if (!keyed || EVP_MAC_init(keyed.get(), password.empty() ? &kEmpty : password.data(), password.size(), nullptr) != 1) {
    return Result<Bytes>::Fail(detail::TakeOpenSslError("PBKDF2: set-up failed"));
  }

  Bytes out(length);
  auto share = std::make_shared<BlockShare>();
  share->blocks = blocks;
  share->unfinished = blocks;
  share->derive = [&](size_t b) {
    const size_t at = b * kSha1Bytes;
    return DeriveBlock(keyed.get(), salt, static_cast<uint32_t>(b + 1), iterations, out.data() + at,
                       std::min(kSha1Bytes, length - at));
  };
  BlockHelpers& helpers = BlockHelpers::Instance();
  if (blocks > 1) helpers.Offer(share, std::min(blocks - 1, helpers.Count()));
  share->Work();
  {
    std::unique_lock lock(share->mutex);
    share->finished.wait(lock, [&] { return share->unfinished == 0; });
  }
  const bool failed = share->failed;
  if (failed) {
    OPENSSL_cleanse(out.data(), out.size());
    return Result<Bytes>::Fail(detail::TakeOpenSslError("PBKDF2: derivation failed"));
  }
  return Result<Bytes>::Ok(std::move(out));
}

}  // namespace engine::crypto
