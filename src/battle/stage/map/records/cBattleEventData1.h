/*
 * Holds battle events and their talent parameters as the running battle uses them. An event is
 * built either from a shared stored record, whose values it copies, or from plain values with
 * optional parameter sets. Each parameter class copies the numbers out of its stored form, so it
 * does not depend on that record's lifetime.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/stage/map/records/oMapEntryContainerData.h"
#include "battle/stage/map/records/oMapPointAddData.h"

// One parameter set of a talent, owned.
class cParamData1 {
 public:
  cParamData1() = default;
  explicit cParamData1(const oParam1* s_data) {
    if (s_data != nullptr) m_param = s_data->m_param;
  }
  explicit cParamData1(std::vector<int> s_data) : m_param(std::move(s_data)) {}
  // Replaces the whole set with a copy; null keeps what is there.
  void Init(const std::vector<int>* s_param) {
    if (s_param != nullptr) m_param = *s_param;
  }
  const std::vector<int>& Param() const { return m_param; }

 private:
  std::vector<int> m_param;
};

// The parameter sets handed to one talent of a map ability.
class cAbilityParamData1 {
 public:
  cAbilityParamData1() = default;
  // Copies the sets in stored order, empty ones included, so a set's index stays the same; null
  // gives none.
  explicit cAbilityParamData1(const oAbilityParam1* s_data) {
    if (s_data == nullptr) return;
    for (const auto& param : s_data->m_params) m_params.emplace_back(&param);
  }
  explicit cAbilityParamData1(std::vector<cParamData1> s_data) : m_params(std::move(s_data)) {}
  const std::vector<cParamData1>& Params() const { return m_params; }

 private:
  std::vector<cParamData1> m_params;
};

// A battle event at run time: a stored one (no parameters) or one the entry controller makes.
class cBattleEventData1 {
 public:
  // The record must not be null, as its fields are read at once. They are read through m_data
  // because s_data has already been moved from.
  explicit cBattleEventData1(std::shared_ptr<const oBattleEventData1> s_data)
      : m_data(std::move(s_data)),
        m_dataId(m_data->m_dataId),
        m_eventId(m_data->m_eventId),
        m_timing(m_data->m_timing),
        m_justFlag(m_data->m_justFlag),
        m_requiredStart(m_data->m_requiredStart) {}
  cBattleEventData1(int s_eventId, int s_timing, bool s_justFlag, bool s_required,
                    std::optional<std::vector<cAbilityParamData1>> s_abilityParams)
      : m_eventId(s_eventId),
        m_timing(s_timing),
        m_justFlag(s_justFlag),
        m_requiredStart(s_required),
        m_abilityParams(std::move(s_abilityParams)) {}

  int DataId() const { return m_dataId; }
  int EvtId() const { return m_eventId; }
  int Timing() const { return m_timing; }
  bool isJust() const { return m_justFlag; }
  bool isRequiredStart() const { return m_requiredStart; }
  // None for a stored event.
  const std::optional<std::vector<cAbilityParamData1>>& AbiPrms() const { return m_abilityParams; }

 private:
  // Must stay declared before the fields below: members are initialised in declaration order, and
  // the stored constructor reads them through this one. Null for an event made from plain values.
  std::shared_ptr<const oBattleEventData1> m_data;
  int m_dataId = 0;
  int m_eventId = 0;
  int m_timing = 0;
  bool m_justFlag = false;
  bool m_requiredStart = false;
  std::optional<std::vector<cAbilityParamData1>> m_abilityParams;
};
