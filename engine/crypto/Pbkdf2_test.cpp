/*
 * Holds the single-call and the block-parallel PBKDF2 to the same answers. Published vectors pin
 * both down; after that the single call serves as the reference for the parallel one, over awkward
 * lengths and under load from several threads. The two share a signature, so a function pointer
 * can run the same test body over either path.
 */
#include "engine/crypto/Pbkdf2.h"

#include "engine/crypto/Hex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace engine::crypto {
namespace {

// Password and salt are std::string, not C strings, so that zero bytes inside them count. The
// expected key is lower-case hex, as HexEncode writes it.
struct Vector {
  std::string password;
  std::string salt;
  int iterations;
  size_t length;
  const char* expected;
};

using Derive = Result<Bytes> (*)(ByteView, ByteView, int, size_t);

// RFC 6070 (the 16777216-iteration case is left out for time), on both paths.
TEST(Pbkdf2HmacSha1, MatchesRfc6070) {
  using namespace std::string_literals;
  // The s suffix keeps the embedded zero bytes, where a plain literal would end at the first one.
  // The 25-byte case takes a whole first block and 5 bytes of a second.
  const Vector vectors[] = {
      {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {"pass\0word"s, "sa\0lt"s, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
  };
  for (Derive derive : {&Pbkdf2HmacSha1, &Pbkdf2HmacSha1Parallel}) {
    for (const Vector& v : vectors) {
      Result<Bytes> key = derive(AsBytes(v.password), AsBytes(v.salt), v.iterations, v.length);
      ASSERT_TRUE(key) << key.Error();
      EXPECT_EQ(HexEncode(key.Value()), v.expected) << v.password << " / " << v.iterations;
    }
  }
}

// Output lengths around the 20-byte block: one block, exactly one, one byte into the second,
// the envelope's key, several blocks; odd inputs as well.
TEST(Pbkdf2HmacSha1, ParallelBlocksGiveTheOneCallBytes) {
  using namespace std::string_literals;
  struct Input {
    std::string password;
    std::string salt;
    int iterations;
  };
  // One iteration skips the XOR loop of the parallel path, and the empty strings take its branches
  // for an empty password and salt.
  const Input inputs[] = {{"password", "salt", 1}, {"", "", 3}, {"pass\0word"s, std::string(32, '\xa5'), 1000}};
  for (const Input& in : inputs) {
    // Block counts round up: 21 bytes need two blocks, the second giving 1 byte, and 165 need
    // nine, the last giving 5.
    for (size_t length : {1u, 20u, 21u, 32u, 64u, 165u}) {
      Result<Bytes> one = Pbkdf2HmacSha1(AsBytes(in.password), AsBytes(in.salt), in.iterations, length);
      Result<Bytes> split = Pbkdf2HmacSha1Parallel(AsBytes(in.password), AsBytes(in.salt), in.iterations, length);
      ASSERT_TRUE(one && split) << one.Error() << split.Error();
      EXPECT_EQ(HexEncode(split.Value()), HexEncode(one.Value()))
          << "length " << length << ", " << in.iterations << " iterations";
    }
  }
}

TEST(Pbkdf2HmacSha1, ParallelSidesAnswerTheEnvelopeKeyAtOnce) {
  // Many derivations at once from many threads, as client and stand-in server do.
  const Bytes salt(32, 7);
  // Computed before the threads start and only read by them, so it needs no lock.
  const Result<Bytes> expected = Pbkdf2HmacSha1(AsBytes("pw"), salt, 200, 32);
  ASSERT_TRUE(expected);
  std::vector<std::thread> threads;
  // One element per thread, so the increments need no atomic. A vector<bool> would not do, as its
  // packed neighbours share storage.
  std::vector<int> same(6, 0);
  for (size_t i = 0; i < same.size(); ++i) {
    threads.emplace_back([&, i] {
      for (int k = 0; k < 5; ++k) {
        // A 32-byte key is two blocks, so these 30 calls compete for the same helper threads; a
        // caller derives whatever blocks no helper has taken.
        Result<Bytes> key = Pbkdf2HmacSha1Parallel(AsBytes("pw"), salt, 200, 32);
        same[i] += key && key.Value() == expected.Value() ? 1 : 0;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(same, std::vector<int>(6, 5));
}

TEST(Pbkdf2HmacSha1, LongerOutputExtendsTheShorterOne) {
  // Output blocks are independent, so a 32-byte key begins with the 20-byte one.
  Result<Bytes> shortKey = Pbkdf2HmacSha1(AsBytes("pw"), AsBytes("salt"), 10, 20);
  // 32 bytes are the whole first block and 12 bytes of the second.
  Result<Bytes> longKey = Pbkdf2HmacSha1(AsBytes("pw"), AsBytes("salt"), 10, 32);
  ASSERT_TRUE(shortKey && longKey);
  ASSERT_EQ(longKey.Value().size(), 32u);
  EXPECT_TRUE(std::equal(shortKey.Value().begin(), shortKey.Value().end(), longKey.Value().begin()));
}

TEST(Pbkdf2HmacSha1, AcceptsEmptyPasswordAndSalt) {
  Result<Bytes> key = Pbkdf2HmacSha1({}, {}, 1, 32);
  ASSERT_TRUE(key) << key.Error();
  EXPECT_EQ(key.Value().size(), 32u);
}

TEST(Pbkdf2HmacSha1, RejectsBadParameters) {
  for (Derive derive : {&Pbkdf2HmacSha1, &Pbkdf2HmacSha1Parallel}) {
    EXPECT_FALSE(derive(AsBytes("pw"), AsBytes("salt"), 0, 20));
    EXPECT_FALSE(derive(AsBytes("pw"), AsBytes("salt"), -5, 20));
    // The text is checked too, to show that the length was refused and not the iteration count,
    // which is tested first.
    Result<Bytes> empty = derive(AsBytes("pw"), AsBytes("salt"), 1, 0);
    EXPECT_FALSE(empty);
    EXPECT_NE(empty.Error().find("length"), std::string::npos);
  }
}

}  // namespace
}  // namespace engine::crypto
