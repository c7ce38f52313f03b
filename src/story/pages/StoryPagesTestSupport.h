/*
 * Brings up everything a story page needs in one constructor, in a fixed order: messages are added
 * to the source, tables are loaded, page managers are installed, templates are registered and the
 * play hooks are replaced. Tests then fill stories or user data, act on a page, call Settle to let
 * it finish, and read plays or the popup text.
 */
#pragma once

// Test helpers: units, messages and story tables loaded, the page managers with a Main and a
// State parent, the story templates registered, and the play flow replaced by a recorder.

#include <memory>
#include <string>
#include <vector>

#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "quest/stories/StoryDataBaseTables.h"
#include "story/pages/StoryPagePlay.h"
#include "story/pages/StoryPageTemplateTypes.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageTypes.h"

namespace story_pages_test {

// One play request as it reached a hook. The two actions are stored and not run, so a test decides
// whether the story completes or is cancelled. head does not own its row, which must outlive the
// record.
struct RecordedPlay {
  const StoryData* head = nullptr;
  StoryPagePlay::StoryFamily family;
  StoryPagePlay::StoryAction complete;
  StoryPagePlay::StoryAction cancel;
  std::string title;
  bool isNextPlayMode = false;
};

// An empty scenario is replaced by a name made from the id: StoryRow with id 7 gets scenario "s7"
// and title "story 7".
template <class Row>
Row StoryRow(int id, std::string owner, int next = 0, int category = 0, std::string scenario = "") {
  Row row;
  row.id = id;
  row.story_id = std::move(owner);
  row.next_id = next;
  row.story_category = category;
  row.scenario_name = scenario.empty() ? "s" + std::to_string(id) : std::move(scenario);
  row.title = "story " + std::to_string(id);
  row.always = true;
  return row;
}

// The parameter has the type of T's own table member, so T must be named by the caller and a
// braced list of rows can be passed.
template <class T>
std::shared_ptr<T> StoryTable(decltype(T::table) rows) {
  auto table = std::make_shared<T>();
  table->table = std::move(rows);
  return table;
}

class StoryPagesWorld {
 public:
  explicit StoryPagesWorld(std::vector<cMessageData> messages = {}) {
    cMessageDataTable table;
    table.table = {{eMessage::TOAST_12, "", "not owned"},
                   {eMessage::TOAST_13, "", "costume {0} missing"},
                   {eMessage::TOAST_14, "", "skin {0} locked"},
                   {eMessage::STORY_NOT_POSS_STORY_MOVE_SHOP, "", "buy {0}"},
                   {eMessage::COMMON_NOT_POSS_UNIT, "", "class missing"},
                   {eMessage::STORY_CHECK_NEXT_PLAY, "", "next?"},
                   {eMessage::STORY_MOVE_LEVEL_UP, "", "level {0}"},
                   {eMessage::GROUP_STORY_NOT_POSS_UNIT, "", "group units missing"},
                   {eMessage::GROUP_STORY_NOT_CLEAR_QUEST, "", "clear {0}"},
                   {eMessage::COMMON_NAME_TEXT, "", "name {0}"},
                   {eMessage::COMMON_COSTUME_NAME_TEXT, "", "costume {0}"},
                   {eMessage::COMMON_UNIT_TYPE_NAME_TEXT, "", "type {0}"}};
    table.table.insert(table.table.end(), messages.begin(), messages.end());
    // Must come before units.Load(), which reads from this source.
    units.w.source->AddTable("message_data.asset", table);
    // The preload is skipped when Load fails. The result is kept in a flag because fatal gtest
    // assertions can't be used in a constructor; fixtures assert it in SetUp.
    loaded = units.Load() && units.w.Run(units.w.manager->PreloadBeforeTitle());
    player = masterdata_test::MasterDataPlayerFake::Install();
    managers = uipages_test::InstallPageManagers({WindowPageParentType::Main, WindowPageParentType::State});
    RegisterStoryPageTemplateTypes();
    StoryPagePlay::Current().confirmed = [this](const StoryData* head, const StoryPagePlay::StoryFamily& family,
                                                StoryPagePlay::StoryAction complete, StoryPagePlay::StoryAction cancel) {
      // This hook gets no title or next-play flag, so the record holds "" and false. Both hooks
      // capture this, so the world must stay at one address while they are installed.
      plays.push_back({head, family, std::move(complete), std::move(cancel), "", false});
    };
    StoryPagePlay::Current().named = [this](const std::string& title, bool next, const StoryData* head,
                                            const StoryPagePlay::StoryFamily& family, StoryPagePlay::StoryAction complete,
                                            StoryPagePlay::StoryAction cancel) {
      plays.push_back({head, family, std::move(complete), std::move(cancel), title, next});
    };
  }

  void InstallStories() { StoryDataBaseTables::Instance()->SetTables(stories); }

  // The server's story records: unlocked (and read) stories by category and id.
  static void Unlock(std::vector<std::pair<int, int>> categoryAndId, bool read = false) {
    std::vector<std::shared_ptr<Story>> records;
    for (auto [category, id] : categoryAndId) {
      auto story = std::make_shared<Story>(category, id, "");
      story->isUnlock = true;
      story->IsAlreadyRead = read;
      records.push_back(story);
    }
    UserData::Instance()->StoryState.Update(records);
  }

  void Settle(int frames = 200) {
    // The first steps give a page that was just requested time to begin; without them the
    // condition could already hold before anything had started. The wait is capped by frames.
    world().Step(3);
    world().StepUntil([&] { return !managers.pages->IsPlayingPage() && !managers.pages->IsAnyOpenStandBy(); }, frames);
    world().Step(2);
  }

  // The text of the open message popup, "" when none is open.
  std::string PopupText() const {
    auto popup = managers.pages->FindPageType<WindowMessagePopup>();
    return popup != nullptr && popup->m_messageText != nullptr ? popup->m_messageText->text() : "";
  }

  engine::testing::World& world() { return units.w.world; }

  // Declared first and so destroyed last, after the recorded actions, the story tables and the
  // page managers.
  account_test::UnitTablesWorld units;
  bool loaded = false;
  std::shared_ptr<masterdata_test::MasterDataPlayerFake> player;
  uipages_test::PageManagers managers;
  StoryDataBaseTables::Tables stories;
  std::vector<RecordedPlay> plays;
};

}  // namespace story_pages_test
