/*
 * Runs the window of one support unit, from loading its prefab to raising its skill or ability.
 * Open loads the window, and one of two setups stores the icon data and the player data; later
 * changes to the player data also go through SetPlayerData, which redraws the panel and an open
 * dialog. A raise button leads to ExecRein, which opens a dialog; its confirm sends the request,
 * and a good answer plays the effect and rebuilds the data. Callbacks that can run later hold the
 * window by engine reference and test it first.
 */
#include "unit/support/HomeWindowPageBomDetail.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/UnitBasisData.h"
#include "account/units/UnitCommonDataManager.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/skills/Skill.h"
#include "boot/BaseScene.h"
#include "boot/CanvasManager.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/utils/cDisplayUtl.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/ServerAccessManager.h"
#include "ui/icons/data/UnitFeedingTotals.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/standing/StandingPicture.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"

namespace {

using Window = HomeWindowPageBomDetail;
using Kind = HomeWindowPageBomDetail::eBomUpgradeWindow;
using Pages = WindowPageManager;

// Null when there is no scene changer, so callers test the result before they touch the scene's
// UI.
engine::Ref<BaseScene> NowScene() {
  auto changer = SceneChanger::Instance();
  return changer != nullptr ? changer->GetNowScene() : nullptr;
}

std::shared_ptr<CoroutineRunner> CreateWindow(std::function<void(engine::Ref<Window>)> ready, bool ignoreIfExists,
                                              bool ignoreIfExistsOpen) {
  return Pages::CreateWindowAsync<Window>(Window::PrefabPath, std::move(ready), CanvasCoverManager::Type::LoadingText, true,
                                          ignoreIfExists, ignoreIfExistsOpen);
}

void SetCover(bool on) {
  if (auto covers = CanvasCoverManager::Instance()) covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, on);
}

// Null both for missing data and for a unit that is not a BomData, so callers need one test for
// the two cases.
const BomData* AsBom(const std::shared_ptr<PlayerData>& data) { return dynamic_cast<const BomData*>(data.get()); }

// A level above the cap also counts as the maximum, so 3 of 3 and 4 of 3 both stop a raise.
bool SkillAtMax(const PlayerData& data) { return data.SkillLevel() >= data.MaxSkillLevel(); }

bool AbilityAtMax(const BomData& bom) { return bom.AbilityLevel() >= bom.MaxAbilityLevel(); }

// Builds the data from the server's own record, without looking the unit up in the account.
std::shared_ptr<PlayerData> FromRecord(const ServerData::PlayerUnit& record) {
  const UnitBasisData basis(record);
  return GameDataBuilders::CreateBomData(&basis);
}

}  // namespace

// ---- Opening ----

std::shared_ptr<CoroutineRunner> Window::Open(int registIndex, ShiftFunction getShiftFunction, Callback callback,
                                              bool ignoreIfExists, bool ignoreIfExistsOpen) {
  // The arguments are captured by copy because the load can finish after Open has returned.
  return CreateWindow(
      [=](engine::Ref<Window> window) {
        if (window == nullptr) return;
        // Setup comes before OpenUnder, because Init adds the start-open function that has to be
        // in place when the page opens.
        window->SetupUnitDetail(registIndex, getShiftFunction);
        window->OpenUnder();
        if (callback) callback(window);
      },
      ignoreIfExists, ignoreIfExistsOpen);
}

std::shared_ptr<CoroutineRunner> Window::Open(std::shared_ptr<PlayerData> playerData, ShiftFunction getShiftFunction,
                                              bool ignoreIfExists, bool ignoreIfExistsOpen,
                                              std::optional<int> headerCustomId, std::optional<std::string> helpId) {
  return CreateWindow(
      [=](engine::Ref<Window> window) {
        if (window == nullptr) return;
        if (headerCustomId) window->SetHeaderCustomId(*headerCustomId);
        if (helpId) window->SetHelpId(*helpId);
        window->SetupPicture(playerData, getShiftFunction);
        window->OpenUnder();
      },
      ignoreIfExists, ignoreIfExistsOpen);
}

// The parent for detail pages is set first, since OpenPage is asked to place the page under
// ParentType::UnitDetail.
void Window::OpenUnder() {
  HomeWindowPageUnitDetailRework::SetUnitDetailParent();
  if (auto pages = Pages::Instance()) {
    pages->OpenPage(engine::Ref<WindowPage>(this), Pages::Adjunct::BackAndHeaderTitle, Pages::ParentType::UnitDetail);
  }
}

void Window::SetupUnitDetail(int registIndex, ShiftFunction getShiftFunction) {
  std::shared_ptr<PlayerData> data = GameDataBuilders::CreatePossBomFromInvId(registIndex);
  // A missing unit is logged, but the setup goes on: the icon data still gets the id, and
  // SetPlayerData ignores the null.
  if (data == nullptr) engine::Debug::LogError("support-unit detail: no owned support unit " + std::to_string(registIndex));
  m_iconType = std::make_shared<cIconKeysDataUnit>(eIconType::Unit, data, registIndex);
  Init(std::move(getShiftFunction));
  SetPlayerData(data);
  // Takes the new mark off the unit now shown; without data the type falls back to Bom, so the
  // mark of that id is still addressed.
  UserData::Instance()->HaveSeenFace(data != nullptr ? data->ObjectType() : eBattleObjectType::Bom, registIndex);
}

void Window::SetupPicture(std::shared_ptr<PlayerData> playerData, ShiftFunction getShiftFunction) {
  // Picture mode keys the icon data by card id, where the owned mode uses the inventory id;
  // without data the id is 0.
  const int cardId = playerData != nullptr ? playerData->Id() : 0;
  m_iconType = std::make_shared<cIconKeysDataUnit>(eIconType::PictureUnit, playerData, cardId);
  Init(std::move(getShiftFunction));
  SetPlayerData(std::move(playerData));
  if (m_skillDialogCanvasGroup != nullptr) {
    // The skill area is not hidden here, it only stops taking input; the bottom buttons are
    // switched off altogether.
    m_skillDialogCanvasGroup->SetInteractable(false);
    m_skillDialogCanvasGroup->SetBlocksRaycasts(false);
  }
  if (m_botButtonRoot != nullptr) m_botButtonRoot->SetActive(false);
}

void Window::Init(ShiftFunction getShiftFunction) {
  m_getShiftFunction = std::move(getShiftFunction);
  // Without a shift function there is no list to step through, so the buttons are hidden.
  if (m_shiftButtons != nullptr) m_shiftButtons->SetActive(m_getShiftFunction != nullptr);
  engine::Ref<Window> self(this);
  if (m_bomStatusView != nullptr) {
    m_bomStatusView->OnReinExSkillAction = [self] {
      if (self != nullptr) self->ExecReinExSkill();
    };
    m_bomStatusView->OnReinPassiveSkillAction = [self] {
      if (self != nullptr) self->ExecReinPassiveSkill();
    };
  }
  SetHideBehind(true);
  // The scene's UI goes away when opening starts and comes back only when closing has finished, so
  // the two do not show together during the close.
  AddStartOpenFunction([] {
    if (auto scene = NowScene()) scene->HideUI();
  });
  AddFinishCloseFunction([] {
    if (auto scene = NowScene()) scene->ShowUI();
  });
}

void Window::Start() {
  engine::Ref<Window> self(this);
  AddStartCloseFunction([self] {
    if (self != nullptr && self->m_unitStandingPicture != nullptr) self->m_unitStandingPicture->DestroyObject();
  });
  if (m_fastToast != nullptr) cToastUtl::Setup(*m_fastToast);
  // The first picture is drawn here, since the setups only store the data it needs; OnShiftButton
  // draws the later ones.
  CreateStandPicture();
  if (m_bomStatusView != nullptr && m_basePlayerData != nullptr) m_bomStatusView->Setup(m_basePlayerData);
}

// The base class maps its own references first, then the ten that the template registration lists
// are mapped here.
void Window::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  for (auto* obj : {&m_uiRoot, &m_showButton, &m_shiftButtons, &m_botButtonRoot}) *obj = map(*obj);
  m_unitStandingPicture = map(m_unitStandingPicture);
  m_bomStatusView = map(m_bomStatusView);
  m_skillDialogCanvasGroup = map(m_skillDialogCanvasGroup);
  m_SkillLevelupEffect = map(m_SkillLevelupEffect);
  m_abilityLevelupEffect = map(m_abilityLevelupEffect);
  m_fastToast = map(m_fastToast);
}

// ---- Showing ----

void Window::SetPlayerData(std::shared_ptr<PlayerData> data) {
  // Null keeps the unit on show, so a lookup that finds nothing does not blank the window.
  if (data == nullptr) return;
  m_basePlayerData = std::move(data);
  SetStatusDialog(m_basePlayerData);
  // This comes last because an open dialog is redrawn from m_basePlayerData, stored above.
  UpdateUpgradeWindow();
}

void Window::SetStatusDialog(std::shared_ptr<PlayerData> playerData) {
  if (m_bomStatusView != nullptr) m_bomStatusView->Setup(std::move(playerData));
}

void Window::CreateStandPicture() {
  if (m_unitStandingPicture == nullptr || m_basePlayerData == nullptr) return;
  auto picture = m_unitStandingPicture;
  picture->Setup(m_basePlayerData->ResourceId(), m_basePlayerData->PictureDrawIllust(), StandingPictureOrder);
  // The new character is created in the callback of the old one's removal, so that they follow one
  // another.
  picture->DestroyObject([picture] {
    if (picture != nullptr) picture->CreateCharacter(eStandPictureAnimType::In, nullptr);
  });
}

// Uses the illustration meant for the icon, not the one for the picture, and creates the character
// at once instead of waiting for a removal.
void Window::SetupEmote() {
  if (m_unitStandingPicture == nullptr || m_basePlayerData == nullptr) return;
  auto picture = m_unitStandingPicture;
  picture->Setup(m_basePlayerData->ResourceId(), m_basePlayerData->IconDrawIllust(), StandingPictureOrder);
  picture->CreateCharacter(eStandPictureAnimType::In, nullptr);
  AddStartCloseFunction([picture] {
    if (picture != nullptr) picture->DestroyObject();
  });
}

void Window::OnShiftButton(int shift) {
  if (!m_getShiftFunction) return;
  auto next = m_getShiftFunction(m_iconType, shift);
  // The test comes before anything is stored, so a refused step leaves the icon data, the unit and
  // the picture as they are.
  if (next == nullptr || next->Id < 0) return;
  m_iconType = next;
  // The id is tried as an inventory id first and as a card id second. With id 205 and no owned
  // unit 205, the lookup gives null and the data of card 205 is shown.
  std::shared_ptr<PlayerData> data = GameDataBuilders::CreatePossBomFromInvId(next->Id);
  if (data == nullptr) data = GameDataBuilders::CreateBomData(next->Id);
  SetPlayerData(data);
  CreateStandPicture();
}

void Window::PlayToast(eMessage key) {
  if (m_fastToast == nullptr) return;
  m_fastToast->gameObject()->SetActive(true);
  cToastUtl::Play(*m_fastToast, cMessageExpand::GetMessage(key).message());
}

// ---- Raising the skill and the passive skill ----

void Window::ExecReinExSkill() { ExecRein(Kind::Skill); }

void Window::ExecReinPassiveSkill() { ExecRein(Kind::Ability); }

// Works as a toggle. The same kind pressed again closes its dialog, while the other kind closes
// the open dialog and goes on to open its own. Units without a recipe for the kind are turned away
// before any dialog is touched.
void Window::ExecRein(Kind kind) {
  if (m_basePlayerData == nullptr) return;
  const BomData* bom = AsBom(m_basePlayerData);
  if (kind == Kind::Skill) {
    const auto skill = m_basePlayerData->GetSkill();
    if (skill == nullptr || skill->IsNullRecipe()) return;
  } else {
    // A null bom gives a null ability and returns here, which is what makes the later *bom valid
    // for this kind.
    const auto ability = bom != nullptr ? bom->GetAbility() : nullptr;
    if (ability == nullptr || ability->IsNullRecipe()) return;
  }
  if (m_dialogLoad != nullptr && m_dialogLoad->IsRunning()) return;  // one dialog at a time, also while it loads
  if (auto open = m_currentBomUpgradeWindow) {
    // A dialog that is already on its way out swallows the press, so Close is not called on it
    // twice.
    if (open->IsStartClosing() || open->IsClosing()) return;
    // Read before Close, because the dialog's finish function resets m_currentKind.
    const bool same = m_currentKind == kind;
    open->Close();
    if (same) return;
  }
  // Tested after the open dialog was closed, so switching to a kind at its maximum ends with the
  // toast and no dialog.
  const bool atMax = kind == Kind::Skill ? SkillAtMax(*m_basePlayerData) : AbilityAtMax(*bom);
  if (atMax) {
    PlayToast(eMessage::MAXIMUM_SKILL_LEVEL);
    return;
  }
  engine::Ref<Window> self(this);
  m_dialogLoad = CreateDialog(kind, [self, kind](engine::Ref<BomReinforceDialogBase> dialog) {
    if (self != nullptr && dialog != nullptr) self->OnDialogCreated(kind, dialog);
  });
}

std::shared_ptr<CoroutineRunner> Window::CreateDialog(Kind kind,
                                                      std::function<void(engine::Ref<BomReinforceDialogBase>)> ready) {
  // The generic lambda takes either dialog type and hands it on as the base reference that ready
  // expects.
  auto loaded = [ready](auto dialog) { ready(engine::Ref<BomReinforceDialogBase>(dialog)); };
  if (kind == Kind::Skill) {
    return Pages::CreateWindowAsync<BomSkillDialog>(BomSkillDialog::kPrefabPath, loaded,
                                                    CanvasCoverManager::Type::LoadingText, true);
  }
  return Pages::CreateWindowAsync<BomAbilityDialog>(BomAbilityDialog::kPrefabPath, loaded,
                                                    CanvasCoverManager::Type::LoadingText, true);
}

void Window::OnDialogCreated(Kind kind, engine::Ref<BomReinforceDialogBase> dialog) {
  engine::Ref<Window> self(this);
  auto confirmed = [self, kind] {
    if (self == nullptr || self->m_iconType == nullptr) return;
    // The id is read at the confirm, not when the dialog was made, so it belongs to the unit on
    // show at that moment.
    const int bomId = self->m_iconType->Id;
    self->SendReinforce(kind, bomId, [self, kind](std::shared_ptr<ServerData::PlayerUnit> record) {
      if (self != nullptr) self->OnReinforced(kind, std::move(record));
    });
  };
  if (auto* skill = dynamic_cast<BomSkillDialog*>(dialog.get())) {
    skill->Setup(m_basePlayerData);
    skill->OnReinExSkillAction = confirmed;
  } else if (auto* ability = dynamic_cast<BomAbilityDialog*>(dialog.get())) {
    ability->Setup(m_basePlayerData);
    ability->OnReinAbilityAction = confirmed;
  }
  m_currentBomUpgradeWindow = dialog;
  m_currentKind = kind;
  dialog->AddFinishCloseFunction([self, dialog] {
    // When the kinds are switched, the old dialog can still be closing while the new one is
    // already stored. Comparing the two keeps the old dialog's end from clearing the new entry.
    if (self == nullptr || self->m_currentBomUpgradeWindow != dialog) return;
    self->m_currentBomUpgradeWindow = nullptr;
    self->m_currentKind = Kind::None;
  });
  HomeWindowPageUnitDetailRework::SetUnitDetailParent();
  if (auto pages = Pages::Instance()) {
    pages->OpenPage(engine::Ref<WindowPage>(dialog.get()), Pages::Adjunct::PanelBack, Pages::ParentType::UnitDetail);
  }
}

void Window::SendReinforce(Kind kind, int bomId, Answer onSuccess) {
  auto manager = ServerAccessManager::Instance();
  if (manager == nullptr) {
    engine::Debug::LogError("support-unit detail: no server access; the raise is not sent");
    return;
  }
  // Both requests share this filter, so onSuccess receives a record that is not null.
  auto answered = [onSuccess](std::shared_ptr<ServerData::ReinforceBomResponseData> data) {
    if (data == nullptr || data->enforceBom == nullptr) {
      engine::Debug::LogError("support-unit detail: the answer names no support unit; the window keeps its data");
      return;
    }
    if (onSuccess) onSuccess(data->enforceBom);
  };
  if (kind == Kind::Skill) {
    manager->ReinforceBomExSkill(bomId, answered, nullptr);
  } else {
    manager->ReinforceBomPassiveSkill(bomId, answered, nullptr);
  }
}

// Needs a record that is not null, since its inventory id is read below.
void Window::OnReinforced(Kind kind, std::shared_ptr<ServerData::PlayerUnit> record) {
  auto effect = kind == Kind::Skill ? m_SkillLevelupEffect : m_abilityLevelupEffect;
  if (effect != nullptr) {
    effect->gameObject()->SetActive(true);
    effect->SetEnabled(true);
    effect->Play();
  }
  // The routine is static and takes the window as a reference it tests, because it is hosted by
  // CanvasManager and can outlast the window.
  m_levelUpToast = CanvasManager::RunHosted(LevelUpToastRoutine(engine::Ref<Window>(this), effect, record));
  // Reads the unit from the account, so the account has to hold the raised levels by now; with the
  // old ones there, the old levels would be drawn.
  SetPlayerData(GameDataBuilders::CreatePossBomFromInvId(record->invId));
}

engine::Routine Window::LevelUpToastRoutine(engine::Ref<Window> self, engine::Ref<engine::PlayableDirector> effect,
                                            std::shared_ptr<ServerData::PlayerUnit> record) {
  SetCover(true);
  co_yield nullptr;
  while (cTimelineUtl::IsPlaying(effect) && effect->time() < effect->duration()) co_yield nullptr;
  // The holder is shared between this routine and the toast's callback. The callback stores the
  // placed toast, and the loop below waits while it exists; if none is made, the holder stays null
  // and the cover comes off at once.
  auto toast = std::make_shared<engine::Ref<ToastObject>>();
  cToastTypeExpand::MakeToast(eToastType::LevelUp, cMessageExpand::GetMessage(eMessage::LEVEL_UP1).message(),
                              [toast, self, record](engine::Ref<ToastObject> placed) {
                                *toast = placed;
                                // Refreshes a second time, now from the server's record and not
                                // through the account.
                                if (self != nullptr && record != nullptr) self->SetPlayerData(FromRecord(*record));
                              });
  while (*toast != nullptr) co_yield nullptr;
  SetCover(false);
}

// Runs after each accepted SetPlayerData. With a maximum of 3, a dialog at level 2 is redrawn with
// the new data, and at level 3 it closes because there is nothing left to raise.
void Window::UpdateUpgradeWindow() {
  auto open = m_currentBomUpgradeWindow;
  if (open == nullptr || m_basePlayerData == nullptr) return;
  if (auto* skill = dynamic_cast<BomSkillDialog*>(open.get())) {
    if (SkillAtMax(*m_basePlayerData)) {
      open->Close();
    } else {
      skill->Setup(m_basePlayerData);
    }
  } else if (auto* ability = dynamic_cast<BomAbilityDialog*>(open.get())) {
    const BomData* bom = AsBom(m_basePlayerData);
    if (bom != nullptr && AbilityAtMax(*bom)) {
      open->Close();
    } else {
      ability->Setup(m_basePlayerData);
    }
  }
}

// ---- Operations no screen calls ----

void Window::ExecLevelUp(const std::vector<std::pair<std::shared_ptr<cIconKeysData>, int64_t>>& items) {
  if (m_iconType == nullptr) return;
  std::vector<UnitFeedingTotals::MaterialData> materials;
  std::vector<std::pair<std::string, int64_t>> sent;
  // One pass fills two lists from the same items: the icon data for the gold cost, and text ids
  // for the request.
  for (const auto& [item, count] : items) {
    materials.push_back({item, count});
    sent.emplace_back(WalletIcons::CreateRid(item.get()), count);
  }
  const auto wallets = cWalletManager::Instance();
  const int64_t gold = wallets != nullptr ? wallets->GetValue("point", "gold") : 0;
  // Gold equal to the cost is enough. Without a wallet manager the gold counts as 0, so any
  // positive cost is refused.
  if (gold < UnitFeedingTotals::GetReinforceGold(*UnitCommonDataManager::Instance(), materials)) {
    cToastTypeExpand::MakeToast(eToastType::Center, cMessageExpand::GetMessage(eMessage::SHORTAGE_GOLD).message());
    return;
  }
  engine::Ref<Window> self(this);
  SendLevelUp(m_iconType->Id, std::move(sent), [self](std::shared_ptr<ServerData::PlayerUnit> record) {
    if (self != nullptr && record != nullptr) self->SetPlayerData(FromRecord(*record));
  });
}

// Repacks the pairs as request materials and calls onSuccess only when the answer carries a unit.
void Window::SendLevelUp(int bomId, std::vector<std::pair<std::string, int64_t>> materials, Answer onSuccess) {
  auto manager = ServerAccessManager::Instance();
  if (manager == nullptr) {
    engine::Debug::LogError("support-unit detail: no server access; the level-up is not sent");
    return;
  }
  std::vector<ServerData::ReinforceUnitMaterial> list;
  for (auto& [rid, count] : materials) list.push_back({rid, count});
  manager->ReinforceUnit(
      bomId, list,
      [onSuccess](std::shared_ptr<ServerData::ReinforceUnitResponseData> data) {
        if (data == nullptr || data->enforceUnit == nullptr) {
          engine::Debug::LogError("support-unit detail: the level-up answer names no unit");
          return;
        }
        if (onSuccess) onSuccess(data->enforceUnit);
      },
      nullptr);
}

// Tells whether the owned unit would reach its maximum level with exp added. The result comes from
// a simulated copy of its data, so the window's own data stays as it is; an unowned id or a failed
// simulation gives false.
bool Window::UpdateUnitExp(int64_t exp) {
  if (m_iconType == nullptr) return false;
  const auto owned = UserData::Instance()->GetPossBomFromInvId(m_iconType->Id);
  if (owned == nullptr) return false;
  const auto simulated = owned->SimulateReinforce(exp, 0, 0);
  const auto bom = simulated != nullptr ? GameDataBuilders::CreateBomData(simulated.get()) : nullptr;
  return bom != nullptr && bom->Level() >= bom->MaxLevel();
}
