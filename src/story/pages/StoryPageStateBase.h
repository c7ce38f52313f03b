#pragma once

#include "account/units/eDrawIllust.h"
#include "foundation/screen/CanvasOrderController.h"
#include "home/cStateBasePage.h"
#include "story/pages/StoryPageStateData.h"
#include "ui/widgets/standing/StandingPicture.h"

// The common base of the story pages: the state data, the canvas order and the character drawn
// beside the lists, swapped with a fade whenever another character is asked for.
class StoryPageStateBase : public cStateBasePage<StoryPageStateData> {
 public:
  // Indexes of the tab attention marks.
  enum class ToggleButtonID : int { Unit = 0, Npc = 1, Main = 2 };

  engine::Ref<CanvasOrderController> canvasOrderController;
  engine::Ref<StandingPicture> m_standUnit;
  int m_standResourceId = 0;

  void Setup(StoryPageStateData data) override;
  virtual void OnPageEnable() {}
  virtual void DoSetup(const StoryPageStateData& data) = 0;

  // Nothing for the resource already shown; otherwise the shown picture fades out and the new
  // one fades in, unless the page began to close meanwhile.
  void SetupStandUnit(int resourceId, CharacterType::DrawIllust type, int sortingOrder);
  void DeleteStandUnit();
  StoryPageStateData& MutableStateData() { return m_stateData; }
  // The first made-up id of the icons of units not owned: one above the largest inventory id, 1
  // for an account without units.
  static int FirstNotOwnedIconId();

  void OnCloned(const engine::CloneMap& map) override;
};
