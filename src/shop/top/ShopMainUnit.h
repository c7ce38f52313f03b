#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Text.h"
#include "foundation/sound/cSoundPlayer.h"
#include "foundation/widgets/toast/cFadeSpeech.h"
#include "masterdata/shop/cShopDataTable.h"
#include "shop/top/ShopGuideMessageSet.h"
#include "ui/widgets/standing/StandingPicture.h"

// The shop's guide character: its standing picture, and a voiced line in a speech balloon per
// situation. The lines are taken once, for the game time of the first line.
class ShopMainUnit : public engine::Cloneable<ShopMainUnit> {
 public:
  static constexpr int StandingPictureOrder = -50;

  void Setup(int unitResourceId);
  void OnClick() { Say(eShopGuideType::Tap); }
  void Say(eShopGuideType type);
  void StopVoice();
  int ResourceId() const { return resourceId; }
  const std::shared_ptr<cSoundPlayer>& VoicePlayer() const { return voicePlayer; }

  void OnCloned(const engine::CloneMap& map) override {
    standingPicture = map(standingPicture);
    balloonText = map(balloonText);
    fadeSpeech = map(fadeSpeech);
  }

  engine::Ref<StandingPicture> standingPicture;
  engine::Ref<engine::Text> balloonText;
  engine::Ref<cFadeSpeech> fadeSpeech;

 private:
  static engine::Routine Speak(engine::Ref<ShopMainUnit> self, eShopGuideType type, ShopGuideMessageSet::Line line);

  int resourceId = 0;
  std::shared_ptr<cSoundPlayer> voicePlayer;
  std::shared_ptr<ShopGuideMessageSet> guideMessageSet;
  engine::RoutineHandle m_speech;
};
