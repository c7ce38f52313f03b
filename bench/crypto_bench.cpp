// Costs of the ciphers the client uses per message or per save: the wide-block Rijndael (ours)
// next to the library's AES over the same bytes as a baseline, and one envelope's key derivation.
#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/Rijndael256Cbc.h"
#include "engine/crypto/SecureRandom.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine::crypto;

void BM_Rijndael256CbcEncrypt(benchmark::State& state) {
  const Bytes key = RandomBytes(32), iv = RandomBytes(32);
  const Bytes plain = RandomBytes(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(Rijndael256Cbc::Encrypt(key, iv, plain, RijndaelPadding::Zeros));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Rijndael256CbcEncrypt)->Arg(4096)->Arg(65536);

void BM_Rijndael256CbcDecrypt(benchmark::State& state) {
  const Bytes key = RandomBytes(32), iv = RandomBytes(32);
  const Bytes cipher =
      Rijndael256Cbc::Encrypt(key, iv, RandomBytes(static_cast<size_t>(state.range(0))), RijndaelPadding::Zeros).Value();
  for (auto _ : state) {
    benchmark::DoNotOptimize(Rijndael256Cbc::Decrypt(key, iv, cipher, RijndaelPadding::Zeros));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Rijndael256CbcDecrypt)->Arg(4096)->Arg(65536);

// Baseline: the library's AES-256-CBC over the same lengths.
void BM_Aes256CbcEncrypt(benchmark::State& state) {
  const Bytes key = RandomBytes(32), iv = RandomBytes(16);
  const Bytes plain = RandomBytes(static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Aes256Cbc::Encrypt(key, iv, plain));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Aes256CbcEncrypt)->Arg(4096)->Arg(65536);

// One AES envelope's key: 10000 iterations, 32-byte salt, 32-byte key (two output blocks), by
// the library's one call and with the two blocks derived side by side. Wall time is what a
// waiting caller pays.
void BM_Pbkdf2EnvelopeKey(benchmark::State& state) {
  const Bytes salt = RandomBytes(32);
  const Bytes password = ToBytes("bench-password");
  for (auto _ : state) benchmark::DoNotOptimize(Pbkdf2HmacSha1(password, salt, 10000, 32));
}
BENCHMARK(BM_Pbkdf2EnvelopeKey)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Pbkdf2EnvelopeKeyParallel(benchmark::State& state) {
  const Bytes salt = RandomBytes(32);
  const Bytes password = ToBytes("bench-password");
  for (auto _ : state) benchmark::DoNotOptimize(Pbkdf2HmacSha1Parallel(password, salt, 10000, 32));
}
BENCHMARK(BM_Pbkdf2EnvelopeKeyParallel)->Unit(benchmark::kMillisecond)->UseRealTime();

// One 20-byte block on the calling thread: the cost of a block by itself.
void BM_Pbkdf2OneBlock(benchmark::State& state) {
  const Bytes salt = RandomBytes(32);
  const Bytes password = ToBytes("bench-password");
  for (auto _ : state) benchmark::DoNotOptimize(Pbkdf2HmacSha1Parallel(password, salt, 10000, 20));
}
BENCHMARK(BM_Pbkdf2OneBlock)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
