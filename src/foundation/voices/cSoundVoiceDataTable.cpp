/*
 * Finds voice rows by id or by kind and builds file names from a row's file_id and the caller's
 * resource id.
 */
#include "foundation/voices/cSoundVoiceDataTable.h"

#include "engine/text/Format.h"
#include "foundation/utils/cTableLookup.h"

std::string cSoundVoiceData::GetVoiceFileName(int resourceId, int /*skinType*/) const {
  // D3 pads with zeros to at least three digits: 7 becomes "007".
  return engine::text::Format("{0}_{1:D3}.wav", resourceId, file_id);
}

std::string cSoundVoiceData::GetGeneralBasicVoicePath(int resourceId) const {
  return engine::text::Format("ch_{0}_General_Basic_{1}_{2:D3}", resourceId, resourceId, file_id);
}

const cSoundVoiceData* cSoundVoiceDataTable::GetData(int key) const {
  return cTableLookup::First(table, [key](const cSoundVoiceData& r) { return r.id == key; });
}

cSoundVoiceData cSoundVoiceDataTable::GetData(eVoiceType key) const {
  const cSoundVoiceData* row = cTableLookup::First(table, [key](const cSoundVoiceData& r) { return r.define == key; });
  // Returns a copy, so callers need no null check, unlike the lookup by id.
  return row != nullptr ? *row : cSoundVoiceData{};
}
