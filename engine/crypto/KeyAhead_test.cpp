/*
 * Checks that prepared pairs of salt and key stay fresh, tied to one owner, and correct when
 * several threads draw on them. The tests recompute the key from the returned salt with a cheap
 * ten-iteration PBKDF2, so a key that belongs to another salt or password shows up as a mismatch.
 * Owners are compared as pointers; the integers they point to play no part.
 */
#include "engine/crypto/KeyAhead.h"

#include "engine/crypto/Hex.h"
#include "engine/crypto/Pbkdf2.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine::crypto {
namespace {

// Password and counter are captured by value because the callable is copied to a worker and can
// run after the calling statement ends. The counter is atomic since it can be raised on the worker
// while the test thread goes on.
KeyAhead::Derive DeriveWith(std::string password, std::shared_ptr<std::atomic<int>> calls = nullptr) {
  return [password, calls](ByteView salt) {
    if (calls) ++*calls;
    return Pbkdf2HmacSha1(AsBytes(password), salt, 10, 32);
  };
}

Bytes Expected(const std::string& password, const Bytes& salt) {
  return Pbkdf2HmacSha1(AsBytes(password), salt, 10, 32).Value();
}

TEST(KeyAhead, EveryMessageGetsAFreshSaltAndItsOwnKey) {
  KeyAhead ahead(32);
  auto owner = std::make_shared<int>(1);
  auto calls = std::make_shared<std::atomic<int>>(0);
  std::set<std::string> salts;
  for (int i = 0; i < 8; ++i) {
    Result<SaltedKey> pair = ahead.Take(owner, DeriveWith("pw", calls));
    ASSERT_TRUE(pair) << pair.Error();
    ASSERT_EQ(pair.Value().salt.size(), 32u);
    EXPECT_EQ(pair.Value().key, Expected("pw", pair.Value().salt));
    salts.insert(HexEncode(pair.Value().salt));
  }
  EXPECT_EQ(salts.size(), 8u);
  // One derivation a message, and the one begun for a ninth.
  EXPECT_LE(calls->load(), 9);
}

TEST(KeyAhead, APairPreparedForOneOwnerNeverServesAnother) {
  KeyAhead ahead(16);
  auto first = std::make_shared<int>(1);
  auto second = std::make_shared<int>(2);
  // This call also begins a second pair under the old password, the one the second owner must not
  // receive.
  ASSERT_TRUE(ahead.Take(first, DeriveWith("old")));
  // The pair begun for the old secret is dropped: the new one derives with its own.
  for (int i = 0; i < 2; ++i) {
    // The first pass drops the old pair and derives on this thread; the second can collect the
    // pair that the first one began.
    Result<SaltedKey> pair = ahead.Take(second, DeriveWith("new"));
    ASSERT_TRUE(pair) << pair.Error();
    EXPECT_EQ(pair.Value().key, Expected("new", pair.Value().salt));
  }
}

TEST(KeyAhead, AFailedDerivationIsReportedAndTheNextTakeRecovers) {
  KeyAhead ahead(32);
  auto owner = std::make_shared<int>(1);
  auto failing = [](ByteView) { return Result<Bytes>::Fail("PBKDF2: derivation failed"); };
  // A failed Take begins no further pair, so the good call below starts with nothing prepared.
  Result<SaltedKey> bad = ahead.Take(owner, failing);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.Error(), "PBKDF2: derivation failed");
  Result<SaltedKey> good = ahead.Take(owner, DeriveWith("pw"));
  ASSERT_TRUE(good) << good.Error();
  EXPECT_EQ(good.Value().key, Expected("pw", good.Value().salt));
}

TEST(KeyAhead, SendersOnManyThreadsEachGetTheirOwnPair) {
  KeyAhead ahead(32);
  auto owner = std::make_shared<int>(1);
  std::vector<std::thread> threads;
  std::vector<std::vector<std::string>> salts(4);
  std::atomic<int> wrong{0};
  for (std::size_t t = 0; t < salts.size(); ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 5; ++i) {
        Result<SaltedKey> pair = ahead.Take(owner, DeriveWith("pw"));
        if (!pair || pair.Value().key != Expected("pw", pair.Value().salt)) {
          ++wrong;
          continue;
        }
        salts[t].push_back(HexEncode(pair.Value().salt));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
  std::set<std::string> all;
  for (const auto& list : salts) all.insert(list.begin(), list.end());
  // Four threads with five takes each give 20 salts; a pair handed out twice would leave fewer in
  // the set.
  EXPECT_EQ(all.size(), 20u);
}

}  // namespace
}  // namespace engine::crypto
