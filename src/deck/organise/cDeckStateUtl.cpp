#include "deck/organise/cDeckStateUtl.h"

#include "masterdata/messages/cMessageExpand.h"
#include "ui/dialogs/WindowMessagePopupManager.h"

void cDeckStateUtl::CoNoticeSanitize(cDeckViewStateData& stateData, int orderInLayer, std::function<void()> callback,
                                     const NoticeOpener& open) {
  using Flags = cDeckViewStateData::SanitizeFlags;
  const Flags flags = stateData.noticeSanitizeFlags;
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
  auto done = std::make_shared<std::function<void()>>(std::move(closed));
  WindowMessagePopupManager::OpenSimpleOK(
      orderInLayer, cMessageExpand::GetMessage(eMessage::UNIT_TEAM_SUBSKILL_OVER_POPUP), nullptr,
      [done](engine::Ref<WindowMessagePopup> popup) {
        if (popup == nullptr) {
          if (*done) (*done)();
          return;
        }
        popup->AddStartCloseFunction([done] {
          if (*done) (*done)();
        });
      });
}
