/*
 * Runs a unit detail window with a standing picture, a small figure, parameter views, tabs and a
 * level-up dialog. Both Open overloads load the prefab asynchronously and end in Initialize,
 * SetupPlayerData and StartWindow, in that order. m_basePlayerData is the unit being drawn, and
 * m_iconType carries the id used for lookups, level-ups and shifting. The dialog calls CheckExp to
 * preview an amount and LevelUp to send it; an accepted answer reloads the unit and goes through
 * CommonSetup again.
 */
#include "unit/older/HomeWindowPageUnitDetail.h"

#include <utility>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/GameDataDrawCharacter.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/UnitCommonDataManager.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "boot/jumps/StateCommandKinds.h"
#include "engine/core/Debug.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/icons/data/UnitFeedingTotals.h"
#include "ui/icons/data/cIconKeysDataWallet.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/growth/UnitGrowthServer.h"

using OlderDetail = HomeWindowPageUnitDetail;

namespace {

// Entries without an icon or with a count of zero or less are dropped, so neither the cost nor the
// request sees them.
std::vector<UnitFeedingTotals::MaterialData> OlderLevelUpMaterials(const LevelUpDialog::Pairs& pairs) {
  std::vector<UnitFeedingTotals::MaterialData> materials;
  for (const auto& [icon, count] : pairs) {
    if (icon != nullptr && count > 0) materials.push_back({icon, count});
  }
  return materials;
}

// Gives null when there is no scene changer, so callers test the result before use.
engine::Ref<BaseScene> OlderDetailScene() {
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  return changer != nullptr ? changer->GetNowScene() : nullptr;
}

}  // namespace

// The callback runs after SetupOwned, when the page has been set up and handed to the page
// manager. It is not called if the page could not be created.
std::shared_ptr<CoroutineRunner> OlderDetail::Open(int registIndex, ShiftFunction getShiftFunction,
                                                   std::function<void(engine::Ref<OlderDetail>)> callback) {
  return WindowPageManager::CreateWindowAsync<OlderDetail>(
      PrefabPath, [registIndex, getShiftFunction, callback](engine::Ref<OlderDetail> page) {
        if (page == nullptr) return;
        page->SetupOwned(registIndex, getShiftFunction);
        if (callback) callback(page);
      });
}

// The lambda holds a share of playerData, which keeps the unit alive until the prefab has loaded.
std::shared_ptr<CoroutineRunner> OlderDetail::Open(std::shared_ptr<PlayerData> playerData, ShiftFunction getShiftFunction) {
  return WindowPageManager::CreateWindowAsync<OlderDetail>(PrefabPath,
                                                           [playerData, getShiftFunction](engine::Ref<OlderDetail> page) {
                                                             if (page != nullptr)
                                                               page->SetupPicture(playerData, getShiftFunction);
                                                           });
}

// The base class maps its own references first. A view reference added to this page needs a line
// here too.
void OlderDetail::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_animation = map(m_animation);
  m_footer = map(m_footer);
  m_sdView = map(m_sdView);
  m_ui = map(m_ui);
  m_showButton = map(m_showButton);
  m_hideButton = map(m_hideButton);
  m_paramView = map(m_paramView);
  m_prevParamView = map(m_prevParamView);
  m_skillView = map(m_skillView);
  m_levelupDialog = map(m_levelupDialog);
  m_tokenView = map(m_tokenView);
  m_sdFadeAnimation = map(m_sdFadeAnimation);
  m_shiftButtons = map(m_shiftButtons);
  m_unitStandingPicture = map(m_unitStandingPicture);
}

// Initialize goes first so that its open and close hooks are registered before StartWindow opens
// the page. The unit is moved away only after the icon data has received it, and StartWindow comes
// last because it draws from m_basePlayerData.
void OlderDetail::SetupOwned(int invId, ShiftFunction getShiftFunction) {
  Initialize(std::move(getShiftFunction));
  auto unit = GameDataBuilders::CreatePossUnitFromInvId(invId);
  m_iconType = std::make_shared<cIconKeysDataUnit>(eIconType::Unit, unit, invId);
  if (const auto& user = UserData::Instance()) m_iconType->HaveSeenFace(*user);
  SetupPlayerData(std::move(unit));
  StartWindow();
}

void OlderDetail::SetupPicture(std::shared_ptr<PlayerData> playerData, ShiftFunction getShiftFunction) {
  Initialize(std::move(getShiftFunction));
  // Here the icon data carries the card id, or 0 without a unit, whereas SetupOwned stores the
  // inventory id.
  const int cardId = playerData != nullptr ? playerData->Id() : 0;
  m_iconType = std::make_shared<cIconKeysDataUnit>(eIconType::PictureUnit, playerData, cardId);
  SetupPlayerData(std::move(playerData));
  StartWindow();
}

void OlderDetail::Initialize(ShiftFunction getShiftFunction) {
  m_getShiftFunction = std::move(getShiftFunction);
  // Shifting needs a function that finds the neighbour, so without one the buttons are hidden.
  if (m_shiftButtons != nullptr) m_shiftButtons->SetActive(m_getShiftFunction != nullptr);
  SetHideBehind(true);
  // The scene UI is hidden when opening starts and comes back once closing has finished. Each hook
  // looks the scene up when it runs instead of holding on to one.
  AddStartOpenFunction([] {
    if (auto scene = OlderDetailScene()) scene->HideUI();
  });
  AddFinishCloseFunction([] {
    if (auto scene = OlderDetailScene()) scene->ShowUI();
  });
}

void OlderDetail::StartWindow() {
  // The callbacks below hold this handle and not a raw this, since they may run when the page is
  // gone; each tests it first.
  engine::Ref<OlderDetail> self(this);
  AddStartCloseFunction([self] {
    if (self == nullptr) return;
    if (self->m_unitStandingPicture != nullptr) self->m_unitStandingPicture->DestroyObject();
    self->FadeOutSd();
  });
  CommonSetup();
  if (m_footer != nullptr) {
    // The footer's ids are cast straight to State, so they must match the enum's numeric values.
    m_footer->SetPressEvent([self](int id) {
      if (self != nullptr) self->ChangeState(static_cast<State>(id));
    });
    m_footer->Select(1);
  }
  ChangeState(State::Class);
  if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance()) {
    if (auto scene = OlderDetailScene()) {
      if (engine::Ref<engine::Transform> top = scene->GetUICanvas(UICanvasType::TopUnitDetail)) {
        // The parent has to be set before OpenPage, which places the page under that same parent
        // type.
        pages->SetPageParent(WindowPageManager::ParentType::UnitDetail, top.get());
      }
    }
    pages->OpenPage(engine::Ref<WindowPage>(this), WindowPageManager::Adjunct::None,
                    WindowPageManager::ParentType::UnitDetail);
  }
}

// Runs at opening and again after each accepted level-up, so its steps must bear repeating;
// ReloadSd, for one, clears the old figure first.
void OlderDetail::CommonSetup() {
  DrawStandingPicture();
  engine::Ref<OlderDetail> self(this);
  if (m_levelupDialog != nullptr) {
    m_levelupDialog->Setup([self](int64_t exp) { return self != nullptr && self->CheckExp(exp); },
                           [self](LevelUpDialog::Pairs pairs) {
                             if (self != nullptr) self->LevelUp(pairs);
                           });
  }
  // Puts the real unit back into the preview, replacing any simulated one that CheckExp left
  // there.
  if (m_prevParamView != nullptr && m_basePlayerData != nullptr) m_prevParamView->Setup(m_basePlayerData, 0);
  ReloadSd();
}

// Null keeps the unit shown so far. The pictures are not redrawn here; callers do that through
// CommonSetup, or through DrawStandingPicture and ReloadSd.
void OlderDetail::SetupPlayerData(std::shared_ptr<PlayerData> data) {
  if (data == nullptr) return;
  m_basePlayerData = std::move(data);
  if (m_skillView != nullptr) m_skillView->Setup(m_basePlayerData);
  if (m_tokenView != nullptr) m_tokenView->gameObject()->SetActive(false);
  if (m_paramView != nullptr) m_paramView->Setup(m_basePlayerData, ParamViewOrder);
}

void OlderDetail::DrawStandingPicture() {
  if (m_unitStandingPicture == nullptr || m_basePlayerData == nullptr) return;
  m_unitStandingPicture->Setup(m_basePlayerData->ResourceId(), m_basePlayerData->IconDrawIllust(), StandingPictureOrder);
  m_unitStandingPicture->CreateCharacter(eStandPictureAnimType::In, nullptr);
}

void OlderDetail::ReloadSd() {
  if (m_sdView == nullptr || m_basePlayerData == nullptr) return;
  // Counts down so that a removal cannot shift children still to be visited. The cast to int makes
  // an empty view start at -1, which skips the loop.
  for (int i = static_cast<int>(m_sdView->childCount()) - 1; i >= 0; --i)
    engine::Destroy(m_sdView->GetChild(i)->gameObject());
  engine::Ref<OlderDetail> self(this);
  // The figure may arrive after the page has been destroyed, hence the check of self before
  // anything is stored.
  GameDataDrawCharacter::LoadPlayerUnitSDAsyncToUI(
      m_basePlayerData->Id(), m_sdView, SdOrder, [self](engine::Ref<engine::GameObject> figure) {
        if (self == nullptr) return;
        self->m_sdDrawer = figure;
        if (self->m_sdFadeAnimation == nullptr) return;
        // The fade is stopped before its target is exchanged, so it does not go on playing with
        // the previous figure.
        self->m_sdFadeAnimation->Stop();
        if (figure != nullptr && !self->m_sdFadeColorSetter.empty()) {
          self->m_sdFadeAnimation->SetGenericBinding(self->m_sdFadeColorSetter, figure);
        }
      });
}

// These strings are used as the animator's integer parameter names, so they must match the ones
// defined there.
const char* OlderDetail::StateName(State state) {
  switch (state) {
    case State::None: return "None";
    case State::Class: return "Class";
    case State::Skill: return "Skill";
    case State::Token: return "Token";
    case State::Levelup: return "Levelup";
  }
  return "None";
}

// Marks the state being left with 2 and the new one with 1: going from Class to Skill sets Class
// to 2 and Skill to 1. On the first call the state is None and nothing is marked as left. The
// state is recorded even without an animator.
void OlderDetail::ChangeState(State state) {
  if (m_animation != nullptr && m_nowState != State::None) m_animation->SetInteger(StateName(m_nowState), 2);
  m_nowState = state;
  if (m_animation == nullptr) return;
  m_animation->SetTrigger("Change");
  m_animation->SetInteger(StateName(state), 1);
}

// Besides answering, it puts the simulated unit into the preview view. True means the level has
// reached its maximum: with a maximum of 40, a simulated 40 gives true and 39 false. False is also
// the answer when the unit cannot be found or simulated.
bool OlderDetail::CheckExp(int64_t exp) {
  if (m_iconType == nullptr) return false;
  const auto& user = UserData::Instance();
  const auto owned = user != nullptr ? user->GetPossUnitFromInvId(m_iconType->Id) : nullptr;
  if (owned == nullptr) return false;
  const auto simulated = owned->SimulateReinforce(exp, 0, 0);
  auto data = simulated != nullptr ? GameDataBuilders::CreatePlayerData(simulated.get(), false) : nullptr;
  if (data == nullptr) return false;
  if (m_prevParamView != nullptr) m_prevParamView->Setup(data, 0);
  return data->Level() >= data->MaxLevel();
}

void OlderDetail::LevelUp(const LevelUpDialog::Pairs& pairs) {
  // A second press is ignored while a request is still waiting for its answer.
  if (m_isBusy || m_iconType == nullptr) return;
  const auto materials = OlderLevelUpMaterials(pairs);
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  const int64_t gold = wallets != nullptr ? wallets->GetValue("point", "gold") : 0;
  const auto& manager = UnitCommonDataManager::Instance();
  const int64_t cost = manager != nullptr ? UnitFeedingTotals::GetReinforceGold(*manager, materials) : 0;
  // Having exactly the cost is enough: 500 gold pays for 500. Without a wallet manager the gold
  // counts as 0.
  if (gold < cost) {
    cToastTypeExpand::MakeToast(eToastType::Center, cMessageExpand::GetMessage(eMessage::SHORTAGE_GOLD).message());
    return;
  }
  std::vector<IUnitGrowthServer::Material> sent;
  for (const auto& material : materials) {
    // The request names items by their wallet's Rid, so icons of another kind, or without wallet
    // data, cannot be sent and are passed over.
    const auto wallet = std::dynamic_pointer_cast<cIconKeysDataWallet>(material.Item);
    if (wallet == nullptr || wallet->WalletData == nullptr) continue;
    sent.push_back({wallet->WalletData->Rid(), material.Num});
  }
  // Set before the coroutine starts, so the flag is already up however soon the answer comes.
  m_isBusy = true;
  auto answer = std::make_shared<UnitGrowthAnswer<ServerData::ReinforceUnitResponseData>>();
  // The lambda captures nothing and takes its data as parameters, which are copied into the
  // coroutine frame. Captures would live in the temporary closure, which is gone after this
  // statement while the coroutine may still be suspended.
  CoroutineRunner::Run([](engine::Ref<OlderDetail> self, int invId, std::vector<IUnitGrowthServer::Material> list,
                          IUnitGrowthServer::Answer<ServerData::ReinforceUnitResponseData> result) -> engine::Routine {
    {
      engine::Routine request = UnitGrowthServices::Server().ReinforceUnit(invId, list, result);
      // Waits for the nested request to finish, so the answer can be read below.
      co_yield std::move(request);
    }
    // The page may have been closed and destroyed during the wait.
    if (self == nullptr) co_return;
    // Cleared before the result is examined, so a refusal also lets the player try again.
    self->m_isBusy = false;
    if (!result->ok) co_return;
    // The mirror holds the answer's unit by now.
    self->SetupPlayerData(GameDataBuilders::CreatePossUnitFromInvId(invId));
    // Follows the reload of the unit because the picture, the preview and the figure are all drawn
    // from m_basePlayerData.
    self->CommonSetup();
  }(engine::Ref<OlderDetail>(this), m_iconType->Id, std::move(sent), answer));
}

// The page closes after the command has been handed over. Without a scene changer it logs an error
// and stays open, since there is nowhere to go.
void OlderDetail::RunUnitState(int key) {
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  if (changer == nullptr) {
    engine::Debug::LogError("unit detail: no scene changer for the unit state");
    return;
  }
  auto cmd = std::make_shared<UnitStateCmd>(static_cast<UnitStateCmd::Key>(key), m_basePlayerData, -1, false);
  changer->CallStringFunction(cmd);
  Close();
}

void OlderDetail::OnExpPlusButton() { RunUnitState(static_cast<int>(UnitStateCmd::Key::Reinforce)); }

void OlderDetail::OnRankupButton() { RunUnitState(static_cast<int>(UnitStateCmd::Key::Equipment)); }

// The two toggle buttons get opposite states, so hiding the UI brings up the button that restores
// it.
void OlderDetail::OnShowUIButton(bool isShow) {
  if (m_ui != nullptr) m_ui->SetActive(isShow);
  if (m_hideButton != nullptr) m_hideButton->SetActive(isShow);
  if (m_showButton != nullptr) m_showButton->SetActive(!isShow);
}

void OlderDetail::OnVoiceButton() {
  if (m_basePlayerData == nullptr) return;
  if (auto sound = SoundManager::Instance()) {
    sound->PlayVoice(m_basePlayerData->ResourceId(), static_cast<int>(m_basePlayerData->SdCharaDrawIllust()),
                     eVoiceType::Join);
  }
}

void OlderDetail::FadeInSd() {
  if (m_sdFadeAnimation == nullptr) return;
  m_sdFadeAnimation->Stop();
  m_sdFadeAnimation->Play();
}

void OlderDetail::FadeOutSd() {
  if (m_sdFadeAnimation == nullptr) return;
  m_sdFadeAnimation->Stop();
  m_sdFadeAnimation->Play();
}

void OlderDetail::OnShiftButton(int shift) {
  if (!m_getShiftFunction || m_iconType == nullptr) return;
  const auto next = m_getShiftFunction(m_iconType, shift);
  // No neighbour, or one with a negative id, leaves the current unit on display.
  if (next == nullptr || next->Id < 0) return;
  // Replaced along with the displayed unit because CheckExp and LevelUp take their id from here.
  m_iconType = next;
  SetupPlayerData(std::dynamic_pointer_cast<PlayerData>(next->UnitData));
  DrawStandingPicture();
  ReloadSd();
}
