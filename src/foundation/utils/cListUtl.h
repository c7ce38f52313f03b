/*
 * Searches, compares, picks from and grows containers through functors the caller passes, with no
 * state kept between calls. The forward searches that take a state and give an optional or a
 * default turn the index from FindIndexWithState into their own result, pointer forms go through
 * Require to the reference forms, and picks by key share PickByKey. A miss shows as -1, an empty
 * optional or a default-built element. PopIndex and a search with a start index throw when the
 * index is out of range.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>

// Searches, counts, picks and list growth used across the client in place of generic query
// operators. Indexed lists are walked by position (size() and operator[]); sequences are walked
// once with begin()/end(). Ties always keep the element met first. Main thread only.
class cListUtl {
  // The const operator[] result stripped of reference and const, so functions returning this type
  // hand out copies and never references into the list.
  template <class L>
  using ElementOf = std::remove_cvref_t<decltype(std::declval<const L&>()[0])>;
  // Taken from begin() instead of operator[], so containers without indexing, such as std::list,
  // still have an element type here.
  template <class Seq>
  using SeqElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const Seq&>()))>;

 public:
  // Raised by the operations that must be given a list (Exist, FindIndex, FindIndexWithState)
  // when they are given none.
  static constexpr const char* kNullArgumentMessage = "Error:引数配列がNullです.";

  // --- tests and searches --------------------------------------------------------------------

  template <class C>
  static bool Any(const C& collection) {
    return std::size(collection) > 0;
  }

  // Stops at the first element the predicate accepts, so later elements are not tested; an empty
  // list gives false.
  template <class L, class F>
  static bool Any(const L& list, F&& coordi) {
    const int n = Size(list);
    for (int i = 0; i < n; ++i) {
      if (coordi(list[i])) return true;
    }
    return false;
  }

  // The state reaches the predicate as its second argument, so a functor without captures can
  // still depend on a value from the caller.
  template <class L, class S, class F>
  static bool AnyWithState(const L& list, const S& state, F&& coordi) {
    const int n = Size(list);
    for (int i = 0; i < n; ++i) {
      if (coordi(list[i], state)) return true;
    }
    return false;
  }

  // One rejected element settles the answer and ends the walk. An empty list gives true, because
  // nothing in it fails.
  template <class L, class F>
  static bool All(const L& list, F&& coordi) {
    const int n = Size(list);
    for (int i = 0; i < n; ++i) {
      if (!coordi(list[i])) return false;
    }
    return true;
  }

  // Runs the predicate on every element, unlike Any, which stops at the first match.
  template <class L, class F>
  static int Count(const L& list, F&& coordi) {
    int count = 0;
    const int n = Size(list);
    for (int i = 0; i < n; ++i) {
      if (coordi(list[i])) ++count;
    }
    return count;
  }

  // Elements equal to `value`; the test is comparer(element, value).
  template <class Seq, class V, class Eq>
  static int CountOf(const Seq& enumerable, const V& value, Eq&& comparer) {
    int count = 0;
    for (const auto& e : enumerable) {
      if (comparer(e, value)) ++count;
    }
    return count;
  }

  // The lambda takes both sides as auto, so the value may have another type than the elements as
  // long as == accepts the pair.
  template <class Seq, class V>
  static int CountOf(const Seq& enumerable, const V& value) {
    return CountOf(enumerable, value, [](const auto& a, const auto& b) { return a == b; });
  }

  template <class Seq, class F>
  static bool Exist(const Seq& src, F&& coordi) {
    for (const auto& e : src) {
      if (coordi(e)) return true;
    }
    return false;
  }

  // Takes the sequence by pointer: null throws through Require before the predicate runs, anything
  // else goes to the reference form.
  template <class Seq, class F>
  static bool Exist(const Seq* src, F&& coordi) {
    return Exist(Require(src), std::forward<F>(coordi));
  }

  // Counts positions while walking, so it also works on sequences that have no operator[]. In 1,
  // 2, 3, 4 a test for 3 gives 2 after three calls.
  template <class Seq, class F>
  static int FindIndex(const Seq& src, F&& coordi) {
    int index = 0;
    for (const auto& e : src) {
      if (coordi(e)) return index;
      ++index;
    }
    return -1;
  }

  template <class Seq, class F>
  static int FindIndex(const Seq* src, F&& coordi) {
    return FindIndex(Require(src), std::forward<F>(coordi));
  }

  template <class L, class S, class F>
  static int FindIndexWithState(const L& src, const S& state, F&& coordi) {
    return FindIndexWithState(src, 0, state, std::forward<F>(coordi));
  }

  // The index given back counts from the start of the list, not from startIndex: searching 5, 7,
  // 5, 7 for 7 from 2 gives 3.
  template <class L, class S, class F>
  static int FindIndexWithState(const L& src, int startIndex, const S& state, F&& coordi) {
    const int n = Size(src);
    // A start equal to the size is allowed and finds nothing, which also lets start 0 work on an
    // empty list. Only values beyond that throw.
    if (startIndex < 0 || startIndex > n) {
      throw std::out_of_range("FindIndexWithState: startIndex out of range");
    }
    for (int i = startIndex; i < n; ++i) {
      if (coordi(src[i], state)) return i;
    }
    return -1;
  }

  template <class L, class S, class F>
  static int FindIndexWithState(const L* src, const S& state, F&& coordi) {
    return FindIndexWithState(Require(src), 0, state, std::forward<F>(coordi));
  }

  template <class L, class S, class F>
  static int FindIndexWithState(const L* src, int startIndex, const S& state, F&& coordi) {
    return FindIndexWithState(Require(src), startIndex, state, std::forward<F>(coordi));
  }

  // Keeps "not found" apart from a real position, so callers need no comparison with -1.
  template <class L, class S, class F>
  static std::optional<int> FindOptIndexWithState(const L& src, const S& state, F&& coordi) {
    const int index = FindIndexWithState(src, 0, state, std::forward<F>(coordi));
    if (index == -1) return std::nullopt;
    return index;
  }

  template <class L>
  static auto FirstOrDefault(const L& src) -> ElementOf<L> {
    if (Size(src) < 1) return ElementOf<L>{};
    return src[0];
  }

  // A default result may mean no match or a matching element that equals the default;
  // FindOptIndexWithState tells the two apart.
  template <class L, class S, class F>
  static auto FirstOrDefaultWithState(const L& src, const S& state, F&& coordi) -> ElementOf<L> {
    const int index = FindIndexWithState(src, 0, state, std::forward<F>(coordi));
    if (index == -1) return ElementOf<L>{};
    return src[static_cast<size_t>(index)];
  }

  template <class L>
  static auto LastOrDefault(const L& src) -> ElementOf<L> {
    const int n = Size(src);
    if (n < 1) return ElementOf<L>{};
    return src[static_cast<size_t>(n - 1)];
  }

  template <class L, class F>
  static auto LastOrDefault(const L& src, F&& coordi) -> ElementOf<L> {
    // The index must stay signed: an empty list starts at -1 and skips the loop, and a full walk
    // ends once i drops below 0.
    for (int i = Size(src) - 1; i >= 0; --i) {
      if (coordi(src[static_cast<size_t>(i)])) return src[static_cast<size_t>(i)];
    }
    return ElementOf<L>{};
  }

  // Has its own backward loop, since FindIndexWithState only walks forward and would give the
  // first match instead of the last.
  template <class L, class S, class F>
  static auto LastOrDefaultWithState(const L& src, const S& state, F&& coordi) -> ElementOf<L> {
    for (int i = Size(src) - 1; i >= 0; --i) {
      if (coordi(src[static_cast<size_t>(i)], state)) return src[static_cast<size_t>(i)];
    }
    return ElementOf<L>{};
  }

  template <class L>
  static auto ElementAtOrDefault(const L& list, int index) -> ElementOf<L> {
    // Both bounds are tested as int before the cast; a negative index turned into size_t would
    // become a huge position.
    if (index < 0 || index >= Size(list)) return ElementOf<L>{};
    return list[static_cast<size_t>(index)];
  }

  template <class L, class V>
  static int IndexOf(const L& array, const V& value) {
    const int n = Size(array);
    for (int i = 0; i < n; ++i) {
      if (array[static_cast<size_t>(i)] == value) return i;
    }
    return -1;
  }

  template <class L, class V>
  static bool Contains(const L& array, const V& value) {
    return IndexOf(array, value) != -1;
  }

  template <class L1, class L2, class Eq>
  static bool SequenceEqual(const L1& list, const L2& list2, Eq&& comparer) {
    const int n = Size(list);
    // Equal sizes are needed before the loop, because one index then reads both lists. Lists of
    // different size never reach the comparer.
    if (n != Size(list2)) return false;
    for (int i = 0; i < n; ++i) {
      if (!comparer(list[static_cast<size_t>(i)], list2[static_cast<size_t>(i)])) return false;
    }
    return true;
  }

  template <class L1, class L2>
  static bool SequenceEqual(const L1& list, const L2& list2) {
    return SequenceEqual(list, list2, [](const auto& a, const auto& b) { return a == b; });
  }

  // --- extremes ------------------------------------------------------------------------------

  // Indexed form: coordi(candidate, best) >= 1 makes the candidate the new best.
  template <class L, class F>
  requires std::is_invocable_v < F&, const ElementOf<L>
  &, const ElementOf<L>& > static auto GetMaxValueData(const L& src, F&& coordi) -> ElementOf<L> {
    // This form is chosen when the functor accepts two elements; a functor that takes only one
    // selects the key form below.
    const int n = Size(src);
    if (n < 1) return ElementOf<L>{};
    size_t best = 0;
    for (size_t i = 1; i < static_cast<size_t>(n); ++i) {
      // A tie compares as 0 and leaves best alone. Keys 3, 5, 5 with a subtracting functor give 2
      // and then 0, so index 1 wins.
      if (coordi(src[i], src[best]) >= 1) best = i;
    }
    return src[best];
  }

  // Key form: a later element wins only with a strictly greater key.
  template <class Seq, class F>
  requires std::is_invocable_v < F&, const SeqElementOf<Seq>
  & > &&(!std::is_invocable_v<F&, const SeqElementOf<Seq>&, const SeqElementOf<Seq>&>)static auto GetMaxValueData(
            const Seq& src, F&& coordi) -> SeqElementOf<Seq> {
    // The order of the operands makes this a maximum using only operator< on the key type.
    return PickByKey(src, coordi, [](const auto& key, const auto& best) { return best < key; });
  }

  // A later element wins only with a strictly smaller key.
  template <class Seq, class F>
  static auto GetMinValueData(const Seq& src, F&& coordi) -> SeqElementOf<Seq> {
    return PickByKey(src, coordi, [](const auto& key, const auto& best) { return key < best; });
  }

  // comparison(currentMin, candidate) >= 1 moves the minimum to the candidate.
  template <class L, class Cmp>
  static int IndexOfMin(const L& list, Cmp&& comparison) {
    const int n = Size(list);
    // Covers the empty list, for which the loop's starting guess of 0 would not be a valid
    // position.
    if (n < 1) return -1;
    int min = 0;
    for (int i = 1; i < n; ++i) {
      // The current minimum comes first here, the reverse of the argument order in
      // GetMaxValueData. For 4, 2, 2 the results are 1 and then 0, so the answer is 1.
      if (comparison(list[static_cast<size_t>(min)], list[static_cast<size_t>(i)]) >= 1) min = i;
    }
    return min;
  }

  template <class L>
  static int IndexOfMin(const L& list) {
    return IndexOfMin(list, DefaultCompare{});
  }

  // --- sorted lookup -------------------------------------------------------------------------

  // `list` is sorted ascending by selector(element); comparer(item, key) orders keys. Gives a
  // position whose key equals `item`, else -1.
  template <class L, class K, class Sel, class Cmp>
  static int BinarySearch(const L& list, const K& item, Sel&& selector, Cmp&& comparer) {
    // With equal keys the position is whichever one the halving meets: in 5, 5, 5 a search for 5
    // gives 1, not 0.
    const int n = Size(list);
    if (n == 0) return -1;
    int low = 0;
    int high = n - 1;
    // Ends with at most one untested position, low, which the return line checks. For keys 1, 3, 5
    // and item 5, mid 1 holds 3, low becomes 2, and the final test matches there.
    while (low < high) {
      // Halving the distance avoids the overflow that low + high could reach with large indexes.
      const int mid = low + (high - low) / 2;
      const int c = comparer(item, selector(list[static_cast<size_t>(mid)]));
      if (c == 0) return mid;
      if (c < 0) {
        high = mid - 1;
      } else {
        low = mid + 1;
      }
    }
    // low is still a valid index here: it only moves to mid + 1, and mid is below high. If high
    // fell below low, that element was already compared and the result is -1.
    return comparer(item, selector(list[static_cast<size_t>(low)])) == 0 ? low : -1;
  }

  template <class L, class K, class Sel>
  static int BinarySearch(const L& list, const K& item, Sel&& selector) {
    return BinarySearch(list, item, std::forward<Sel>(selector), DefaultCompare{});
  }

  // --- changing lists ------------------------------------------------------------------------

  // Adds `value` unless the collection already holds it; true when added.
  template <class C, class V>
  requires std::is_convertible_v<const V&, typename C::value_type>
  static bool AddUnique(C& list, const V& value) {
    // Containers whose insert(value) reports success, such as std::set, decide uniqueness by their
    // own ordering or hashing. Others, such as std::vector, take the linear scan with ==.
    if constexpr (requires { list.insert(value).second; }) {
      return list.insert(value).second;
    } else {
      for (const auto& e : list) {
        if (e == value) return false;
      }
      list.push_back(value);
      return true;
    }
  }

  // Adds each of `values` in order by the rule above; gives the number added.
  template <class C, class Seq>
  requires(!std::is_convertible_v<const Seq&, typename C::value_type>) static int AddUnique(C& list, const Seq& values) {
    int added = 0;
    for (const auto& v : values) {
      // Values added earlier in this loop count as present, so adding 7, 7, 8 to an empty list
      // gives 2.
      if (AddUnique(list, v)) ++added;
    }
    return added;
  }

  // Appends all of `values` when both are given; gives `list`.
  template <class L, class Seq>
  static L* SafeAddRange(L* list, const Seq* values) {
    // With either side missing nothing is appended, and the caller gets its own pointer back,
    // which may be null.
    if (list == nullptr || values == nullptr) return list;
    list->insert(list->end(), std::begin(*values), std::end(*values));
    return list;
  }

  // Appends every element of `otherList` converted to the element type of `list`. Shared
  // pointers convert by a checked downcast: an element of another type throws std::bad_cast.
  template <class L, class O>
  static void AddSequential(L& list, const O& otherList) {
    // Makes room for the final size in one step, so the appends below do not reallocate. If a
    // conversion throws, the elements appended before it stay in the list.
    EnsureCapacity(list, static_cast<int>(list.size()) + Size(otherList));
    for (const auto& e : otherList) list.push_back(Convert<typename L::value_type>(e));
  }

  // Doubles the capacity from 4, raised to `min` when that is still smaller.
  template <class L>
  static void EnsureCapacity(L& list, int min) {
    // A negative min must leave here, since the cast to size_t would turn it into an enormous
    // request.
    if (min < 0 || list.capacity() >= static_cast<size_t>(min)) return;
    size_t capacity = list.capacity() == 0 ? 4 : list.capacity() * 2;
    // From capacity 4, a min of 5 gives 8, while a min of 20 exceeds the doubled value and is used
    // as it is.
    if (capacity < static_cast<size_t>(min)) capacity = static_cast<size_t>(min);
    list.reserve(capacity);
  }

  // Keeps the order of the remaining elements by shifting the later ones down, so their indexes
  // drop by one.
  template <class L>
  static typename L::value_type PopIndex(L& list, int index) {
    if (index < 0 || index >= Size(list)) throw std::out_of_range("PopIndex: index out of range");
    auto it = list.begin() + index;
    // The value has to be moved out before erase, which overwrites or destroys that slot and
    // invalidates the iterator.
    typename L::value_type value = std::move(*it);
    list.erase(it);
    return value;
  }

  // An empty list asks for index -1, so PopIndex throws std::out_of_range.
  template <class L>
  static typename L::value_type PopLast(L& list) {
    return PopIndex(list, Size(list) - 1);
  }

 private:
  // The default ordering as a three-way integer.
  struct DefaultCompare {
    // Needs only operator<. Values of which neither is less count as equal, so (3, 5) gives -1 and
    // (5, 5) gives 0.
    template <class A, class B>
    int operator()(const A& a, const B& b) const {
      if (a < b) return -1;
      if (b < a) return 1;
      return 0;
    }
  };

  // Sizes become int to match the int indexes, where -1 means not found; a list must therefore not
  // exceed the range of int.
  template <class L>
  static int Size(const L& list) {
    return static_cast<int>(std::size(list));
  }

  // Turns the pointer into a reference after the null test, so the pointer overloads need no loops
  // of their own.
  template <class T>
  static const T& Require(const T* src) {
    if (src == nullptr) throw std::invalid_argument(kNullArgumentMessage);
    return *src;
  }

  // One key per element; the best key is kept, not recomputed.
  template <class Seq, class F, class Better>
  static auto PickByKey(const Seq& src, F& selector, Better better) -> SeqElementOf<Seq> {
    auto it = std::begin(src);
    const auto end = std::end(src);
    if (it == end) return SeqElementOf<Seq>{};
    // Remembers the position and copies only the winner at the end, so src must allow its
    // iterators to be read again after advancing.
    auto best = it;
    auto bestKey = selector(*it);
    for (++it; it != end; ++it) {
      auto key = selector(*it);
      // Both callers pass a strict comparison, so an equal key does not replace the best and the
      // earlier element stays.
      if (better(key, bestKey)) {
        best = it;
        bestKey = std::move(key);
      }
    }
    return *best;
  }

  // Lets Convert choose the checked cast only when source and target are both std::shared_ptr.
  template <class T>
  struct IsSharedPtr : std::false_type {};
  template <class T>
  struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

  // The branch is picked at compile time: implicit conversion first, which covers derived to base
  // pointers, then the checked downcast, then static_cast.
  template <class T, class U>
  static T Convert(const U& value) {
    if constexpr (std::is_convertible_v<const U&, T>) {
      return value;
    } else if constexpr (IsSharedPtr<T>::value && IsSharedPtr<U>::value) {
      // Null passes through as null. It must be handled first, because a null result after the
      // cast is read as a type mismatch.
      if (value == nullptr) return nullptr;
      T converted = std::dynamic_pointer_cast<typename T::element_type>(value);
      if (converted == nullptr) throw std::bad_cast();
      return converted;
    } else {
      return static_cast<T>(value);
    }
  }
};
