#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/states/gacha/GachaEnclosureState.h"
#include "account/states/gacha/GachaStampCardState.h"
#include "server/records/SyncData.h"

// The mirror's gacha record: per gacha the draws since the last reset (reset locally at the
// boundary) and completed step-up loops; per stamp card how far it is.
class GachaState {
 public:
  GachaState() = default;

  void UpdateGachaStates(const GachaState& source);
  // A record whose id or cells cannot be read is logged and skipped; its card keeps its state.
  void UpdateGachaStampRecords(const std::vector<pav::api::GachaStampRecord>& gachaStampRecords);

  const std::deque<GachaEnclosureState>& EnclosureStates() const { return enclosureStates; }
  GachaEnclosureState* GetEnclosureState(std::string_view id);
  int GetDrawCount(std::string_view id);
  void AddDrawCount(const std::string& id, int count, std::optional<engine::DateTime> lastDrewAt);
  // Both counts saturate at the int range.
  void AddStepupLoopCount(const std::string& id, int count);
  int GetStepupLoopCount(std::string_view id) const;
  bool CanDraw(std::string_view gachaId);

  GachaStampCardState& GetStampCardState(int stampId);
  // None (logged) for an id without a decimal last part, a step without cells, or a stamp id
  // without any sheet.
  static std::optional<GachaStampCardState> MakeGachaStampCardState(const pav::api::GachaStampRecord& record);

 private:
  GachaEnclosureState& GetOrCreate(const std::string& id);

  std::deque<GachaEnclosureState> enclosureStates;
  std::map<int, GachaStampCardState> stampCardStates;
};
