/*
 * Holds the parts of answer decoding that do not depend on the record type, so the ResponseTypeOf
 * template can share them: the parse options and the wording of parse and read errors.
 */
#include "server/records/ResponseType.h"

#include "engine/json/Json.h"

namespace pav::api::detail {

std::string DescribeParseError(const std::string& error) {
  // The text before the marker survives, such as which key was duplicated; without the marker the
  // whole error is kept.
  const auto cut = error.find("; last read");
  return "the answer is not valid JSON: " + (cut == std::string::npos ? error : error.substr(0, cut));
}

engine::json::ParseOptions AnswerParseOptions() {
  engine::json::ParseOptions options;
  options.rejectDuplicateKeys = true;
  return options;
}

std::string JoinReadErrors(const std::vector<std::string>& errors) {
  std::string text = "the answer does not fit its record:";
  // Two errors a and b give "the answer does not fit its record: a; b;".
  for (const auto& e : errors) text += " " + e + ";";
  return text;
}

}  // namespace pav::api::detail
