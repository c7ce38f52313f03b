/*
 * Keeps the deploy bar in step with two standby lists. Setup registers the same callbacks on both,
 * and an added or removed entry then creates or destroys an icon. Unit icons pass through
 * SortIconList, which orders and parents them, while bom icons go straight to their own content;
 * UpdateContent follows to recount and re-space. Icons of every kind share m_Icons, so ordering
 * children and counting filter through IsOfKind. Presses come back through GraspIcon, and a bom's
 * recover press suspends the battle until its popup is answered or fails to open.
 */
#include "battle/hud/bar/PlayerIconScrollView.h"

#include <algorithm>

#include "account/battle/TokenData.h"
#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/system/GameSystem.h"
#include "battle/hud/bar/PlayerBomIcon.h"
#include "battle/hud/bar/cIconKeysDataPlayer.h"
#include "battle/stage/commands/GameCmdExecuter.h"
#include "battle/units/objects/cBattleObjectTypeExpand.h"
#include "battle/units/players/PlayerManager.h"
#include "engine/core/Debug.h"
#include "engine/core/RectTransform.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/icons/data/cIconTypeExpand.h"
#include "ui/pages/WindowPageManager.h"

namespace {

constexpr int BomRecoverPopupOrder = 1100;

// An entry without data answers false here and in the two checks below, so the bar handles it as a
// regular unit.
bool IsBomEntry(const CharacterStandbyData& entry) {
  return entry.Data() != nullptr && cBattleObjectTypeExpand::IsBom(entry.Data()->ObjectType());
}
bool IsTokenEntry(const CharacterStandbyData& entry) {
  return entry.Data() != nullptr && cBattleObjectTypeExpand::IsToken(entry.Data()->ObjectType());
}
bool IsAddedMember(const CharacterStandbyData& entry) { return entry.Data() != nullptr && entry.Data()->IsAddBattleMember; }

}  // namespace

void PlayerIconScrollView::Setup() {
  // The lists keep these callbacks, so they hold a reference to the bar and test it before each
  // use instead of capturing a bare this.
  engine::Ref<PlayerIconScrollView> self(this);
  const auto add = [self](const StandbyPlayerController::Entry& entry, bool stockChanged) {
    if (self != nullptr) self->AddIcon(entry, stockChanged);
  };
  const auto remove = [self](const StandbyPlayerController::Entry& entry) {
    if (self != nullptr) self->RemoveIcon(entry);
  };
  // Which list reports an entry does not choose its content: AddIcon and RemoveIcon read that from
  // the entry's own data.
  for (bool added : {false, true}) {
    ::StandbyPlayerController& list = PlayerManager::Instance()->GetTargetStandbyPlayerController(added);
    list.AddAfterFuncOfAddStandbyPlayer(add);
    list.AddAfterFuncOfRemoveStandbyPlayer(remove);
  }
  if (m_CharacterGraspIcon != nullptr) m_CharacterGraspIcon->Setup();
  SwitchIconScrollContents(false);
  // The spacing is recorded before any icon arrives, because UpdateContent overwrites it on the
  // group and later computes from this stored value.
  if (m_UnitLayoutGroup != nullptr) m_UnitInitalSpacing = m_UnitLayoutGroup->spacing();
  if (m_AddBattleMemberLayoutGroup != nullptr) m_AddBattleMemberInitalSpacing = m_AddBattleMemberLayoutGroup->spacing();
}

engine::Ref<PlayerIcon> PlayerIconScrollView::CreateIcon(eIconType type, const StandbyPlayerController::Entry& entry) {
  const engine::Ref<SummonIcon> view =
      cIconTypeExpand::CreateIconFromCache(type, std::make_shared<cIconKeysDataPlayer>(type, entry), nullptr);
  engine::Ref<PlayerIcon> icon = dynamic_cast<PlayerIcon*>(view.get());
  // A view of another type is destroyed here, since it will never enter m_Icons; the caller
  // receives null and adds nothing.
  if (view != nullptr && icon == nullptr) {
    engine::Debug::LogError("deploy bar: the icon template carries no deploy icon");
    engine::Destroy(view->gameObject());
  }
  return icon;
}

void PlayerIconScrollView::AddIcon(const StandbyPlayerController::Entry& addPlayer, bool checkExistence) {
  if (addPlayer == nullptr) return;
  // The shared entry itself is compared, not the unit's id, so two entries of the same unit keep
  // separate icons. Without the flag, an entry already on the bar gets another icon.
  if (checkExistence) {
    const bool shown = std::any_of(m_Icons.begin(), m_Icons.end(), [&](const engine::Ref<PlayerIcon>& icon) {
      return icon != nullptr && icon->GetStandbyData() == addPlayer;
    });
    if (shown) return;
  }
  if (IsBomEntry(*addPlayer)) {
    AddBomIcon(addPlayer);
  } else {
    AddCharacterIcon(addPlayer);
  }
  // Needed for a bom too: it does not enter the count, but its new icon gets its shadow state from
  // this call.
  UpdateContent(IsAddedMember(*addPlayer));
}

void PlayerIconScrollView::AddCharacterIcon(const StandbyPlayerController::Entry& entry) {
  const engine::Ref<PlayerIcon> icon = CreateIcon(eIconType::Player, entry);
  if (icon == nullptr) return;
  engine::Ref<PlayerIconScrollView> self(this);
  icon->SetPointerDownAction([self](int id, PlayerIcon* pressed) {
    if (self != nullptr) self->GraspIcon(id, pressed);
  });
  icon->ShowFooterStatus(IsTokenEntry(*entry) ? eUnitIconFaceType::Stock2 : eUnitIconFaceType::Cost);
  m_Icons.push_back(icon);
  // This call also parents the new icon; until then it is in m_Icons but under no content of the
  // bar.
  SortIconList(IsAddedMember(*entry));
}

void PlayerIconScrollView::AddBomIcon(const StandbyPlayerController::Entry& entry) {
  const engine::Ref<PlayerIcon> icon = CreateIcon(eIconType::PlayerBom, entry);
  if (icon == nullptr) return;
  engine::Ref<PlayerIconScrollView> self(this);
  icon->SetPointerDownAction([self](int id, PlayerIcon* pressed) {
    if (self != nullptr) self->GraspIcon(id, pressed);
  });
  icon->ShowFooterStatus(eUnitIconFaceType::Stock);
  if (auto* bom = dynamic_cast<PlayerBomIcon*>(icon.get())) {
    bom->SetupRecoverView(entry, [self, entry] {
      if (self != nullptr) self->OnBomRecoverClick(entry);
    });
  }
  // No sort follows, so boms stay in order of arrival under their content, even when a later
  // SortIconList moves them within m_Icons.
  m_Icons.push_back(icon);
  if (m_BomIconContent != nullptr) icon->transform()->SetParent(m_BomIconContent.get(), false);
}

void PlayerIconScrollView::RemoveIcon(const StandbyPlayerController::Entry& removePlayer) {
  if (removePlayer == nullptr) return;
  const auto it = std::find_if(m_Icons.begin(), m_Icons.end(), [&](const engine::Ref<PlayerIcon>& icon) {
    return icon != nullptr && icon->GetStandbyData() == removePlayer;
  });
  if (it == m_Icons.end()) return;
  // Copied out first, because the erase invalidates the iterator and the icon is still needed
  // afterwards.
  const engine::Ref<PlayerIcon> icon = *it;
  m_Icons.erase(it);
  // Taken off its content at once, so the re-spacing below counts without it.
  icon->transform()->SetParent(nullptr, false);
  engine::Destroy(icon->gameObject());
  UpdateContent(IsAddedMember(*removePlayer));
}

// A bom belongs to neither kind, so it is never counted for spacing nor moved into a unit content.
bool PlayerIconScrollView::IsOfKind(const PlayerIcon& icon, bool isAddBattleMember) const {
  const auto& entry = icon.GetStandbyData();
  return entry != nullptr && !IsBomEntry(*entry) && IsAddedMember(*entry) == isAddBattleMember;
}

// Sorts ascending by cost and then by standby index, and reverses the result, so ties are reversed
// as well: costs 3, 3 and 7 at indices 0, 3 and 4 end up as 4, 3, 0. A token's key is lowered by
// the maximum cost plus one, which makes it negative for any cost up to that maximum.
void PlayerIconScrollView::SortIconList(bool isAddBattleMember) {
  const auto key = [](const engine::Ref<PlayerIcon>& icon) {
    const auto& entry = icon->GetStandbyData();
    if (entry == nullptr) return 0;
    const int cost = entry->SummonCost();
    // Every token sorts after every unit.
    return IsTokenEntry(*entry) ? cost - SortieCostManager::MaxCostPoint - 1 : cost;
  };
  // Null references must go first, because the sort key and the loop below dereference every icon.
  std::erase_if(m_Icons, [](const engine::Ref<PlayerIcon>& icon) { return icon == nullptr; });
  std::stable_sort(m_Icons.begin(), m_Icons.end(), [&](const engine::Ref<PlayerIcon>& a, const engine::Ref<PlayerIcon>& b) {
    const int ka = key(a);
    const int kb = key(b);
    if (ka != kb) return ka < kb;
    return a->InvId() < b->InvId();
  });
  std::reverse(m_Icons.begin(), m_Icons.end());
  const engine::Ref<engine::Transform> content =
      isAddBattleMember ? m_AddBattleMemberIconScrollContents : m_UnitIconScrollContents;
  if (content == nullptr) return;
  // Moving each matching icon to the last place in turn leaves the children in the order of
  // m_Icons; icons of the other kind and boms are left where they are.
  for (const auto& icon : m_Icons) {
    if (!IsOfKind(*icon, isAddBattleMember)) continue;
    icon->transform()->SetParent(content.get(), false);
    icon->transform()->SetAsLastSibling();
  }
}

void PlayerIconScrollView::UpdateContent(bool isAddBattleMember) {
  int count = 0;
  for (const auto& icon : m_Icons) {
    if (icon != nullptr && IsOfKind(*icon, isAddBattleMember)) ++count;
  }
  const engine::Ref<engine::HorizontalLayoutGroup> layout =
      isAddBattleMember ? m_AddBattleMemberLayoutGroup : m_UnitLayoutGroup;
  const float initial = isAddBattleMember ? m_AddBattleMemberInitalSpacing : m_UnitInitalSpacing;
  if (layout != nullptr) {
    float spacing = initial;
    // Twelve icons 100 wide with an initial spacing of 8 give (80 + 1100 - 1200) / 11, about
    // -1.82, so they overlap slightly. The width is read from the first icon of the whole list,
    // which relies on all icons being equally wide.
    if (count > MaxUnsqueezedIcons && !m_Icons.empty() && m_Icons.front() != nullptr) {
      const auto* rect = dynamic_cast<const engine::RectTransform*>(m_Icons.front()->transform());
      const float w = rect != nullptr ? rect->rect().width : 0.f;
      const float n = static_cast<float>(count);
      // n icons take the width that eleven took at the initial spacing.
      spacing = (10.f * initial + 11.f * w - n * w) / (n - 1.f);
    }
    layout->SetSpacing(spacing);
  }
  for (const auto& icon : m_Icons) {
    if (icon != nullptr) icon->ActiveShadowEffect(count <= MaxUnsqueezedIcons);
  }
}

void PlayerIconScrollView::SwitchIconScrollContents(bool isFlag) {
  if (m_UnitIconScrollContents != nullptr) m_UnitIconScrollContents->gameObject()->SetActive(!isFlag);
  if (m_AddBattleMemberIconScrollContents != nullptr) m_AddBattleMemberIconScrollContents->gameObject()->SetActive(isFlag);
}

void PlayerIconScrollView::ActUpdate() {
  const std::vector<engine::Ref<PlayerIcon>> icons = m_Icons;  // an update may change the bar
  for (const auto& icon : icons) {
    if (icon != nullptr) icon->ActUpdate();
  }
  if (m_CharacterGraspIcon != nullptr) m_CharacterGraspIcon->ActUpdate();
}

void PlayerIconScrollView::AdjustCharacterSpeed() {
  if (m_CharacterGraspIcon != nullptr) m_CharacterGraspIcon->AdjustCharacterSpeed();
}

void PlayerIconScrollView::SetPlayerIconTrigger(bool flag) {
  for (const auto& icon : m_Icons) {
    if (icon != nullptr) icon->SetEnableEventTrigger(flag);
  }
}

// Readiness is tested at the moment of the press; a press on an icon that is not ready is dropped
// silently.
void PlayerIconScrollView::GraspIcon(int id, PlayerIcon* icon) {
  if (icon == nullptr || !icon->IsSummonPossible() || m_CharacterGraspIcon == nullptr) return;
  m_CharacterGraspIcon->SetData(id, icon);
}

void PlayerIconScrollView::OnBomRecoverClick(const StandbyPlayerController::Entry& bom) {
  const std::shared_ptr<GameSystem>& system = GameSystem::Instance();
  // Since the battle is suspended before the popup opens, this also keeps a second press from
  // opening a second popup.
  if (system->IsSuspended()) return;
  if (bom == nullptr || std::dynamic_pointer_cast<BomData>(bom->Data()) == nullptr) return;
  const auto data = std::dynamic_pointer_cast<BomData>(bom->Data());
  // Suspended before the popup is requested, as it may arrive later. Each way out of the callback
  // must therefore resume: no popup, yes and no.
  system->Suspend();
  const MessageData message = cMessageExpand::GetMessage(eMessage::BOM_RECOVER_CONFIRM,
                                                         {data->RecoverCost(), SortieCostManager::Instance()->GetPoint()});
  WindowMessagePopup::Open(BomRecoverPopupOrder, message, [bom](engine::Ref<WindowMessagePopup> popup) {
    if (popup == nullptr) {
      // Nothing to answer: the battle must not stay suspended.
      GameSystem::Instance()->Resume();
      return;
    }
    popup->SetupYesNoButton(
        cMessageExpand::GetMessage(eMessage::COMMON_BUTTON_YES).message(),
        cMessageExpand::GetMessage(eMessage::COMMON_BUTTON_NO).message(),
        [bom](WindowMessagePopup::Continuation close) {
          // Queued before the battle resumes, so the command is already waiting when play goes on.
          GameCmdExecuter::Instance()->QueueRecoverBom(bom);
          GameSystem::Instance()->Resume();
          if (close) close();
        },
        [](WindowMessagePopup::Continuation close) {
          GameSystem::Instance()->Resume();
          if (close) close();
        });
    // The popup must not depend on the game's time scale while the battle stands still.
    popup->SetPlayableTimeUpdateModeInUnscaledGameTime();
    if (const auto pages = WindowPageManager::Instance()) {
      pages->OpenPage(popup, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::TopPopup);
    }
  });
}
