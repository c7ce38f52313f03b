/*
 * Reads a touch script into steps and plays them against the running game, once per engine frame.
 * Parse checks each verb against the registered operations, so these must be added before a script
 * is read. Frame then runs steps in order until one waits, fails or is held back, and m_next marks
 * the step that is due. A failure or a hold stays set, and later calls do nothing after it.
 */
#include "RoadDriver.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ButtonPress.h"

namespace {

// Carriage returns are cut too, so a script with Windows line ends reads the same.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

}  // namespace

// The first bad line rejects the whole script, so a road never starts on half of one. Line numbers
// count blank and comment lines as well, matching what an editor shows.
std::optional<std::vector<RoadDriver::Step>> RoadDriver::Parse(std::istream& in, const std::vector<std::string>& verbs,
                                                               std::string* error) {
  std::vector<Step> steps;
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++number;
    const std::string line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    const auto space = line.find_first_of(" \t");
    Step step;
    step.line = number;
    step.verb = line.substr(0, space);
    // Only the first gap splits the line: "battle 30:1:2,120:0:1 skills" gives the verb "battle"
    // and the argument "30:1:2,120:0:1 skills". A lone verb gets an empty argument.
    step.argument = space == std::string::npos ? std::string() : Trim(line.substr(space));
    const bool known =
        step.verb == "stage" || step.verb == "press" || std::find(verbs.begin(), verbs.end(), step.verb) != verbs.end();
    // A stage or a press means nothing without its argument; a registered operation judges its
    // own.
    if (!known || ((step.verb == "stage" || step.verb == "press") && step.argument.empty())) {
      if (error != nullptr) *error = "line " + std::to_string(number) + ": cannot use \"" + line + "\"";
      return std::nullopt;
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

std::vector<std::string> RoadDriver::Verbs() const {
  std::vector<std::string> verbs;
  for (const auto& [verb, operation] : m_operations) verbs.push_back(verb);
  return verbs;
}

// Stage and press are built in and matched first, so an operation registered under either name is
// not reached.
RoadDriver::Outcome RoadDriver::Run(const Step& step, std::string* why) {
  if (step.verb == "stage") {
    m_stage = step.argument;
    m_stages.push_back(step.argument);
    if (m_onStage) m_onStage(step.argument);
    return Outcome::Done;
  }
  if (step.verb == "press") {
    // The press itself is the test. The lookup after it only chooses the reason shown while the
    // step waits.
    if (engine::ButtonPress::Press(step.argument)) return Outcome::Done;
    *why = engine::GameObject::Find(step.argument) != nullptr ? "the button is there but cannot be pressed"
                                                              : "no active button of that name";
    return Outcome::Wait;
  }
  auto found = m_operations.find(step.verb);
  if (found == m_operations.end()) {
    *why = "no operation \"" + step.verb + "\"";
    // Fails at once instead of waiting, since trying again would not make the operation appear.
    return Outcome::Fail;
  }
  return found->second(step.argument, why);
}

void RoadDriver::Frame() {
  while (!Finished() && !Failed() && !m_held) {
    if (m_pause && m_pause()) return;
    // A copy, so the step stays valid for the listener even if a callback replaces the list of
    // steps.
    const Step step = m_steps[m_next];
    // m_next does not move here, so Current still names the step that was held back.
    if (m_hold && m_hold(step)) {
      m_held = true;
      return;
    }
    std::string why;
    const Outcome outcome = Run(step, &why);
    if (outcome == Outcome::Fail) {
      m_failure = "line " + std::to_string(step.line) + " (" + step.verb + " " + step.argument +
                  "): " + (why.empty() ? std::string("failed") : why);
      return;
    }
    if (outcome == Outcome::Wait) {
      m_waiting = why;
      const auto now = std::chrono::steady_clock::now();
      // The clock starts at the first wait and runs on over later tries. With the default patience
      // of 60, the first try that still waits after more than 60 seconds fails the road.
      if (!m_waitingSince) m_waitingSince = now;
      if (std::chrono::duration<double>(now - *m_waitingSince).count() > m_patience) {
        m_failure = "line " + std::to_string(step.line) + " (" + step.verb + " " + step.argument +
                    "): still waiting after " + std::to_string(static_cast<int>(m_patience)) + " s" +
                    (why.empty() ? std::string() : ": " + why);
      }
      return;
    }
    // The next step gets its full patience and does not inherit this one's reason.
    m_waitingSince.reset();
    m_waiting.clear();
    // Moved on before the listener is told, so Current already gives the following step there.
    ++m_next;
    if (m_onStep) m_onStep(step);
  }
}

// Goes through Parse like a script from a file, so each verb used here must be registered or the
// default road is refused.
const char* RoadDriver::DefaultScript() {
  return R"(# The road a player walks, from the title to the home scene and through the game's screens.
stage title
title
stage home
home
loginbonus
arrival
summary before
stage quest
press Footer/ButtonQuest
quest.category story
quest.open
press QuestDetail/Window/SortieButton
stage deck
deck.slot 0
deck.unit 1
press Unit_DeckSelectUnit/Dialog/DecideButton
deck.slot 1
deck.unit 2
press Unit_DeckSelectUnit/Dialog/DecideButton
stage battle
press Quest_StandbySortie/SortieButton
battle 30:1:2,120:0:1 skills
stage result
result
press Result_Summary/NextButton
home Quest
press Footer/ButtonHome
home
stage gacha
press Footer/ButtonGacha
home Gacha
press Enclosure/Buttons/NormalButton
press Gacha_Confirm/Window/DecideButton
gacha.result
press Gacha_Result/CloseButton
home Gacha
stage shop
press Footer/ButtonShop
home Shop
press Shop_Top/Categories/Exchange
shop.exchange 102
press Shop_ExchangeDetails(Clone)/WindowBase/ExchangeButton
shop.done
press Footer/ButtonHome
home
stage growth
press Footer/ButtonUnit
home Unit
unit.open 1
press BotButtons/LevelUpButton
press Items/Row/Add
press Items/Row/Add
press Items/Row/Add
press Items/Row/Add
press Items/Row/Add
press Unit_LevelUpPopup/Window/Decide
growth.done
press Unit_LevelUpPopup/Window/Close
gone Unit_LevelUpPopup(Clone)
press UICanvasTopUnitDetail/CanvasManagerContent/Page/BackButton
gone Unit_Detail_Rework(Clone)
home Unit
press Footer/ButtonHome
home
stage items
open menu
home Menu
press Menu_Sub_Menu/Window/ItemButton
shown Menu_Item_Main(Clone)
item.select lootbox_normal_box
shown ItemUseDetails(Clone)
press ItemUseDetails(Clone)/Window/CloseButton
gone ItemUseDetails(Clone)
back
gone Menu_Item_Main(Clone)
home Menu
press Footer/ButtonHome
home
summary after
)";
}
