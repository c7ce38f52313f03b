/*
 * Gives quest tests one fixture that stands in for the loaded game. SetUp fixes the discount rate,
 * the player and the clock; the test then edits the public tables, and Load copies them into the
 * quest and event singletons. Record adds player results one quest at a time. After a table is
 * edited again, Load has to be repeated.
 */
#pragma once

// Test helpers: a world with a property sheet, the quest and event lookups fed from tables built
// in the test, and the player's records.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/ExtraDefineManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/Property.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/tables/MasterDataPlayerFake.h"

namespace quest_test {

class QuestWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDiscountRate(50);
    player = masterdata_test::MasterDataPlayerFake::Install();
    masterdata_test::SetGameNow(now);
  }

  // Loads a property sheet with this first-clear stamina discount rate.
  void SetDiscountRate(int rate) {
    Property p;
    p.m_propertyInt = {{ExtraDefine::Int::Game_PlayerProp_FirstDiscountStaminaRate, rate}};
    w.source->AddTable("property_sheet.asset", p);
    ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
    // Runs after the preload, so that the manager starts from the sheet just added.
    ExtraDefineManager::Instance()->Init();
  }

  // The row's defaults set no dates, prerequisite, release group or play limit, so such a quest is
  // open and unlocked until a test restricts it.
  static cQuestData Quest(int id, eQuestCategory category = eQuestCategory::StoryNormal, int chapter = 1) {
    cQuestData q;
    q.id = id;
    q.category = category;
    q.chapter = chapter;
    return q;
  }
  static cEventData Event(int id, int chapter, int type = 0) {
    cEventData e;
    e.id = id;
    e.chapter = chapter;
    e.event_type = type;
    return e;
  }

  // Hands the tables to the lookups; the player's records are set afterwards.
  void Load() {
    // The singletons get copies; the fixture's tables can be changed afterwards without affecting
    // them.
    QuestDataBase::Instance()->SetTables(
        std::make_shared<cQuestDataTable>(quests), std::make_shared<cQuestChapterTable>(chapters),
        std::make_shared<cQuestTrainingDataTable>(training), std::make_shared<cQuestReleaseConditionDataTable>(conditions));
    EventDataBase::Instance()->SetTables(std::make_shared<cEventDataTable>(events),
                                         std::make_shared<cSubStoryDataTable>(subStories),
                                         std::make_shared<cTrainingEventMenuDataTable>(menus));
  }

  // Wins come before tries, the reverse of cQuestData::IsUnlocked: Record(1, 0, 3) means three
  // tries and no win. A new call replaces the quest's earlier record, so an omitted rank sets it
  // back to 0.
  void Record(int questId, int wins, int trys, int rank = 0) {
    auto r = std::make_shared<ServerData::PlayerQuest>();
    r->questId = questId;
    r->wins = wins;
    r->trys = trys;
    r->rank = rank;
    QuestDataBase::Instance()->Update({r});
  }

  // Keeps the order of the list, so comparisons also check sorting.
  static std::vector<int> Ids(const std::vector<QuestData>& list) {
    std::vector<int> ids;
    for (const auto& q : list) ids.push_back(q.Id());
    return ids;
  }

  // Counts errors captured since the logs were last cleared; other log types are ignored.
  int ErrorCount() const {
    int n = 0;
    for (const auto& e : engine::Debug::Captured()) n += e.type == engine::LogType::Error;
    return n;
  }

  engine::DateTime now = engine::DateTime(2024, 5, 10, 12, 0, 0);  // a Friday
  masterdata_test::MasterDataWorld w;
  std::shared_ptr<masterdata_test::MasterDataPlayerFake> player;
  cQuestDataTable quests;
  cQuestChapterTable chapters;
  cQuestTrainingDataTable training;
  cQuestReleaseConditionDataTable conditions;
  cEventDataTable events;
  cSubStoryDataTable subStories;
  cTrainingEventMenuDataTable menus;
};

}  // namespace quest_test
