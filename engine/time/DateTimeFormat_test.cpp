/*
 * Checks how DateTime turns into text and back: ToString and TryFormat write a value by a pattern,
 * TryParseExact and ParseExact read text by a pattern, and TryParse and Parse read machine formats
 * without one. Tables of cases drive the tests, and each row is compared on its own, so one bad
 * row does not hide the others. kSample feeds the formatting tables; its fraction .0451230 has a
 * zero at both ends, which exposes lost padding and wrong trimming. The Try forms report failure
 * as an empty optional, while ToString, ParseExact and Parse throw std::invalid_argument. The last
 * steps tie both directions together with a round trip and then cover the machine formats.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/time/DateTime.h"

namespace engine {
namespace {

// 2024-03-05 (a Tuesday) 14:07:09.0451230
const DateTime kSample = DateTime(2024, 3, 5, 14, 7, 9, 45).AddTicks(1230);

struct FormatCase {
  const char* format;
  const char* expected;
};

// The length of a letter run selects the field's form: with month 3, M gives 3, MM gives 03, MMM
// gives Mar and MMMM gives March. Runs of f cut the fraction to that many digits without rounding,
// so ffff gives 0451 from .0451230. Runs of F also drop trailing zeros, so a single F, whose only
// digit is 0, gives nothing. A leading % makes a lone letter a custom pattern.
TEST(DateTimeFormat, CustomPatterns) {
  const FormatCase cases[] = {
      {"yyyy/M/d HH:mm", "2024/3/5 14:07"},
      {"yyyy年M月d日 H時mm分", "2024年3月5日 14時07分"},
      {"yyyy年M月d日\nH時mm分", "2024年3月5日\n14時07分"},
      {"M月d日 H時mm分", "3月5日 14時07分"},
      {"yyyy年MM月dd日", "2024年03月05日"},
      {"yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
      {"yyyy/MM/dd", "2024/03/05"},
      {"MM/dd", "03/05"},
      {"HH:mm", "14:07"},
      {"HH:mm:ss", "14:07:09"},
      {"y yy yyy yyyy yyyyy", "24 24 2024 2024 02024"},
      {"M MM MMM MMMM", "3 03 Mar March"},
      {"d dd ddd dddd", "5 05 Tue Tuesday"},
      {"h hh H HH t tt", "2 02 14 14 P PM"},
      {"m mm s ss", "7 07 9 09"},
      {"f ff fff ffff fffff ffffff fffffff", "0 04 045 0451 04512 045123 0451230"},
      {"[F] FF FFF FFFF FFFFF FFFFFF FFFFFFF", "[] 04 045 0451 04512 045123 045123"},
      {"'yyyy' \"HH\" \\y \\'", "yyyy HH y '"},
      {"'it\\'s' HH", "it's 14"},
      {"%d", "5"},
      {"%M", "3"},
      {"%h", "2"},
      {"HH\\時mm", "14時07"},
      {"yyyy g", "2024 A.D."},
      {"dddd, MMMM d", "Tuesday, March 5"},
  };
  // The format is streamed into the failure message because the loop reports the same source line
  // for every row.
  for (const auto& c : cases) EXPECT_EQ(kSample.ToString(c.format), c.expected) << c.format;
}

// A format of one letter names a whole predefined pattern instead of a field. "M" therefore gives
// "March 05", while "%M" in the custom table gives just "3". The empty format gives the same text
// as "G".
TEST(DateTimeFormat, StandardFormats) {
  const FormatCase cases[] = {
      {"d", "03/05/2024"},
      {"D", "Tuesday, 05 March 2024"},
      {"f", "Tuesday, 05 March 2024 14:07"},
      {"F", "Tuesday, 05 March 2024 14:07:09"},
      {"g", "03/05/2024 14:07"},
      {"G", "03/05/2024 14:07:09"},
      {"M", "March 05"},
      {"o", "2024-03-05T14:07:09.0451230"},
      {"R", "Tue, 05 Mar 2024 14:07:09 GMT"},
      {"s", "2024-03-05T14:07:09"},
      {"t", "14:07"},
      {"T", "14:07:09"},
      {"u", "2024-03-05 14:07:09Z"},
      {"y", "2024 March"},
      {"", "03/05/2024 14:07:09"},
  };
  for (const auto& c : cases) EXPECT_EQ(kSample.ToString(c.format), c.expected) << c.format;
  // Calling without a format must match the empty format in the last row.
  EXPECT_EQ(kSample.ToString(), "03/05/2024 14:07:09");
}

// On the 12-hour clock both hour 0 and hour 12 print as 12, and only the designator tells them
// apart: 00:05 is 12:05 AM and 12:00 is 12:00 PM. The year rows show y as the year modulo 100
// without padding, so 2005 gives 5 and 2000 gives 0. MaxValue must print all seven nines, since
// rounding up would leave the supported range.
TEST(DateTimeFormat, TwelveHourClockAndEdges) {
  struct Case {
    DateTime value;
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      {DateTime(2024, 1, 1, 0, 5, 0), "h:mm tt", "12:05 AM"},
      {DateTime(2024, 1, 1, 11, 59, 0), "hh:mm tt", "11:59 AM"},
      {DateTime(2024, 1, 1, 12, 0, 0), "h:mm tt", "12:00 PM"},
      {DateTime(2024, 1, 1, 23, 0, 0), "h t", "11 P"},
      {DateTime(2005, 1, 1), "y/yy", "5/05"},
      {DateTime(2000, 1, 1), "%y", "0"},
      {DateTime(1, 1, 1), "yyyy-MM-dd", "0001-01-01"},
      {DateTime::MaxValue, "yyyy-MM-dd HH:mm:ss.fffffff", "9999-12-31 23:59:59.9999999"},
      {DateTime(2024, 1, 1, 1, 2, 3), "ss.FFF", "03"},  // the dot goes with an empty F
      {DateTime(2024, 1, 1, 1, 2, 3), "ss.fff", "03.000"},
      {DateTime(2024, 1, 1, 1, 2, 3, 500), "ss.FFF", "03.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
}

// Covers runs longer than the seven fraction digits a tick can hold, quotes left open, a backslash
// or % with nothing usable after it, and letters that have no meaning here. A bad part spoils the
// whole format even when it follows a good one, as in "HH zzz".
TEST(DateTimeFormat, InvalidFormatsAreReported) {
  for (const char* f : {"ffffffff", "FFFFFFFF", "'abc", "\"abc", "HH\\", "%", "%%", "z", "HH zzz", "K", "U", "X", "'a\\",
                        // one character, whatever its byte length, is a standard format
                        "年", "é", "時"}) {
    // Both entry points are checked on the same input so that they cannot drift apart on what
    // counts as a valid format.
    EXPECT_FALSE(kSample.TryFormat(f).has_value()) << f;
    EXPECT_THROW(kSample.ToString(f), std::invalid_argument) << f;
  }
}

// An empty expected value means that the text must be rejected for that format.
struct ParseCase {
  const char* text;
  const char* format;
  std::optional<DateTime> expected;
};

// Fields missing from the pattern fall back to 0001-01-01 00:00:00, so "5:07 PM" lands on the
// first day of year 1 and "2024" on January 1. Two-digit years up to 29 belong to the 2000s and
// those from 30 to the 1900s. A field given twice must agree with itself: "5 5" passes for "d d"
// and "5 6" fails. The text must be used up entirely, with no spaces tolerated at either end. The
// value 4294969320 is 2^32 + 2024, which a 32-bit year would read as 2024.
TEST(DateTimeFormat, ParseExactTable) {
  const std::optional<DateTime> fail;
  const ParseCase cases[] = {
      {"2024/3/5 14:07", "yyyy/M/d HH:mm", DateTime(2024, 3, 5, 14, 7, 0)},
      {"2024/12/25 09:30", "yyyy/M/d HH:mm", DateTime(2024, 12, 25, 9, 30, 0)},
      {"2024年3月5日 14時07分", "yyyy年M月d日 H時mm分", DateTime(2024, 3, 5, 14, 7, 0)},
      {"2024年3月5日 9時07分", "yyyy年M月d日 H時mm分", DateTime(2024, 3, 5, 9, 7, 0)},
      {"2024-03-05 14:07:09", "yyyy-MM-dd HH:mm:ss", DateTime(2024, 3, 5, 14, 7, 9)},
      {"2024/03/05", "yyyy/MM/dd", DateTime(2024, 3, 5)},
      {"2024/3/05", "yyyy/MM/dd", fail},  // MM takes exactly two digits
      {"2024/003/05", "yyyy/M/dd", fail},
      {"24/3/5", "yy/M/d", DateTime(2024, 3, 5)},
      {"29/1/1", "yy/M/d", DateTime(2029, 1, 1)},
      {"30/1/1", "yy/M/d", DateTime(1930, 1, 1)},
      {"99/1/1", "yy/M/d", DateTime(1999, 1, 1)},
      {"024-03-05", "yyyy-MM-dd", fail},
      {"2024-03-05", "yyyyy-MM-dd", fail},
      {"5:07 PM", "h:mm tt", DateTime(1, 1, 1, 17, 7, 0)},
      {"12:00 AM", "h:mm tt", DateTime(1, 1, 1, 0, 0, 0)},
      {"12:30 pm", "hh:mm tt", DateTime(1, 1, 1, 12, 30, 0)},
      {"2:07 P", "h:mm t", DateTime(1, 1, 1, 14, 7, 0)},
      {"13:00 PM", "h:mm tt", fail},
      // a 24-hour hour is not shifted by the designator, which must agree with it
      {"13:30 PM", "HH:mm tt", DateTime(1, 1, 1, 13, 30, 0)},
      {"01:30 PM", "HH:mm tt", fail},
      {"01:30 AM", "HH:mm tt", DateTime(1, 1, 1, 1, 30, 0)},
      {"12:00 AM", "HH:mm tt", fail},
      {"00:10 AM", "H:mm tt", DateTime(1, 1, 1, 0, 10, 0)},
      {"14:07 P", "H:mm t", DateTime(1, 1, 1, 14, 7, 0)},
      // a 12-hour hour without a designator is AM
      {"12:30", "hh:mm", DateTime(1, 1, 1, 0, 30, 0)},
      {"11:30", "hh:mm", DateTime(1, 1, 1, 11, 30, 0)},
      {"13:30", "hh:mm", fail},
      {"2:07", "h:mm", DateTime(1, 1, 1, 2, 7, 0)},
      // a one-character format is never a custom pattern
      {"年", "年", fail},
      {"03/05/2024", "年", fail},
      {"5:07 XM", "h:mm tt", fail},
      {"Tue, 05 Mar 2024", "ddd, dd MMM yyyy", DateTime(2024, 3, 5)},
      {"Wed, 05 Mar 2024", "ddd, dd MMM yyyy", fail},  // weekday does not match the date
      {"march 5, 2024", "MMMM d, yyyy", DateTime(2024, 3, 5)},
      {"Sept 5, 2024", "MMMM d, yyyy", fail},
      {"14:07:09.045", "HH:mm:ss.fff", DateTime(1, 1, 1, 14, 7, 9, 45)},
      {"14:07:09.04", "HH:mm:ss.fff", fail},
      {"14:07:09", "HH:mm:ss.FFF", DateTime(1, 1, 1, 14, 7, 9)},
      {"14:07:09.5", "HH:mm:ss.FFF", DateTime(1, 1, 1, 14, 7, 9, 500)},
      {"2024-02-29", "yyyy-MM-dd", DateTime(2024, 2, 29)},
      {"2023-02-29", "yyyy-MM-dd", fail},
      {"2024-02-30", "yyyy-MM-dd", fail},
      {"2024-03-05 24:00:00", "yyyy-MM-dd HH:mm:ss", fail},
      {" 2024-03-05", "yyyy-MM-dd", fail},
      {"2024-03-05 ", "yyyy-MM-dd", fail},
      {"2024-03-05x", "yyyy-MM-dd", fail},
      {"2024-03", "yyyy-MM-dd", fail},
      {"", "yyyy", fail},
      {"T14", "'T'HH", DateTime(1, 1, 1, 14, 0, 0)},
      {"at 14", "'at' HH", DateTime(1, 1, 1, 14, 0, 0)},
      {"5 5", "d d", DateTime(1, 1, 5)},
      {"5 6", "d d", fail},
      {"2024", "yyyy", DateTime(2024, 1, 1)},
      {"5", "%d", DateTime(1, 1, 5)},
      {"03/05/2024", "d", DateTime(2024, 3, 5)},
      {"2024-03-05T14:07:09", "s", DateTime(2024, 3, 5, 14, 7, 9)},
      {"14時", "HH\\時", DateTime(1, 1, 1, 14, 0, 0)},
      {"14分", "HH\\時", fail},
      {"2024-03-05", "ffffffff", fail},
      {"0000002024", "yyyyyyyyyy", DateTime(2024, 1, 1)},
      {"4294969320", "yyyyyyyyyy", fail},  // must not wrap to 2024
      {"99999999999999999999999", "yyyyyyyyyyyyyyyyyyyyyyy", fail},
      {"2024-03-05", "yyyy-MM-dd zzz", fail},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" with \"" << c.format << '"');
    EXPECT_EQ(DateTime::TryParseExact(c.text, c.format), c.expected);
    // The throwing form must agree with the optional one: the same value on success, an exception
    // on failure.
    if (c.expected) {
      EXPECT_EQ(DateTime::ParseExact(c.text, c.format), *c.expected);
    } else {
      EXPECT_THROW(DateTime::ParseExact(c.text, c.format), std::invalid_argument);
    }
  }
}

// Formats each date and parses the text with the same pattern. The patterns cover numeric fields,
// multi-byte literals, names with a 12-hour clock, and an optional fraction whose dot disappears
// when the fraction is zero.
TEST(DateTimeFormat, FormatThenParseRoundTrips) {
  const char* patterns[] = {"yyyy/M/d HH:mm:ss.fffffff", "yyyy年M月d日 H時mm分ss秒fff", "dddd, MMMM d yyyy hh:mm:ss.fff tt",
                            "yyyy-MM-dd'T'HH:mm:ss.FFFFFFF"};
  DateTime d(1, 1, 1);
  // Walk across centuries with an odd step so that every field varies.
  const TimeSpan step(TimeSpan::TicksPerDay * 3677 + 1234567891);
  for (int i = 0; i < 1000; ++i) {
    for (const char* p : patterns) {
      const std::string text = d.ToString(p);
      const auto back = DateTime::TryParseExact(text, p);
      // This has to be an ASSERT, because the next check dereferences the optional.
      ASSERT_TRUE(back.has_value()) << p << " " << text;
      // Each pattern keeps at least milliseconds.
      EXPECT_EQ(back->Ticks() / TimeSpan::TicksPerMillisecond, d.Ticks() / TimeSpan::TicksPerMillisecond)
          << p << " " << text;
    }
    // An empty result means the next date would pass the maximum, which is the regular end of the
    // walk.
    const auto next = d.TryAdd(step);
    if (!next) break;
    d = *next;
  }
}

// The offset is expected only for rows that parse; an empty one means the text named no zone.
struct MachineCase {
  const char* text;
  std::optional<DateTime> expected;
  std::optional<TimeSpan> offset;
};

// The offset is reported beside the date and is not applied to it: "14:07:09+09:00" still yields
// 14:07:09, with nine hours in the offset. Fractions beyond seven digits are rounded to the
// nearest tick, so .123456789 becomes 1234568 ticks. Outer spaces are accepted here, unlike in
// exact parsing, but the two date separators must match.
TEST(DateTimeFormat, TryParseMachineFormats) {
  const std::optional<DateTime> fail;
  const std::optional<TimeSpan> none;
  const DateTime t(2024, 3, 5, 14, 7, 9);
  const MachineCase cases[] = {
      {"2024-03-05T14:07:09", t, none},
      {"2024-03-05T14:07:09Z", t, TimeSpan::Zero},
      {"2024-03-05T14:07:09.0451230Z", kSample, TimeSpan::Zero},
      {"2024-03-05T14:07:09.045123", kSample, none},
      {"2024-03-05T14:07:09.5", t.AddMilliseconds(500), none},
      {"2024-03-05T14:07:09.123456789", t.AddTicks(1234568), none},
      {"2024-03-05T14:07:09+09:00", t, TimeSpan::FromHours(9)},
      {"2024-03-05T14:07:09-0530", t, -TimeSpan(5, 30, 0)},
      {"2024-03-05T14:07:09+02", t, TimeSpan::FromHours(2)},
      {"2024-03-05 14:07:09", t, none},
      {"2024/03/05 14:07:09", t, none},
      {"2024/3/5 14:07", DateTime(2024, 3, 5, 14, 7, 0), none},
      {"2024/3/5 9:07", DateTime(2024, 3, 5, 9, 7, 0), none},
      {"2024-03-05", DateTime(2024, 3, 5), none},
      {"2024/3/5", DateTime(2024, 3, 5), none},
      {"  2024-03-05 14:07:09  ", t, none},
      {"9999-12-31T23:59:59.9999999", DateTime::MaxValue, none},
      {"9999-12-31T23:59:59.99999999", fail, none},  // rounds past the maximum
      {"0001-01-01", DateTime::MinValue, none},
      {"2024/03-05", fail, none},
      {"2024-13-01", fail, none},
      {"2024-02-30", fail, none},
      {"2024-03-05T", fail, none},
      {"2024-03-05T25:00:00", fail, none},
      {"2024-03-05T14:60", fail, none},
      {"2024-03-05T14:07:09.", fail, none},
      // after 'T' the hour takes two digits; the fraction follows a '.' only
      {"2024-03-05T1:07", fail, none},
      {"2024-03-05T01:07", DateTime(2024, 3, 5, 1, 7, 0), none},
      {"2024-03-05 1:07", DateTime(2024, 3, 5, 1, 7, 0), none},
      {"2024-03-05 14:07:09,123", fail, none},
      {"2024-03-05T14:07:09,5Z", fail, none},
      {"2024-03-05T14:07:09+15:00", fail, none},
      {"2024-03-05T14:07:09+09:60", fail, none},
      {"2024-03-05 14:07:09 extra", fail, none},
      {"2024-03-0514:07", fail, none},
      {"24-03-05", fail, none},
      {"", fail, none},
      {"abc", fail, none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts with a junk value so that a parse without a zone must actively clear it; an untouched
    // variable would fail the comparison with an empty offset.
    std::optional<TimeSpan> offset = TimeSpan(12345);
    EXPECT_EQ(DateTime::TryParse(c.text, &offset), c.expected);
    if (c.expected) {
      EXPECT_EQ(offset, c.offset);
    }
    // The offset argument is optional, and leaving it out must not change which texts are
    // accepted.
    EXPECT_EQ(DateTime::TryParse(c.text), c.expected);
  }
  EXPECT_EQ(DateTime::Parse("2024/03/05 14:07:09"), t);
  EXPECT_THROW(DateTime::Parse("2024/03/05 14:07:99"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
