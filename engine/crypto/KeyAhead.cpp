#include "engine/crypto/KeyAhead.h"

#include "engine/crypto/SecureRandom.h"

#include <openssl/crypto.h>

#include <system_error>
#include <utility>

namespace engine::crypto {

SaltedKey& SaltedKey::operator=(SaltedKey&& other) noexcept {
  if (this != &other) {
    if (!key.empty()) OPENSSL_cleanse(key.data(), key.size());
    salt = std::move(other.salt);
    key = std::move(other.key);
  }
  return *this;
}

SaltedKey::~SaltedKey() {
  if (!key.empty()) OPENSSL_cleanse(key.data(), key.size());
}

KeyAhead::KeyAhead(std::size_t saltBytes) : saltBytes_(saltBytes) {}

KeyAhead::~KeyAhead() {
  std::lock_guard lock(mutex_);
  if (next_.valid()) next_.wait();
}

Result<SaltedKey> KeyAhead::Make(std::size_t saltBytes, const Derive& derive) {
  SaltedKey pair;
  pair.salt = RandomBytes(saltBytes);
  Result<Bytes> key = derive(pair.salt);
  if (!key) return Result<SaltedKey>::Fail(key.Error());
  pair.key = std::move(key).Value();
  return Result<SaltedKey>::Ok(std::move(pair));
}

Result<SaltedKey> KeyAhead::Take(const std::shared_ptr<const void>& owner, const Derive& derive) {
  std::future<Result<SaltedKey>> ready;
  // A pair begun for another owner is dropped, and wiped, once it is finished (on leaving).
  std::future<Result<SaltedKey>> dropped;
  {
    std::lock_guard lock(mutex_);
    (owner_ == owner ? ready : dropped) = std::move(next_);
    owner_ = nullptr;
  }
  Result<SaltedKey> taken = Result<SaltedKey>::Fail("no key prepared");
  if (ready.valid()) taken = ready.get();
  // One that failed on the worker is made again here, and fails here if it must.
  if (!taken) taken = Make(saltBytes_, derive);
  if (taken) {
    std::lock_guard lock(mutex_);
    if (!next_.valid()) {
      try {
        next_ = std::async(std::launch::async, [saltBytes = saltBytes_, derive] { return Make(saltBytes, derive); });
        owner_ = owner;
      } catch (const std::system_error&) {
        // No worker to be had: the next message derives its own key.
      }
    }
  }
  return taken;
}

}  // namespace engine::crypto
