/*
 * Carries a unit under the finger, from the pick-up until it is placed, moved or cancelled. One
 * SetData starts a drag from a standby icon and ends in a queued summon command; the other starts
 * a move-only drag that reports through callbacks. ActUpdate is the step repeated during the drag:
 * it follows the touch, lets UpdateCollisionView choose a target and shows the matching range.
 * m_IsEnableRange carries that verdict to Release, and each way of ending a drag passes through
 * Clear. Setup has to come first, since the range objects it makes are used without a check in
 * several places.
 */
#include "battle/hud/grasp/CharacterGraspIcon.h"

#include <cmath>

#include "account/battle/BuffParamData.h"
#include "account/battle/GameDataDrawCharacter.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/battle/cCharacterResourcePath.h"
#include "battle/core/ranges/RangeData.h"
#include "battle/core/system/GameSystem.h"
#include "battle/core/system/SortLayer.h"
#include "battle/hud/sound/BattleSoundPlayer.h"
#include "battle/hud/target/TargetInfoZone.h"
#include "battle/scene/camera/BattleSizeChangeManager.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "battle/stage/commands/GameCmdExecuter.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/stage/relocation/CharacterMovement.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/draw/InGameObjectData.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/objects/cBattleObjectTypeExpand.h"
#include "battle/units/players/CreateElementPlayerData.h"
#include "battle/units/players/Player.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/standby/CharacterStandbyData.h"
#include "battle/units/tokens/TokenManager.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "engine/assets/Template.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "foundation/core/D.h"
#include "foundation/core/Global.h"
#include "foundation/draw/GeneralDrawObject.h"
#include "foundation/draw/SkeletonDrawObject.h"
#include "foundation/draw/SpriteDrawObject.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/sound/cSoundPlayer.h"
#include "foundation/voices/eVoiceType.h"
#include "ui/input/InputManager.h"

namespace {

constexpr float RangeDrawDepth = 240.f;
constexpr float EnemyTargetPointerDepth = -480.f;

// Depth is left out, so drawings and points on different z layers still compare by what the player
// sees: (0, 0, 0) and (3, 4, -480) are 5 apart.
float PlaneDistance(engine::Vector3 a, engine::Vector3 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// Only the first touch counts. A touch in its Ended or Canceled phase is still listed but reads as
// up here, so the drag ends in the very frame the finger lifts.
bool IsFingerDown() {
  if (engine::Input::touchCount() < 1) return false;
  const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
  return phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved || phase == engine::TouchPhase::Stationary;
}

std::shared_ptr<RangeData> MakeRange(eRangeShape shape, eRangeStyle style) { return RangeData::Create(shape, style); }

}  // namespace

CharacterGraspIcon::CharacterGraspIcon() = default;
// A copied template starts idle: drawings and drags belong to one instance.
CharacterGraspIcon::CharacterGraspIcon(const CharacterGraspIcon& other)
    : engine::Cloneable<CharacterGraspIcon, engine::Behaviour>(other), m_SummonCancelButton(other.m_SummonCancelButton) {}
CharacterGraspIcon::~CharacterGraspIcon() = default;

void CharacterGraspIcon::Setup() {
  m_InRangeData = MakeRange(eRangeShape::Circle, eRangeStyle::Normal);
  m_OutRangeData = MakeRange(eRangeShape::Circle, eRangeStyle::OutRange);
  for (const auto& range : {m_InRangeData, m_OutRangeData}) {
    range->SetParent(transform());
    range->SetCenterPosition(transform()->position().x, transform()->position().y, true);
    range->AdjustPosZ(RangeDrawDepth, true);
    range->SetActive(false);
  }
  // Unlike the two circles, this one is not attached to the icon: it stays at the cancel button,
  // where SetupSelectPlayer centres it.
  m_CancelRange = MakeRange(eRangeShape::Rect, eRangeStyle::None);
  m_CancelRange->SetRange(70, 70);
  m_IsEnableRange = false;
  SortLayer::SetDepth(transform(), SortLayer::Type::Frontmost);
  BattleSizeChangeManager::RegisterSize(gameObject());
  // Made once and kept for later drags. If the template is not cached the pointer stays null, and
  // the methods that use it check for that.
  if (m_enemyTargetPointer == nullptr) {
    if (const auto stock = GameSystem::Instance()->GetCacheObject(EnemyTargetPointerPath)) {
      m_enemyTargetPointer = stock->Instantiate(transform());
      if (m_enemyTargetPointer != nullptr) {
        m_enemyTargetPointer->SetActive(false);
        BattleSizeChangeManager::SetImmutableSizeTag(m_enemyTargetPointer);
        engine::Vector3 local = m_enemyTargetPointer->transform()->localPosition();
        local.z = EnemyTargetPointerDepth;
        m_enemyTargetPointer->transform()->SetLocalPosition(local);
      }
    }
  }
  m_gameScene = nullptr;
  if (const engine::Ref<SceneChanger> changer = SceneChanger::Instance()) {
    const engine::Ref<BaseScene> scene = changer->GetNowScene();
    // Any scene other than the game scene leaves the reference null.
    if (dynamic_cast<GameScene*>(scene.get()) != nullptr) m_gameScene = scene;
  }
}

void CharacterGraspIcon::UpdateEnemyTargetRangeView() {
  if (m_enemyTargetPointer == nullptr) return;
  // Hidden first, so each early return below leaves it hidden and only a confirmed hit shows it
  // again.
  m_enemyTargetPointer->SetActive(false);
  if (m_targetInfoZone == nullptr || m_SummonPlayerData == nullptr) return;
  // Boms and enchant tokens never stand in the enemy's way.
  if (cBattleObjectTypeExpand::IsBom(m_SummonPlayerData->ObjectType()) || IsEnchantToken()) return;
  if (m_targetInfoZone->SelectedEnemy() == nullptr) return;
  const bool inside = m_targetInfoZone->IsInTargetRange(transform()->localPosition(), m_SummonPlayerData->ReceiveRange());
  m_enemyTargetPointer->SetActive(inside);
}

// The cast gives null for missing data and for units that are no tokens, so both answer false.
bool CharacterGraspIcon::IsFieldToken() const {
  const auto token = std::dynamic_pointer_cast<TokenData>(m_SummonPlayerData);
  return token != nullptr && token->TokenType() == TokenData::Category::Field;
}

bool CharacterGraspIcon::IsEnchantToken() const {
  const auto token = std::dynamic_pointer_cast<TokenData>(m_SummonPlayerData);
  return token != nullptr && token->TokenType() == TokenData::Category::Enchant;
}

std::shared_ptr<SummonPointManager> CharacterGraspIcon::PointManager() const {
  return GameSystem::Instance()->SummonPointManager();
}

void CharacterGraspIcon::SetData(int id, PlayerIcon* icon) {
  // Checked before anything is changed: an icon without standby data leaves a running drag as it
  // was.
  if (icon == nullptr || icon->GetStandbyData() == nullptr || icon->GetStandbyData()->Data() == nullptr) return;
  // Picking up the same entry again cuts its earlier line, so the unit does not talk over itself.
  // The line of another entry is left to finish.
  if (id == m_Id) StopVoice();
  m_SummonIcon = icon;
  m_Id = id;
  m_SummonPlayerData = icon->GetStandbyData()->Data();
  m_IsMoveOnlyObject = false;
  SetupSelectPlayer();
  if (m_CharacterObject != nullptr) m_CharacterObject->LookAtRight(!m_SummonPlayerData->IsLookAtRight);
  MatchEnemyTargetPointerOrder();
  gameObject()->SetActive(true);
  // Runs the first step at once, so the figure appears at the finger and not where the last drag
  // ended. This step may already call Clear, which sets m_SummonIcon to null.
  ActUpdate();
  if (m_SummonIcon == nullptr) return;  // the first frame already ended the drag
  if (Player* hidden = HiddenPlayer()) {
    hidden->PlayVoice(static_cast<int>(eVoiceType::Put_1));
    m_SoundPlayer = BattleSoundPlayer::PlayingVoice(*hidden);
    if (StartGraspIconAction) StartGraspIconAction(hidden);
  }
  // Clear sets the id to -1, so a positive one means that an earlier drag was replaced without
  // ending. Removing it first keeps a single registration.
  if (m_tokenOwnerLostCallId > 0) PlayerManager::Instance()->RemoveTokenOwnerLostCall(m_tokenOwnerLostCallId);
  // The callback may come after this icon is destroyed, so it holds a reference that turns null
  // rather than a plain this.
  engine::Ref<CharacterGraspIcon> self(this);
  m_tokenOwnerLostCallId = PlayerManager::Instance()->AddTokenOwnerLostCall([self](const std::shared_ptr<TokenData>& data) {
    if (self != nullptr) self->LostCallTokenOwner(data);
  });
}

void CharacterGraspIcon::SetData(std::shared_ptr<PlayerData> playerData, bool isLookAtRight) {
  if (playerData == nullptr) return;
  m_Id = 0;
  m_SummonIcon = nullptr;
  m_SummonPlayerData = std::move(playerData);
  // Must be set before SetupSelectPlayer, which then leaves out the hidden unit and the cancel
  // button, and before ActUpdate, which would otherwise stop for lack of a standby icon.
  m_IsMoveOnlyObject = true;
  SetupSelectPlayer();
  if (m_CharacterObject != nullptr) m_CharacterObject->LookAtRight(!isLookAtRight);
  MatchEnemyTargetPointerOrder();
  gameObject()->SetActive(true);
  ActUpdate();
}

Player* CharacterGraspIcon::HiddenPlayer() const { return dynamic_cast<Player*>(m_Player.get()); }

// Needed after each new figure, because the order is read from the figure and the pointer outlives
// it.
void CharacterGraspIcon::MatchEnemyTargetPointerOrder() {
  if (m_enemyTargetPointer == nullptr || m_CharacterObject == nullptr) return;
  const int order = m_CharacterObject->GetOrderInLayer();
  for (const auto& sprite : m_enemyTargetPointer->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    sprite->SetSortingOrder(order);
  }
}

void CharacterGraspIcon::CreateCharacterObject() {
  const PlayerData& data = *m_SummonPlayerData;
  engine::Ref<engine::GameObject> figure;
  // Boms skip the lookup, so the empty figure sends them to the picture branch below.
  if (!cBattleObjectTypeExpand::IsBom(data.ObjectType())) {
    figure = GameDataDrawCharacter::GetLoadObjectDrawCharacter(data, GameDataDrawCharacter::kWaitAnimation, false);
  }
  if (figure != nullptr) {
    m_CharacterObject = GeneralDrawObject::CreateGeneral(figure);
    // A unit that came back from defeat keeps its changed tail in the hand as well.
    auto* skeleton = dynamic_cast<SkeletonDrawObject*>(m_CharacterObject.get());
    if (skeleton != nullptr && data.Statistics()->RevivalCount > 0 &&
        skeleton->HasSlotAttachment(InGameObjectData::TailSlotName, InGameObjectData::TailAttachmentName)) {
      skeleton->ChangeSlotAttachment(InGameObjectData::TailSlotName, InGameObjectData::TailAttachmentName);
    }
  } else {
    // Boms, and units whose figure is not loaded, hang as their grasp picture.
    const engine::Ref<SpriteDrawObject> sprite = SpriteDrawObject::Create();
    sprite->SetSprite(cCharacterResourcePath::GetGraspPath(data.ResourceId(), static_cast<int>(data.IconDrawIllust())));
    sprite->SetColor(data.ColorSetting());
    m_CharacterObject = sprite;
  }
  m_CharacterObject->transform()->SetParent(transform(), false);
  // The figure keeps moving in the hand even when the battle clock is slowed or stands at 0, as
  // during a tutorial wait.
  m_CharacterObject->SetUnscaledTime(true);
}

void CharacterGraspIcon::SetupSelectPlayer() {
  // The old figure has to go before the new one takes over the member, or its object would stay in
  // the scene with nothing pointing to it. The false keeps the icon itself active.
  DestroyCharacterObject(false);
  CreateCharacterObject();
  DestroyPlayer();
  if (!m_IsMoveOnlyObject) {
    // A hidden unit of the data gives the voice and the selection in the info views.
    const engine::Ref<Player> hidden =
        Player::Create(std::make_shared<CreateElementPlayerData>(m_SummonPlayerData, nullptr));
    if (hidden != nullptr) {
      hidden->UpdateParamBuff();
      // Inactive, so this extra unit is not seen on the map; it lives until DestroyPlayer.
      hidden->gameObject()->SetActive(false);
      m_Player = hidden.get();
    }
  }
  const int range = m_SummonPlayerData->DrawRange();
  if (m_InRangeData != nullptr) m_InRangeData->SetRange(range, m_InRangeData->Breadth());
  if (m_OutRangeData != nullptr) m_OutRangeData->SetRange(range, m_OutRangeData->Breadth());
  UpdateBuffRangeCircle();
  // Only field tokens get the cancel button. They can be dropped at a free position, while other
  // units are called off by letting go away from a point.
  if (!m_IsMoveOnlyObject && IsFieldToken()) {
    // Looked up once and then kept. Each link from scene to canvas to button may be absent, and
    // then the drag simply runs without a cancel area.
    if (m_SummonCancelButton == nullptr) {
      if (const engine::Ref<SceneChanger> changer = SceneChanger::Instance()) {
        if (const engine::Ref<BaseScene> scene = changer->GetNowScene()) {
          if (const auto top = scene->GetUICanvas(UICanvasType::Top)) {
            if (engine::Transform* found = top->Find(SummonCancelButtonPath)) m_SummonCancelButton = found->gameObject();
          }
        }
      }
    }
    if (m_SummonCancelButton != nullptr) {
      if (engine::Transform* select = m_SummonCancelButton->transform()->Find("CancelSelect")) {
        m_SummonCancelSelect = select->gameObject();
      }
      m_SummonCancelButton->SetActive(true);
      m_cancelShown = true;
      const engine::Vector3 centre = m_SummonCancelButton->transform()->position() + SummonCancelOffsetPosition;
      // UpdateCancelArea tests the touch against this spot, which is the button's position plus a
      // fixed offset.
      m_CancelRange->SetCenterPosition(centre.x, centre.y);
    }
  }
}

void CharacterGraspIcon::UpdateBuffRangeCircle() {
  if (m_SummonPlayerData == nullptr || m_InRangeData == nullptr) return;
  BuffParamData buffed;
  // The buffs are worked out for the icon's current position, so the circle can change while the
  // unit is dragged; ActUpdate therefore repeats this for each move.
  BuffManager::Instance()->UpdateBuffStatus(m_SummonPlayerData.get(), buffed, transform()->localPosition());
  using BT = BuffParamData::BuffTarget;
  const auto shape = static_cast<eRangeShape>(buffed.CalcParamNum(1, BT::RangeShape));
  const int attackRange = m_SummonPlayerData->AttackRange();
  // A negative attack range means the block range is drawn instead, without range buffs: with -1
  // the radius is BlockRange(), with 200 it is 200 after the buffs.
  const int radius = attackRange < 0 ? m_SummonPlayerData->BlockRange() : buffed.CalcParamNum(attackRange, BT::AttackRange);
  for (const auto& range : {m_InRangeData, m_OutRangeData}) {
    // The shape is set only when it differs, while the radius is written each time.
    if (range->Shape() != shape) range->SetShape(shape);
    range->SetRange(radius);
  }
}

void CharacterGraspIcon::ActUpdate() {
  if (!m_IsMoveOnlyObject) {
    if (m_SummonIcon == nullptr || m_SummonIcon->GetStandbyData() == nullptr) return;
    // An entry that stops being ready stands still until it is ready again.
    if (!m_SummonIcon->GetStandbyData()->IsReady()) return;
  }
  if (m_SummonPlayerData == nullptr) return;
  const engine::Ref<InputManager> input = InputManager::Instance();
  if (IsFingerDown()) {
    const engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance();
    const bool covered = covers != nullptr && covers->IsAnyCoverCalled();
    // The tutorial stops the clock while it waits for the taught deployment: that drag goes on.
    const bool paused = Global::GetTimeScale() == 0.f && !AwaitsSummonEvent();
    const bool cancelled = input != nullptr && input->IsTouchingCancel(false);
    // Any one of the three blocks skips the return inside and falls through to the forced cancel
    // at the end.
    if (!covered && !paused && !cancelled) {
      // The bom lesson lifts its cover off the map while the bom is in hand.
      if (IsBomLesson()) GameTutorialManager::Instance()->GameButtonCover().SetActive(false);
      // A move needs permission in each step, and having no function set counts as a refusal.
      if (m_IsMoveOnlyObject && (!GraspingCharacterFunc || !GraspingCharacterFunc())) {
        Clear(ReasonCannotMove, false);
        return;
      }
      // The bare touch is kept apart from the icon's position, which is shifted by the placement
      // offset: the cancel button is tested with the finger, the points with the icon.
      m_touchWorld = TouchWorldPosition();
      transform()->SetLocalPosition(m_touchWorld + D::BATTLE_CHARACTER_PLACEMENT_POSITION);
      // The order from here on matters. The icon has been placed first because all checks read its
      // position; UpdateCollisionView may then snap it to a point, the enemy pointer is tested at
      // the snapped position, and the drawings come last because they show the verdict.
      UpdateBuffRangeCircle();
      UpdateCollisionView();
      UpdateEnemyTargetRangeView();
      ShowRangeDrawings();
      return;
    }
  } else if (input == nullptr || !input->IsTouchingCancel(true)) {
    Release();
    return;
  }
  Clear(ReasonForcedCancel, false);
}

bool CharacterGraspIcon::IsBomLesson() const {
  return m_SummonPlayerData != nullptr && cBattleObjectTypeExpand::IsBom(m_SummonPlayerData->ObjectType()) &&
         GameTutorialManager::Instance()->IsMatchStep(GameTutorialManager::Step::Quest_10005_BomAfter_Can);
}

void CharacterGraspIcon::Release() {
  // Back on, unless the bom is let go where it may go.
  if (IsBomLesson()) GameTutorialManager::Instance()->GameButtonCover().SetActive(!m_IsEnableRange);
  // Without a valid target no command is queued and no move is reported; the drag just ends.
  if (m_IsEnableRange) {
    if (m_IsMoveOnlyObject) {
      if (EndGraspCharacterAction) EndGraspCharacterAction(m_SelectSummonPoint);
      // The true stops Clear half-way, so the figure and the icon stay visible after a move is
      // handed over.
      Clear(ReasonReleased, true);
      return;
    }
    // A field token is bound to no summon point: the command carries null and the icon's position
    // decides where it stands.
    const std::shared_ptr<SummonPoint> point = IsFieldToken() ? nullptr : m_SelectSummonPoint;
    GameCmdExecuter::Instance()->QueueSummonAction(m_Id, point, transform()->localPosition(),
                                                   m_SummonPlayerData->IsAddBattleMember);
  }
  Clear(ReasonReleased, false);
}

// With both circles present exactly one is visible, so the player always sees either the valid or
// the refused look.
void CharacterGraspIcon::ShowRangeDrawings() {
  if (m_InRangeData != nullptr) m_InRangeData->SetActive(m_IsEnableRange);
  if (m_OutRangeData != nullptr) m_OutRangeData->SetActive(!m_IsEnableRange);
}

void CharacterGraspIcon::ClearAllTargetPointers() {
  PlayerManager::Instance()->ClearTargetPointer();
  EnemyManager::Instance()->ClearTargetPointer();
  TokenManager::Instance()->ClearTargetPointer();
}

void CharacterGraspIcon::UpdateCollisionView() {
  if (m_SummonPlayerData == nullptr) return;
  // Marks from the last step are wiped first, so a target that has left the range does not stay
  // marked.
  ClearAllTargetPointers();
  // Kept to notice below that the icon has entered, changed or left a point.
  const std::shared_ptr<SummonPoint> previous = m_SelectSummonPoint;
  m_SelectSummonPoint = nullptr;
  const engine::Vector3 here = transform()->localPosition();
  const PlayerData& data = *m_SummonPlayerData;
  const bool field = !m_IsMoveOnlyObject && IsFieldToken();
  const bool enchant = !m_IsMoveOnlyObject && IsEnchantToken();
  const bool awaitsSummon = AwaitsSummonEvent();
  if (const auto manager = PointManager()) {
    manager->ActionAgainstAllPoint([&](SummonPoint& visited) {
      const std::shared_ptr<SummonPoint> point = visited.shared_from_this();
      // The limit itself still counts as near. When several points qualify, each overwrites the
      // one before, so the last one visited is selected.
      const bool near = PlaneDistance(here, point->GetPosition()) <= SummonPointManager::SummonPointRange;
      if (m_IsMoveOnlyObject) {
        // For a move the pick-up marks are only read, since they say where the unit may go; the
        // other branches set them.
        if (point->IsPickUp() && near) m_SelectSummonPoint = point;
        return;
      }
      if (field) {
        point->PickUp(false);
        return;
      }
      const bool accepts = enchant ? point->CanEnchant(data) : point->CanSummon(data);
      // Every accepting point is lit, however far away, so the player sees all the choices.
      // Distance matters only for the selection that follows.
      point->PickUp(accepts);
      if (!accepts || !near) return;
      // While the tutorial waits for the summon, a point hidden behind interface elements stays
      // lit but cannot be selected.
      if (!enchant && awaitsSummon && IsCoveredByUi(point->GetPosition())) return;
      m_SelectSummonPoint = point;
    });
  }
  // Reported only on a change, not in each step. Leaving a point is a change as well and passes
  // null.
  if (m_IsMoveOnlyObject && m_SelectSummonPoint != previous && StartSnapSummonPointAction) {
    StartSnapSummonPointAction(m_SelectSummonPoint);
  }
  // Refused until a branch below proves otherwise, so each early return leaves the drop invalid.
  m_IsEnableRange = false;

  // The cancel area wins over any placement: the verdict is still false here, so letting go on the
  // button deploys nothing.
  if (m_cancelShown && UpdateCancelArea(m_touchWorld)) return;

  const auto token = std::dynamic_pointer_cast<TokenData>(m_SummonPlayerData);
  if (!m_IsMoveOnlyObject && token != nullptr) {
    if (field) {
      UpdateFieldTokenTargets(*token);
      return;
    }
    if (enchant) {
      if (m_SelectSummonPoint != nullptr && m_SelectSummonPoint->CanEnchant(data)) {
        if (const auto& unit = m_SelectSummonPoint->SummonCharacter()) unit->SetVisibleTargetPointer(true);
        m_IsEnableRange = true;
        // An enchant token goes onto the unit at the point, so that unit alone is marked and the
        // icon snaps to it.
        transform()->SetLocalPosition(m_SelectSummonPoint->GetPosition());
      }
      return;
    }
  }
  if (m_SelectSummonPoint != nullptr) {
    const engine::Vector3 at = m_SelectSummonPoint->GetPosition();
    // The circle must be moved to the point before the managers are asked, because they mark
    // whoever stands inside it.
    m_InRangeData->SetCenterPosition(at.x, at.y, true);
    PlayerManager::Instance()->VisibleTargetPointer(*m_InRangeData);
    EnemyManager::Instance()->VisibleTargetPointer(*m_InRangeData);
    TokenManager::Instance()->VisibleTargetPointer(*m_InRangeData);
    m_IsEnableRange = true;
    // Snapping does not trap the icon: the next step sets it from the touch again, so it comes
    // loose once the finger moves out of range.
    transform()->SetLocalPosition(at);
  } else if (previous != nullptr && EndSnapSummonPointAction) {
    EndSnapSummonPointAction();
  }
}

bool CharacterGraspIcon::AwaitsSummonEvent() {
  const engine::Ref<TutorialMessageWindow>& window = GameTutorialManager::Instance()->MessageWindow;
  return window != nullptr && window->IsWaitEvent(TutorialMessageWindow::SummonUnitEvent);
}

engine::Vector3 CharacterGraspIcon::TouchWorldPosition() {
  // With no touch the screen origin is used, and without a main camera the screen coordinates
  // serve as world coordinates.
  const engine::Vector2 screen = engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Vector2{};
  const engine::Camera* camera = engine::Camera::main();
  engine::Vector3 world =
      camera != nullptr ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.f}) : engine::Vector3{screen.x, screen.y, 0.f};
  world.z = 0.f;
  return world;
}

bool CharacterGraspIcon::IsCoveredByUi(engine::Vector3 worldPosition) {
  const engine::EventSystem* events = engine::EventSystem::current();
  if (events == nullptr) return false;
  const engine::Camera* camera = engine::Camera::main();
  const engine::Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(worldPosition) : worldPosition;
  for (const engine::RaycastResult& hit : events->RaycastAll({screen.x, screen.y})) {
    // A hit counts only if its object has a RectTransform, which sets interface elements apart
    // from objects of the world.
    if (hit.gameObject != nullptr && dynamic_cast<engine::RectTransform*>(hit.gameObject->transform()) != nullptr) {
      return true;
    }
  }
  return false;
}

bool CharacterGraspIcon::UpdateCancelArea(engine::Vector3 touchWorld) {
  if (m_SummonCancelButton == nullptr || !m_SummonCancelButton->activeSelf()) return false;
  const bool inside = m_CancelRange->InRange(touchWorld, 1);
  if (m_SummonCancelSelect != nullptr) m_SummonCancelSelect->SetActive(inside);
  if (!inside) return false;
  const engine::Vector3 button = m_SummonCancelButton->transform()->position();
  // The icon jumps onto the button while keeping its own depth, and the true result ends the
  // caller's search for targets.
  transform()->SetLocalPosition({button.x, button.y, transform()->localPosition().z});
  return true;
}

// Marks whoever the token would affect where it now hangs, and decides from that whether it may be
// dropped.
void CharacterGraspIcon::UpdateFieldTokenTargets(const TokenData& token) {
  const engine::Vector3 here = transform()->localPosition();
  m_InRangeData->SetCenterPosition(here.x, here.y, true);
  bool hit = false;
  const bool healer = token.HitType() == eDamageCalcType::Heal;
  // A token that does not attack works through its abilities: it marks whoever they would act on.
  const bool byAbilities = !token.IsAttack() && !cBattleObjectTypeExpand::IsBom(token.ObjectType());
  const std::vector<std::shared_ptr<Ability>> abilities =
      byAbilities ? token.GetAbilityList() : std::vector<std::shared_ptr<Ability>>{};
  const auto visit = [&](BattleObject& object) {
    if (!m_InRangeData->InRange(object.GetPosition(), object.ReceiveRange())) return;
    if (byAbilities) {
      for (const auto& ability : abilities) {
        // One matching ability is enough to mark the object; further matches only repeat the mark.
        if (ability == nullptr || !ability->CheckActivateCondition(nullptr, &object)) continue;
        object.SetVisibleTargetPointer(true);
        hit = true;
      }
      return;
    }
    const bool isPlayer = cBattleObjectTypeExpand::IsPlayer(object.Data->ObjectType());
    // Healers mark allies, the others mark enemies.
    if (isPlayer == healer) {
      object.SetVisibleTargetPointer(true);
      hit = true;
    }
  };
  for (const auto& unit : PlayerManager::Instance()->GetTargetableBattleObjects(false).ToList()) {
    // Tokens on the player side are left out, so a field token does not count another token as its
    // target.
    if (unit != nullptr && !unit->IsToken()) visit(*unit);
  }
  for (const auto& enemy : EnemyManager::Instance()->GetTargetableBattleObjects(false).ToList()) {
    if (enemy != nullptr) visit(*enemy);
  }
  // A token with a time other than 0 may be put down with nobody in reach. With a time of 0 and no
  // hit the drop is refused.
  m_IsEnableRange = hit || token.Time() != 0;
}

// Can be called with parts of the drag missing, as each object is checked before use. The first
// half undoes what any drag set up; the second half is skipped when a finished move keeps its
// figure.
void CharacterGraspIcon::Clear(const std::string& reason, bool isInvalidCharacterClear) {
  m_lastClearReason = reason;
  m_IsMoveOnlyObject = false;
  if (m_enemyTargetPointer != nullptr) m_enemyTargetPointer->SetActive(false);
  ClearAllTargetPointers();
  if (m_tokenOwnerLostCallId > 0) {
    PlayerManager::Instance()->RemoveTokenOwnerLostCall(m_tokenOwnerLostCallId);
    // The id is marked as unused, so a second Clear or the next SetData does not remove the call
    // again.
    m_tokenOwnerLostCallId = -1;
  }
  if (m_SummonCancelButton != nullptr) m_SummonCancelButton->SetActive(false);
  if (m_SummonCancelSelect != nullptr) m_SummonCancelSelect->SetActive(false);
  m_cancelShown = false;
  DestroyPlayer();
  m_SummonIcon = nullptr;
  if (isInvalidCharacterClear) return;
  DestroyCharacterObject(false);
  if (m_InRangeData != nullptr) m_InRangeData->SetActive(false);
  if (m_OutRangeData != nullptr) m_OutRangeData->SetActive(false);
  gameObject()->SetActive(false);
  CharacterMovement::DropoffMovePoint();
  // The callbacks come last, when the icon is already inactive and the figure gone. The snap
  // callback runs here even if no point was selected, so its handler has to accept that.
  if (EndGraspIconAction) EndGraspIconAction();
  if (EndSnapSummonPointAction) EndSnapSummonPointAction();
}

void CharacterGraspIcon::LostCallTokenOwner(const std::shared_ptr<TokenData>& tokenData) {
  // Compares the pointers, so only the very data object in hand ends the drag, not another token
  // with equal values. The null test keeps a null argument from matching empty data.
  if (tokenData != nullptr && tokenData == m_SummonPlayerData) Clear(ReasonOwnerLost, false);
}

void CharacterGraspIcon::DestroyCharacterObject(bool isSelfInactive) {
  if (m_CharacterObject != nullptr) engine::Destroy(m_CharacterObject->gameObject());
  m_CharacterObject = nullptr;
  // Switches off the icon as well when asked; callers that build a new figure right after pass
  // false.
  if (isSelfInactive) gameObject()->SetActive(false);
}

void CharacterGraspIcon::DestroyPlayer() {
  if (m_Player != nullptr) engine::Destroy(m_Player->gameObject());
  m_Player = nullptr;
}

// Clear does not call this, so a line begun at pick-up is not cut by the drop.
void CharacterGraspIcon::StopVoice() {
  if (m_SoundPlayer != nullptr) m_SoundPlayer->StopOrCancel();
  m_SoundPlayer = nullptr;
}

void CharacterGraspIcon::AdjustCharacterSpeed() {
  if (m_CharacterObject != nullptr) m_CharacterObject->SetUnscaledTime(true);
}

void CharacterGraspIcon::ActChangeMoveRouteInfo(Player* selectPlayer) {
  if (selectPlayer == nullptr) return;
  // The points of the earlier route are dropped before those of the new unit are picked up; the
  // other way round the new marks would be lost.
  CharacterMovement::DropoffMovePoint();
  CharacterMovement::PickupMovePoint(selectPlayer);
  // The selected point belonged to the earlier route, so it is let go and the listener is told,
  // but only if there was one.
  if (m_SelectSummonPoint != nullptr) {
    m_SelectSummonPoint = nullptr;
    if (EndSnapSummonPointAction) EndSnapSummonPointAction();
  }
}
