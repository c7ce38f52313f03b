/*
 * Encrypts and decrypts single Rijndael blocks of 16, 24 or 32 bytes, under keys of the same three
 * sizes. The substitution, multiplication and shift tables are computed at compile time, so
 * nothing has to be set up before first use. Create checks the sizes and expands the key into
 * roundKeys_; the two block functions then walk that schedule from opposite ends, passing a local
 * state of four rows through the shared step functions, which change it in place. Chaining and
 * padding are left to the caller.
 */
#include "engine/crypto/Rijndael.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <string>

namespace engine::crypto {

namespace {

// Doubles an element of the field: when the top bit is shifted out, 0x1B reduces the result. 0x57
// gives 0xAE; 0xAE gives 0x5C ^ 0x1B = 0x47.
constexpr uint8_t XTime(uint8_t x) { return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) != 0 ? 0x1B : 0x00)); }

// Multiplication in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr uint8_t Mul(uint8_t a, uint8_t b) {
  // Adds up, by XOR, the doublings of a that match the set bits of b: Mul(0x57, 3) is 0x57 ^ 0xAE
  // = 0xF9.
  uint8_t r = 0;
  while (b != 0) {
    if ((b & 1) != 0) r ^= a;
    a = XTime(a);
    b >>= 1;
  }
  return r;
}

constexpr uint8_t RotL(uint8_t x, int n) { return static_cast<uint8_t>((x << n) | (x >> (8 - n))); }

struct SBoxes {
  uint8_t forward[256];
  uint8_t inverse[256];
};

// Built from the definition (multiplicative inverse, then the affine map) rather than typed in,
// so no table entry can be mistyped. The inverses come from the powers of the generator 3: with
// x = 3^k, 1/x = 3^(255-k). A search over all products would take ~20x the steps a compiler allows
// a constant evaluation by default.
constexpr SBoxes MakeSBoxes() {
  uint8_t power[255]{};
  uint8_t exponent[256]{};
  uint8_t p = 1;
  for (int k = 0; k < 255; ++k) {
    power[k] = p;
    exponent[p] = static_cast<uint8_t>(k);
    p = static_cast<uint8_t>(p ^ XTime(p));  // p * 3
  }
  SBoxes boxes{};
  for (int x = 0; x < 256; ++x) {
    // Zero has no inverse and stands for itself. The % 255 matters for x = 1 alone, whose exponent
    // 0 would otherwise index slot 255, past the end. For x = 3 the exponent is 1 and the inverse
    // is power[254] = 0xF6.
    const uint8_t inv = x == 0 ? uint8_t{0} : power[(255 - exponent[x]) % 255];
    // The affine map: for x = 1 the inverse is 1, its rotations XOR to 0x1F, and 0x1F ^ 0x63 =
    // 0x7C.
    const uint8_t s = static_cast<uint8_t>(inv ^ RotL(inv, 1) ^ RotL(inv, 2) ^ RotL(inv, 3) ^ RotL(inv, 4) ^ 0x63);
    boxes.forward[x] = s;
    // The forward map is one-to-one, so the 256 passes fill each inverse slot exactly once.
    boxes.inverse[s] = static_cast<uint8_t>(x);
  }
  return boxes;
}

constexpr SBoxes kBoxes = MakeSBoxes();

// Products with the MixColumns coefficients, also computed rather than typed in.
struct MulTables {
  // Encryption uses by2 and by3; the other four serve decryption.
  uint8_t by2[256], by3[256], by9[256], by11[256], by13[256], by14[256];
};

constexpr MulTables MakeMulTables() {
  MulTables t{};
  for (int x = 0; x < 256; ++x) {
    const uint8_t b = static_cast<uint8_t>(x);
    t.by2[x] = Mul(b, 2);
    t.by3[x] = Mul(b, 3);
    t.by9[x] = Mul(b, 9);
    t.by11[x] = Mul(b, 11);
    t.by13[x] = Mul(b, 13);
    t.by14[x] = Mul(b, 14);
  }
  return t;
}

constexpr MulTables kMul = MakeMulTables();
// Stops the build if the table construction is broken; 0x00 and 0x01 cover its two special cases,
// the missing inverse and the wrapped exponent.
static_assert(kBoxes.forward[0x00] == 0x63 && kBoxes.forward[0x01] == 0x7C && kBoxes.forward[0x53] == 0xED &&
              kBoxes.forward[0xFF] == 0x16);
static_assert(kBoxes.inverse[0x63] == 0x00 && kBoxes.inverse[0x16] == 0xFF);

// Columns in the widest block, 32 bytes. Narrower blocks leave the columns from nb onwards unset,
// so every step must stop at nb.
constexpr int kMaxNb = 8;

// ShiftRows offsets of rows 1..3 by block width: 1, 2, 3 for Nb = 4 and 6; 1, 3, 4 for Nb = 8.
constexpr int ShiftOffset(int nb, int row) {
  if (row == 0) return 0;
  if (nb == 8) return row == 1 ? 1 : row + 1;
  return row;
}

// state[r][c] holds input byte r + 4c.
using State = uint8_t[4][kMaxNb];

void Load(State s, const uint8_t* in, int nb) {
  for (int c = 0; c < nb; ++c)
    for (int r = 0; r < 4; ++r) s[r][c] = in[r + 4 * c];
}

void Store(const State s, uint8_t* out, int nb) {
  for (int c = 0; c < nb; ++c)
    for (int r = 0; r < 4; ++r) out[r + 4 * c] = s[r][c];
}

// The schedule is a flat run of 4-byte words, one per column, in the same byte order as the block
// itself.
void AddRoundKey(State s, const uint8_t* roundKey, int nb) {
  for (int c = 0; c < nb; ++c)
    for (int r = 0; r < 4; ++r) s[r][c] ^= roundKey[4 * c + r];
}

void SubBytes(State s, int nb, const uint8_t* box) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < nb; ++c) s[r][c] = box[s[r][c]];
}

// Source column of each state position after ShiftRows (row r moves left by its offset), and
// after its inverse, for Nb = 4, 6, 8; computed once so the rounds do no division.
struct ShiftTable {
  uint8_t forward[4][kMaxNb];
  uint8_t inverse[4][kMaxNb];
};

constexpr ShiftTable MakeShiftTable(int nb) {
  ShiftTable t{};
  for (int r = 0; r < 4; ++r) {
    const int shift = ShiftOffset(nb, r);
    for (int c = 0; c < nb; ++c) {
      t.forward[r][c] = static_cast<uint8_t>((c + shift) % nb);
      // Adding nb keeps the operand from going negative, where % would give a negative index. With
      // nb = 4 and row 1, column 0 comes from (0 - 1 + 4) % 4 = 3.
      t.inverse[r][c] = static_cast<uint8_t>((c - shift + nb) % nb);
    }
  }
  return t;
}

constexpr ShiftTable kShifts[3] = {MakeShiftTable(4), MakeShiftTable(6), MakeShiftTable(8)};

void ShiftRows(State s, int nb, bool inverse) {
  // Maps nb = 4, 6, 8 to index 0, 1, 2.
  const ShiftTable& table = kShifts[nb / 2 - 2];
  for (int r = 1; r < 4; ++r) {
    const uint8_t* from = inverse ? table.inverse[r] : table.forward[r];
    // The row is gathered in a copy first, since writing in place would overwrite columns still to
    // be read. Row 0 does not move.
    uint8_t row[kMaxNb];
    for (int c = 0; c < nb; ++c) row[c] = s[r][from[c]];
    for (int c = 0; c < nb; ++c) s[r][c] = row[c];
  }
}

// Multiplies each column by a matrix whose first row is 2 3 1 1, each later row being the one
// above turned one step right. All four inputs are read before any is replaced, as every output
// depends on all of them.
void MixColumns(State s, int nb) {
  for (int c = 0; c < nb; ++c) {
    const uint8_t a0 = s[0][c], a1 = s[1][c], a2 = s[2][c], a3 = s[3][c];
    s[0][c] = static_cast<uint8_t>(kMul.by2[a0] ^ kMul.by3[a1] ^ a2 ^ a3);
    s[1][c] = static_cast<uint8_t>(a0 ^ kMul.by2[a1] ^ kMul.by3[a2] ^ a3);
    s[2][c] = static_cast<uint8_t>(a0 ^ a1 ^ kMul.by2[a2] ^ kMul.by3[a3]);
    s[3][c] = static_cast<uint8_t>(kMul.by3[a0] ^ a1 ^ a2 ^ kMul.by2[a3]);
  }
}

// Multiplies by the inverse matrix, first row 14 11 13 9, turned in the same way, which undoes
// MixColumns.
void InvMixColumns(State s, int nb) {
  for (int c = 0; c < nb; ++c) {
    const uint8_t a0 = s[0][c], a1 = s[1][c], a2 = s[2][c], a3 = s[3][c];
    s[0][c] = static_cast<uint8_t>(kMul.by14[a0] ^ kMul.by11[a1] ^ kMul.by13[a2] ^ kMul.by9[a3]);
    s[1][c] = static_cast<uint8_t>(kMul.by9[a0] ^ kMul.by14[a1] ^ kMul.by11[a2] ^ kMul.by13[a3]);
    s[2][c] = static_cast<uint8_t>(kMul.by13[a0] ^ kMul.by9[a1] ^ kMul.by14[a2] ^ kMul.by11[a3]);
    s[3][c] = static_cast<uint8_t>(kMul.by11[a0] ^ kMul.by13[a1] ^ kMul.by9[a2] ^ kMul.by14[a3]);
  }
}

bool ValidSize(size_t bytes) { return bytes == 16 || bytes == 24 || bytes == 32; }

}  // namespace

Result<Rijndael> Rijndael::Create(ByteView key, size_t blockSize) {
  if (!ValidSize(key.size())) {
    return Result<Rijndael>::Fail("Rijndael: key must be 16, 24 or 32 bytes, got " + std::to_string(key.size()));
  }
  if (!ValidSize(blockSize)) {
    return Result<Rijndael>::Fail("Rijndael: block must be 16, 24 or 32 bytes, got " + std::to_string(blockSize));
  }
  Rijndael cipher;
  cipher.nb_ = static_cast<int>(blockSize / 4);
  cipher.nk_ = static_cast<int>(key.size() / 4);
  // The wider of key and block sets the number of rounds: a 16-byte key with a 32-byte block gives
  // max(8, 4) + 6 = 14.
  cipher.nr_ = std::max(cipher.nb_, cipher.nk_) + 6;

  // Key expansion: the key's words, then each word from the one Nk back and the previous one.
  uint8_t* w = cipher.roundKeys_.data();
  const int nk = cipher.nk_;
  // One round key of Nb words goes in before the first round and one after each round. The largest
  // case is 8 * 15 = 120 words, so roundKeys_ has to hold 480 bytes.
  const int words = cipher.nb_ * (cipher.nr_ + 1);
  for (size_t i = 0; i < key.size(); ++i) w[i] = key[i];
  uint8_t rcon = 0x01;
  for (int i = nk; i < words; ++i) {
    uint8_t t[4] = {w[4 * (i - 1)], w[4 * (i - 1) + 1], w[4 * (i - 1) + 2], w[4 * (i - 1) + 3]};
    if (i % nk == 0) {
      // The word is turned one byte left while being substituted, so its first byte is saved
      // before t[0] is overwritten.
      const uint8_t first = t[0];
      t[0] = static_cast<uint8_t>(kBoxes.forward[t[1]] ^ rcon);
      t[1] = kBoxes.forward[t[2]];
      t[2] = kBoxes.forward[t[3]];
      t[3] = kBoxes.forward[first];
      // Computed as it goes because wide blocks need many constants: a 16-byte key with a 32-byte
      // block uses 29.
      rcon = XTime(rcon);
    } else if (nk > 6 && i % nk == 4) {
      // Only 32-byte keys get here: words 12, 20, 28 and so on are substituted without the turn or
      // the constant.
      for (uint8_t& b : t) b = kBoxes.forward[b];
    }
    for (int b = 0; b < 4; ++b) w[4 * i + b] = static_cast<uint8_t>(w[4 * (i - nk) + b] ^ t[b]);
  }
  return Result<Rijndael>::Ok(std::move(cipher));
}

// The schedule is copied, not handed over, so the source is wiped to leave the key material in one
// object.
Rijndael::Rijndael(Rijndael&& other) noexcept
    : nb_(other.nb_), nk_(other.nk_), nr_(other.nr_), roundKeys_(other.roundKeys_) {
  OPENSSL_cleanse(other.roundKeys_.data(), other.roundKeys_.size());
}

Rijndael& Rijndael::operator=(Rijndael&& other) noexcept {
  // Without this test a self-move would wipe the object's own schedule.
  if (this != &other) {
    nb_ = other.nb_;
    nk_ = other.nk_;
    nr_ = other.nr_;
    roundKeys_ = other.roundKeys_;
    OPENSSL_cleanse(other.roundKeys_.data(), other.roundKeys_.size());
  }
  return *this;
}

Rijndael::~Rijndael() { OPENSSL_cleanse(roundKeys_.data(), roundKeys_.size()); }

bool Rijndael::EncryptBlock(std::span<const uint8_t> in, std::span<uint8_t> out) const {
  // Spans must be exactly one block long; on refusal `out` is left untouched.
  if (nb_ == 0 || in.size() != BlockSize() || out.size() != BlockSize()) return false;
  State s;
  // The rounds work on this copy and `out` is written only at the end, so both spans may name the
  // same buffer.
  Load(s, in.data(), nb_);
  const uint8_t* keys = roundKeys_.data();
  const size_t roundBytes = BlockSize();
  AddRoundKey(s, keys, nb_);
  for (int round = 1; round < nr_; ++round) {
    SubBytes(s, nb_, kBoxes.forward);
    ShiftRows(s, nb_, false);
    MixColumns(s, nb_);
    AddRoundKey(s, keys + round * roundBytes, nb_);
  }
  // The last round leaves out MixColumns, so it stands outside the loop.
  SubBytes(s, nb_, kBoxes.forward);
  ShiftRows(s, nb_, false);
  AddRoundKey(s, keys + nr_ * roundBytes, nb_);
  Store(s, out.data(), nb_);
  OPENSSL_cleanse(s, sizeof(s));
  return true;
}

bool Rijndael::DecryptBlock(std::span<const uint8_t> in, std::span<uint8_t> out) const {
  if (nb_ == 0 || in.size() != BlockSize() || out.size() != BlockSize()) return false;
  State s;
  Load(s, in.data(), nb_);
  const uint8_t* keys = roundKeys_.data();
  const size_t roundBytes = BlockSize();
  // Starts from the last round key, the one encryption added last.
  AddRoundKey(s, keys + nr_ * roundBytes, nb_);
  for (int round = nr_ - 1; round >= 1; --round) {
    ShiftRows(s, nb_, true);
    SubBytes(s, nb_, kBoxes.inverse);
    // The key must come off before the columns are unmixed, because encryption added it after
    // mixing. ShiftRows and SubBytes could trade places, since one only moves bytes and the other
    // maps each by itself.
    AddRoundKey(s, keys + round * roundBytes, nb_);
    InvMixColumns(s, nb_);
  }
  ShiftRows(s, nb_, true);
  SubBytes(s, nb_, kBoxes.inverse);
  AddRoundKey(s, keys, nb_);
  Store(s, out.data(), nb_);
  OPENSSL_cleanse(s, sizeof(s));
  return true;
}

}  // namespace engine::crypto
