#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class LendUnitStateData;

// The profile's text labels; a label the template lacks is skipped.
class ProfileView : public engine::Cloneable<ProfileView> {
 public:
  static constexpr const char* DefaultSelfIntroduction = "よろしくお願いします";

  engine::Ref<engine::Text> m_playerName;
  engine::Ref<engine::Text> m_rankValueText;
  engine::Ref<engine::Text> m_rankExpCurrent;
  engine::Ref<engine::Text> m_rankExpNext;
  engine::Ref<engine::Text> m_selfIntroduction;
  engine::Ref<engine::Text> m_friendIDText;

  // The texts are the player's own or another player's: shown with their markup escaped.
  void Setup(const LendUnitStateData& state);

  void OnCloned(const engine::CloneMap& map) override;
};
