/*
 * Declares the page that plays a queue of acquired units as one show. Open takes the queue, the
 * choice to leave out units that are not new, and the end callback; the timeline then drives each
 * unit through OnNotify and the Play methods until EndAnimation. What a skip does depends on how
 * far the current unit has come, which is why the page tracks whether a show or a voice is running
 * and whether a skip is accepted.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/battle/PlayerData.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "engine/timeline/Playable.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/sound/cSoundPlayer.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/widgets/acquisition/UnitAcquisitionShow.h"

// Shows the units just received one after the other, each with its rarity's effect, standing
// picture and (for a new unit) its join voice, driven by the template's timeline. The player can
// skip the current unit or skip every further unit that is not new. At the end the screen fades
// to black, the page closes, the screen fades back and the caller's callback runs.
class WindowPageUnitAcquisition : public WindowCreatePage, public engine::INotificationReceiver {
 public:
  static constexpr const char* PrefabPath = "UI/Common/Common_UnitAcquisition.prefab";
  // The placeholder takes a rarity name, so SR gives Motion/Gacha_C/Gacha_C_SR.prefab.
  static constexpr const char* EffectPathFormat = "Motion/Gacha_C/Gacha_C_{0}.prefab";
  static constexpr const char* StandingPicturePath = "Motion/Gacha_C/Gacha_C_StandingPicture.prefab";
  static constexpr int EffectSortingOrder = 1300;
  // One above the effect's 1300, so that the unit's figure is drawn over the effect.
  static constexpr int UnitSortingOrder = 1301;
  static constexpr int UnitSetupOrderInLayer = -50;
  // Game time runs 100 times as fast after a skip, so 2 seconds of show pass in 0.02. The scale
  // has to be back at 1 when the next unit starts.
  static constexpr float SkipTimeScale = 100.f;
  static constexpr int FadeFrames = 9;
  static constexpr int FlashFrames = 3;
  static constexpr int EndFadeFrames = 6;
  static constexpr float EndWaitSeconds = 0.2f;

  using UnitPair = std::pair<std::shared_ptr<cIconKeysData>, bool>;

  // The bool of a pair is true for a new unit. With skipAcquired set, pairs whose bool is false
  // are left out. Keys that are not units are passed over, and an empty list still fades and runs
  // finishCallback.
  static std::shared_ptr<CoroutineRunner> Open(std::vector<UnitPair> getUnitInvIds, bool skipAcquired, int orderInLayer,
                                               std::function<void()> finishCallback);
  void Setup(std::vector<UnitPair> getUnitInvIds, bool skipAcquired, int orderInLayer, std::function<void()> finishCallback);
  void OpemMainPage();
  engine::Ref<WindowCreatePage> CrateBackGroundPage();

  // Called by the timeline's marks.
  void PlayBg();
  void PlayParticle();
  void PlayBgParticle();
  void PlayFade();
  void PlayFlash();
  void PlayUnit();
  void PlayVoice();
  void EndAnimation();
  void OnNotify(engine::PlayableDirector& origin, const engine::TimelineMarker& marker) override;

  // With true, later units that are not new are left out as well. A skip during the show speeds up
  // time, one after EndAnimation only ends the wait, and one after the last unit is over changes
  // nothing.
  void OnSkipButton(bool skipAcquired);
  void OnSkipAllButton() { OnSkipButton(true); }

  void AddObjectMainPage(engine::Ref<engine::GameObject> obj);
  void AddObjectFunction(engine::Ref<engine::GameObject> baseObj, engine::Ref<engine::GameObject> obj, int orderInLayer);
  void ClearCreateObject();

  engine::Routine CoLoadAndActionJoin(int orderInLayer);
  engine::Routine ActionJoin(int orderInLayer);
  engine::Routine AcquisitionInit(std::shared_ptr<PlayerData> data, int orderInLayer, bool isNewFace);
  engine::Routine WaitPlayVoice(bool isNewFace);

  // Set on the screen template.
  engine::Ref<engine::PlayableDirector> m_playable;
  engine::Ref<engine::Graphic> m_fadeImageDrawObject;
  engine::Ref<engine::Transform> m_screenTouch;
  engine::Ref<engine::Button> m_skipButton;
  // Seconds a unit that is not new stays on screen after its show has ended, unless a skip cuts
  // the wait short.
  float m_acquiredWaitTime = 1.8f;

  // What tests and the screen read of the show.
  bool IsEventPlaying() const { return m_isEventPlaying; }
  bool IsVoicePlaying() const { return m_isVoicePlaying; }
  bool CanSkip() const { return m_canSkip; }
  bool SkipAcquired() const { return m_skipAcquired; }
  // Null as long as no unit has been set up, so callers check it before use.
  const std::shared_ptr<PlayerData>& NowPlayerData() const { return m_nowPlayerData; }
  bool NowPlayDataIsNewFace() const { return m_nowPlayDataIsNewFace; }
  engine::Ref<UnitAcquisitionShow> Event() const { return m_event; }
  // Kept in order of creation; the tests rely on the standing picture being at index 1.
  const std::vector<engine::Ref<engine::GameObject>>& CreatedObjects() const { return m_createObject; }
  engine::Ref<WindowCreatePage> BackContent() const { return m_backContent; }

 private:
  static engine::Routine FadeImage(engine::Ref<engine::Graphic> image, int frames);
  void StartOnHost(engine::Routine routine);
  void FinishShow();
  void StopVoice();

  engine::Ref<UnitAcquisitionShow> m_event;
  std::function<void()> m_finishCallback;
  bool m_skipAcquired = false;
  engine::Ref<WindowCreatePage> m_backContent;
  std::vector<UnitPair> m_getUnitInvIds;
  bool m_isSkipFirstPhase = true;
  std::shared_ptr<engine::Template> m_characterSpritePrefab;
  std::vector<engine::Ref<engine::GameObject>> m_createObject;
  std::shared_ptr<PlayerData> m_nowPlayerData;
  bool m_nowPlayDataIsNewFace = false;
  std::shared_ptr<cSoundPlayer> m_playingVoice;
  bool m_isEventPlaying = false;
  bool m_isVoicePlaying = false;
  bool m_skiped = false;
  bool m_canSkip = false;
  int m_voiceSerial = 0;
};
