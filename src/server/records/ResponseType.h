#pragma once

#include "engine/json/Record.h"
#include "engine/json/RecordCheck.h"
#include "server/records/AnswerLimits.h"
#include "server/records/ResponseTypeTable.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pav::api {

namespace detail {
// Parse errors keep only the position: the library's text quotes the body near the fault.
std::string DescribeParseError(const std::string& error);
std::string JoinReadErrors(const std::vector<std::string>& errors);
// Answers name each key once: a repeated one is refused rather than letting the last one win.
engine::json::ParseOptions AnswerParseOptions();
}  // namespace detail

// The answer text must be a JSON object, each key once, whose values fit the record's field types
// (counts, levels and balances not negative) and whose kept or echoed fields fit their size
// limits; unknown keys are skipped and absent ones keep their defaults.
template <class T>
ResponseType ResponseTypeOf() {
  ResponseType t;
  t.type = typeid(T);
  t.decode = [](std::string_view json) {
    DecodedResponse out;
    if (json.size() > static_cast<std::size_t>(AnswerLimits::kMaxAnswerBytes)) {
      out.error = "the answer of " + std::to_string(json.size()) + " bytes exceeds the limit of " +
                  std::to_string(AnswerLimits::kMaxAnswerBytes);
      return out;
    }
    auto parsed = engine::json::Parse(json, detail::AnswerParseOptions());
    if (!parsed.ok()) {
      out.error = detail::DescribeParseError(parsed.error);
      return out;
    }
    if (!parsed.value->is_object()) {
      out.error = std::string("the answer is not a JSON object but ") + parsed.value->type_name();
      return out;
    }
    if (std::string tooLong = AnswerLimits::CheckFields(*parsed.value); !tooLong.empty()) {
      out.error = "the answer is refused: " + tooLong;
      return out;
    }
    auto record = std::make_shared<T>();
    std::vector<std::string> errors;
    engine::json::Read(*parsed.value, *record, &errors);
    engine::json::CheckNonNegative(*record, &errors);
    if (!errors.empty()) {
      out.error = detail::JoinReadErrors(errors);
      return out;
    }
    out.record = std::move(record);
    return out;
  };
  return t;
}

}  // namespace pav::api
