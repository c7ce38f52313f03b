/*
 * Finds the server's progression of a pass and copies it into a BonusPassData record. CreateData
 * builds the record and hands it to SyncTo, which fills points and tier and passes each track
 * status present in the answer to SyncTrack.
 */
#include "account/states/events/BonusPassState.h"

// The result points into m_progressions, so it must not be kept across an Update.
const pav::api::BonusPassProgression* BonusPassState::GetProgression(int passId) const {
  for (const auto& progression : m_progressions) {
    if (progression.pass_id == passId) return &progression;
  }
  return nullptr;
}

std::unique_ptr<BonusPassData> BonusPassState::CreateData(int passId) const {
  auto data = std::make_unique<BonusPassData>(passId);
  SyncTo(*data);
  return data;
}

void BonusPassState::SyncTo(BonusPassData& data) const {
  if (data.BaseData == nullptr) return;
  const pav::api::BonusPassProgression* progression = GetProgression(data.BaseData->id);
  if (progression == nullptr) return;
  data.SetPoint(progression->progression);
  data.SetAchievedTier(progression->tier);
  // Track 1 is the free track, track 2 the premium one; a status absent from the answer leaves
  // that track of the record as it was.
  if (progression->free_track) SyncTrack(data, 1, *progression->free_track);
  if (progression->premium_track) SyncTrack(data, 2, *progression->premium_track);
}

void BonusPassState::SyncTrack(BonusPassData& data, int track, const pav::api::BonusPassTrackStatus& status) {
  if (BonusPassTrackData* target = data.GetTrackData(track)) {
    target->IsLocked = status.is_locked;
    target->ReceivedTier = status.received_tier;
  }
}
