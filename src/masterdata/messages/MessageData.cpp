/*
 * Turns a row and its arguments into display text: message() formats anew on every call, while
 * title() and messageBase() lend stored strings.
 */
#include "masterdata/messages/MessageData.h"

namespace {
const std::string& Empty() {
  // Static, so the getters can return a reference that outlives the call.
  static const std::string empty;
  return empty;
}
}  // namespace

MessageData::MessageData(std::shared_ptr<const cMessageData> row, std::vector<engine::text::FormatArg> args)
    : m_MessageData(std::move(row)), mArgs(std::move(args)) {}

std::string MessageData::message() const {
  if (m_MessageData == nullptr) return {};
  auto formatted = engine::text::TryFormatArgs(m_MessageData->message, mArgs);
  return formatted ? std::move(*formatted) : m_MessageData->message;
}

const std::string& MessageData::title() const { return m_MessageData ? m_MessageData->title : Empty(); }

const std::string& MessageData::messageBase() const { return m_MessageData ? m_MessageData->message : Empty(); }
