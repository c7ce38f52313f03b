/*
 * Compares the step pointer and battle tick with those of the previous frame and adds up game time
 * while neither changes. Once the sum reaches the limit, the reason is built from the step, the
 * waiting text, the title stage and the open dialogs. The sum is kept between calls, so Frame must
 * run once per frame.
 */
#include "RoadStuck.h"

#include "battle/core/system/GameSystem.h"
#include "battle/scene/game/GameScene.h"
#include "boot/title/TitleScene.h"
#include "engine/core/GameObject.h"
#include "ui/pages/WindowPage.h"

namespace {

// A dialog's text on one output line.
std::string StuckOneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Drops carriage returns, so "a\r\nb" becomes "a / b".
    if (c == '\n') {
      out += " / ";
    } else if (c != '\r') {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> RoadStuck::Frame(const RoadDriver::Step* step, const std::string& waiting, double frameSeconds,
                                            bool serverBusy) {
  const auto system = GameScene::Find() != nullptr ? GameSystem::Instance() : nullptr;
  // -1 stands for no battle, so entering or leaving one normally restarts the wait as well.
  const int battleTick = system != nullptr ? system->GameTime() : -1;
  if (step != m_step || battleTick != m_battleTick) {
    m_step = step;
    m_battleTick = battleTick;
    m_waited = 0;
    return std::nullopt;
  }
  // A busy server pauses the sum without clearing it.
  if (step == nullptr || serverBusy) return std::nullopt;
  m_waited += frameSeconds;
  // With a limit of 60 and frames of 0.5 s, the 120th counted frame reports; the frame that reset
  // the sum adds nothing.
  if (m_waited < m_limit) return std::nullopt;
  return "line " + std::to_string(step->line) + " (" + step->verb + (step->argument.empty() ? "" : " " + step->argument) +
         ") cannot go on: waited " + std::to_string(static_cast<int>(m_limit)) + " s of game time" +
         (waiting.empty() ? std::string() : " (" + waiting + ")") +
         (TitleScene::Current() != nullptr && !m_titleStage.empty() ? "; the title shows " + m_titleStage : std::string()) +
         "; " + OpenDialogs();
}

std::string RoadStuck::Describe(const DialogMonitor::Dialog& dialog) {
  std::string line = "dialog";
  if (!dialog.title.empty()) line += " \"" + StuckOneLine(dialog.title) + "\"";
  line += ": " + (dialog.message.empty() ? std::string("(no message)") : StuckOneLine(dialog.message));
  for (const std::string& button : dialog.buttons) line += " [" + StuckOneLine(button) + "]";
  return line;
}

std::string RoadStuck::OpenDialogs() {
  std::string all;
  for (const engine::Ref<WindowPage>& page : engine::FindObjectsOfType<WindowPage>()) {
    // Pages that describe no dialog are skipped.
    const std::optional<DialogMonitor::Dialog> dialog = page->DescribeDialog();
    if (!dialog) continue;
    all += (all.empty() ? "open " : "; open ") + Describe(*dialog) + " (" + page->gameObject()->name() + ")";
  }
  return all.empty() ? "no dialog is open" : all;
}
