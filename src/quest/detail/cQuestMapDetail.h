/*
 * Shows one quest in a window and reports the player's choices to whoever opened it. Open delivers
 * the window through a callback; the opener then gives Setup a quest with its sortie and skip
 * functions, and may add a shift function that picks the next quest. The current quest is held in
 * m_data, and button handlers act on it. Miniatures are stored per quest id. Extension behaviours
 * listed on the window can change button states or add setup work.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/hud/timeline/cTimelineFadeTracks.h"
#include "battle/stage/map/layout/MapLayoutController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SortingGroup.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Text.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasOrderController.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "masterdata/quest/QuestData.h"
#include "quest/detail/cQuestDetailSections.h"
#include "quest/state/cQuestClearStatus.h"
#include "ui/icons/data/cIconKeysDataEnemy.h"
#include "ui/icons/views/OtherIcons.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/pages/WindowPageTypes.h"

// The two helper classes below take a Ref to the window while the window holds Refs to them, so
// its name has to be known first. The other three appear here only inside shared_ptr members, for
// which a declaration is enough.
class cQuestMapDetail;
class MapManager;
class MapStageEntryController;
class SummonPointManager;

// A per-use variation of the detail window, set on its template.
class cQuestMapDetailExtendBehaviour : public engine::Cloneable<cQuestMapDetailExtendBehaviour> {
 public:
  // Takes a proposed state and returns the one to use. The base hands it back unchanged, so a
  // subclass overrides only the button it wants to alter.
  virtual bool GetActiveScenarioButton(const QuestData&, bool isActive) { return isActive; }
  virtual bool GetActiveDelegationButton(const QuestData&, bool isActive) { return isActive; }
  virtual void ActSetupQuest(engine::Ref<cQuestMapDetail>, const QuestData&) {}
};

// The block of everyone's-kill event quests: the three-times story sortie button.
class cQuestDetailEveryonesKill : public engine::Cloneable<cQuestDetailEveryonesKill> {
 public:
  // mapDetail is taken by value and moved on, so this method must not use it after the inner call.
  void Setup(engine::Ref<cQuestMapDetail> mapDetail, const QuestData& questData) {
    SetupThreeTimesScenarioButton(std::move(mapDetail), questData);
  }
  void SetupThreeTimesScenarioButton(engine::Ref<cQuestMapDetail> mapDetail, const QuestData& questData);

  engine::Ref<engine::GameObject> m_threeTimesScenarioButton;
};

// The window a quest page opens for a tapped quest: name, text, stars, rewards, a miniature of
// the map, the enemies, the sortie cost and the buttons that lead on. Its buttons hand the quest
// back to the opener through two callbacks; it decides nothing on the server side.
class cQuestMapDetail : public engine::Cloneable<cQuestMapDetail, WindowCreatePage> {
 public:
  static constexpr int MAX_ENEMY_ICON_COUNT = 7;
  // Sorting order given to miniature sprites and particles, and the starting value of
  // m_summonPointOrder. A sprite at -5 goes to 100, except one on an object named MapBackGround,
  // which stays at -5 and so remains behind the rest.
  static constexpr int MapSpriteOrder = 100;
  using Sortie = std::function<void(const QuestData&, bool isPlayStory, bool isThreeTimes)>;
  using Delegation = std::function<void(const QuestData&)>;
  using ShiftFunc = std::function<std::optional<QuestData>(const QuestData&, int)>;

  // The map miniature of one quest id.
  struct MapObject {
    // The member has the same name as its type, so the leading :: is needed to reach the global
    // class.
    std::shared_ptr<::MapManager> MapManager;
    std::shared_ptr<::SummonPointManager> SummonManager;
    engine::Ref<engine::GameObject> Parent;
    engine::Ref<engine::GameObject> Obj;
  };

  // The return value is the runner of the opening routine, not the window. The window itself
  // arrives in onComplete, which is where a caller can first call Setup on it.
  static std::shared_ptr<CoroutineRunner> Open(const std::string& path,
                                               std::function<void(engine::Ref<cQuestMapDetail>)> onComplete,
                                               int orderInLayer, WindowPageAdjunct adjunct);
  void SetupCanvasOrder(int orderInLayer);
  // With false the window stays usable after a sortie, so one window can hand back several sorties
  // in a row.
  void SetCloseOnSortie(bool close) { m_closeOnSortie = close; }
  // Either callback may be null when the opener has no use for it.
  void Setup(const QuestData& data, Sortie sortie, Delegation delegation);
  // May run again on the same window to show another quest. A subclass that overrides only this
  // overload hides the three-argument one from calls made through the subclass type.
  virtual void Setup(const QuestData& data);
  // The opener decides what the neighbour is: func gets the current quest and the step given to
  // OnShiftButton. With quest 61 shown and step 1, a func returning quest 62 makes 62 the current
  // quest. The optional result lets it answer that there is no neighbour.
  void SetupShiftFunc(bool isActive, ShiftFunc func);
  void SetupQuest(const QuestData& questData);
  void SetupDelegationButton(const QuestData& questData);

  // Asks the close check first; when that refuses, the sortie callback is not called. The
  // three-times variant differs in passing true for isThreeTimes.
  void OnSortieButton(bool isPlayStory);
  void OnThreeTimesSortieButton(bool isPlayStory);
  // While the skip is greyed out the delegation callback is not called. A skippable category then
  // gets a toast giving the reason, and a special challenge gets no reaction.
  void OnDelegationButton();
  void OnShiftButton(int shift) { ShiftFunction(shift); }
  void OnClearDeckButton();
  void OnIconLongPress(const std::shared_ptr<cIconKeysData>& iconData);
  void PlayToast(const std::string& message);
  void Close() override;
  // An unset OnCloseFunc counts as permission. The function is asked anew on each call, so its
  // answer may change while the window is open.
  bool CanClosed() const { return OnCloseFunc ? OnCloseFunc() : true; }

  bool GetActiveScenarioButton(const QuestData& quest);
  bool GetActiveDelegationButton(const QuestData& quest);
  void TutorialStepAction();
  // Returns the first entry in list order that casts to T, so a later match is hidden by an
  // earlier one. The result is null when none matches, and callers must check for that.
  template <class T>
  engine::Ref<T> GetExtendBehaviour() const {
    for (const auto& b : m_extendBehaviours)
      if (auto t = engine::RefCast<T>(b)) return t;
    return nullptr;
  }

  // Map miniature and enemy strip.
  engine::Routine SetupMapData(int questDataIndex, engine::Ref<engine::Transform> parent);
  engine::Routine SetupEnemyIcons(int mapId, int enemyRevision);
  void MapFadeIn();
  // Fading out ends with the registered sprites at the clear colour, and MapFadeIn brings them
  // back to white.
  void MapFadeOut();
  // Makes the sprites visible only inside the mask, raises their sorting order and registers them
  // with m_fadeBase, so sprites that skip this call do not take part in the fade.
  void AddSpriteRenderer(const std::vector<engine::Ref<engine::SpriteRenderer>>& renderers);
  // The sorting order is set on the Renderer beside each particle system, while the system itself
  // goes into the fade's particle list.
  void AddParticle(const std::vector<engine::Ref<engine::ParticleSystem>>& systems);
  void OnEnemyDetailButton() { OpenEnemyDetail(0); }
  void OpenEnemyDetail(int enemyId);
  const std::vector<std::shared_ptr<cIconKeysDataEnemy>>& GetEnemyIcons() const { return m_allEnemyIconData; }

  // The trailing underscore keeps the accessor from clashing with the type QuestData. The optional
  // is empty until a quest is set, so test it before dereferencing.
  const std::optional<QuestData>& QuestData_() const { return m_data; }
  bool IsDelegationGrayOut() const { return m_delegationGrayOut; }
  int ShiftDirection() const { return m_shiftDirection; }
  const std::vector<engine::Ref<EnemyIcon>>& EnemyIcons() const { return m_enemyIcons; }
  const std::map<int, MapObject>& CreatedMapObjects() const { return m_createMapObjects; }
  const engine::Ref<engine::SortingGroup>& DummyMapSortGroup() const { return m_mapSortGroup; }
  const engine::Ref<engine::GameObject>& DummyMapMask() const { return m_mapMask; }
  const std::shared_ptr<MapTemplateCache>& MapObjectCache() const { return m_mapObjectCache; }

  std::function<bool()> OnCloseFunc;
  // The camera the map builder draws the miniature for; none for the main camera.
  engine::Ref<engine::Camera> MapCamera;

  // These references start empty and are filled from outside. The tests run Setup with many unset,
  // m_questName and m_clearStatus among them, so code using them has to cope with null.
  engine::Ref<CanvasOrderController> m_canvasOrderController;
  engine::Ref<engine::Text> m_questName;
  engine::Ref<engine::Text> m_questDesc;
  engine::Ref<engine::Transform> m_mapParent;
  engine::Ref<engine::Text> m_perfectRewardText;
  int m_summonPointOrder = MapSpriteOrder;
  // The next two members work with this director: the setter names the track and clip to recolour,
  // and the track is bound to the object carrying m_fadeBase, which lists what gets tinted.
  engine::Ref<engine::PlayableDirector> m_fadeAnimation;
  engine::Ref<cTimelineMapViewFadeProxyRegister> m_mapFadeColorSetter;
  engine::Ref<cTimelineMapViewFadeBase> m_fadeBase;
  engine::Ref<engine::GameObject> m_sortieButton;
  engine::Ref<engine::GameObject> m_delegationButton;
  std::vector<engine::Ref<Star>> m_starts;
  engine::Ref<cQuestClearStatus> m_clearStatus;
  engine::Ref<engine::Text> m_recommendLevelText;
  engine::Ref<engine::Text> m_rewardExpText;
  engine::Ref<engine::Text> m_rewardUnitExpText;
  engine::Ref<engine::Text> m_rewardGoldText;
  engine::Ref<engine::Transform> m_enemyIconScroll;
  engine::Ref<EnemyIcon> m_originEnemyIcon;
  engine::Ref<cQuestDetailDungeon> m_addDungeonDetail;
  engine::Ref<cQuestDetailStory> m_addStoryDetail;
  engine::Ref<cQuestDetailCost> m_addCostDetail;
  engine::Ref<cQuestDetailEveryonesKill> m_addEveryonesKillDetail;
  engine::Ref<engine::GameObject> m_shiftButtonRoot;
  engine::Ref<engine::GameObject> m_scenarioButton;
  engine::Ref<engine::SortingGroup> m_mapSortGroup;
  // The sprite mask's object: the miniature's renderers show only inside it.
  engine::Ref<engine::GameObject> m_mapMask;
  engine::Ref<engine::GameObject> m_battleMember;
  engine::Ref<engine::Text> m_questCharaName;
  engine::Ref<engine::Text> m_delegationNotPossTicketText;
  engine::Ref<engine::Text> m_delegationNotSelfClearText;
  engine::Ref<engine::GameObject> m_SpetialCharange;
  engine::Ref<ToastFastObject> m_toast;
  std::vector<engine::Ref<cQuestMapDetailExtendBehaviour>> m_extendBehaviours;
  engine::Ref<engine::GameObject> m_clearDeckButton;

 protected:
  void SetupToast();
  void PlayMapFade(engine::Color start, engine::Color end);
  void SetupStar(int rank);
  void SetupClearState(const QuestData& data);
  void SetupPerfectReward(const QuestData& data);
  void KeyCharaSetting();
  void ShiftFunction(int shift);
  // Whether the window still shows: not destroyed, not closing.
  static bool IsAlive(const engine::Ref<cQuestMapDetail>& self);
  // Static, with the window passed as a Ref, so the routine does not lean on a bare this pointer.
  // The same Ref can be given to IsAlive before the window is touched again.
  static engine::Routine MapRoutine(engine::Ref<cQuestMapDetail> self, int questId, engine::Ref<engine::Transform> parent);
  static engine::Routine EnemyRoutine(engine::Ref<cQuestMapDetail> self, int mapId, int enemyRevision);
  void ShowOnly(int questId);
  // The sprites and particles of a built map part or deploy point.
  void AddDrawn(engine::GameObject& obj);

  std::optional<QuestData> m_data;
  Sortie m_sortie;
  Delegation m_delegation;
  ShiftFunc m_getShiftFunction;
  bool m_delegationGrayOut = false;
  int m_shiftDirection = 1;
  bool m_closeOnSortie = true;
  bool m_fadeHooksSet = false;
  bool m_tutorialHookSet = false;
  bool m_toastHookSet = false;
  std::map<int, MapObject> m_createMapObjects;
  // Shared map parts load once per window.
  std::shared_ptr<MapTemplateCache> m_mapObjectCache;
  std::shared_ptr<MapStageEntryController> m_mapStageEntryController;
  std::vector<engine::Ref<EnemyIcon>> m_enemyIcons;
  std::vector<std::shared_ptr<cIconKeysDataEnemy>> m_allEnemyIconData;
  std::shared_ptr<CoroutineRunner> m_enemyLoadCoroutine;
};
