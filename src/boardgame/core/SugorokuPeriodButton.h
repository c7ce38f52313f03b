#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "masterdata/boardgame/cSugorokuTables.h"

// The home screen's board-game button: the stage it stands for, whether it is being played and
// the time left until the stage ends.
class SugorokuPeriodButton : public engine::Cloneable<SugorokuPeriodButton> {
 public:
  std::string m_periodTimeFormat = "あと{0:00}：{1:00}";
  std::string m_periodDayFormat = "あと{0}日";
  engine::Ref<engine::Text> m_periodText;
  engine::Ref<engine::GameObject> m_playingUI;

  // The suspended game's home-button stage while it has not ended, else the current home-button
  // stage ending first; none when there is no such stage.
  static const cSugorokuData* GetSugorokuData();

  void Setup();
  bool IsUnlock() const { return true; }
  // Called once a second by the home screen.
  void UpdateAppearance();
  void UpdatePlaying();
  void UpdatePeriod();
  const cSugorokuData* Data() const { return m_data; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  const cSugorokuData* m_data = nullptr;
  bool m_unlock = false;
};
