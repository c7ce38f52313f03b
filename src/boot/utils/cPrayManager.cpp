/*
 * Answers from one map how long a prayer effect still lasts and which keys are registered.
 */
#include "boot/utils/cPrayManager.h"

#include "foundation/clock/ClientTime.h"

engine::TimeSpan cPrayManager::GetRemainTime(const std::string& key) const {
  auto it = m_InInvocatingPrayDic.find(key);
  // This span is negative like that of an expired effect, so a caller testing for a negative
  // remainder covers both.
  if (it == m_InInvocatingPrayDic.end()) return engine::TimeSpan(-1, -1, -1);
  return it->second.expiredTime - ClientTime::Now();
}

std::vector<std::string> cPrayManager::GetInvocatingKeys() const {
  std::vector<std::string> keys;
  keys.reserve(m_InInvocatingPrayDic.size());
  // Keys come in text order, so "10" stands before "9", and expired entries are included.
  for (const auto& [key, pray] : m_InInvocatingPrayDic) keys.push_back(key);
  return keys;
}
