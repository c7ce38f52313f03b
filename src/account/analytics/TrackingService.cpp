/*
 * Turns game actions into named analytics events and passes them to one replaceable implementation
 * kept in a resettable static. The senders choose the event id, the parameters and the one-time
 * flag, and their events go through SendEvent, which drops them while nothing is installed.
 * Feature events pass through SendAfterTutorial first, which discards them, without queueing,
 * until the tutorial has ended. The one-time flag is merely handed on: the facade keeps no record
 * of what was sent.
 */
#include "account/analytics/TrackingService.h"

#include <charconv>
#include <utility>

#include "account/mirror/UserData.h"
#include "account/states/UserMetaData.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/shop/ShopDataBase.h"

namespace {

struct Installed {
  std::unique_ptr<TrackingService> implementation;
};

std::unique_ptr<TrackingService>& Implementation() { return engine::ResettableStatic<Installed>().implementation; }

// Missing user data or metadata counts as an unfinished tutorial, so gated events are dropped
// until both are loaded.
bool IsEndTutorial() {
  const auto& mirror = UserData::Instance();
  return mirror != nullptr && mirror->MetaData != nullptr &&
         mirror->MetaData->TutorialProgress == UserMetaData::TutorialEnded;
}

// Gives null for a quest that makes no event. The names do not follow from the id by one formula
// (10004 is a tutorial battle, 10005 a chapter), so a new quest needs its own case.
const char* QuestClearEventId(int questId) {
  switch (questId) {
    case 10000: return "af_tutorial_battle_0_1_clear";
    case 10001: return "af_tutorial_battle_0_2_clear";
    case 10002: return "af_tutorial_battle_0_3_clear";
    case 10003: return "af_tutorial_battle_0_4_clear";
    case 10004: return "af_tutorial_battle_0_5_clear";
    case 10005: return "af_chapter_0_6_clear";
    case 10006: return "af_chapter_0_7_clear";
    case 10100: return "af_chapter_1_1_clear";
    case 10103: return "af_chapter_1_4_clear";
    case 10106: return "af_chapter_1_7_clear";
    case 10107: return "af_chapter_1_8_clear";
    case 10207: return "af_chapter_2_8_clear";
    case 10307: return "af_chapter_3_8_clear";
    case 10407: return "af_chapter_4_8_clear";
    case 10507: return "af_chapter_5_8_clear";
    case 10607: return "af_chapter_6_8_clear";
    case 10707: return "af_chapter_7_8_clear";
    case 40100: return "af_boss_challenge_1_1_clear";
    case 55000: return "af_dungeon_normal_1_clear";
    case 70000: return "af_welcome_quest_1_clear";
    case 70003: return "af_welcome_quest_4_clear";
    case 70004: return "af_welcome_quest_5_clear";
    default: return nullptr;
  }
}

// Accepts a text only if the whole of it is a number that fits an int: "501" gives 501, while
// "abc", "12a", "+5" and an overflowing number give nullopt.
std::optional<int> ParseDecimal(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so the comparison with end is what
  // rejects "12a".
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Shortest decimal form: 120 for 120.0, 1.5 for 1.5.
std::string DecimalText(double value) {
  char buffer[64];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

}  // namespace

void TrackingService::CreateInstance(const std::string&, const std::string&, InstallAttributionReceiver*) {
  // No attribution SDK in this client: the key goes nowhere and is never logged.
  Install(std::make_unique<NoTracking>());
}

// Replacing destroys the earlier implementation, so raw pointers to it must not be used
// afterwards. A null argument leaves nothing installed.
void TrackingService::Install(std::unique_ptr<TrackingService> implementation) {
  Implementation() = std::move(implementation);
}

bool TrackingService::IsInstalled() { return Implementation() != nullptr; }

void TrackingService::Start() {
  TrackingService* installed = Implementation().get();
  if (installed == nullptr) {
    engine::Debug::LogWarning("analytics: no tracking is installed; nothing starts");
    return;
  }
  // A request may complete after another implementation was installed, so the captured pointer is
  // compared with the current one before it is used. NoTrackingRequest completes inside this call.
  installed->GetTrackingRequest().Request([installed] {
    if (Implementation().get() == installed) installed->StartImpl();
  });
}

void TrackingService::SendEvent(const std::string& eventId, const std::optional<Parameters>& parameters, bool oneTimeOnly) {
  // Tested before the installation, so an empty id is dropped without a warning.
  if (eventId.empty()) return;
  TrackingService* installed = Implementation().get();
  if (installed == nullptr) {
    engine::Debug::LogWarning("analytics: no tracking is installed; event " + eventId + " dropped");
    return;
  }
  // Absent parameters arrive as an empty map, so implementations need no separate case for them.
  installed->SendEventImpl(eventId, parameters.value_or(Parameters{}), oneTimeOnly);
}

void TrackingService::ReloadHistory() {
  if (TrackingService* installed = Implementation().get()) installed->ReloadHistoryImpl();
}

// The product id is read as the id of a shop row. Text that is not a number and ids without a row
// give false.
bool TrackingService::HasStonePaid(const std::string& productId) {
  const std::optional<int> id = ParseDecimal(productId);
  if (!id) return false;
  const cShopData* shop = ShopDataBase::Instance()->GetData(*id);
  if (shop == nullptr) return false;
  for (const cReward& reward : shop->shopItems.Rewards()) {
    if (reward.Name() == "paid_coin") return true;
  }
  return false;
}

void TrackingService::SendAfterTutorial(const std::string& eventId, bool oneTimeOnly) {
  if (!IsEndTutorial()) return;
  SendEvent(eventId, std::nullopt, oneTimeOnly);
}

void TrackingService::SendLevelAchievedEvent(int level) {
  SendEvent("af_level_achieved", Parameters{{"af_level", std::to_string(level)}}, false);
  // Level 30 sends af_level_achieved and then af_playerrank_30, while level 31 sends the first
  // alone.
  if (level == 15 || level == 30 || level == 50) {
    SendEvent("af_playerrank_" + std::to_string(level), std::nullopt, false);
  }
}

void TrackingService::SendTutorialCompletionEvent(int tutorialProgress) {
  SendEvent("af_tutorial_completion", Parameters{{"af_tutorial_progress", std::to_string(tutorialProgress)}}, false);
}

void TrackingService::SendPurchaseEvent(const std::string& productId, double price, const std::string&) {
  SendEvent("af_purchase",
            Parameters{{"af_content_id", productId}, {"af_quantity", "1"}, {"af_revenue", DecimalText(price)}}, false);
  // The purchase event above goes out for each call; this one is flagged one-time and needs a
  // product that contains paid_coin.
  if (HasStonePaid(productId)) SendEvent("af_shop_buy", std::nullopt, true);
}

void TrackingService::SendQuestClearEvent(int questId) {
  const char* eventId = QuestClearEventId(questId);
  if (eventId == nullptr) return;
  // The clear must be recorded before this call: a count of 0 means not cleared yet, and 2 or more
  // means a repeat.
  if (QuestDataBase::Instance()->GetDataFromId(questId).ClearCount() != 1) return;
  SendEvent(eventId, std::nullopt, false);
}

void TrackingService::SendLoginBonusEvent(int sheetId, int progress) {
  // Sheet 13 with progress 4 gives af_welcome_loginbonus_4, while progress 5 or another sheet
  // gives nothing.
  if (sheetId != 13 || progress < 1 || progress > 4) return;
  SendEvent("af_welcome_loginbonus_" + std::to_string(progress), std::nullopt, false);
}

void TrackingService::SendStartDashPanelMissionClearEvent(int panelIndex) {
  if (panelIndex <= 0) return;
  SendEvent("af_beginnermission2_" + std::to_string(panelIndex) + "_clear", std::nullopt, false);
}

void TrackingService::SendScenarioEndEvent(const std::string& scenarioId) {
  if (scenarioId == "1100011Nml") {
    SendEvent("af_tutorial_scenario_0_1_clear", std::nullopt, true);
  } else if (scenarioId == "10006A0_Nml") {
    SendEvent("af_tutorial_scenario_0_3_rin_clear", std::nullopt, true);
  }
}

// The gacha id is ignored, so different gachas share one event id and one one-time flag.
void TrackingService::SendGachaEvent(const std::string&) { SendAfterTutorial("af_gacha_1", true); }

void TrackingService::SendPresentUnitEvent(int unitId) {
  if (unitId == 69) SendEvent("af_echidna_buy", std::nullopt, true);
}

// This event and the data alignment one go straight to SendEvent, so they can also be sent before
// the tutorial ends.
void TrackingService::SendTutorialSkipEvent() { SendEvent("af_tutorial_skip", std::nullopt, false); }
void TrackingService::SendDataAlignmentEvent() { SendEvent("af_data_alignment", std::nullopt, true); }
void TrackingService::SendProfileChangeEvent() { SendAfterTutorial("af_profile_change", true); }
void TrackingService::SendStartDashMissionStartupEvent() { SendAfterTutorial("af_beginnermission2_startup", true); }
void TrackingService::SendSubStoryStartupEvent() { SendAfterTutorial("af_substory_startup", true); }
void TrackingService::SendTeamUpbringingStartupEvent() { SendAfterTutorial("af_team_upbringing_startup", true); }
void TrackingService::SendTeamChangeEvent() { SendAfterTutorial("af_team_change", true); }
