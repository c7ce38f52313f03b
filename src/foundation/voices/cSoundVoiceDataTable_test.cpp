/*
 * Checks both name formats on a one-row table, and what each lookup gives for a missing row: a
 * null pointer by id, an empty row by kind.
 */
#include "foundation/voices/cSoundVoiceDataTable.h"

#include <gtest/gtest.h>

namespace {

TEST(cSoundVoiceDataTable, VoicePathsAndTheEmptyRowForAMissingKind) {
  cSoundVoiceDataTable t;
  t.table = {cSoundVoiceData{3, eVoiceType::Sortie, "sortie", 7}};
  EXPECT_EQ(t.GetData(3)->GetVoiceFileName(1234, 2), "1234_007.wav");
  EXPECT_EQ(t.GetData(3)->GetGeneralBasicVoicePath(1234), "ch_1234_General_Basic_1234_007");
  EXPECT_EQ(t.GetData(eVoiceType::Sortie).file_id, 7);
  EXPECT_EQ(t.GetData(eVoiceType::Lose).file_id, 0);
  EXPECT_EQ(t.GetData(4), nullptr);
}

}  // namespace
