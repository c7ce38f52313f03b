/*
 * Checks the recorder from both sides: what it keeps and exports while recording, and at which
 * tick call it carries a log's commands out again. The playback tests take a log, either exported
 * or written out as JSON, and pass it through Import and Reproduction before they set the battle
 * time and step Action and EndTick as a battle would. The recorder and the managers are singletons
 * that outlive a test, so the fixture stops or clears the ones it uses afterwards. The last test
 * needs no battle and goes straight to the record factory.
 */
#include "battle/stage/replay/GameRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "account/units/UnitBasisData.h"
#include "battle/core/record/cUserRecordTypeExpand.h"
#include "battle/core/system/GameSystem.h"
#include "battle/units/players/PlayersTestSupport.h"
#include "battle/units/tokens/TokenManager.h"
#include "engine/core/Debug.h"
#include "masterdata/battle/BomDataTable.h"

namespace {

using players_test::PlayersWorld;
using Params = std::vector<std::string>;
using GRD = GameRecorderData;

// Only the team is empty here: it claims a rental but lists no units, while the action list holds
// one record of kind 5 at battle time 3. Tests rely on both, on the record to see Start drop it
// and on the team to ask for a rental that is not there.
const char* kEmptyLog =
    R"({"version":"18","battleVersion":62,"questId":4,"questMode":2,"seed":-7,"tMenuRank":0,"tMenus":[],)"
    R"("team":{"units":[],"rented":true},"action":[{"type":5,"frame":3,"param":["0"]}],"possessionUnitDatas":[]})";

class GameRecorderTest : public ::testing::Test {
 protected:
  // Without this a mode, a standby unit, a token or the battle time set by one test would still be
  // there when the next one begins.
  void TearDown() override {
    Recorder().Stop();
    GameSystem::Instance()->Clear();
    PlayerManager::Instance()->Clear();
    TokenManager::Instance()->Clear();
    engine::Debug::SetCapture(false);
  }
  static GameRecorder& Recorder() { return *GameRecorder::Instance(); }
  // Sets an absolute battle time. Counting up adds to the present time, so without the reset a
  // second At(40) would land on 80 and records due at 40 would miss their tick.
  static void At(int time) {
    GameSystem::Instance()->ResetGameTime();
    GameSystem::Instance()->CountupGameTime(time);
  }
  // Matches a part of a message, and finds only what was logged while capture was on, so a test
  // must switch it on before the step it checks.
  static bool Logged(const std::string& text) {
    const auto& captured = engine::Debug::Captured();
    return std::any_of(captured.begin(), captured.end(),
                       [&](const engine::LogEntry& e) { return e.message.find(text) != std::string::npos; });
  }
};

// Walks through the modes in turn: None, Record, Pause, Record again, then Play after an import.
// Export gives text only in Record; in the other three it answers an empty string.
TEST_F(GameRecorderTest, ModesGateRecordingAndExport) {
  EXPECT_EQ(Recorder().CurrentMode(), GameRecorder::Mode::None);
  Recorder().Add(eUserRecordType::Evacuate, {"1", "x"});
  EXPECT_TRUE(Recorder().RecordDataList().empty());
  EXPECT_EQ(Recorder().Export(), "");
  Recorder().Resume();  // outside Pause: nothing
  EXPECT_EQ(Recorder().CurrentMode(), GameRecorder::Mode::None);
  Recorder().Start();
  Recorder().Resume();
  EXPECT_EQ(Recorder().CurrentMode(), GameRecorder::Mode::Record);
  Recorder().Pause();
  Recorder().Add(eUserRecordType::Evacuate, {"1", "x"});
  EXPECT_EQ(Recorder().Export(), "");
  Recorder().Resume();
  // No command is needed for a log: a recording without one still exports its settings and team.
  EXPECT_NE(Recorder().Export(), "");
  ASSERT_EQ(Recorder().Import(kEmptyLog, "f"), GameRecorder::eImportStatus::Success);
  EXPECT_TRUE(Recorder().IsReplay());
  Recorder().Pause();  // in Play: nothing
  EXPECT_EQ(Recorder().CurrentMode(), GameRecorder::Mode::Play);
  EXPECT_EQ(Recorder().Export(), "");  // the end of a replay exports nothing
}

TEST_F(GameRecorderTest, AShortRecordIsRefusedAndTheLogKeepsOnlyWrittenParameters) {
  engine::Debug::SetCapture(true);
  engine::Debug::ClearCaptured();
  Recorder().Setup(4, 2, -9, 30, {7});
  Recorder().Start();
  At(12);
  // MoveStart wants four fields, so three are refused whole: the shortage is logged and nothing is
  // put in the list.
  Recorder().Add(eUserRecordType::MoveStart, {"1", "2", "3"});
  EXPECT_TRUE(Logged("MoveStart shortage param"));
  EXPECT_TRUE(Recorder().RecordDataList().empty());
  // All four fields must be given, but the log writes just the first two, so "3" and "[ID:1]a" are
  // gone when it is read back. The frame is the battle time at the Add, here 12.
  Recorder().Add(eUserRecordType::MoveStart, {"1", "17", "3", "[ID:1]a"});
  const std::string log = Recorder().Export();
  const GRD::ImportResult read = GRD::Read(log);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.format.questId, 4);
  EXPECT_EQ(read.format.seed, -9);
  EXPECT_EQ(read.format.tMenus, std::vector<int32_t>{7});
  ASSERT_EQ(read.format.action.size(), 1u);
  EXPECT_EQ(read.format.action[0].frame, 12);
  EXPECT_EQ(read.format.action[0].param, (Params{"1", "17"}));
  EXPECT_EQ(log.find("tickCall"), std::string::npos);  // an ordinary log keeps its fixed form
}

// The instance id belongs to the player's own inventory record, so 812 goes in and 0 comes out,
// while the card id 6 survives. A null rental is written as rented false.
TEST_F(GameRecorderTest, TheUploadedTeamCarriesNoInstanceIds) {
  ServerData::PlayerUnit record;
  record.invId = 812;
  record.cardId = 6;
  auto unit = std::make_shared<UnitBasisData>(record);
  Recorder().ExportOrganization(1, {unit}, nullptr, nullptr, {true, 2, 9});
  Recorder().Start();
  const GRD::ImportResult read = GRD::Read(Recorder().Export());
  ASSERT_TRUE(read.ok());
  ASSERT_EQ(read.format.team.units.size(), 1u);
  EXPECT_EQ(read.format.team.units[0].cardId, 6);
  EXPECT_EQ(read.format.team.units[0].invId, 0);
  EXPECT_FALSE(read.format.team.rented);
  EXPECT_EQ(read.format.team.bomStaticBuff, (GRD::BomStaticBuff{true, 2, 9}));
  EXPECT_TRUE(read.format.action.empty());
}

TEST_F(GameRecorderTest, StartDropsAnImportThatWasNeverReplayed) {
  ASSERT_EQ(Recorder().Import(kEmptyLog, "old"), GameRecorder::eImportStatus::Success);
  // The import fills the record list at once, before any Reproduction, which is why Start has to
  // empty it: otherwise the old command would be exported as part of the new recording.
  EXPECT_EQ(Recorder().RecordDataList().size(), 1u);
  Recorder().Start();
  EXPECT_TRUE(Recorder().RecordDataList().empty());
  EXPECT_EQ(Recorder().PendingCommandCount(), 0);
  EXPECT_FALSE(Recorder().ImportFileName().has_value());
  EXPECT_TRUE(GRD::Read(Recorder().Export()).format.action.empty());
}

// A team's list holds the deck units and then the rental, so a reader that trusted the rented flag
// alone would take a last unit from an empty list. Both getters must cope with that and give an
// empty deck and a null rental.
TEST_F(GameRecorderTest, ARentedTeamWithoutUnitsYieldsNeitherDeckNorRental) {
  ASSERT_EQ(Recorder().Import(kEmptyLog, "f"), GameRecorder::eImportStatus::Success);
  EXPECT_TRUE(Recorder().GetTeamUnitsData().empty());
  EXPECT_EQ(Recorder().GetTeamRentalUnitData(), nullptr);
  EXPECT_EQ(Recorder().GetTeamBomData(), nullptr);
  EXPECT_EQ(Recorder().QuestMode(), 2);
  EXPECT_EQ(Recorder().ImportFileName(), std::optional<std::string>("f"));
}

// The text must be judged before anything is overwritten: after the refusal the running recording
// still has its mode and its seed 5.
TEST_F(GameRecorderTest, ARefusedImportLeavesTheRecorderAsItWas) {
  Recorder().Setup(9, 0, 5, 0, {});
  Recorder().Start();
  EXPECT_EQ(Recorder().Import("{not json", "bad"), GameRecorder::eImportStatus::InvalidJson);
  EXPECT_EQ(Recorder().CurrentMode(), GameRecorder::Mode::Record);
  EXPECT_EQ(Recorder().Seed(), 5);
}

// A command made during frozen ticks (battle time standing still) is replayed in the same
// frozen tick, not in the first tick of that battle time, also after export and import.
TEST_F(GameRecorderTest, ACommandInAFrozenTickReplaysInThatTick) {
  Recorder().Setup(1, 0, 1, 0, {});
  Recorder().Start();
  At(40);
  for (int call = 0; call < 3; ++call) {  // the running tick 40, then two frozen ticks
    Recorder().Action();
    if (call == 2) Recorder().Add(eUserRecordType::SkillStart, {"0", "n", "p", "s"});  // the auto skill, inside
    // EndTick marks the call as over. An Add after it counts towards the next call, an Add before
    // it towards the running one; that is all that tells the skill from the evacuation below, as
    // both are made at battle time 40.
    Recorder().EndTick();
  }
  Recorder().Add(eUserRecordType::Evacuate, {"0", "n"});  // input between the frozen ticks
  const std::string log = Recorder().Export();
  ASSERT_EQ(Recorder().Import(log, "f"), GameRecorder::eImportStatus::Success);
  Recorder().Reproduction();
  // Playback has to meet the same battle time again, and its tick calls are counted afresh: four
  // calls at 40 stand for the three recorded ones and the one that was about to come.
  At(40);
  std::vector<int> pending;
  for (int call = 0; call < 4; ++call) {
    Recorder().Action();
    Recorder().EndTick();
    pending.push_back(Recorder().PendingCommandCount());
  }
  // Nothing in calls 0 and 1; the skill in call 2; the input before call 3.
  EXPECT_EQ(pending, (std::vector<int>{2, 2, 1, 0}));
}

// Both records are due at time 0, yet one Action call may not carry out both: the summon ends its
// tick, so the evacuation stays pending until the next call.
TEST_F(GameRecorderTest, AReplayedBomSummonEndsTheTickAndTheNextRecordWaitsForTheNextCall) {
  PlayersWorld world;
  ASSERT_TRUE(world.loaded);
  PlayersWorld::Budget(100, 10);
  cTokenData row;
  row.id = 77;
  row.category = TokenData::Category::Field;
  row.time = -1;
  TokenBomData bomRow;
  auto card = *GameDataFactory::Instance()->GetPlayerUnitCard(101);
  const cJobData job = *GameDataFactory::Instance()->GetJobData(100, 0);
  auto bom = std::make_shared<BomData>(row, &bomRow, nullptr, std::make_shared<const cUnitCard>(card), job, 1, 0, 1, false);
  PlayerManager::Instance()->AddStandbyPlayer(bom);
  const auto entry = PlayerManager::Instance()->StandbyPlayerController.GetStandbyData(bom.get());
  ASSERT_NE(entry, nullptr);
  // The record names its unit by the index in the deploy bar, which is known only once the bom has
  // been added, so the log is put together around it.
  const std::string index = std::to_string(entry->Index());
  const std::string log =
      R"({"version":"18","battleVersion":62,"questId":1,"questMode":0,"seed":1,"tMenuRank":0,"tMenus":[],)"
      R"("team":{"units":[],"rented":false},"action":[{"type":1,"frame":0,"param":[")" +
      index + R"(","","1.00000000","0.00000000","0"]},{"type":4,"frame":0,"param":["99"]}],"possessionUnitDatas":[]})";
  ASSERT_EQ(Recorder().Import(log, "f"), GameRecorder::eImportStatus::Success);
  Recorder().Reproduction();
  At(0);
  // Capture starts after the import, so that the checks below see only what playback logged.
  engine::Debug::SetCapture(true);
  engine::Debug::ClearCaptured();
  EXPECT_TRUE(Recorder().Action());
  Recorder().EndTick();
  EXPECT_TRUE(GameSystem::Instance()->IsSuspended());  // the bom's cut-in
  EXPECT_EQ(TokenManager::Instance()->GetBattleObjects().size(), 1u);
  EXPECT_EQ(Recorder().PendingCommandCount(), 1);
  EXPECT_FALSE(Logged("action failed"));
  // A failed command does not end the tick, hence false, and it is taken off the list all the
  // same; if it stayed first, it would block everything behind it.
  EXPECT_FALSE(Recorder().Action());  // the evacuation of an unknown unit fails, is logged and skipped
  EXPECT_EQ(Recorder().PendingCommandCount(), 0);
  EXPECT_TRUE(Logged("player Empty action failed UserActionRecordEvacuateData"));
}

// The deploy bar is empty, so the summon of entry 3 to point 8 must fail. None of the three
// records ends the tick, so a single Action call works the list down to nothing.
TEST_F(GameRecorderTest, AFailedReplayedSummonIsLoggedAndPlaybackGoesOn) {
  const std::string log =
      R"({"version":"18","battleVersion":62,"questId":1,"questMode":0,"seed":1,"tMenuRank":0,"tMenus":[],)"
      R"("team":{"units":[],"rented":false},"action":[{"type":1,"frame":0,"param":["3","8","","","0"]},)"
      R"({"type":23,"frame":0,"param":["EnemyManager_12","100"]},{"type":12,"frame":0,"param":[]}],"possessionUnitDatas":[]})";
  ASSERT_EQ(Recorder().Import(log, "f"), GameRecorder::eImportStatus::Success);
  Recorder().Reproduction();
  At(0);
  engine::Debug::SetCapture(true);
  engine::Debug::ClearCaptured();
  EXPECT_FALSE(Recorder().Action());
  EXPECT_EQ(Recorder().PendingCommandCount(), 0);
  EXPECT_TRUE(Logged("standbyData Empty to summonPoint 8 action failed UserActionRecordSummonData"));
  EXPECT_FALSE(Logged("EnemyManager_12"));  // an owner that is not found is skipped quietly
}

// The state hash reads what the command layer carried out: in every mode, with the outcome, and
// from nothing again when a battle starts recording or replaying.
TEST_F(GameRecorderTest, AppliedCommandsAreNotedWithTheirOutcomeInEveryMode) {
  // No battle has been started, so the mode is None, and the command is counted even so. This
  // digest is the yardstick for the comparisons below.
  Recorder().NoteApplied(eUserRecordType::Summon, {"1", "2"}, true);
  const uint64_t applied = Recorder().AppliedCommandDigest();
  Recorder().Start();
  EXPECT_EQ(Recorder().AppliedCommandCount(), 0);
  Recorder().NoteApplied(eUserRecordType::Summon, {"1", "2"}, false);
  EXPECT_EQ(Recorder().AppliedCommandCount(), 1);
  EXPECT_NE(Recorder().AppliedCommandDigest(), applied);  // refused, not deployed
  Recorder().Start();
  // Fields are told apart by their lengths: "12","" is not "1","2".
  Recorder().NoteApplied(eUserRecordType::Summon, {"12", ""}, true);
  EXPECT_NE(Recorder().AppliedCommandDigest(), applied);
  Recorder().Start();
  // The same command after a fresh Start gives the same digest again, so nothing of the earlier
  // notes is carried over.
  Recorder().NoteApplied(eUserRecordType::Summon, {"1", "2"}, true);
  EXPECT_EQ(Recorder().AppliedCommandDigest(), applied);
  Recorder().NoteApplied(eUserRecordType::Evacuate, {"1", "x"}, true);
  const uint64_t two = Recorder().AppliedCommandDigest();
  Recorder().Start();
  Recorder().NoteApplied(eUserRecordType::Evacuate, {"1", "x"}, true);
  Recorder().NoteApplied(eUserRecordType::Summon, {"1", "2"}, true);
  EXPECT_NE(Recorder().AppliedCommandDigest(), two);  // the order counts

  // A replayed summon the bar refuses is noted as refused.
  const std::string log =
      R"({"version":"18","battleVersion":62,"questId":1,"questMode":0,"seed":1,"tMenuRank":0,"tMenus":[],)"
      R"("team":{"units":[],"rented":false},"action":[{"type":1,"frame":0,"param":["3","8","","","0"]}],)"
      R"("possessionUnitDatas":[]})";
  ASSERT_EQ(Recorder().Import(log, "f"), GameRecorder::eImportStatus::Success);
  Recorder().Reproduction();
  // Two commands had been noted before the import; beginning the replay sets the count back to 0,
  // as Start does for a recording.
  EXPECT_EQ(Recorder().AppliedCommandCount(), 0);
  At(0);
  EXPECT_FALSE(Recorder().Action());
  // The refused summon still counts as one, since a live run that tried it would have noted it
  // too.
  EXPECT_EQ(Recorder().AppliedCommandCount(), 1);
  Recorder().Stop();
  EXPECT_EQ(Recorder().AppliedCommandCount(), 0);
}

// Only figures that differ are named: against 3 and 40, a replay ending with 2 and 40 reports the
// rating but not the defeat count. An expectation without values leaves nothing to compare, so
// every end agrees.
TEST_F(GameRecorderTest, AReplaySaysWhenItsEndDiffersFromTheLog) {
  Recorder().SetExpectedOutcome({true, 3, 40});
  EXPECT_EQ(Recorder().CompareOutcome(true, 3, 40), "");
  const std::string differences = Recorder().CompareOutcome(false, 2, 40);
  EXPECT_NE(differences.find("result victory in the log, defeat in the replay"), std::string::npos);
  EXPECT_NE(differences.find("rating 3 in the log, 2 in the replay"), std::string::npos);
  EXPECT_EQ(differences.find("defeat count"), std::string::npos);
  Recorder().SetExpectedOutcome({});
  EXPECT_EQ(Recorder().CompareOutcome(false, 0, 0), "");
}

// The range goes one or more ids past both ends: -1, 0 and 26 must give no record, and neither
// must 21, the gap inside. For each of the others the class must agree with the kind table on
// whether it is a command, and one that is not must report false when acted.
TEST(GameRecordDataFactory, EveryStoredKindHasItsClass) {
  for (int id = -1; id <= 26; ++id) {
    SCOPED_TRACE(id);
    auto record = GameRecordDataFactory::CreateRecordData(id);
    ASSERT_EQ(record != nullptr, id >= 1 && id <= 25 && id != 21);
    if (!record) continue;
    EXPECT_EQ(static_cast<int>(record->m_type), id);
    EXPECT_EQ(record->IsActionRecord(), cUserRecordTypeExpand::IsCommand(record->m_type));
    if (!record->IsActionRecord()) {
      EXPECT_FALSE(record->ActAction());
    }
  }
}

}  // namespace
