/*
 * Calls the typed endpoint methods against a fake HTTP sender and compares the JSON they send,
 * text for text in most cases. The fixture's world object supplies the manager, the sender and the
 * clock: a test makes a call, reads what was sent, feeds in an answer and steps the world until
 * the callbacks have run. User data and the bound services are reached through global access
 * points, so tests set the parts they depend on. Other tests cover calls refused before anything
 * is sent, malformed answers and what the request log may show.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/states/Prefs.h"
#include "foundation/core/ServiceLocator.h"
#include "missions/missions/MissionNoticesService.h"
#include "missions/missions/MissionNotificationManager.h"
#include "server/access/services/EndpointTestSupport.h"

namespace {

using pav::api::testing::FakeHttpSender;

// Adds nothing to the shared fixture and only gives these tests their suite name.
struct EndpointsTest : access_test::EndpointFixture {};

TEST_F(EndpointsTest, QuestRecordRangesFollowCategoryAndChapter) {
  struct Case {
    int category, chapter;
    const char* json;
  };
  // The first case shows that category 0 drops the chapter too: chapter 5 leaves no trace in the
  // range names.
  const Case cases[] = {{0, 5, R"({"range_names":[],"per_view":50})"},
                        {3, 0, R"({"range_names":["3"],"per_view":50})"},
                        {3, 2, R"({"range_names":["3","2"],"per_view":50})"}};
  std::size_t n = 0;
  for (const Case& c : cases) {
    ASSERT_TRUE(w.manager->GetQuests(c.category, c.chapter, 50, nullptr, nullptr));
    EXPECT_EQ(SentJson(n), c.json) << c.category << "/" << c.chapter;
    // Each request is answered and stepped through before the next call, so index n keeps matching
    // the request of the current case.
    w.sender->Answer(FakeHttpSender::Reply(200, R"({"status":{"code":0},"data":{"items":[],"sequence_token":""}})"));
    w.pages.world.Step(2);
    ++n;
  }
  EXPECT_NE(SentUrl(0).find("/api/quest/record/list"), std::string::npos);
}

TEST_F(EndpointsTest, PlayerReadAsksForTheFourModules) {
  ASSERT_TRUE(w.manager->GetPlayer(nullptr, nullptr));
  EXPECT_EQ(SentJson(0), R"({"player_module_ids":["stamina","composition","experience","farming"]})");
}

TEST_F(EndpointsTest, StartQuestSendsTheDeckAnEmptyTrainingListAndNoRentalIdWithoutAnOwner) {
  ASSERT_TRUE(w.manager->StartQuest(1001, 2, std::nullopt, 0, nullptr, nullptr));
  // The whole body is compared, so the order of the fields matters as well as their values. The
  // rental owner is an explicit null and the training list an explicit empty array, not left out.
  EXPECT_EQ(SentJson(0), R"({"quest_id":1001,"statement":{"use_deck":{"section":"unit_deck","no":2},"rental_unit":null,)"
                         R"("rental_unit_iid":0,"t_menus":[],"r_mode":0}})");
}

TEST_F(EndpointsTest, StartQuestSendsTheSelectedRentalUnitsInstanceIdOnlyWithItsOwnersCode) {
  struct Case {
    int selectedInvId;  // 0: no rental unit selected
    std::optional<std::string> owner;
    const char* sent;
  };
  // The id goes out only when a unit is selected and the owner's code is not empty. An empty code
  // stays "" and a missing one becomes null, but both turn the id 77 into 0.
  const Case cases[] = {{77, "F00DCAFE", R"("rental_unit":"F00DCAFE","rental_unit_iid":77)"},
                        {77, "", R"("rental_unit":"","rental_unit_iid":0)"},
                        {77, std::nullopt, R"("rental_unit":null,"rental_unit_iid":0)"},
                        {0, "F00DCAFE", R"("rental_unit":"F00DCAFE","rental_unit_iid":0)"}};
  std::size_t n = 0;
  for (const Case& c : cases) {
    // Starts as null in each round, so the last case clears the selection that the earlier ones
    // left in the shared user data.
    std::shared_ptr<UnitBasisData> unit;
    if (c.selectedInvId != 0) {
      unit = std::make_shared<UnitBasisData>();
      unit->InvId = c.selectedInvId;
    }
    UserData::Instance()->FriendState.SelectedRentalUnit = unit;
    ASSERT_TRUE(w.manager->StartQuest(1001, 1, c.owner, 0, nullptr, nullptr));
    // Searches for the rental fields alone, because the rest of the body is compared in full by
    // the test above.
    EXPECT_NE(SentJson(n).find(c.sent), std::string::npos) << SentJson(n);
    Reply(
        R"({"status":{"code":0},"data":{"txid":"t","prepaid_costs":[],"postpaid_costs":[],"drop_list":[],"sub_skill_list":[]}})");
    ++n;
  }
}

TEST_F(EndpointsTest, AFailingQuestFinishResumesMissionNoticesBeforeTheCallerHears) {
  // Without a bound service the endpoint skips the stop, and the checks on IsStop would say
  // nothing about it.
  ServiceLocator::Bind<IMissionNotices>(std::make_shared<MissionNoticesService>());
  // The optional tells a callback that never ran from one that saw false. The flag is read inside
  // the callback because a later look could not show which came first, the resume or the call.
  std::optional<bool> stopWhenToldOfTheError;
  ASSERT_TRUE(w.manager->FinishQuest("tx", "COMPLETE", 3, 0, {}, nullptr, [&](std::exception_ptr) {
    stopWhenToldOfTheError = MissionNotificationManager::IsStop();
  }));
  // Checked before any answer is given, which shows that the stop belongs to sending the report
  // and not to its result.
  EXPECT_TRUE(MissionNotificationManager::IsStop());
  EXPECT_EQ(SentJson(0), R"({"txid":"tx","result":"COMPLETE","statement":{"rating":3,"ec_score":0,"loot_list":[]}})");
  w.sender->Answer(FakeHttpSender::Reply(400, R"({"status":{"code":1,"message":""},"data":{"errors":[]}})"));
  // Steps one at a time up to a limit of five, so a lost callback ends in the assertion below and
  // not in an endless loop.
  for (int i = 0; i < 5 && !stopWhenToldOfTheError; ++i) w.pages.world.Step(1);
  ASSERT_TRUE(stopWhenToldOfTheError.has_value()) << "the error reached the caller";
  EXPECT_FALSE(*stopWhenToldOfTheError);
}

TEST_F(EndpointsTest, ASuccessfulQuestFinishLeavesMissionNoticesStopped) {
  ServiceLocator::Bind<IMissionNotices>(std::make_shared<MissionNoticesService>());
  bool done = false;
  ASSERT_TRUE(w.manager->FinishQuest(
      "tx", "", 0, 0, {5}, [&](auto) { done = true; }, nullptr));
  EXPECT_EQ(SentJson(0), R"({"txid":"tx","result":"","statement":{"rating":0,"ec_score":0,"loot_list":[5]}})");
  w.sender->Answer(FakeHttpSender::Reply(200, R"({"status":{"code":0},"data":{"quest_id":1}})"));
  for (int i = 0; i < 5 && !done; ++i) w.pages.world.Step(1);
  EXPECT_TRUE(done);
  // The counterpart of the failure test: the success path must not resume the notices by itself.
  EXPECT_TRUE(MissionNotificationManager::IsStop());
}

TEST_F(EndpointsTest, PrefsAreReadAsTheSevenDocumentsAndWrittenFromADocument) {
  ASSERT_TRUE(w.manager->GetPrefs(nullptr, nullptr));
  EXPECT_EQ(SentJson(0), R"({"owner_domain":"player","owner_id":"@me","prefs_names":["home_favorite","game_option",)"
                         R"("tutorial_browsing","beginner_panel_mission_complete","bom_cutin","panel_mission_complete",)"
                         R"("battle_log_mission"]})");
  EXPECT_EQ(SentPath(0), "prefs/list");
  Reply(R"({"status":{"code":0},"data":{"prefs_list":[]}})");

  auto home = Prefs::Create(std::string(Prefs::Category_HomeFavorite), R"({"fav_unit_card":7})");
  ASSERT_TRUE(home);
  ASSERT_TRUE(w.manager->UpdatePrefs(*home, nullptr, nullptr));
  // The document travels as a string inside the JSON, so its own quotes are escaped in the
  // payload.
  EXPECT_EQ(SentJson(1), R"({"owner_domain":"player","owner_id":"@me","prefs_name":"home_favorite",)"
                         R"("payload":"{\"fav_unit_card\":7}"})");
  EXPECT_EQ(SentPath(1), "prefs/set");
}

TEST_F(EndpointsTest, RecordsThatNoServiceSendsAreRefusedToTheCaller) {
  struct Case {
    const char* name;
    std::function<ServerAccessManager::Handle(ServerAccessManager::ErrorCallback)> call;
  };
  const Case cases[] = {
      {"UpdateSelfIntroduction", [&](auto onError) { return w.manager->UpdateSelfIntroduction("hi", nullptr, onError); }},
      {"GetOptionKeyValue", [&](auto onError) { return w.manager->GetOptionKeyValue(nullptr, onError); }},
      {"SetOptionKeyValue",
       [&](auto onError) { return w.manager->SetOptionKeyValue("1", "0", "1", "0", "1", "0", "1", "0", nullptr, onError); }},
      {"UpdatePrefs of a plain document",
       [&](auto onError) { return w.manager->UpdatePrefs(*Prefs::Create(std::nullopt, ""), nullptr, onError); }},
  };
  for (const Case& c : cases) {
    int errors = 0;
    // The refusal is immediate: the handle is false and the error callback has run exactly once
    // before the world is stepped at all.
    EXPECT_FALSE(c.call([&](std::exception_ptr) { ++errors; })) << c.name;
    EXPECT_EQ(errors, 1) << c.name;
  }
  // Stepping afterwards shows that none of the refused calls was left queued to be sent later.
  w.pages.world.Step(2);
  EXPECT_TRUE(w.sender->sent.empty());
  EXPECT_EQ(w.manager->WaitingCount(), 0u);
}

TEST_F(EndpointsTest, AUnitListAnswerWithoutUnitsFailsTheCallAndLeavesTheMirrorAlone) {
  int successes = 0;
  int errors = 0;
  ASSERT_TRUE(w.manager->GetUnits([&](auto) { ++successes; }, [&](std::exception_ptr) { ++errors; }));
  w.pages.world.Step(1);
  // The status code reports success, yet the missing unit list has to turn the call into an error.
  // The success count of 0 shows that the caller is not told both.
  Reply(R"({"status":{"code":0},"data":{}})");
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(w.pages.world.HasLog(engine::LogType::Error, "the answer has no units of the unit list"));
  // The target records the names of the calls made on it, so a count of 0 means that the unit data
  // was never overwritten.
  EXPECT_EQ(std::count(w.target->calls.begin(), w.target->calls.end(), "SetUnitData"), 0);
}

TEST_F(EndpointsTest, TheRequestLogTellsThePlayersTextsOnlyByTheirLength) {
  struct Case {
    std::function<void(ServerAccessManager&)> call;
    const char* text;
    const char* logged;
  };
  // The length is counted in characters, not bytes: the first text has 5 characters but takes 15
  // bytes in UTF-8. For the other two it is enough to look for a part of the text, since no piece
  // of it may show up in the log.
  const Case cases[] = {
      {[](auto& m) { m.UpdateSocialUserText("player.bio", "山田の秘密", nullptr, nullptr); }, "山田の秘密",
       R"x("key":"player.bio","text":"(5 characters)")x"},
      {[](auto& m) { m.UpdateSocialUserText("player.name", "Mio Sato-Ko", nullptr, nullptr); }, "Sato-Ko",
       R"x("text":"(11 characters)")x"},
      {[](auto& m) { m.ShareBattleLog("log-1", true, std::string("call me at 555-0101"), nullptr, nullptr); }, "555-0101",
       R"x("comment":"(19 characters)")x"},
  };
  std::size_t n = 0;
  for (const Case& c : cases) {
    // Removes the lines of the previous case, so that each check sees only the log of its own
    // request.
    w.pages.world.ClearLogs();
    c.call(*w.manager);
    EXPECT_NE(SentJson(n).find(c.text), std::string::npos) << "the server still gets the text";
    // Shows that the request was logged at all. Otherwise the next check would also pass on an
    // empty log.
    EXPECT_TRUE(w.pages.world.HasLog("--- Start Http Request.")) << c.text;
    EXPECT_FALSE(w.pages.world.HasLog(c.text)) << c.text;
    EXPECT_TRUE(w.pages.world.HasLog(c.logged)) << c.logged;
    Reply(R"({"status":{"code":0},"data":{}})");
    ++n;
  }
}

TEST_F(EndpointsTest, TwoCallsGetTwoServices) {
  ASSERT_TRUE(w.manager->GetUnits(nullptr, nullptr));
  ASSERT_TRUE(w.manager->GetUnits(nullptr, nullptr));
  // The two counts are added because a call may be waiting or already running at this point. The
  // test only needs both to exist side by side.
  EXPECT_EQ(w.manager->WaitingCount() + w.manager->RunningCount(), 2u);
}

}  // namespace
