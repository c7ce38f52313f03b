/*
 * Compares and searches UTF-8 text by a culture's collation rules, using ICU. The compare options
 * never reach the collator: Folded first rewrites both texts to remove the differences to be
 * ignored, and a collator of identical strength then judges what is left. Searches return
 * code-point indexes, neither bytes nor UTF-16 units. The free functions work through the current
 * culture and build a new collator on each call, so a caller with many comparisons does better to
 * keep one CompareInfo.
 */
#include "engine/text/CompareInfo.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/stsearch.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/text/Utf.h"

namespace engine::text {

namespace {

constexpr std::string_view kStartCulture = "ja-JP";

struct CompareCulture {
  std::string name{kStartCulture};
};
std::string& CultureSlot() { return engine::ResettableStatic<CompareCulture>().name; }

// A locale ICU has data for (its language is known), or nothing.
std::optional<icu::Locale> KnownLocale(std::string_view name) {
  if (name.empty()) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())), status);
  if (U_FAILURE(status) || locale.isBogus() || std::string_view(locale.getLanguage()).empty()) return std::nullopt;
  int32_t count = 0;
  // ICU falls back to its root rules for a language it lacks instead of failing, so the list is
  // searched here. Only the language is compared, so a region without data of its own still
  // passes.
  const icu::Locale* available = icu::Collator::getAvailableLocales(count);
  for (int32_t i = 0; i < count; ++i)
    if (std::string_view(available[i].getLanguage()) == locale.getLanguage()) return locale;
  return std::nullopt;
}

// Folds one code point by the options: width to the normal form (full-width Latin to Latin,
// half-width kana to full-width), katakana to hiragana, then simple case folding.
char32_t Fold(char32_t cp, CompareOptions options) {
  auto c = static_cast<UChar32>(cp);
  if (HasOption(options, CompareOptions::IgnoreWidth)) {
    const auto type = u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE);
    if (type == U_DT_WIDE || type == U_DT_NARROW) {
      UErrorCode status = U_ZERO_ERROR;
      const icu::Normalizer2* nfkd = icu::Normalizer2::getNFKDInstance(status);
      icu::UnicodeString mapping;
      // Only mappings to a single code point are taken, which keeps folding one to one, as the
      // index map in Folded requires. Full-width U+FF21 becomes "A", and half-width U+FF76 becomes
      // U+30AB.
      if (U_SUCCESS(status) && nfkd->getDecomposition(c, mapping) && mapping.countChar32() == 1) c = mapping.char32At(0);
    }
  }
  if (HasOption(options, CompareOptions::IgnoreKanaType)) {
    // Hiragana lies 0x60 below katakana: U+30AB becomes U+304B. The width step must come first, so
    // that half-width kana have reached this range. The two code points tested singly are the
    // iteration marks.
    if ((c >= 0x30A1 && c <= 0x30F6) || c == 0x30FD || c == 0x30FE) c -= 0x60;
  }
  // Simple folding also gives one code point for one, so the sharp s is not expanded to "ss".
  if (HasOption(options, CompareOptions::IgnoreCase)) c = u_foldCase(c, U_FOLD_CASE_DEFAULT);
  return static_cast<char32_t>(c);
}

// The folded text in UTF-16, with the code-point index of the source for each UTF-16 unit
// (and one past the end).
icu::UnicodeString Folded(std::string_view text, CompareOptions options, std::vector<int>* unitToCodePoint) {
  icu::UnicodeString out;
  int index = 0;
  // DecodeUtf8 moves pos on, while index counts code points.
  for (std::size_t pos = 0; pos < text.size(); ++index) {
    const char32_t cp = Fold(DecodeUtf8(text, pos), options);
    out.append(static_cast<UChar32>(cp));
    if (unitToCodePoint) {
      unitToCodePoint->push_back(index);
      // Code points from 0x10000 up take two UTF-16 units, so their index is entered twice. For
      // "a", an emoji and "b" the map is 0, 1, 1, 2 and then the end entry 3.
      if (cp >= 0x10000) unitToCodePoint->push_back(index);
    }
  }
  if (unitToCodePoint) unitToCodePoint->push_back(index);
  return out;
}

}  // namespace

struct CompareInfo::State {
  std::unique_ptr<icu::Collator> collator;
};

const std::string& CurrentCulture() { return CultureSlot(); }

bool SetCurrentCulture(std::string_view name) {
  // An unknown name leaves the current culture as it was.
  if (!KnownLocale(name)) return false;
  CultureSlot() = std::string(name);
  return true;
}

void ResetCurrentCulture() { CultureSlot() = std::string(kStartCulture); }

std::optional<CompareInfo> CompareInfo::ForCulture(std::string_view name) {
  const std::optional<icu::Locale> locale = KnownLocale(name);
  if (!locale) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  auto state = std::make_shared<State>();
  state->collator.reset(icu::Collator::createInstance(*locale, status));
  if (U_FAILURE(status) || !state->collator) return std::nullopt;
  // Identical strength: every difference counts, canonical equivalents stay equal; the options are
  // applied by folding the texts first.
  state->collator->setStrength(icu::Collator::IDENTICAL);
  // Normalization lets composed and decomposed spellings of a character compare as equal.
  state->collator->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, status);
  if (U_FAILURE(status)) return std::nullopt;
  return CompareInfo(std::string(name), std::move(state));
}

CompareInfo CompareInfo::Current() {
  if (auto info = ForCulture(CurrentCulture())) return std::move(*info);
  // The result is used unchecked, so the start culture must be one ICU has collation data for.
  return *ForCulture(kStartCulture);
}

int CompareInfo::IndexOf(std::string_view source, std::string_view value, CompareOptions options) const {
  // This test comes before the one for an empty source, so an empty value is found at 0 even in
  // empty text.
  if (value.empty()) return 0;
  if (source.empty()) return -1;
  std::vector<int> map;
  const icu::UnicodeString text = Folded(source, options, &map);
  const icu::UnicodeString pattern = Folded(value, options, nullptr);
  UErrorCode status = U_ZERO_ERROR;
  icu::StringSearch search(pattern, text, static_cast<icu::RuleBasedCollator*>(state_->collator.get()), nullptr, status);
  if (U_FAILURE(status)) return -1;
  const int32_t found = search.first(status);
  if (U_FAILURE(status) || found == USEARCH_DONE) return -1;
  // ICU reports a UTF-16 offset. Looking for "b" after a single emoji finds offset 2, which the
  // map {0, 0, 1, 2} turns into code point 1.
  return map[static_cast<std::size_t>(found)];
}

int CompareInfo::Compare(std::string_view a, std::string_view b, CompareOptions options) const {
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult r = state_->collator->compare(Folded(a, options, nullptr), Folded(b, options, nullptr), status);
  // If ICU fails, the order falls back to the plain bytes of the unfolded texts, so the options
  // have no effect there.
  if (U_FAILURE(status)) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
  return r == UCOL_LESS ? -1 : (r == UCOL_EQUAL ? 0 : 1);
}

int IndexOf(std::string_view source, std::string_view value, CompareOptions options) {
  return CompareInfo::Current().IndexOf(source, value, options);
}

int Compare(std::string_view a, std::string_view b, CompareOptions options) {
  return CompareInfo::Current().Compare(a, b, options);
}

}  // namespace engine::text
