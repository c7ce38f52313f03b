/*
 * Writes a player's texts and level figures into the labels that exist: Setup works out the
 * experience pair, applies the fallbacks for name and introduction, and escapes the player-written
 * strings last.
 */
#include "home/profile/ProfileView.h"

#include "account/mirror/UserData.h"
#include "engine/text/Markup.h"
#include "home/profile/LendUnitStateData.h"

namespace {

void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

}  // namespace

void ProfileView::Setup(const LendUnitStateData& state) {
  const auto& levels = UserData::Instance()->StaminaLevel;
  const int level = state.exp.level;
  int64_t current = 0;
  int64_t next = 0;
  // At the level cap the experience total is shown unconverted; below it the total is converted
  // using the level.
  if (levels.IsMaxUserLevel(level)) {
    current = state.exp.exp;
    next = levels.GetUserNextExp(level);
  } else {
    current = levels.GetUserCurrentExp(level, state.exp.exp);
    next = levels.GetUserToNextExp(level);
  }
  const auto& text = state.metaData.PlayerText;
  // An empty Name counts as unset and falls back to the nickname; with neither, the label is
  // cleared.
  const std::string name = text && !text->Name.empty() ? text->Name : state.metaData.Nickname.value_or(std::string());
  Show(m_playerName, engine::text::EscapeMarkup(name));
  Show(m_friendIDText, engine::text::EscapeMarkup(state.metaData.Code.value_or(std::string())));
  Show(m_rankValueText, std::to_string(level));
  Show(m_rankExpCurrent, std::to_string(current));
  Show(m_rankExpNext, std::to_string(next));
  // The greeting replaces an empty introduction for display only; the state keeps it empty.
  const std::string bio = text && !text->Bio.empty() ? text->Bio : DefaultSelfIntroduction;
  Show(m_selfIntroduction, engine::text::EscapeMarkup(bio));
}

void ProfileView::OnCloned(const engine::CloneMap& map) {
  // A label missing from this list would leave a clone writing into the source's text.
  for (auto* label :
       {&m_playerName, &m_rankValueText, &m_rankExpCurrent, &m_rankExpNext, &m_selfIntroduction, &m_friendIDText}) {
    *label = map(*label);
  }
}
