/*
 * Declares the quest selection page, which ties together a quest detail, a map built in the
 * background and a view of a single enemy. Setup has to come first in use, as it supplies the
 * record that the other steps read. The public references are the widgets and timeline parts the
 * page works on, filled in from outside; the private members hold what a build produces and the
 * state of the page.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "account/battle/EnemyData.h"
#include "battle/hud/timeline/cTimelineFadeTracks.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/tasks/Routine.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/widgets/views/ScrollAlpha.h"
#include "masterdata/unit/CharacterType.h"
#include "quest/state/cQuestSelectStateData.h"
#include "ui/pages/MotionObject.h"
#include "ui/pages/WindowCreatePage.h"

// Declared rather than included, since this header names these types just through pointers and
// references.
class MapManager;
class QuestData;
class cQuestDetail;
class cQuestEnemyIcon;

// One quest on its battle map before the player commits to it: the compact detail, a live build
// of the map with an icon per enemy kind, and the roads to the sortie, a skip run, the full map
// and an enemy's own view.
class WindowPageQuestSelect : public engine::Cloneable<WindowPageQuestSelect, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Quest/Quest_SelectSection.prefab";
  static constexpr const char* MapConfirmPrefabPath = "UI/Quest/Quest_MapConfirm.prefab";
  // Subtracted from the page's canvas order to get the order of the enemy icons.
  static constexpr int EnemyIconOrderOffset = 3;
  // Used for both darkening and uncovering the screen around the full map.
  static constexpr int MapFadeTime = 10;

  WindowPageQuestSelect();

  void Setup(std::shared_ptr<cQuestSelectStateData> stateData);
  void SetDialog();
  engine::Routine SetupMapData(int questDataIndex, engine::Ref<engine::Transform> parent);
  void FadeInObject();
  void FadeOutObject();
  void OnDecideButton();
  void OnDelegationButton();
  // Cancel leaves the enemy view, not the page.
  void OnCancelButton() { CloseEnemyDialog(); }
  void OnMapInfoButton() { ShowMapInfo(); }
  void SetEnemyDialog(const std::shared_ptr<EnemyData>& enemyData);
  void CloseEnemyDialog();
  void ShowMapInfo();
  // Runs a chosen skip in the quest state that is showing; logged when there is none.
  static void StartSkipRun(const QuestData& quest, int64_t count);
  // Both lists are filled near the end of a map build and are empty before the first one.
  const std::vector<engine::Ref<engine::SpriteRenderer>>& GetFadeObjects() const { return m_mapObjects; }
  const std::vector<engine::Ref<engine::ParticleSystem>>& GetFadeParticles() const { return m_mapParticles; }

  // The pointer is non-null at all times: the constructor, Setup and OnCloned each put a record in
  // place.
  const cQuestSelectStateData& StateData() const { return *m_stateData; }
  const std::vector<engine::Ref<cQuestEnemyIcon>>& Enemys() const { return m_enemys; }
  const engine::Ref<engine::GameObject>& CreateMapObject() const { return m_createMapObject; }
  bool IsShowMapDetail() const { return m_isShowMapDetail; }
  // Null until SetDialog has run, and null again in a fresh clone.
  const std::shared_ptr<CoroutineRunner>& MapTask() const { return m_mapTask; }

  // Height offset by move type, added to the local y of a loaded figure.
  std::map<CharacterType::Move, int> EnemyPositions;
  int UnderUILayer = 0;
  engine::Ref<engine::Transform> m_mapParent;
  engine::Ref<engine::PlayableDirector> m_fadeAnimation;
  // Sets the colours of the map clip and names the track that m_fadeBase is bound to.
  engine::Ref<cTimelineMapViewFadeProxyRegister> m_mapFadeColorSetter;
  // The component that displays the quest. m_QuestDetail, which differs only in case, is the
  // object switched on and off around the enemy view.
  engine::Ref<cQuestDetail> m_questDetail;
  engine::Ref<ScrollAlpha> m_scrollAlpha;
  engine::Ref<MotionObject> m_enemyViewMotion;
  engine::Ref<MotionObject> m_questViewMotion;
  // Holder of the enemy figure; its children are destroyed whenever another enemy is shown.
  engine::Ref<engine::Transform> m_unitView;
  engine::Ref<cTimelineSkeletonFadeProxyRegister> m_sdFadeColorSetter;
  engine::Ref<engine::Text> m_unitName;
  engine::Ref<engine::Text> m_unitType;
  engine::Ref<engine::Text> m_unitDesc;
  // Off while a map is being built, unlike the single m_MapTapZone, which is switched with the
  // cross-fades.
  std::vector<engine::Ref<engine::GameObject>> m_mapTapZones;
  engine::Ref<engine::Text> m_mapSize;
  engine::Ref<engine::ScrollRect> m_scroll;
  // Template that is instantiated for each entry of the enemy information; without it the map is
  // built with no icons.
  engine::Ref<cQuestEnemyIcon> m_icon;
  engine::Ref<engine::GameObject> m_backGround;
  engine::Ref<engine::Image> m_Attribute;
  engine::Ref<engine::GameObject> m_QuestDetail;
  engine::Ref<engine::GameObject> m_MapTapZone;
  engine::Ref<engine::Canvas> m_BaseCanvas;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  static engine::Routine MapRoutine(engine::Ref<WindowPageQuestSelect> self, int questId,
                                    engine::Ref<engine::Transform> parent);
  // One step of the timeline: the figure clip and the map clip from start to end.
  void PlayFade(engine::Color figureStart, engine::Color figureEnd, engine::Color mapStart, engine::Color mapEnd);
  // Switches the areas in m_mapTapZones together, for the time of a build.
  void SetTapAreas(bool active);
  // The detail area and the map tap area, off during cross-fades.
  void SetDetailAreas(bool active);
  void ShowEnemy(const std::shared_ptr<EnemyData>& enemyData);
  void OnEnemyFigure(engine::Ref<engine::GameObject> figure, CharacterType::Move move);

  std::shared_ptr<cQuestSelectStateData> m_stateData;
  // Set by the build and handed to the full map page; null while no map exists.
  engine::Ref<engine::GameObject> m_createMapObject;
  std::vector<engine::Ref<engine::SpriteRenderer>> m_mapObjects;
  std::vector<engine::Ref<engine::ParticleSystem>> m_mapParticles;
  std::vector<engine::Ref<cQuestEnemyIcon>> m_enemys;
  std::shared_ptr<MapManager> m_mapManager;
  // True from the creation of the full map until its close has finished; the fades are suppressed
  // meanwhile.
  bool m_isShowMapDetail = false;
  // Target of the map track, kept on the page's own object and reused by later builds.
  engine::Ref<cTimelineMapViewFadeBase> m_fadeBase;
  // The running or last build, kept so that a new SetDialog can end it.
  std::shared_ptr<CoroutineRunner> m_mapTask;
  bool m_fadeHooksSet = false;
};
