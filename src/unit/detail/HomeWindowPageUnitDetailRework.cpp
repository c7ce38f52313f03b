/*
 * Shows one unit in a detail window, either an owned unit or a picture-book card, and runs its
 * growth actions. The static openers create the window asynchronously, then fill it through
 * SetupOwnedUnit or SetupPictureUnit, which both call Initialize before SetPlayerData.
 * SetPlayerData is the central redraw: it stores the unit in m_basePlayerData, which the other
 * methods read, and refreshes skills, status, buttons and badges. Growth actions go out through
 * the IUnitGrowthScreens service or the server, and their callbacks return through Rebuild or
 * SetPlayerData. At most one growth dialog is tracked at a time, so that its button can toggle it
 * and a unit change can redraw it.
 */
#include "unit/detail/HomeWindowPageUnitDetailRework.h"

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/EquipmentManager.h"
#include "account/states/units/PlayerGrowthCheck.h"
#include "account/units/GameDataFactory.h"
#include "account/units/UnitBasisData.h"
#include "account/units/UnitCommonDataManager.h"
#include "account/units/talents/AbilityDataBase.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/screen/UICanvasType.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/cSoundPlayer.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "server/access/ServerAccessManager.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/pages/WindowPageManager.h"

namespace {

using Window = HomeWindowPageUnitDetailRework;
using Pages = WindowPageManager;

// Common creation path of the openers. The ready callback can receive a null window, so each
// opener tests for that before it touches anything.
std::shared_ptr<CoroutineRunner> CreateWindow(std::function<void(engine::Ref<Window>)> ready, bool ignoreIfExists,
                                              bool ignoreIfExistsOpen) {
  return Pages::CreateWindowAsync<Window>(Window::PrefabPath, std::move(ready), CanvasCoverManager::Type::LoadingText, true,
                                          ignoreIfExists, ignoreIfExistsOpen);
}

engine::Ref<BaseScene> NowScene() {
  auto changer = SceneChanger::Instance();
  return changer != nullptr ? changer->GetNowScene() : nullptr;
}

// Gives the rarity as the text that the dress-up screen takes. A value outside the four listed
// becomes "Unknown".
std::string RarityName(CharacterType::RarityType rarity) {
  switch (rarity) {
    case CharacterType::RarityType::R: return "R";
    case CharacterType::RarityType::HR: return "HR";
    case CharacterType::RarityType::SR: return "SR";
    case CharacterType::RarityType::SSR: return "SSR";
    default: return "Unknown";
  }
}

}  // namespace

// Points the page manager's UnitDetail parent at the current scene's top canvas. If the manager,
// the scene or the canvas is absent, the former parent stays.
void Window::SetUnitDetailParent() {
  auto pages = Pages::Instance();
  auto changer = SceneChanger::Instance();
  if (pages == nullptr || changer == nullptr) return;
  if (auto scene = changer->GetNowScene()) {
    if (engine::Ref<engine::Transform> top = scene->GetUICanvas(UICanvasType::TopUnitDetail)) {
      pages->SetPageParent(Pages::ParentType::UnitDetail, top.get());
    }
  }
}

// Looked up on each use and not cached. The result may be null when no service is bound, so
// callers test it and skip the screen part.
std::shared_ptr<IUnitGrowthScreens> Window::Screens() const { return ServiceLocator::Find<IUnitGrowthScreens>(); }

// ---- Opening ----

std::shared_ptr<CoroutineRunner> Window::Open(int registIndex, ShiftFunction getShiftFunction, Callback callback,
                                              bool isOrigin, bool isEnableBg, bool ignoreIfExists, bool ignoreIfExistsOpen,
                                              DetailPattern pattern, std::optional<std::string> bgSprite,
                                              std::shared_ptr<DeckData> deckData) {
  return CreateWindow(
      [=](engine::Ref<Window> window) {
        if (window == nullptr) return;
        // Has to be set before SetPatter, which shows the skin button only for a Normal pattern
        // that is not origin.
        window->IsOrigin = isOrigin;
        if (isOrigin && window->m_SkinChange != nullptr) window->m_SkinChange->SetActive(false);
        window->ApplyBackground(isEnableBg, bgSprite);
        window->SetupOwnedUnit(registIndex, getShiftFunction, deckData);
        // Follows the unit setup because the unique weapon views it refreshes depend on the shown
        // unit and on the unlock flag from Initialize.
        window->SetPatter(pattern);
        window->OpenUnder();
        if (callback) callback(window);
      },
      ignoreIfExists, ignoreIfExistsOpen);
}

std::shared_ptr<CoroutineRunner> Window::Open(std::shared_ptr<PlayerData> playerData, ShiftFunction getShiftFunction,
                                              bool isShiftCharaId, Callback callback, bool isOrigin, bool isEnableBg,
                                              bool ignoreIfExists, bool ignoreIfExistsOpen, bool isEnableMaxLevel,
                                              DetailPattern pattern, std::optional<std::string> bgSprite) {
  // Translates the flag into a hint and passes no header or help override. ShiftHint::UseRaw
  // cannot be expressed by the flag, so callers who need it use the overload that takes a hint.
  return Open(std::move(playerData), std::move(getShiftFunction),
              isShiftCharaId ? ShiftHint::IdIsCardId : ShiftHint::IdIsInvId, std::move(callback), isOrigin, isEnableBg,
              ignoreIfExists, ignoreIfExistsOpen, isEnableMaxLevel, pattern, std::nullopt, std::nullopt,
              std::move(bgSprite));
}

std::shared_ptr<CoroutineRunner> Window::Open(std::shared_ptr<PlayerData> playerData, ShiftFunction getShiftFunction,
                                              ShiftHint shiftHint, Callback callback, bool isOrigin, bool isEnableBg,
                                              bool ignoreIfExists, bool ignoreIfExistsOpen, bool isEnableMaxLevel,
                                              DetailPattern pattern, std::optional<int> headerCustomId,
                                              std::optional<std::string> helpId, std::optional<std::string> bgSprite) {
  return CreateWindow(
      [=](engine::Ref<Window> window) {
        if (window == nullptr) return;
        window->IsOrigin = isOrigin;
        window->SetupPictureUnit(playerData, getShiftFunction, shiftHint, isEnableMaxLevel);
        if (isOrigin && window->m_SkinChange != nullptr) window->m_SkinChange->SetActive(false);
        window->ApplyBackground(isEnableBg, bgSprite);
        window->SetPatter(pattern);
        // Both overrides are optional and are applied before the page opens. Without a value the
        // window keeps its own header and help.
        if (headerCustomId) window->SetHeaderCustomId(*headerCustomId);
        if (helpId) window->SetHelpId(*helpId);
        window->OpenUnder();
        if (callback) callback(window);
      },
      ignoreIfExists, ignoreIfExistsOpen);
}

// Creates and fills the window but does not open it as a page. There is no OpenUnder call, and
// IsOrigin and the background are left as they are, so opening is up to the callback.
std::shared_ptr<CoroutineRunner> Window::OpenMinimum(std::shared_ptr<PlayerData> playerData, ShiftFunction getShiftFunction,
                                                     bool isShiftCharaId, Callback callback, bool ignoreIfExists,
                                                     bool ignoreIfExistsOpen, DetailPattern pattern) {
  return CreateWindow(
      [=](engine::Ref<Window> window) {
        if (window == nullptr) return;
        window->SetupPictureUnit(playerData, getShiftFunction, isShiftCharaId ? ShiftHint::IdIsCardId : ShiftHint::IdIsInvId,
                                 false);
        window->SetPatter(pattern);
        if (callback) callback(window);
      },
      ignoreIfExists, ignoreIfExistsOpen);
}

// With isEnableBg false the background object is left in its present state, not hidden. A missing
// sprite name keeps the sprite already set.
void Window::ApplyBackground(bool isEnableBg, const std::optional<std::string>& bgSprite) {
  if (!isEnableBg || m_UnitDetailBg == nullptr) return;
  if (bgSprite) m_UnitDetailBg->SetSprite(*bgSprite);
  m_UnitDetailBg->gameObject()->SetActive(true);
}

void Window::OpenUnder() {
  // The parent is set first, because OpenPage places the window under whatever UnitDetail parent
  // is registered at that moment.
  SetUnitDetailParent();
  if (auto pages = Pages::Instance()) {
    pages->OpenPage(engine::Ref<WindowPage>(this), Pages::Adjunct::BackAndHeaderTitle, Pages::ParentType::UnitDetail);
  }
}

// Fills the window from the account. If the inventory id is not owned, the unit is null,
// SetPlayerData returns at once and no unit is shown, but the icon data still carries the id.
void Window::SetupOwnedUnit(int invId, ShiftFunction getShiftFunction, std::shared_ptr<DeckData> deckData) {
  m_invId = invId;
  auto unit = GameDataBuilders::CreatePossUnitFromInvId(invId, deckData.get());
  m_iconType = std::make_shared<cIconKeysDataUnit>(eIconType::Unit, unit, invId);
  // Moved only now, because the unit above is built through a raw pointer to the same deck.
  m_deckData = std::move(deckData);
  // Initialize has to come before SetPlayerData: it prepares the skill view, hides the level buff
  // button and switches the level toggle on or off, and SetPlayerData then builds on all three.
  Initialize(std::move(getShiftFunction), ShiftHint::IdIsInvId, false);
  SetPlayerData(unit);
  UserData::Instance()->HaveSeenFace(eBattleObjectType::Character, invId);
}

// Fills the window from a card and not from the account. Here the icon's Id is the card id, or 0
// without a unit, and m_invId is not set.
void Window::SetupPictureUnit(std::shared_ptr<PlayerData> playerData, ShiftFunction getShiftFunction, ShiftHint shiftHint,
                              bool isEnableMaxLevel) {
  const int cardId = playerData != nullptr ? playerData->Id() : 0;
  m_iconType = std::make_shared<cIconKeysDataUnit>(eIconType::PictureUnit, playerData, cardId);
  Initialize(std::move(getShiftFunction), shiftHint, isEnableMaxLevel);
  // The icon data above keeps the unit that was passed in. Only the unit shown is replaced by its
  // max-level form.
  if (isEnableMaxLevel && playerData != nullptr) playerData = GameDataBuilders::CreateMaxLevelPlayerData(cardId);
  SetPlayerData(playerData);
}

// Sets up what does not depend on the shown unit: moving between units, the weapon unlock, the
// skill hooks, the level toggle and the scene UI. It registers open and close functions, so it is
// meant to run once per window.
void Window::Initialize(ShiftFunction getShiftFunction, ShiftHint shiftHint, bool isEnableMaxLevel) {
  m_getShiftFunction = std::move(getShiftFunction);
  m_shiftHint = shiftHint;
  m_isEnableMaxLevel = isEnableMaxLevel;
  if (m_shiftButtons != nullptr) m_shiftButtons->SetActive(m_getShiftFunction != nullptr);

  const int unlockQuest = ExtraDefine::GetDefineData(ExtraDefine::Int::Game_UniqueWeapon_UnlockQuestId);
  const auto quests = QuestDataBase::Instance();
  // The unlock needs both a valid quest row and a cleared quest. If the defined id has no row, the
  // feature stays locked.
  m_unlockedUniqueWeapon = quests->GetDataFromId(unlockQuest).IsValid() && quests->GetQuestClear(unlockQuest);
  if (m_uniqueWeaponButton != nullptr) m_uniqueWeaponButton->SetActive(m_unlockedUniqueWeapon);
  // Hidden until SetPlayerData finds a unit whose level buff difference is not zero.
  if (m_lvBuffBonusButton != nullptr) m_lvBuffBonusButton->SetActive(false);

  // The hooks can outlive the window, so they hold this reference and test it before each use
  // instead of capturing a bare this.
  engine::Ref<Window> self(this);
  if (auto screens = Screens()) {
    IUnitGrowthScreens::SkillViewHooks hooks;
    hooks.attachAbility = [self](bool grey, int slot, std::optional<cAbilityData> data) {
      if (self != nullptr) self->OnAttachAbility(grey, slot, std::move(data));
    };
    hooks.exSkillReinforced = [self] {
      if (self != nullptr) self->Rebuild();
    };
    hooks.exSkillChosen = [self](int index) {
      if (self != nullptr) self->ChangeSkill(index);
    };
    hooks.exSkillDialogCreated = [self](engine::Ref<WindowCreatePage> page) {
      if (self != nullptr) self->RegisterUpgradeWindow(page, eUpgradeWindow::ExSkill);
    };
    // Answers true when the window is gone, so the skill view does not open a dialog for it.
    hooks.refuseExSkillDialog = [self] { return self == nullptr || self->RefuseExSkillDialog(); };
    screens->SetupSkillView(*this, std::move(hooks));
  }
  SetHideBehind(true);

  if (m_levelToggleGroup != nullptr) {
    // The toggle is active only for max-level previews. SetPlayerData tests that active state, so
    // this line also decides whether the toggle may replace the unit.
    m_levelToggleGroup->gameObject()->SetActive(isEnableMaxLevel);
    m_levelToggleGroup->Select(0);
    // A press only passes the current unit in again. SetPlayerData reads the selected button
    // itself and builds the matching level.
    m_levelToggleGroup->SetPressEvent([self](int) {
      if (self != nullptr) self->SetPlayerData(self->m_basePlayerData);
    });
  }
  if (m_gachaLatentAwakeningButton != nullptr) m_gachaLatentAwakeningButton->SetActive(isEnableMaxLevel);

  // The scene's UI is hidden when the window starts to open and comes back only when closing has
  // finished. The two functions belong together: without the second the scene would stay without
  // its UI.
  AddStartOpenFunction([] {
    if (auto scene = NowScene()) scene->HideUI();
  });
  AddFinishCloseFunction([] {
    if (auto scene = NowScene()) scene->ShowUI();
  });
}

// Registers the greeting voice and the removal of the standing picture, then draws picture and
// status for the unit set so far.
void Window::Start() {
  engine::Ref<Window> self(this);
  AddFinishOpenFunction([self] {
    if (self != nullptr) self->PlayVoice(eVoiceType::Sortie);
  });
  // The picture goes when closing starts, not when it ends, so it does not stay behind during the
  // closing animation.
  AddStartCloseFunction([self] {
    if (self == nullptr) return;
    if (auto screens = self->Screens()) screens->DestroyStandingPicture(*self);
  });
  if (m_fastToast != nullptr) cToastUtl::Setup(*m_fastToast);
  // Initialize decides by the shift function alone. During the tutorial the buttons are hidden
  // even when there is a function.
  if (m_shiftButtons != nullptr && !TutorialManager::Instance()->IsEndTutorial()) m_shiftButtons->SetActive(false);
  if (auto screens = Screens()) {
    screens->DrawStandingPicture(*this, m_basePlayerData, IsOrigin, StandingPictureOrder);
    screens->ShowStatus(*this, m_basePlayerData);
  }
}

void Window::OnDisable() { StopVoice(VoiceFadeTime); }

// The level buff help must not appear over a growth dialog. If one is open, the check runs when
// that dialog closes, through the function added in RegisterUpgradeWindow.
void Window::ActFinishOpenFunction() {
  if (m_currentUnitUpgradeWindow == nullptr) LevelBuffHelpCheck();
}

// Redirects the copied references to the clone's own objects. A new object field has to be added
// here as well, or the clone would go on using the object of its template.
void Window::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  // The list holds pointers to the fields, so each field is replaced in place.
  for (auto* obj :
       {&m_animation, &m_uiRoot, &m_showButton, &m_hideButton, &m_shiftButtons, &m_unitStandingPicture, &m_unitStatusDialog,
        &m_unitSkillDialog, &m_botButtonRoot, &EquipNum, &AwakingNum, &m_SkinChange, &m_uniqueWeaponNameView,
        &m_uniqueWeaponNotCreated, &m_uniqueWeaponButton, &m_lvBuffBonusButton, &m_gachaLatentAwakeningButton}) {
    *obj = map(*obj);
  }
  m_fastToast = map(m_fastToast);
  m_equipButton = map(m_equipButton);
  m_levelUpButton = map(m_levelUpButton);
  m_UnitDetailBg = map(m_UnitDetailBg);
  m_levelToggleGroup = map(m_levelToggleGroup);
}

// ---- Showing ----

void Window::SetPatter(DetailPattern pattern) {
  m_detailPattern = pattern;
  const bool normal = pattern == DetailPattern::Normal;
  if (m_botButtonRoot != nullptr) m_botButtonRoot->SetActive(normal);
  if (m_SkinChange != nullptr) m_SkinChange->SetActive(normal && !IsOrigin);
  if (auto screens = Screens()) screens->RestrictUnitCustomSetting(*this, normal);
  // The weapon button depends on the pattern too, because Rental shows it without the unlock. It
  // has to be refreshed even when the unit stays the same.
  UpdateUniqueWeaponViews();
}

// If playerData is null the shown unit stays, and the voice played is that unit's.
void Window::SetPlayerData(std::shared_ptr<PlayerData> playerData, bool playVoice) {
  SetPlayerData(std::move(playerData));
  if (playVoice) PlayVoice(eVoiceType::Sortie);
}

// Every change of the shown unit passes through here. A null unit is ignored and leaves the window
// as it was.
void Window::SetPlayerData(std::shared_ptr<PlayerData> playerData) {
  if (playerData == nullptr) return;
  // With an active toggle the unit passed in serves only for its card id. Button 0 gives the
  // max-level form of that card, any other button the form from CreatePlayerData. If building
  // fails, the unit passed in is shown.
  if (m_levelToggleGroup != nullptr && m_levelToggleGroup->gameObject()->activeInHierarchy()) {
    const int cardId = playerData->Id();
    auto toggled = m_levelToggleGroup->GetSelectButtonNumber() == 0 ? GameDataBuilders::CreateMaxLevelPlayerData(cardId)
                                                                    : GameDataBuilders::CreatePlayerData(cardId);
    if (toggled != nullptr) playerData = std::move(toggled);
  }
  // Stored before the redraws below, since the dialog, the equipment badge and the weapon views
  // read this field and not the parameter.
  m_basePlayerData = playerData;
  auto screens = Screens();
  if (screens) screens->ShowSkills(*this, playerData);

  if (m_SkinChange != nullptr) {
    // The skin button can be pressed when at least one skin of this card is within its term. Null
    // rows are skipped, and without a skin table the button is disabled.
    bool anySkin = false;
    if (const auto& skins = GameDataFactory::Instance()->UnitSkinTable) {
      for (const cUnitSkin* skin : skins->GetSingleUnitAllSkinData(playerData->Id())) {
        anySkin = anySkin || (skin != nullptr && skin->IsInTerm());
      }
    }
    if (auto button = m_SkinChange->GetComponent<engine::Button>()) button->SetInteractable(anySkin);
  }

  if (screens) screens->ShowStatus(*this, playerData);
  if (m_lvBuffBonusButton != nullptr) m_lvBuffBonusButton->SetActive(!playerData->UnitLvBuffParamDiff().IsZero());

  // Both growth buttons always share one grey state.
  const bool growthTarget = EventDataBase::Instance()->IsEventGrowthTargetUnit(playerData->Id());
  if (m_equipButton != nullptr) m_equipButton->SetGrayout(growthTarget);
  if (m_levelUpButton != nullptr) m_levelUpButton->SetGrayout(growthTarget);

  // An open growth dialog follows the unit, so it does not go on showing the previous one.
  RedrawUpgradeWindow();
  UpdateEquipBadge();
  UpdateAwakeBadge(*playerData);
  UpdateUniqueWeaponViews();
}

// Lights the badge when the unit can change class, or when an empty slot has a wanted item in
// stock.
void Window::UpdateEquipBadge() {
  if (EquipNum == nullptr || m_basePlayerData == nullptr) return;
  const auto owned = UserData::Instance()->GetPossUnitFromInvId(m_iconType != nullptr ? m_iconType->Id : m_invId);
  if (owned == nullptr) return;  // not an owned unit: the badge keeps its state
  bool show = PlayerGrowthCheck::CanClassChange(*m_basePlayerData);
  if (!show) {
    if (const auto pattern = PlayerGrowthCheck::GetTargetEquipmentPatterns(*m_basePlayerData)) {
      const auto equipment = EquipmentManager::Instance();
      // Stops at the first hit. For example, if slot 0 is filled and the item for slot 1 is in
      // stock, show becomes true and slots 2 and 3 are not looked at.
      for (int slot = 0; slot < 4 && !show; ++slot) {
        if (owned->IsEquippedSlot(slot)) continue;
        const auto& itemId =
            static_cast<std::size_t>(slot) < pattern->pattern.size() ? pattern->pattern[slot] : std::nullopt;
        show = itemId.has_value() && equipment->IsExistEquipment(*itemId);
      }
    }
  }
  EquipNum->SetActive(show);
}

void Window::UpdateAwakeBadge(const PlayerData& unit) {
  // The badge means there is unused awakening cost. With 3 of 10 used it shows, with 10 of 10 it
  // is hidden.
  if (AwakingNum != nullptr) AwakingNum->SetActive(unit.UseAwakingCost() < unit.MaxAwakingCost());
}

// Called from SetPatter as well as SetPlayerData, because the result depends on both pattern and
// unit. Without the button object the name and label are not touched either.
void Window::UpdateUniqueWeaponViews() {
  if (m_uniqueWeaponButton == nullptr) return;
  const bool rental = m_detailPattern == DetailPattern::Rental;
  const bool has = m_basePlayerData != nullptr && m_basePlayerData->UniqueWeaponId() != 0;
  // A rental unit shows its weapon even before the player has unlocked the feature, but a unit
  // without a weapon id never shows the button.
  const bool show = (m_unlockedUniqueWeapon || rental) && has;
  m_uniqueWeaponButton->SetActive(show);
  if (!show) return;
  if (m_uniqueWeaponNameView != nullptr) m_uniqueWeaponNameView->SetActive(true);
  if (m_uniqueWeaponNotCreated != nullptr) {
    // Level 0 counts as not created. The label appears only for the Normal and Rental patterns;
    // under View, Picture and Gacha it is hidden even at level 0.
    const bool own = m_detailPattern == DetailPattern::Normal || rental;
    m_uniqueWeaponNotCreated->SetActive(own && m_basePlayerData->UniqueWeaponLevel() == 0);
  }
}

// Reads the unit again from the account data, with the deck applied, and redraws. Action callbacks
// use it after a change. If the id is no longer owned, an error is logged and the old unit stays
// on screen.
void Window::Rebuild(int invId) {
  auto unit = GameDataBuilders::CreatePossUnitFromInvId(invId, m_deckData.get());
  if (unit == nullptr) {
    engine::Debug::LogError("unit detail: no owned unit of inventory id " + std::to_string(invId));
    return;
  }
  m_basePlayerData = unit;
  SetPlayerData(unit);
}

// Previews the status after gaining exp and tells whether that reaches the maximum level. Only the
// status view changes; m_basePlayerData keeps the real unit. A unit that is not owned or cannot be
// simulated gives false.
bool Window::UpdateUnitExp(int64_t exp) {
  const auto owned = UserData::Instance()->GetPossUnitFromInvId(m_iconType != nullptr ? m_iconType->Id : m_invId);
  if (owned == nullptr) return false;
  const auto simulated = owned->SimulateReinforce(exp, 0, 0);
  const auto unit = simulated != nullptr ? GameDataBuilders::CreatePlayerData(simulated.get(), false) : nullptr;
  if (unit == nullptr) return false;
  if (auto screens = Screens()) screens->ShowStatus(*this, unit);
  return unit->Level() >= unit->MaxLevel();
}

// ---- Moving, voices and toasts ----

void Window::OnShiftButton(int shift) {
  if (!m_getShiftFunction) return;
  m_iconType = m_getShiftFunction(m_iconType, shift);
  // Without a usable neighbour the move ends here, before the voice stops or the shown unit
  // changes.
  if (m_iconType == nullptr || m_iconType->Id < 0) return;
  StopVoice(VoiceFadeTime);
  m_invId = m_iconType->Id;
  std::shared_ptr<PlayerData> unit;
  // What the icon's Id means was settled when the window opened: a card id, an inventory id, or
  // nothing needed because the icon carries the unit itself. With IdIsCardId, m_invId therefore
  // holds a card id from here on.
  switch (m_shiftHint) {
    case ShiftHint::IdIsCardId: unit = GameDataBuilders::CreatePlayerData(m_invId); break;
    case ShiftHint::UseRaw: unit = std::dynamic_pointer_cast<PlayerData>(m_iconType->UnitData); break;
    case ShiftHint::IdIsInvId: unit = GameDataBuilders::CreatePossUnitFromInvId(m_invId, m_deckData.get()); break;
  }
  SetPlayerData(unit);
  PlayVoice(eVoiceType::Sortie);
  // SetPlayerData does not touch the standing picture, so it has to be exchanged separately.
  RedrawStandingPicture();
  LevelBuffHelpCheck();
}

void Window::RedrawStandingPicture() {
  auto screens = Screens();
  if (screens == nullptr) return;
  // The old picture is removed first, so that two never stand together.
  screens->DestroyStandingPicture(*this);
  screens->DrawStandingPicture(*this, m_basePlayerData, IsOrigin, StandingPictureOrder);
}

// One voice at a time: the running one is stopped first, even when no new one can be played. The
// resource id and illustration of the shown unit choose the voice set.
void Window::PlayVoice(eVoiceType voiceType) {
  StopVoice(VoiceFadeTime);
  if (m_basePlayerData == nullptr) return;
  auto sound = SoundManager::Instance();
  if (sound == nullptr) return;
  engine::Ref<Window> self(this);
  m_voicePlayer = sound->PlayVoice(m_basePlayerData->ResourceId(), static_cast<int>(m_basePlayerData->IconDrawIllust()),
                                   voiceType, [self] {
                                     // StopVoice may have cleared the player before this callback
                                     // runs, so the player is tested as well as the window.
                                     if (self == nullptr || self->m_voicePlayer == nullptr) return;
                                     if (self->m_voicePlayer->SoundDataId() == -1) self->m_voicePlayer = nullptr;
                                   });
}

// Can be called repeatedly. After the first call the player is null and later calls do nothing,
// which Close and OnDisable rely on when both run.
void Window::StopVoice(float fadeTime) {
  if (m_voicePlayer == nullptr) return;
  m_voicePlayer->StopOrCancel(fadeTime);
  m_voicePlayer = nullptr;
}

void Window::PlayToast(const std::string& text) {
  if (m_fastToast == nullptr) return;
  m_fastToast->gameObject()->SetActive(true);
  cToastUtl::Play(*m_fastToast, text);
}

void Window::PlayToast(eMessage key) {
  auto message = cMessageExpand::GetMessage(key);
  // If the key has no usable message, a general error text is shown, so the toast is not left
  // empty.
  if (!message.IsEnable()) message = cMessageExpand::GetMessage(eMessage::FOLLOW_TEXT_SEARCH_ERROR);
  PlayToast(message.message());
}

void Window::Close() {
  StopVoice(VoiceFadeTime);
  WindowCreatePage::Close();
}

// Gives the reason why skills cannot be opened under the current pattern, or no value when the
// pattern has none, as with Normal. Picture distinguishes further: an unowned card gets the
// picture text, an owned one the same text as View.
std::optional<eMessage> Window::PatternToast(bool isSubSkill) const {
  switch (m_detailPattern) {
    case DetailPattern::Rental: return eMessage::UNIT_NOT_OPEN_SKILL_DETAIL_RENTAL;
    case DetailPattern::View:
      return isSubSkill ? eMessage::UNIT_NOT_OPEN_SUB_SKILL_DETAIL : eMessage::UNIT_NOT_OPEN_SKILL_DETAIL;
    case DetailPattern::Picture: {
      const bool owned = m_basePlayerData != nullptr && UserData::Instance()->AnyPossessUnitCardId(m_basePlayerData->Id());
      if (!owned) return eMessage::UNIT_NOT_OPEN_SKILL_DETAIL_PICTURE;
      return isSubSkill ? eMessage::UNIT_NOT_OPEN_SUB_SKILL_DETAIL : eMessage::UNIT_NOT_OPEN_SKILL_DETAIL;
    }
    case DetailPattern::Gacha: return eMessage::UNIT_NOT_OPEN_SKILL_DETAIL_GACHA;
    default: return std::nullopt;
  }
}

// ---- The tracked growth dialog ----

bool Window::CloseUpgradeWindow(eUpgradeWindow kind) {
  if (m_currentUnitUpgradeWindow == nullptr) return false;
  // Compared before closing, because the close function added in RegisterUpgradeWindow resets the
  // kind. The local copy of the page is taken for the same reason.
  const bool same = m_currentUpgradeKind == kind;
  auto page = m_currentUnitUpgradeWindow;
  page->Close();
  return same;
}

// Makes a dialog the tracked one. Each opener calls this once the page exists, and the entry
// clears itself when the page has closed.
void Window::RegisterUpgradeWindow(engine::Ref<WindowCreatePage> page, eUpgradeWindow kind) {
  if (page == nullptr) return;
  m_currentUnitUpgradeWindow = page;
  m_currentUpgradeKind = kind;
  engine::Ref<Window> self(this);
  page->AddFinishCloseFunction([self, page] {
    // A dialog that finishes closing after a newer one was registered must not clear the newer
    // entry, so the page is compared first.
    if (self == nullptr || self->m_currentUnitUpgradeWindow != page) return;
    self->m_currentUnitUpgradeWindow = nullptr;
    self->m_currentUpgradeKind = eUpgradeWindow::None;
    // Makes up for the help check that was held back while the dialog was open, unless the detail
    // window itself is already closing.
    if (!self->IsStartClosing()) self->LevelBuffHelpCheck();
  });
}

// Sets the open dialog up again for the current unit, without opening a new one. Does nothing
// while no dialog is tracked.
void Window::RedrawUpgradeWindow() {
  auto page = m_currentUnitUpgradeWindow;
  auto screens = Screens();
  if (page == nullptr || screens == nullptr || m_basePlayerData == nullptr || m_iconType == nullptr) return;
  const bool growthTarget = EventDataBase::Instance()->IsEventGrowthTargetUnit(m_basePlayerData->Id());
  switch (m_currentUpgradeKind) {
    case eUpgradeWindow::LevelUp:
      // Level-up and equipment are locked for an event growth target, so moving to such a unit
      // closes the dialog instead of filling it.
      if (growthTarget) {
        page->Close();
      } else {
        screens->SetupLevelUp(page, m_iconType->Id, m_basePlayerData, m_deckData, UpgradeWindowOrder);
      }
      break;
    case eUpgradeWindow::Equip:
      if (growthTarget) {
        page->Close();
      } else {
        screens->SetupEquip(page, m_iconType->Id, UpgradeWindowOrder, 0);
      }
      break;
    case eUpgradeWindow::Awake:
      // The second argument is the card id for a max-level preview and 0 for a unit from the
      // account. OnLatentAwakeningButton opens the dialog by the same rule.
      screens->SetupAwake(page, m_invId, m_isEnableMaxLevel ? m_basePlayerData->Id() : 0, m_basePlayerData->MaxAwakingCost(),
                          CreateAwakeDataList());
      break;
    case eUpgradeWindow::ExSkill: screens->SetupExSkill(page, m_basePlayerData, m_invId); break;
    case eUpgradeWindow::None: break;
  }
}

// Offers the level buff help only under the Normal pattern and for a unit that has a buff
// difference.
void Window::LevelBuffHelpCheck() {
  if (m_basePlayerData == nullptr || m_detailPattern != DetailPattern::Normal) return;
  if (m_basePlayerData->UnitLvBuffParamDiff().IsZero()) return;
  engine::Ref<Window> self(this);
  // The callback runs the whole check again, so the conditions are tested against the unit shown
  // at that time and not the one shown now.
  TutorialManager::Instance()->BrowseAfterTutorialHelp("unit_lv_buff_unlock", "AFTER_TUTORIAL_UNIT_LV_BUFF_HELP_ID", [self] {
    if (self != nullptr) self->LevelBuffHelpCheck();
  });
}

// ---- Growth actions ----

void Window::OnLevelUpButton() {
  if (IsGrowthGrayOut()) {
    PlayToast(eMessage::COMMON_SYSTEM_LOCKED_EVENT_TERM);
    return;
  }
  // Comes before the max-level test, so an open dialog can still be closed once the unit has
  // reached its maximum.
  if (CloseUpgradeWindow(eUpgradeWindow::LevelUp)) return;
  if (m_basePlayerData == nullptr || m_iconType == nullptr) return;
  if (m_basePlayerData->IsLevelMax()) {
    PlayToast(eMessage::UNIT_LEVELUP_IS_MAX_LEVEL);
    return;
  }
  auto screens = Screens();
  if (screens == nullptr) return;
  engine::Ref<Window> self(this);
  IUnitGrowthScreens::LevelUpHooks hooks;
  hooks.completed = [self](std::shared_ptr<PlayerData> unit) {
    if (self != nullptr) self->SetPlayerData(std::move(unit));
  };
  hooks.voice = [self](eVoiceType voice) {
    if (self != nullptr) self->PlayVoice(voice);
  };
  hooks.started = [self] {
    if (self != nullptr) self->StopVoice(VoiceFadeTime);
  };
  // The dialog may refuse for several reasons. Only the maximum level is explained with a toast
  // here.
  hooks.cannotDecide = [self] {
    if (self != nullptr && self->m_basePlayerData != nullptr && self->m_basePlayerData->IsLevelMax()) {
      self->PlayToast(eMessage::UNIT_LEVELUP_IS_MAX_LEVEL);
    }
  };
  screens->OpenLevelUp(m_iconType->Id, m_basePlayerData, m_deckData, UpgradeWindowOrder, std::move(hooks),
                       [self](engine::Ref<WindowCreatePage> page) {
                         // Registered when the page arrives, since it is created asynchronously.
                         // From then on the button toggles it and a unit change redraws it.
                         if (self == nullptr || page == nullptr) return;
                         self->RegisterUpgradeWindow(page, eUpgradeWindow::LevelUp);
                       });
}

void Window::OnEquipButton() {
  if (IsGrowthGrayOut()) {
    PlayToast(eMessage::COMMON_SYSTEM_LOCKED_EVENT_TERM);
    return;
  }
  OpenStateWindow(eUnitMainState::Equipment, 0);
}

// Entry point by growth state. Reinforce takes the same path as the level-up button, Equipment
// opens its dialog at the given slot, and other states are ignored.
void Window::OpenStateWindow(eUnitMainState mainState, int equipSlotId) {
  if (mainState == eUnitMainState::Reinforce) {
    OnLevelUpButton();
    return;
  }
  if (mainState != eUnitMainState::Equipment) return;
  if (CloseUpgradeWindow(eUpgradeWindow::Equip)) return;
  auto screens = Screens();
  if (screens == nullptr || m_iconType == nullptr) return;
  engine::Ref<Window> self(this);
  IUnitGrowthScreens::EquipHooks hooks;
  // Reads the icon's Id when it is called, not when the dialog opens, so after a move to another
  // unit it rebuilds the one now shown.
  auto rebuild = [self] {
    if (self != nullptr && self->m_iconType != nullptr) self->Rebuild(self->m_iconType->Id);
  };
  hooks.equipped = rebuild;
  hooks.classChanged = rebuild;
  hooks.classChangeVoice = [self](eVoiceType voice) {
    if (self != nullptr) self->PlayVoice(voice);
  };
  hooks.classChangeStarted = [self] {
    if (self != nullptr) self->StopVoice(VoiceFadeTime);
  };
  screens->OpenEquip(m_iconType->Id, UpgradeWindowOrder, equipSlotId, std::move(hooks),
                     [self](engine::Ref<WindowCreatePage> page) {
                       if (self == nullptr || page == nullptr) return;
                       self->RegisterUpgradeWindow(page, eUpgradeWindow::Equip);
                     });
}

// Lists the five awakening slots of the card with ability, cost and state. Without a unit or a
// card row the list is empty.
std::vector<IUnitGrowthScreens::AwakeAbilityData> Window::CreateAwakeDataList() const {
  std::vector<IUnitGrowthScreens::AwakeAbilityData> list;
  if (m_basePlayerData == nullptr) return list;
  const auto card = GameDataFactory::Instance()->GetUnitCard(m_basePlayerData->Id(), eBattleObjectType::Player);
  if (card == nullptr) return list;
  const int abilities[5] = {card->awakingAbilityId1, card->awakingAbilityId2, card->awakingAbilityId3,
                            card->awakingAbilityId4, card->awakingAbilityId5};
  const int costs[5] = {card->awakingCost1, card->awakingCost2, card->awakingCost3, card->awakingCost4, card->awakingCost5};
  const auto& awakened = m_basePlayerData->GetAwakeAbility();
  for (int i = 0; i < 5; ++i) {
    IUnitGrowthScreens::AwakeAbilityData data;
    // Slot ids count from 1 while the arrays count from 0. If the unit has awakened slots 1 and 3,
    // the entries at index 0 and 2 are enabled.
    data.Id = i + 1;
    data.AbilityId = abilities[i];
    if (const cAbilityData* row = AbilityDataBase::Instance()->GetLoadData(eAbilityType::Normal, abilities[i])) {
      data.Name = row->name;
    }
    data.Cost = costs[i];
    data.Enable = std::find(awakened.begin(), awakened.end(), data.Id) != awakened.end();
    list.push_back(std::move(data));
  }
  return list;
}

void Window::OnLatentAwakeningButton() {
  if (CloseUpgradeWindow(eUpgradeWindow::Awake)) return;
  auto screens = Screens();
  if (screens == nullptr || m_basePlayerData == nullptr) return;
  // A nonzero card id marks a max-level preview; an account unit passes 0.
  const int previewCardId = m_isEnableMaxLevel ? m_basePlayerData->Id() : 0;
  engine::Ref<Window> self(this);
  IUnitGrowthScreens::AwakeHooks hooks;
  hooks.closed = [self](std::vector<int> slots) {
    if (self != nullptr) self->OnAwakeDialogClosed(slots);
  };
  hooks.itemUse = [self] {
    if (self != nullptr) self->OnAwakeItemUse();
  };
  hooks.voice = [self](eVoiceType voice) {
    if (self != nullptr) self->PlayVoice(voice);
  };
  hooks.toast = [self](const std::string& text) {
    if (self != nullptr) self->PlayToast(text);
  };
  screens->OpenAwake(m_invId, previewCardId, m_basePlayerData->MaxAwakingCost(), CreateAwakeDataList(), std::move(hooks),
                     [self](engine::Ref<WindowCreatePage> page) {
                       if (self == nullptr || page == nullptr) return;
                       self->RegisterUpgradeWindow(page, eUpgradeWindow::Awake);
                     });
}

// Turns the slots chosen in the dialog into a server request that carries only the newly chosen
// ones. With 1 and 2 awakened and 1, 2 and 4 chosen, the list sent is just 4.
void Window::OnAwakeDialogClosed(const std::vector<int>& slots) {
  if (m_basePlayerData == nullptr) return;
  const auto& awakened = m_basePlayerData->GetAwakeAbility();
  std::vector<int> send;
  if (!awakened.empty() && slots.empty()) {
    // Clearing every slot is sent as an empty list.
  } else {
    for (int slot : slots) {
      if (std::find(awakened.begin(), awakened.end(), slot) == awakened.end()) send.push_back(slot);
    }
    // Nothing new was chosen, so no request is sent. This also covers a unit with nothing awakened
    // and an empty choice.
    if (send.empty()) return;
  }
  auto manager = ServerAccessManager::Instance();
  if (manager == nullptr) return;
  engine::Ref<Window> self(this);
  manager->UpdateAwakingAbility(
      m_invId, send,
      [self](std::shared_ptr<ServerData::UpdateAwakingAbilityResponseData>) {
        if (self == nullptr) return;
        self->Rebuild();
        if (auto screens = self->Screens()) {
          // The dialog may have been closed or replaced by another kind before the answer arrived,
          // so the kind is tested before the page is filled.
          if (self->CurrentUpgradeWindowKind() == eUpgradeWindow::Awake && self->m_basePlayerData != nullptr) {
            screens->SetupAwake(self->m_currentUnitUpgradeWindow, self->m_invId, 0, self->m_basePlayerData->MaxAwakingCost(),
                                self->CreateAwakeDataList());
          }
        }
        if (auto fresh = GameDataBuilders::CreatePossUnitFromInvId(self->m_invId, self->m_deckData.get())) {
          self->UpdateAwakeBadge(*fresh);
        }
      },
      nullptr);
}

// Exchanges the unit's awakening item for points through the shop entry that the item names.
// Without such an item nothing is sent.
void Window::OnAwakeItemUse() {
  const cItemUnitAwake* item = GameDataFactory::Instance()->GetUnitAwakeItem(m_basePlayerData.get());
  if (item == nullptr) return;
  auto manager = ServerAccessManager::Instance();
  if (manager == nullptr) return;
  engine::Ref<Window> self(this);
  manager->ExchangeAwakePoint(
      item->shop_id, m_invId,
      [self](std::shared_ptr<ServerData::ResponseDataBase>) {
        if (self == nullptr) return;
        self->Rebuild();
        // The refresh and the toast belong to the dialog. If it is no longer the tracked one, only
        // the unit is rebuilt.
        if (self->CurrentUpgradeWindowKind() == eUpgradeWindow::Awake && self->m_basePlayerData != nullptr) {
          if (auto screens = self->Screens()) {
            screens->SetupAwake(self->m_currentUnitUpgradeWindow, self->m_invId, 0, self->m_basePlayerData->MaxAwakingCost(),
                                self->CreateAwakeDataList());
          }
          self->PlayToast(eMessage::UNIT_GET_AWAKE_POINT);
        }
      },
      nullptr);
}

// True means the skill view must not open its dialog: either this press closed the one already
// open, or the pattern forbids it and a toast gives the reason.
bool Window::RefuseExSkillDialog() {
  if (CloseUpgradeWindow(eUpgradeWindow::ExSkill)) return true;
  if (m_detailPattern == DetailPattern::Normal) return false;
  if (const auto toast = PatternToast(false)) PlayToast(*toast);
  return true;
}

// Chooses where the new skill is stored. For a unit in the window's deck it goes to that deck
// slot, otherwise to the unit itself through EquipExSkill.
void Window::ChangeSkill(int skillIndex) {
  engine::Ref<Window> self(this);
  if (m_deckData != nullptr) {
    if (auto slot = m_deckData->GetDeckSlotByUnitInvId(m_invId)) {
      slot->SetSkillIndex(skillIndex);
      // A temporary deck is not sent to the server. The slot already holds the new index, and
      // Rebuild reads the unit through that same deck.
      if (m_deckData->IsTemporary()) {
        Rebuild();
        return;
      }
      if (auto manager = ServerAccessManager::Instance()) {
        manager->UpdateTeam(
            *m_deckData,
            [self](std::shared_ptr<ServerData::ResponseDataBase>) {
              if (self != nullptr) self->Rebuild();
            },
            nullptr);
      }
      // Leaves even when there is no server manager, so a choice made for a deck never changes the
      // unit's own skill.
      return;
    }
  }
  if (auto manager = ServerAccessManager::Instance()) {
    manager->EquipExSkill(
        m_invId, skillIndex,
        [self](std::shared_ptr<ServerData::EquipExSkillResponseData>) {
          if (self != nullptr) self->Rebuild();
        },
        nullptr);
  }
}

// The checks run from general to specific: an open growth dialog blocks silently, a pattern other
// than Normal answers with a toast, a grey slot is ignored, and an empty stock of sub-skills gets
// its own message.
void Window::OnAttachAbility(bool isGrayOut, int slot, std::optional<cAbilityData> data) {
  if (m_currentUnitUpgradeWindow != nullptr) return;
  if (m_detailPattern != DetailPattern::Normal) {
    if (const auto toast = PatternToast(true)) PlayToast(*toast);
    return;
  }
  if (isGrayOut) return;
  if (AbilityDataBase::Instance()->GetPossessAttachAbilityIds().empty()) {
    PlayToast(eMessage::COMMON_NOT_POSS_SUB_SKILL);
    return;
  }
  auto screens = Screens();
  if (screens == nullptr || m_iconType == nullptr) return;
  engine::Ref<Window> self(this);
  // The dialog reports the inventory id that changed, and the window rebuilds from that id instead
  // of assuming its own.
  screens->OpenAttachAbility(m_iconType->Id, slot, std::move(data), m_deckData, [self](int changedInvId) {
    if (self != nullptr) self->Rebuild(changedInvId);
  });
}

void Window::OnUniqueWeaponButton() {
  using ViewType = IUnitGrowthScreens::eUniqueWeaponViewType;
  // Only the Normal pattern gets the Grayout view; every other pattern gets StatusOnly.
  OpenUniqueWeaponCreateView(m_detailPattern == DetailPattern::Normal ? ViewType::Grayout : ViewType::StatusOnly);
}

void Window::OpenUniqueWeaponCreateView(IUnitGrowthScreens::eUniqueWeaponViewType viewType) {
  auto screens = Screens();
  if (screens == nullptr) return;
  engine::Ref<Window> self(this);
  // Shared by creating and reinforcing. The unit is rebuilt first, because the open weapon view is
  // then updated from the new m_basePlayerData.
  auto rebuilt = [self] {
    if (self == nullptr) return;
    self->Rebuild();
    if (self->m_uniqueWeaponCreateView != nullptr) {
      if (auto s = self->Screens()) s->UpdateUniqueWeaponView(self->m_uniqueWeaponCreateView, self->m_basePlayerData);
    }
  };
  IUnitGrowthScreens::UniqueWeaponHooks hooks;
  hooks.created = rebuilt;
  hooks.reinforced = rebuilt;
  // Keeps the view so that later results can update it, including those of the popup in
  // OpenUniqueWeaponWindow. It is not registered as a growth dialog, so CloseUpgradeWindow does
  // not close it.
  hooks.viewCreated = [self](engine::Ref<WindowCreatePage> view) {
    if (self != nullptr) self->m_uniqueWeaponCreateView = view;
  };
  screens->OpenUniqueWeaponView(m_basePlayerData, viewType, m_invId, std::move(hooks));
}

// Opens the weapon popup with a material already selected. On success it refreshes the window, and
// also the weapon view if one is open.
void Window::OpenUniqueWeaponWindow(const std::string& selectMaterialId) {
  auto screens = Screens();
  if (screens == nullptr || m_basePlayerData == nullptr) return;
  engine::Ref<Window> self(this);
  screens->OpenUniqueWeaponPopup(m_basePlayerData->UniqueWeaponId(), selectMaterialId, m_invId, [self] {
    if (self == nullptr) return;
    self->Rebuild();
    if (self->m_uniqueWeaponCreateView != nullptr) {
      if (auto s = self->Screens()) s->UpdateUniqueWeaponView(self->m_uniqueWeaponCreateView, self->m_basePlayerData);
    }
  });
}

void Window::OnLvBuffBonusButton() {
  if (auto screens = Screens()) screens->OpenLvBuffBonus(m_basePlayerData, LvBuffBonusOrder);
}

// Opens the dress-up screen for the shown card. A unit without an attribute passes 0 as the
// attribute id.
void Window::OpenChangeSkin() {
  auto screens = Screens();
  if (screens == nullptr || m_basePlayerData == nullptr) return;
  const auto& unit = *m_basePlayerData;
  const Rarity rarity = GameDataFactory::Instance()->GetRarity(unit.Rarity());
  const int attributeId = unit.Attribute() != nullptr ? unit.Attribute()->Id() : 0;
  engine::Ref<Window> self(this);
  screens->OpenDressUp(unit.Id(), RarityName(rarity.ToRarity()), unit.ClassId(), attributeId, [self] {
    if (self == nullptr) return;
    // Works on a fresh unit from the account, so the chosen skin is applied to current data. If
    // the unit cannot be built, the window stays unchanged.
    auto rebuilt = GameDataBuilders::CreatePossUnitFromInvId(self->m_invId, self->m_deckData.get());
    if (rebuilt == nullptr) return;
    // A unit without a skin record, or a skin without a row, keeps its current look.
    if (CharacterSkin* skin = UserData::Instance()->GetSkin(rebuilt->Id())) {
      if (const auto& skins = GameDataFactory::Instance()->UnitSkinTable) {
        if (const cUnitSkin* row = skins->GetData(rebuilt->Id(), skin->CurrentSkinId)) {
          // Has to happen before the redraw below, so that status, picture and later voices use
          // the skin's resource id.
          rebuilt->SetOverrideResourceId(row->resource_id);
        }
      }
    }
    self->m_basePlayerData = rebuilt;
    self->SetPlayerData(rebuilt);
    self->RedrawStandingPicture();
  });
}
