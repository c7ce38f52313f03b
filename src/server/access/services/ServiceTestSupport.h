#pragma once

// Helpers of the request-service tests: a probe that opens a service's answer reading, and an
// answer record read from JSON text as the transport would read it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "server/records/IResponsePva.h"

namespace services_test {

template <class Service>
struct Probe : Service {
  using Service::CreateResponseData;
  using Service::Service;
  auto& Holder() { return *this->ResponseData; }
};

template <class Record>
Record Answer(const std::string& json) {
  std::vector<std::string> errors;
  auto record = engine::json::FromText<Record>(json, &errors);
  EXPECT_TRUE(record.has_value()) << json;
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
  return record.value_or(Record{});
}

// The answer text with the given data member.
inline std::string Ok(const std::string& data) { return R"({"status":{"code":0},"data":)" + data + "}"; }

}  // namespace services_test
