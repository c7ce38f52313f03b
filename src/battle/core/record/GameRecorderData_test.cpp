/*
 * Tests the log's text form, its reader and the helpers around them, together with the table of
 * record kinds. Many reader tests start from SampleLog, a complete log spelled out in the writer's
 * exact form, and edit its text to bring in a fault; others build a Format or a Unit and write it
 * first. Limits are passed explicitly except in the property sheet test, which keeps the sheet out
 * of the other results.
 */
#include "battle/core/record/GameRecorderData.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

#include "battle/core/record/cUserRecordTypeExpand.h"
#include "engine/text/Format.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/Property.h"

namespace {

using GRD = GameRecorderData;
using Status = GRD::eImportStatus;

// Keys stand in the order in which the unit field list writes them, with no spaces, because the
// sample test compares text byte for byte. A change to that list has to be repeated here.
const char* kUnit =
    R"({"invId":11,"cardId":6,"totalExp":0,"costExp":0,"skillExp":0,"totalLevel":1,"costLevel":1,)"
    R"("skillLevels":[1],"skillUnlocked":[true],"skillIndex":0,"rentalSkillIndex":0,"abilityLevel":0,)"
    R"("evoRank":0,"primePtAll":0,"primePtUsd":0,"equipment":[{"count":1,"invId":3,"equipmentId":"e1","exp":0}],)"
    R"("attachAbilityIds":[],"haveAwakingAbilityIds":[],"enableAwakingAbilityIds":[],"pictureDrawIllust":0,)"
    R"("sdCharaDrawIllust":0,"iconDrawIllust":0,"skinId":0,"uniqueWeapons":[{"id":1,"level":1}],"uniqueWeaponIndex":0})";

// What a default unit writes; it serves as the bom of the sample log.
const char* kEmptyUnit =
    R"({"invId":0,"cardId":0,"totalExp":0,"costExp":0,"skillExp":0,"totalLevel":0,"costLevel":0,)"
    R"("skillLevels":[],"skillUnlocked":[],"skillIndex":0,"rentalSkillIndex":0,"abilityLevel":0,)"
    R"("evoRank":0,"primePtAll":0,"primePtUsd":0,"equipment":[],"attachAbilityIds":[],)"
    R"("haveAwakingAbilityIds":[],"enableAwakingAbilityIds":[],"pictureDrawIllust":0,"sdCharaDrawIllust":0,)"
    R"("iconDrawIllust":0,"skinId":0,"uniqueWeapons":[],"uniqueWeaponIndex":0})";

// The default actions are command kinds with exactly their written number of parameters, so Write
// neither drops, cuts nor pads them. The two of type 1 show both forms of a summon: at point 1,
// and freely at 3.2 and -1.5.
std::string SampleLog(const std::string& actions =
                          R"([{"type":1,"frame":45,"param":["0","1","","","0"]},)"
                          R"({"type":1,"frame":90,"param":["2","","3.20000000","-1.50000000","0"]},)"
                          R"({"type":2,"frame":1830,"param":["0","2"]},)"
                          R"({"type":5,"frame":2000,"param":["0"]},)"
                          R"({"type":23,"frame":2100,"param":["EnemyManager_2","100"]}])") {
  return std::string(
             R"({"version":"18","battleVersion":62,"questId":1,"questMode":0,"seed":-12345,"tMenuRank":0,"tMenus":[],)") +
         R"("team":{"units":[)" + kUnit + R"(],"bom":)" + kEmptyUnit +
         R"(,"rented":false,"bomStaticBuff":{"enabled":false,"possNum":0,"lvSum":0}},"action":)" + actions +
         R"(,"possessionUnitDatas":[{"cardId":57}]})";
}

// An empty Expect turns off the version and quest checks, which leaves plain reading and writing
// to be tested.
TEST(GameRecorderData, ASampleLogReadsAndWritesBackByteForByte) {
  const std::string text = SampleLog();
  auto result = GRD::Read(text, {}, GRD::Limits{});
  ASSERT_TRUE(result.ok());
  const auto& f = result.format;
  EXPECT_EQ(f.seed, -12345);
  EXPECT_EQ(f.version, "18");
  ASSERT_EQ(f.team.units.size(), 1u);
  EXPECT_EQ(f.team.units[0].equipment.at(0).equipmentId, "e1");
  EXPECT_EQ(f.team.bom.cardId, 0);
  ASSERT_EQ(result.records.size(), 5u);
  EXPECT_EQ(result.records[2]->Type(), eUserRecordType::MoveStart);
  EXPECT_EQ(result.records[2]->m_frame, 1830);
  EXPECT_EQ(result.records[4]->m_param.at(0), "EnemyManager_2");
  ASSERT_EQ(f.possessionUnitDatas.size(), 1u);
  EXPECT_EQ(f.possessionUnitDatas[0].cardId, 57);
  // Covers key order, spacing and number form as well as the values.
  EXPECT_EQ(GRD::Write(f), text);
}

TEST(GameRecorderData, WritingKeepsOnlyCommandsCutToTheirWrittenParameters) {
  GRD::Format f;
  EXPECT_NE(GRD::Write(f).find(R"("action":[])"), std::string::npos);  // no command: empty list
  EXPECT_NE(GRD::Write(f).find(R"("bom":{"invId":0,"cardId":0,)"), std::string::npos);

  // Five actions go in and three come out: 9 is a known kind but no command, and 99 is no kind at
  // all.
  f.action = {
      {2, 10, {"4", "17", "3", "[ID:4]Knight"}},  // MoveStart keeps 4, writes 2
      {9, 11, {"x"}},                             // ClickScreen: never written
      {4, 12, {"1", "[ID:1]Archer"}},
      {22, 13, {"0"}},  // too short: padded with empty text
      {99, 14, {}},
  };
  const std::string text = GRD::Write(f);
  EXPECT_NE(text.find(R"("action":[{"type":2,"frame":10,"param":["4","17"]},{"type":4,"frame":12,"param":["1"]},)"
                      R"({"type":22,"frame":13,"param":["0",""]}])"),
            std::string::npos)
      << text;
}

TEST(GameRecorderData, DescriptiveKeptTexts) {
  EXPECT_EQ(GRD::LogName(4, "Knight"), "[ID:4]Knight");
  // The same text as the pattern "[ID:{0}]{1}" gives, at the ends of the index's range and with
  // names the pattern itself would read otherwise (braces, wide characters, none).
  for (const int index : {0, -1, 12, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    for (const char* name : {"", "【騎士】ナイト", "{0}{1}}", "a long name past a short string's room"}) {
      EXPECT_EQ(GRD::LogName(index, name), engine::text::Format("[ID:{0}]{1}", index, std::string(name)))
          << index << " " << name;
    }
  }
  // In floats 1.239 times 100 is about 123.9, so rounding instead of cutting would give 124.
  EXPECT_EQ(GRD::LogPosition(1.239f, -0.5f), "(123, -50)");  // times 100, cut toward zero
}

TEST(GameRecorderData, SummonParametersAtAPointAndFreelyPlaced) {
  EXPECT_EQ(GRD::SummonParams(0, 1, false), (std::vector<std::string>{"0", "1", "", "", "0"}));
  EXPECT_EQ(GRD::SummonParams(3, 17, true), (std::vector<std::string>{"3", "17", "", "", "1"}));
  EXPECT_EQ(GRD::SummonParams(2, 3.2f, -1.5f, false), (std::vector<std::string>{"2", "", "3.20000000", "-1.50000000", "0"}));
}

TEST(GameRecorderData, ParametersReadCultureInvariantlyAndAnEmptyPointIsNoPoint) {
  EXPECT_EQ(GRD::ParsePointId(""), std::nullopt);
  // Point 0 is a real point and must stay distinct from the empty text above.
  EXPECT_EQ(GRD::ParsePointId("0"), 0);
  EXPECT_EQ(GRD::ParsePointId("17"), 17);
  EXPECT_EQ(GRD::ParseInt(""), 0);
  EXPECT_EQ(GRD::ParseInt("abc"), 0);
  EXPECT_EQ(GRD::ParseInt("12x"), 0);
  EXPECT_EQ(GRD::ParseInt("-4"), -4);

  // A comma locale changes neither side.
  const std::string old = std::setlocale(LC_ALL, nullptr);
  // If the locale is missing, setlocale returns null and changes nothing, so the checks below
  // still hold but run under the old locale.
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // when the machine has it
  EXPECT_EQ(GRD::FormatCoordinate(3.2f), "3.20000000");
  EXPECT_EQ(GRD::FormatCoordinate(-0.125f), "-0.12500000");
  EXPECT_EQ(GRD::FormatCoordinate(12.34567891f), "12.34567900");  // the float's own digits
  EXPECT_EQ(GRD::ParseCoordinate("3.20000000"), 3.2f);
  // A comma is the decimal sign in that locale; a parser bound to it would read 3.2 here.
  EXPECT_EQ(GRD::ParseCoordinate("3,2"), 0.0f);
  EXPECT_EQ(GRD::ParseCoordinate(GRD::FormatCoordinate(-7.75f)), -7.75f);
  // The old name was copied into a string, since a later setlocale call may overwrite the text its
  // pointer leads to. EXPECT failures do not leave the test, so this line is still reached after
  // one.
  std::setlocale(LC_ALL, old.c_str());
}

// One broken log and the status it must give; the name appears in failure messages through
// SCOPED_TRACE.
struct RefusalCase {
  const char* name;
  std::string text;
  Status status;
};

TEST(GameRecorderData, RefusesDamagedOrHostileLogsAsAWhole) {
  const std::string valid = SampleLog();
  auto withActions = [](const std::string& a) { return SampleLog(a); };
  // Replaces the first "key": in the text; the 3 counts the two quotes and the colon. The old
  // value stays behind under whatever key the replacement ends in, so "seed":9999999999,"x":
  // leaves the old seed under x, an unknown key.
  auto without = [&](const std::string& key, const std::string& replacement) {
    std::string t = valid;
    const auto at = t.find("\"" + key + "\":");
    t.replace(at, key.size() + 3, replacement);
    return t;
  };
  std::string deep = "[";
  // Makes 41 opening brackets in all, against a depth cap of 16.
  for (int i = 0; i < 40; ++i) deep += "[";
  std::string manyActions = "[";
  // Eleven valid actions, one more than the cap of 10 set below.
  for (int i = 0; i < 11; ++i) manyActions += std::string(i ? "," : "") + R"({"type":4,"frame":1,"param":["0"]})";
  manyActions += "]";

  // Where the team is text, the position comes from `valid` although another text is edited: both
  // are the same up to the action list, which follows the team. The 7 characters of "team": are
  // passed over and the brace becomes "x","y":{, so the old team ends up under y. A missing type
  // reads as 0 and is refused like type 0. The parameter cases go one past the default caps: 9
  // against 8, and 65 against 64.
  const RefusalCase cases[] = {
      {"not json", "{\"version\":", Status::InvalidJson},
      {"not an object", "[1,2]", Status::BadSchema},
      {"type 0", withActions(R"([{"type":0,"frame":1,"param":[]}])"), Status::UnknownActionType},
      {"type 21", withActions(R"([{"type":21,"frame":1,"param":[]}])"), Status::UnknownActionType},
      {"type 26", withActions(R"([{"type":26,"frame":1,"param":[]}])"), Status::UnknownActionType},
      {"type -1", withActions(R"([{"type":-1,"frame":1,"param":[]}])"), Status::UnknownActionType},
      {"no type", withActions(R"([{"frame":1,"param":[]}])"), Status::UnknownActionType},
      {"no team", without("team", "\"teamX\":"), Status::BadSchema},
      {"no action", without("action", "\"actionX\":"), Status::BadSchema},
      {"team is text", withActions("[]").replace(valid.find("\"team\":") + 7, 1, "\"x\",\"y\":{"), Status::BadSchema},
      {"param is number", withActions(R"([{"type":4,"frame":1,"param":[4]}])"), Status::BadSchema},
      {"frame is text", withActions(R"([{"type":4,"frame":"1","param":["0"]}])"), Status::BadSchema},
      {"seed out of range", without("seed", "\"seed\":9999999999,\"x\":"), Status::BadSchema},
      {"too many params", withActions(R"([{"type":4,"frame":1,"param":["","","","","","","","",""]}])"),
       Status::TooManyEntries},
      {"too long a param", withActions(R"([{"type":4,"frame":1,"param":[")" + std::string(65, '1') + R"("]}])"),
       Status::TooManyEntries},
      {"too many actions", withActions(manyActions), Status::TooManyEntries},
      {"too deep", deep, Status::InvalidJson},
  };
  GRD::Limits limits;
  // Lowered from 100000 to keep the test text short; the other caps stay at their defaults.
  limits.maxActions = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto result = GRD::Read(c.text, {}, limits);
    EXPECT_EQ(result.status, c.status);
    // A refusal must hand over no records, not even those of actions read before the fault.
    EXPECT_TRUE(result.records.empty());
  }

  GRD::Limits small;
  // The cap is inclusive: one byte less than the text's size refuses it, and the exact size lets
  // it pass.
  small.maxBytes = valid.size() - 1;
  EXPECT_EQ(GRD::Read(valid, {}, small).status, Status::TooLarge);
  small.maxBytes = valid.size();
  EXPECT_TRUE(GRD::Read(valid, {}, small).ok());
}

TEST(GameRecorderData, ChecksTheBattleVersionAndTheEntrysQuest) {
  const std::string text = SampleLog();
  const GRD::Limits limits;
  // The braces give the battle version first, then the quest; the sample log holds 62 and 1.
  EXPECT_TRUE(GRD::Read(text, {62, 1}, limits).ok());
  EXPECT_EQ(GRD::Read(text, {61, 1}, limits).status, Status::BattleVersionMismatch);
  EXPECT_EQ(GRD::Read(text, {62, 2}, limits).status, Status::QuestMismatch);
}

TEST(GameRecorderData, LenientWhereTheFormatIs) {
  // Missing lists read empty, unknown keys are ignored, kinds never written read as inert records.
  std::string text =
      R"({"questId":3,"extra":{"a":1},"team":{},"action":[{"type":9,"frame":5,"param":["1"]},{"type":25,"frame":6}]})";
  // Header keys such as battleVersion are absent too and read as 0, and the second action has no
  // parameter list.
  auto result = GRD::Read(text, {}, GRD::Limits{});
  ASSERT_TRUE(result.ok());
  EXPECT_TRUE(result.format.tMenus.empty());
  EXPECT_TRUE(result.format.possessionUnitDatas.empty());
  EXPECT_TRUE(result.format.team.units.empty());
  ASSERT_EQ(result.records.size(), 2u);
  EXPECT_EQ(result.records[0]->Type(), eUserRecordType::ClickScreen);
  EXPECT_EQ(result.records[1]->Type(), eUserRecordType::ClassActionFinish);
  // Being no command, this action is read but would be dropped by Write.
  EXPECT_FALSE(cUserRecordTypeExpand::IsCommand(result.records[0]->Type()));
}

TEST(GameRecorderData, AUnitThatDoesNotReadIsSkippedAndTheRestKept) {
  std::string text = SampleLog();
  const std::string units = std::string(R"("units":[)") + kUnit + "]";
  text.replace(text.find(units), units.size(),
               std::string(R"("units":[)") + kUnit + R"(,{"cardId":"six"},7,)" + kUnit + "]");
  text.replace(text.find(R"("bom":{)"), 7, R"("bom":{"skillLevels":"x",)");
  auto result = GRD::Read(text, {}, GRD::Limits{});
  ASSERT_TRUE(result.ok());
  // Of the four entries one has a text as its cardId and one is the number 7; the two good copies
  // of kUnit stay.
  EXPECT_EQ(result.format.team.units.size(), 2u);
  EXPECT_EQ(result.format.team.bom.cardId, 0);
}

TEST(GameRecorderData, UnitRecordsCarryTheServersUnitWithoutEmptySlots) {
  ServerData::PlayerUnit p;
  p.invId = 5;
  p.cardId = 77;
  p.totalExp = 1234567890123;
  p.equipment = {};
  auto e = std::make_shared<ServerData::PlayerEquipment>();
  e->invId = 9;
  e->equipmentId = "eq";
  // The other slots stay null. The log's list then has one entry, and the way back puts it in slot
  // 0.
  p.equipment[2] = e;
  p.uniqueWeapons = {{3, 4}};
  const auto u = GRD::Unit::FromPlayerUnit(p);
  ASSERT_EQ(u.equipment.size(), 1u);
  EXPECT_EQ(u.equipment[0].invId, 9);
  EXPECT_EQ(u.totalExp, 1234567890123);
  const auto back = u.ToPlayerUnit();
  EXPECT_EQ(back.cardId, 77);
  ASSERT_TRUE(back.equipment[0]);
  EXPECT_EQ(back.equipment[0]->equipmentId, "eq");
  EXPECT_EQ(back.uniqueWeapons.at(0).level, 4);
  // Equal although the equipment has changed its slot, since the log's form keeps no slot numbers.
  EXPECT_EQ(GRD::Unit::FromPlayerUnit(back), u);
}

TEST(GameRecorderData, EveryUnitFieldSurvivesTheLogAndTheServersRecord) {
  GRD::Unit u;
  // Numbers differ from field to field, so two swapped fields would show. A field added to the
  // list needs a value here too: left at its default, it would compare equal even when it was
  // lost.
  u.invId = 1;
  u.cardId = 2;
  // Over 2147483647, so a narrowing to 32 bits on either path would show.
  u.totalExp = 3000000000LL;
  u.costExp = 4;
  u.skillExp = 5;
  u.totalLevel = 6;
  u.costLevel = 7;
  u.skillLevels = {8, 9};
  u.skillUnlocked = {true, false};
  u.skillIndex = 10;
  u.rentalSkillIndex = 11;
  u.abilityLevel = 12;
  u.evoRank = 13;
  u.primePtAll = 14;
  u.primePtUsd = 15;
  u.equipment = {{16, 17, "eq.18", 19}};
  u.attachAbilityIds = {20};
  u.haveAwakingAbilityIds = {21, 22};
  u.enableAwakingAbilityIds = {23};
  u.pictureDrawIllust = 24;
  u.sdCharaDrawIllust = 25;
  u.iconDrawIllust = 26;
  u.skinId = 27;
  u.uniqueWeapons = {{28, 29}};
  u.uniqueWeaponIndex = 30;
  GRD::Format f;
  f.team.units = {u};
  const auto result = GRD::Read(GRD::Write(f), {}, GRD::Limits{});
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result.format.team.units.size(), 1u);
  EXPECT_EQ(result.format.team.units[0], u);
  // The server path uses its own copying overloads, so the JSON round trip above does not cover
  // it.
  EXPECT_EQ(GRD::Unit::FromPlayerUnit(u.ToPlayerUnit()), u);
}

TEST(GameRecorderData, ThePropertySheetSizeCapsImports) {
  masterdata_test::MasterDataWorld w;
  Property p;
  // A cap of 100 bytes is well below the sample log's size. The table has to be loaded before
  // DefaultLimits is asked.
  p.m_propertyInt = {{ExtraDefine::Int::Game_BattleLog_MaxSize, 100}};
  w.source->AddTable("property_sheet.asset", p);
  ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
  EXPECT_EQ(GRD::DefaultLimits().maxBytes, 100u);
  EXPECT_EQ(GRD::Read(SampleLog()).status, Status::TooLarge);
}

TEST(cUserRecordTypeExpand, KindsAndCounts) {
  for (int id = -1; id <= 26; ++id) {
    SCOPED_TRACE(id);
    auto record = cUserRecordTypeExpand::CreateRecordData(id);
    // The ids run from 1 to 25 with a gap at 21; the loop also tries -1, 0 and 26 beyond the ends.
    const bool exists = id >= 1 && id <= 25 && id != 21;
    ASSERT_EQ(record != nullptr, exists);
    if (record) {
      EXPECT_EQ(static_cast<int>(record->Type()), id);
    }
  }
  // Pairs of a kind id and its written parameter count. The commands counted below must be as many
  // as these pairs, so a new command kind needs a pair here and a higher total.
  const std::pair<int, int> written[] = {{1, 5}, {2, 2}, {4, 1}, {5, 1}, {6, 1}, {22, 2}, {23, 2}, {24, 1}};
  int commands = 0;
  for (int id = 0; id <= 25; ++id) commands += cUserRecordTypeExpand::IsCommand(static_cast<eUserRecordType>(id));
  EXPECT_EQ(commands, 8);
  for (auto [id, count] : written) {
    EXPECT_EQ(cUserRecordTypeExpand::WrittenParamCount(static_cast<eUserRecordType>(id)), count);
  }
  // A live record of this kind keeps four parameters, of which the log gets the first two.
  EXPECT_EQ(cUserRecordTypeExpand::KeptParamCount(eUserRecordType::MoveStart), 4);
}

}  // namespace
