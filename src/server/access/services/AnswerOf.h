#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "server/records/IResponsePva.h"

namespace services_detail {

// The answer as the endpoint's record of the given type; none for another status or no answer.
template <class Record>
const Record* AnswerOf(const pav::api::IResponsePva* response) {
  return dynamic_cast<const Record*>(response);
}

// A list the conversion needs; throws when the answer left it out.
template <class T>
const T& Required(const std::optional<T>& value, const char* what) {
  if (!value) throw std::runtime_error(std::string("the answer has no ") + what);
  return *value;
}

// The data of the endpoint's answer of the given type; none for another status or no answer,
// an error when that answer came without its data.
template <class Record>
auto DataOf(const pav::api::IResponsePva* response, const char* what) -> const typename decltype(Record::data)::value_type* {
  const auto* answer = AnswerOf<Record>(response);
  return answer == nullptr ? nullptr : &Required(answer->data, what);
}

}  // namespace services_detail
