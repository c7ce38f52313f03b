#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace pav::api {

// Kinds of API client log events: log kinds in bits 0 to 26, log overlay commands in 27 to 30.
enum class LogEventType : std::int32_t {
  None = 0,
  Info = 1 << 0,
  Verbose = 1 << 1,
  VVerbose = 1 << 2,
  VVVerbose = 1 << 3,
  ServerInfo = 1 << 4,
  ServerVerbose = 1 << 5,
  ServerVVerbose = 1 << 6,
  ServerVVVerbose = 1 << 7,
  Warning = 1 << 23,
  Assertion = 1 << 24,
  Error = 1 << 25,
  Exception = 1 << 26,
  ThisIsLog = (1 << 27) - 1,
  Visible = 1 << 27,
  Invisible = 1 << 28,
  MaskOn = 1 << 29,
  MaskOff = 1 << 30,
  ThisIsOperator = (1 << 27) | (1 << 28) | (1 << 29) | (1 << 30),
};

constexpr LogEventType operator|(LogEventType a, LogEventType b) {
  return static_cast<LogEventType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr LogEventType operator&(LogEventType a, LogEventType b) {
  return static_cast<LogEventType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

// A log event of the API client on the message bus. Messages are masked before they get here.
struct LogEvent {
  LogEventType Type = LogEventType::Info;
  std::string Message;
  // The cause's message, empty when there is none.
  std::string Exception;

  explicit LogEvent(std::string message) : Message(std::move(message)) {}
  LogEvent(LogEventType type, std::string message) : Type(type), Message(std::move(message)) {}
  LogEvent(LogEventType type, std::string message, std::string exception)
      : Type(type), Message(std::move(message)), Exception(std::move(exception)) {}
};

}  // namespace pav::api
