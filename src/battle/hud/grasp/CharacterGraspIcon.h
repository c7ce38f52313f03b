#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/hud/bar/PlayerIcon.h"
#include "boot/BaseScene.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"

class GeneralDrawObject;
class Player;
class PlayerData;
class cSoundPlayer;
class GameScene;
class RangeData;
class SummonPoint;
class SummonPointManager;
class TargetInfoZone;
class TokenData;

// The unit figure under the player's finger while a unit is placed: a deploy drag from the bar
// (snaps onto points that take the unit, deploys through the command layer on release) or a
// move-only drag of a deployed unit (snaps onto its highlighted reachable points).
class CharacterGraspIcon : public engine::Cloneable<CharacterGraspIcon, engine::Behaviour> {
 public:
  static constexpr engine::Vector3 SummonCancelOffsetPosition{0.f, 0.05f, 0.f};
  static constexpr const char* SummonCancelButtonPath = "Common/Header/TokenCancel";
  static constexpr const char* EnemyTargetPointerPath = "Battle/Btl_RangeTarget/Btl_EnemyRangeTarget.prefab";
  static constexpr const char* ReasonForcedCancel = "強制キャンセル";
  static constexpr const char* ReasonReleased = "タッチを離した";
  static constexpr const char* ReasonCannotMove = "移動不可";
  static constexpr const char* ReasonOwnerLost = "持ち主ロスト";

  std::function<void(Player*)> StartGraspIconAction;
  std::function<void()> EndGraspIconAction;
  std::function<void(const std::shared_ptr<SummonPoint>&)> EndGraspCharacterAction;
  std::function<bool()> GraspingCharacterFunc;
  std::function<void(const std::shared_ptr<SummonPoint>&)> StartSnapSummonPointAction;
  std::function<void()> EndSnapSummonPointAction;

  // The field-token cancel button; found under the scene's top canvas on first use when unset.
  engine::Ref<engine::GameObject> m_SummonCancelButton;

  CharacterGraspIcon();
  CharacterGraspIcon(const CharacterGraspIcon& other);
  ~CharacterGraspIcon() override;

  void Setup();
  // Deploy drag of the bar entry with standby index id.
  void SetData(int id, PlayerIcon* icon);
  // Move-only drag of a deployed unit.
  void SetData(std::shared_ptr<PlayerData> playerData, bool isLookAtRight);
  void ActUpdate();
  void Clear(const std::string& reason, bool isInvalidCharacterClear);
  void LostCallTokenOwner(const std::shared_ptr<TokenData>& tokenData);
  void DestroyCharacterObject(bool isSelfInactive);
  void DestroyPlayer();
  void StopVoice();
  // Relocation edges changed during a move-only drag of selectPlayer: highlight again, forget the snap.
  void ActChangeMoveRouteInfo(Player* selectPlayer);
  // The figure animates in real time, whatever speed the battle runs at.
  void AdjustCharacterSpeed();
  // The battle's enemy panel, whose selected enemy's ranges the figure is warned about.
  void SetTargetInfoZone(engine::Ref<TargetInfoZone> zone) { m_targetInfoZone = std::move(zone); }

  // Snapping and targeting at the grasp's current local position.
  void UpdateCollisionView();

  bool IsEnableRange() const { return m_IsEnableRange; }
  bool IsMoveOnlyObject() const { return m_IsMoveOnlyObject; }
  bool IsDragging() const { return m_SummonPlayerData != nullptr && (m_IsMoveOnlyObject || m_SummonIcon != nullptr); }
  const std::shared_ptr<SummonPoint>& SelectSummonPoint() const { return m_SelectSummonPoint; }
  const std::string& LastClearReason() const { return m_lastClearReason; }
  const RangeData* InRangeData() const { return m_InRangeData.get(); }
  const engine::Ref<GeneralDrawObject>& CharacterObject() const { return m_CharacterObject; }
  const engine::Ref<engine::GameObject>& EnemyTargetPointer() const { return m_enemyTargetPointer; }
  Player* HiddenPlayer() const;
  const RangeData* OutRangeData() const { return m_OutRangeData.get(); }
  // Whether a UI element lies over the world position on screen (under the tutorial's cover only
  // the taught point is left open to the finger).
  static bool IsCoveredByUi(engine::Vector3 worldPosition);
  // Where the first finger touches the battle field (its screen point without a main camera).
  static engine::Vector3 TouchWorldPosition();

 private:
  void SetupSelectPlayer();
  void CreateCharacterObject();
  static bool AwaitsSummonEvent();
  void MatchEnemyTargetPointerOrder();
  void UpdateBuffRangeCircle();
  bool UpdateCancelArea(engine::Vector3 touchWorld);
  void UpdateFieldTokenTargets(const TokenData& token);
  void ShowRangeDrawings();
  void UpdateEnemyTargetRangeView();
  void Release();
  bool IsBomLesson() const;
  void ClearAllTargetPointers();
  bool IsFieldToken() const;
  bool IsEnchantToken() const;
  std::shared_ptr<SummonPointManager> PointManager() const;

  engine::Ref<engine::GameObject> m_SummonCancelSelect;
  int m_Id = 0;
  std::shared_ptr<SummonPoint> m_SelectSummonPoint;
  engine::Ref<PlayerIcon> m_SummonIcon;
  std::shared_ptr<PlayerData> m_SummonPlayerData;
  std::shared_ptr<RangeData> m_InRangeData;
  std::shared_ptr<RangeData> m_OutRangeData;
  std::shared_ptr<RangeData> m_CancelRange;
  bool m_IsEnableRange = false;
  engine::Ref<GeneralDrawObject> m_CharacterObject;
  engine::Ref<engine::GameObject> m_enemyTargetPointer;
  engine::Ref<BaseScene> m_gameScene;  // the current scene when it is the battle scene
  engine::Ref<TargetInfoZone> m_targetInfoZone;
  engine::Ref<engine::Component> m_Player;  // the hidden unit (a Player)
  std::shared_ptr<cSoundPlayer> m_SoundPlayer;
  bool m_IsMoveOnlyObject = false;
  bool m_cancelShown = false;
  engine::Vector3 m_touchWorld;
  int m_tokenOwnerLostCallId = -1;
  std::string m_lastClearReason;
};
