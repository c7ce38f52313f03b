#pragma once

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Result.h"

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

namespace engine::crypto {

// A fresh salt and the key derived from it. The key is wiped when the pair goes.
struct SaltedKey {
  Bytes salt;
  Bytes key;

  SaltedKey() = default;
  SaltedKey(SaltedKey&&) noexcept = default;
  SaltedKey& operator=(SaltedKey&&) noexcept;
  SaltedKey(const SaltedKey&) = delete;
  SaltedKey& operator=(const SaltedKey&) = delete;
  ~SaltedKey();
};

// The next message's salt drawn and its key derived on a worker thread while the sender does
// something else (waits for an answer), so sealing that message waits for no derivation. Each
// prepared pair serves one message only and only the owner (the secret) it was derived for; one
// dropped unused is wiped. Safe to use from several threads.
class KeyAhead {
 public:
  // Must hold what it needs itself: it may run on the worker after the caller is gone.
  using Derive = std::function<Result<Bytes>(ByteView salt)>;

  // A salt drawn and its key derived now, on the calling thread.
  static Result<SaltedKey> Make(std::size_t saltBytes, const Derive& derive);

  explicit KeyAhead(std::size_t saltBytes);
  ~KeyAhead();  // waits for a derivation under way
  KeyAhead(const KeyAhead&) = delete;
  KeyAhead& operator=(const KeyAhead&) = delete;

  std::size_t SaltBytes() const { return saltBytes_; }

  // The pair prepared for `owner` when there is one (waiting for it to be finished), else one
  // made now; then the next pair for `owner` is begun. Fails as `derive` fails.
  Result<SaltedKey> Take(const std::shared_ptr<const void>& owner, const Derive& derive);

 private:
  std::size_t saltBytes_;
  std::mutex mutex_;
  std::shared_ptr<const void> owner_;
  std::future<Result<SaltedKey>> next_;
};

}  // namespace engine::crypto
