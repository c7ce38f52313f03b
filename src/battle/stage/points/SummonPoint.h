#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/stage/map/records/cMapLocationData.h"
#include "battle/stage/map/records/cMapPointData1.h"
#include "battle/stage/map/records/oMapPointAddData.h"
#include "battle/talents/definitions/TalentDefine.h"
#include "battle/talents/lifecycle/TalentExecutor.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Text.h"
#include "foundation/draw/art/BattleArt.h"
#include "masterdata/battle/eSummonPointType.h"

class Ability;
class BattleObject;
class CharacterDataBase;
class GameTouchCollider;
class Player;
class TalentOption;

// One place on the battle map where a unit can stand: its look, seal, hide and keep-out state,
// treasure, relocation edges and route polylines, and what it does to the unit that lands on it.
// The map layer builds the points; the manager owns them for the battle.
class SummonPoint : public std::enable_shared_from_this<SummonPoint> {
 public:
  enum class eDrawMode : int { None = 0, Off = 1, On = 2 };
  using TemplateCache = std::map<std::string, std::shared_ptr<engine::Template>>;

  // One route polyline towards one target point.
  struct SummonPointRouteData {
    int mRouteId = 0;
    bool mIsHide = false;
    std::vector<engine::Vector2> mRoutePositions;
    int routeId() const { return mRouteId; }
    bool isHide() const { return mIsHide; }
    const std::vector<engine::Vector2>& routePositions() const { return mRoutePositions; }
  };

  static constexpr int ReceiveRange = 30;
  // The touch target's size in map units.
  static inline const engine::Vector2 TouchColliderSize{0.94f, 0.6f};
  static inline const engine::Vector3 ArrowOffset{-0.3f, 0.8f, 0.f};
  static constexpr const char* MoveCostPrefabPath = "Battle/Btl_SummonPoint/Btl_Summon_MoveCost.prefab";
  static constexpr const char* KeepOutPrefabPath = "Effects/ef_10100/ef_10100.prefab";
  static constexpr int KeepOutDepth = -80;
  static constexpr int TreasureDepth = -100;
  static constexpr int MoveCostDepth = -500;
  static constexpr int ReleaseEffectDepth = 140;

  // A point of that type at that map position, with no scene object (placement talents, tests).
  SummonPoint(eSummonPointType type, engine::Vector3 position, std::vector<int> atterIds = {});
  ~SummonPoint();
  SummonPoint(const SummonPoint&) = delete;
  SummonPoint& operator=(const SummonPoint&) = delete;

  // Creation (map layer).
  static engine::Routine Preload(std::vector<const cMapSummonPointData*> points,
                                 std::shared_ptr<const oMapPointAddData> adds, bool viewerMode,
                                 std::shared_ptr<TemplateCache> cache);
  static engine::Routine PreLoadObject(std::string path, std::shared_ptr<TemplateCache> cache,
                                       std::function<void(std::shared_ptr<engine::Template>)> callback);
  static engine::Ref<engine::GameObject> CreateObject(const std::string& path, const TemplateCache* cache,
                                                      engine::Transform* parent);
  static std::shared_ptr<SummonPoint> Create(const cMapSummonPointData& record, const oMapPointAddData* adds,
                                             engine::Transform* parent, const TemplateCache* cache, bool viewerMode);
  void Setup(const cMapSummonPointData& record, const oMapPointAddData* adds, const TemplateCache* cache, bool viewerMode);
  void SetName(const std::string& name);
  void SetActiveCollider(bool set);

  // Queries.
  int GetIndex() const { return m_id; }
  const std::string& GetName() const { return m_name; }
  const std::string& GetInfo() const { return m_info; }
  const std::string& GetTag() const { return m_pointData.m_tag; }
  const std::vector<std::string>& SplittedTags();
  engine::Vector3 GetPosition() const { return {m_pointData.m_pos.x, m_pointData.m_pos.y, 0.f}; }
  const cMapPointData1& GetPointData() const { return m_pointData; }
  const std::vector<int>& GetAtterIds() const { return m_atterIds; }
  bool IsMatchAtter(int atterId) const;
  eSummonPointType SummonPointType() const { return m_type; }
  bool IsSummoned() const { return SummonedUnit() != nullptr; }
  // The unit standing here, none once it is lost; its handle resolved once.
  Player* SummonedUnit() const;
  const engine::Ref<Player>& GetSummonCharacter() const { return m_character; }
  const engine::Ref<Player>& SummonCharacter() const { return m_character; }
  bool IsKeepOut() const { return m_keepOutCount > 0; }
  int KeepOutCount() const { return m_keepOutCount; }
  bool IsPickUp() const { return m_drawMode == eDrawMode::On; }
  eDrawMode DrawMode() const { return m_drawMode; }
  bool IsSealed() const { return m_isSealed; }
  bool IsHide() const { return m_isHide; }
  bool IsAcquired() const { return m_isAcquired; }
  bool IsEvenOnceLand() const { return m_evenOnceLand; }
  bool IsLanding() const { return m_isLanding; }
  eTreasureBoxRarity TreasureRarity() const { return m_treasureRarity; }
  eSpecialPointCategory SpecialPointCategory() const { return m_specialPointCategory; }
  std::vector<int> GetEdgePointIndex() const;
  // The path of the last search, start and this point included.
  std::vector<std::shared_ptr<SummonPoint>> PickupPath() const;
  int Depth() const { return m_depth; }
  void SetDepth(int depth) { m_depth = depth; }
  float SqrPathRouteDistance() const { return m_sqrPathRouteDistance; }
  void ClearPickupPath() { m_pickupPath.clear(); }
  std::vector<int> GetExtraPlayerIndexes() const;
  engine::GameObject* Object() const { return m_object.get(); }
  engine::GameObject* KeepOutObject() const { return m_keepOutObject.get(); }
  engine::GameObject* MoveCostObject() const { return m_moveCostObject.get(); }
  const engine::Ref<BattleArt>& TreasureObject() const { return m_treasureObject; }
  engine::GameObject* SpecialPointObject() const { return m_specialPointObject.get(); }
  // The point's own abilities (landing talents) and those run when its treasure is taken.
  std::vector<std::shared_ptr<Ability>>& Abilities() { return m_ability; }
  std::vector<std::shared_ptr<Ability>>& TreasureAbilities() { return m_treasureAbility; }
  TalentExecutor& Executor() { return m_talentExecutor; }

  // Acceptance.
  static bool CanSummon(eSummonPointType pointType, eSummonPointType summonType);
  bool CanSummon(eSummonPointType summonType) const { return CanSummon(m_type, summonType); }
  bool CanPlacement(const CharacterDataBase& data) const;
  bool CanSummon(const CharacterDataBase& data) const;
  bool CanMove(const CharacterDataBase& data) const { return CanPlacement(data); }
  bool CanEnchant(const CharacterDataBase& data) const;

  // Standing unit.
  bool SummonPlayer(const engine::Ref<Player>& player);
  void SetSummonCharacter(engine::Ref<Player> player);

  // Drawing.
  void PickUp(bool pickup);
  void ShowActiveMoveCost(int number);
  void HideActiveMoveCost();
  const std::string& MoveCostText() const { return m_moveCostText; }
  void SetPointActive(bool set);
  void CreateArrow(const std::shared_ptr<engine::Template>& arrow);
  void DestroyArrow();
  engine::GameObject* ArrowObject() const { return m_arrowObject.get(); }

  // Edges and routes.
  // Kept in the order added, each id once: the route search walks them in that order.
  void AddEdgePoint(int index);
  void AddRoute(int target, const cMapPlayerRouteData& route, bool isReverse);
  const std::vector<engine::Vector2>* GetRoute(int target) const;
  void SetHideRoute(int routeId, bool hide);
  bool IsShorterPathRoute(int newDepth, float newSqrDist) const;
  void SetPickupPath(const std::vector<std::shared_ptr<SummonPoint>>& path, int newDepth, float newSqrDist);

  void ExchangePointAttr(int attrId);

  // Keep-out.
  void ToKeepOut(int number, int numColor, int imgColor);
  void ReleaseKeepOut(int effectId);

  // Over the battle: landing, treasure, attribute match, hide and show.
  void Action();
  void LoadAbility(TalentDefine::TriggerTiming timing, BattleObject* owner, BattleObject* guest, TalentOption* option);
  void LoadTreasureAbility();
  void UpdateMatchAttributeAbility();
  bool IsLoadMatchAttributeAbility() const;
  void LoadMatchAttributeAbility();
  void OpenTreasureObject();
  static engine::Routine SetHide(std::shared_ptr<SummonPoint> self, bool set);

  int m_id = 0;

 private:
  void BuildLooks(int attrId, const TemplateCache* cache);
  void ShowLooks();
  void DestroyTreasureObject();
  engine::Vector3 LocalPosition() const;
  engine::Transform* ParentTransform() const;

  // What the step reads of every point, side by side: the unit, its abilities and attribute ids,
  // and the flags (the seal, first-landing and treasure ones only on a landing tick; the type
  // sits in their padding).
  engine::Ref<Player> m_character;
  bool m_isLanding = false;
  bool m_isSealed = false;
  bool m_evenOnceLand = false;
  bool m_isAcquired = false;
  eSummonPointType m_type = eSummonPointType::None;
  std::vector<std::shared_ptr<Ability>> m_ability;
  std::vector<int> m_atterIds;
  std::string m_name;
  std::string m_info;
  eDrawMode m_drawMode = eDrawMode::None;
  engine::Ref<engine::GameObject> m_sealedOnObject;
  engine::Ref<engine::GameObject> m_sealedOffObject;
  engine::Ref<engine::GameObject> m_keepOutObject;
  int m_keepOutCount = 0;
  bool m_isHide = false;
  eTreasureBoxRarity m_treasureRarity = eTreasureBoxRarity::None;
  std::vector<std::shared_ptr<Ability>> m_treasureAbility;
  engine::Ref<BattleArt> m_treasureObject;
  TalentExecutor m_talentExecutor;
  eSpecialPointCategory m_specialPointCategory = eSpecialPointCategory::None;
  engine::Ref<engine::GameObject> m_specialPointObject;
  cMapPointData1 m_pointData;
  std::vector<int> m_edgeIndexList;
  std::map<int, std::vector<SummonPointRouteData>> m_route;
  engine::Ref<GameTouchCollider> m_gameTouchCollider;
  engine::Ref<engine::GameObject> m_pointOnObject;
  engine::Ref<engine::GameObject> m_pointOffObject;
  engine::Ref<engine::GameObject> m_moveCostObject;
  std::string m_moveCostText;
  engine::Ref<engine::Text> m_moveCostNumber;
  // Weak: a point is on its own path.
  std::vector<std::weak_ptr<SummonPoint>> m_pickupPath;
  std::vector<std::string> m_splittedTags;
  bool m_tagsSplit = false;
  int m_depth = 0;
  float m_sqrPathRouteDistance = 0.f;
  engine::Ref<engine::GameObject> m_arrowObject;
  engine::Ref<engine::GameObject> m_object;
};
