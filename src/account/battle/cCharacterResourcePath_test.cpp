/*
 * Pins the exact text of the resource paths and the scale rules of UnitDrawSizeOption. The voice
 * test puts a small table into the shared factory before asking for paths; the others need no
 * tables of their own.
 */
#include "account/battle/cCharacterResourcePath.h"

#include <gtest/gtest.h>

#include "account/battle/UnitDrawSizeOption.h"
#include "account/units/GameDataFactory.h"
#include "engine/testing/World.h"

namespace {

TEST(CharacterResourcePath, IconIdsReadWithFourDigits) {
  EXPECT_EQ(cCharacterResourcePath::GetIconPath(12, 0, ""), "Character/ch_0012/icon_0012_0/icon_0012_0.png");
  EXPECT_EQ(cCharacterResourcePath::GetIconPath(1203, 1, ""), "Character/ch_1203/icon_1203_1/icon_1203_1.png");
  // Five digits pass unshortened, and the suffix lands just before the extension.
  EXPECT_EQ(cCharacterResourcePath::GetIconPath(12345, 2, "_f"), "Character/ch_12345/icon_12345_2/icon_12345_2_f.png");
}

TEST(CharacterResourcePath, OtherPathsKeepThePlainId) {
  EXPECT_EQ(cCharacterResourcePath::GetGraspPath(12, 0), "Character/ch_12/grasp_12_0/grasp_12_0.png");
  EXPECT_EQ(cCharacterResourcePath::GetCutinPath(12, 1), "Character/ch_12/cutin_12_1/cutin_12_1.png");
  EXPECT_EQ(cCharacterResourcePath::GetSDPrefabPath(7, 2), "Character/ch_7/ch_7_2/ch_7_2.prefab");
  EXPECT_EQ(cCharacterResourcePath::GetPosePath(7, 0), "pose/pose_7_0/pose_7_0.prefab");
  EXPECT_EQ(cCharacterResourcePath::GetParticleFolderPath(7, 0), "Character/ch_7/particle_7_0");
  EXPECT_EQ(cCharacterResourcePath::GetMissileFolderPath(7, 1), "Missile/ef_7/ef_7_1.prefab");
}

TEST(CharacterResourcePath, VoicePathsIgnoreTheSkin) {
  engine::testing::World world;
  auto table = std::make_shared<cSoundVoiceDataTable>();
  cSoundVoiceData row;
  // Id and voice type differ on purpose, so a lookup by the wrong key cannot find the row by
  // chance.
  row.id = 40;
  row.define = static_cast<eVoiceType>(3);
  row.file_id = 7;
  table->table.push_back(row);
  GameDataFactory::Instance()->VoiceTable = table;
  const std::string expected = "Voice/ch_1203_General_Basic_1203_007/1203_007.wav";
  EXPECT_EQ(cCharacterResourcePath::GetVoiceFolderPath(1203, 0, static_cast<eVoiceType>(3)), expected);
  // Another skin and the id lookup still lead to the same path as the type lookup above.
  EXPECT_EQ(cCharacterResourcePath::GetVoiceFolderPath(1203, 2, 40), std::optional<std::string>(expected));
  EXPECT_EQ(cCharacterResourcePath::GetVoiceFolderPath(1203, 0, 41), std::nullopt);
  // No row has type 99, so the file number reads as 000; the id lookup above gives no path at all
  // for a missing row.
  EXPECT_EQ(cCharacterResourcePath::GetVoiceFolderPath(1203, 0, static_cast<eVoiceType>(99)),
            "Voice/ch_1203_General_Basic_1203_000/1203_000.wav");
}

TEST(UnitDrawSizeOption, ScaleFollowsTheSwitches) {
  // The largest size is 45 and the default 30, with shrinking off and expanding on.
  const UnitDrawSizeOption option(45.f, false, true, 30.f);
  // 20 / 30 is below 1, but shrinking is off, so the scale stays 1.
  EXPECT_FLOAT_EQ(option.GetScale(20.f), 1.f);
  EXPECT_FLOAT_EQ(option.GetScale(36.f), 1.2f);
  // 60 is first cut to 45, and 45 / 30 gives 1.5.
  EXPECT_FLOAT_EQ(option.GetScale(60.f), 1.5f);
  const UnitDrawSizeOption both(45.f, true, false, 30.f);
  EXPECT_FLOAT_EQ(both.GetScale(15.f), 0.5f);
  // The cut size would give 1.5, but expanding is off here.
  EXPECT_FLOAT_EQ(both.GetScale(60.f), 1.f);
  EXPECT_FLOAT_EQ(UnitDrawSizeOption(45.f, true, true, 0.f).GetScale(20.f), 1.f);
}

}  // namespace
