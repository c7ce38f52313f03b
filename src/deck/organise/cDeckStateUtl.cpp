/*
 * Carries out the deck steps that several screens share: cleaning a deck, reporting what was
 * removed, sending it and finding the saved choice. SanitizeInto records a removal as a flag in
 * the state data, and CoNoticeSanitize later takes that flag and shows the notice. The two are
 * linked through noticeSanitizeFlags alone, so both calls need the same state object.
 */
#include "deck/organise/cDeckStateUtl.h"

#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopupManager.h"

void cDeckStateUtl::CoNoticeSanitize(cDeckViewStateData& stateData, int orderInLayer, std::function<void()> callback,
                                     const NoticeOpener& open) {
  using Flags = cDeckViewStateData::SanitizeFlags;
  const Flags flags = stateData.noticeSanitizeFlags;
  // Cleared before anything opens, so a second call finds None and goes straight to its callback.
  // The flags are also used up when no opener was given.
  stateData.noticeSanitizeFlags = Flags::None;
  const bool removed = (static_cast<int>(flags) & static_cast<int>(Flags::RemoveAttachAbility)) != 0;
  if (!removed || !open) {
    if (callback) callback();
    return;
  }
  open(orderInLayer, [callback = std::move(callback)] {
    if (callback) callback();
  });
}

void cDeckStateUtl::OpenSubSkillNotice(int orderInLayer, std::function<void()> closed) {
  // Shared ownership lets both nested lambdas use one function, which lives on until the popup
  // starts closing.
  auto done = std::make_shared<std::function<void()>>(std::move(closed));
  WindowMessagePopupManager::OpenSimpleOK(orderInLayer, cMessageExpand::GetMessage(eMessage::UNIT_TEAM_SUBSKILL_OVER_POPUP),
                                          nullptr, [done](engine::Ref<WindowMessagePopup> popup) {
                                            // Without a popup there is nothing to close, so closed
                                            // runs at once; otherwise the caller's next step would
                                            // never start.
                                            if (popup == nullptr) {
                                              if (*done) (*done)();
                                              return;
                                            }
                                            popup->AddStartCloseFunction([done] {
                                              if (*done) (*done)();
                                            });
                                          });
}

void cDeckStateUtl::SanitizeInto(DeckData& deck, cDeckViewStateData& stateData) {
  if (!deck.Sanitize()) return;
  // OR-ed in, so a removal recorded earlier stays until the notice takes it.
  stateData.noticeSanitizeFlags = static_cast<cDeckViewStateData::SanitizeFlags>(
      static_cast<int>(stateData.noticeSanitizeFlags) |
      static_cast<int>(cDeckViewStateData::SanitizeFlags::RemoveAttachAbility));
}

void cDeckStateUtl::SendTeam(const std::shared_ptr<DeckData>& deck, std::function<void()> onSuccess,
                             std::function<void()> onError) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("deck: no server access; deck " + std::to_string(deck->DeckNum()) + " is not sent");
    if (onError) onError();
    return;
  }
  access->UpdateTeam(
      *deck,
      [deck, onSuccess = std::move(onSuccess)](const auto&) {
        if (onSuccess) onSuccess();
      },
      [onError = std::move(onError)](std::exception_ptr) {
        if (onError) onError();
      });
}

std::shared_ptr<DeckData> cDeckStateUtl::SelectedDeck() {
  int deckNum = cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectDeck, 1);
  // A saved 0 or -3 becomes deck 1, as does a missing save through the default.
  if (deckNum < 1) deckNum = 1;
  return UserData::Instance()->GetFormationData().GetDeckData(deckNum);
}
