#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// One cycle of a key stream, held as a list.
template <class T>
class ExEnumerator {
 public:
  int Length = 0;

  const std::vector<T>& GetKeys() const { return m_keys; }
  void Inject(int keyLen, std::vector<T> keys) {
    Length = keyLen;
    m_keys = std::move(keys);
  }

 private:
  std::vector<T> m_keys;
};

// An endless stream over a stored key: forward, backward, forward ... so each end value comes
// twice in a row at every turn (k0 k1 k2 k2 k1 k0 k0 k1 ...).
template <class T>
class cKeyRapper {
 public:
  class Enumerator {
   public:
    explicit Enumerator(std::vector<T> key) : m_key(std::move(key)) {}

    // False only for an empty key; the stream never ends otherwise.
    bool MoveNext() {
      const size_t n = m_key.size();
      if (n == 0) return false;
      const size_t pos = m_step % (2 * n);
      m_current = pos < n ? m_key[pos] : m_key[2 * n - 1 - pos];
      ++m_step;
      return true;
    }
    const T& Current() const { return m_current; }

   private:
    std::vector<T> m_key;
    size_t m_step = 0;
    T m_current{};
  };

  explicit cKeyRapper(std::vector<T> originalKey) : OriginalKey(std::move(originalKey)) {}

  std::vector<T> OriginalKey;

  // A fresh stream starting at k0, over a copy of the key (keys are a few values long).
  Enumerator GetEnumerator() const { return Enumerator(OriginalKey); }

  // The first forward and backward pass of a fresh stream.
  ExEnumerator<T> GetEnumeratorEx() const {
    std::vector<T> keys;
    keys.reserve(2 * OriginalKey.size());
    Enumerator e = GetEnumerator();
    for (size_t i = 0; i < 2 * OriginalKey.size() && e.MoveNext(); ++i) keys.push_back(e.Current());
    ExEnumerator<T> ex;
    const int length = static_cast<int>(keys.size());
    ex.Inject(length, std::move(keys));
    return ex;
  }
};
