#include "masterdata/messages/MessageData.h"

namespace {
const std::string& Empty() {
  static const std::string empty;
  return empty;
}
}  // namespace

MessageData::MessageData(std::shared_ptr<const cMessageData> row, std::vector<engine::text::FormatArg> args)
    : m_row(std::move(row)), m_args(std::move(args)) {}

std::string MessageData::message() const {
  if (m_row == nullptr) return {};
  auto formatted = engine::text::TryFormatArgs(m_row->message, m_args);
  return formatted ? std::move(*formatted) : m_row->message;
}

const std::string& MessageData::title() const { return m_row ? m_row->title : Empty(); }

const std::string& MessageData::messageBase() const { return m_row ? m_row->message : Empty(); }
