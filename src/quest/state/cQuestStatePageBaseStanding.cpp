#include "quest/state/cQuestStatePageBase.h"
#include "ui/widgets/standing/StandingPicture.h"

namespace {
// Behind the page's other parts.
constexpr int StandingPictureOrderInLayer = -50;
}  // namespace

void cQuestStatePageBase::CreateUnitStandingPicture(int resourceIndex, engine::Ref<StandingPicture> stand,
                                                    std::function<void()> onCompleted) {
  if (stand == nullptr) return;
  stand->Setup(resourceIndex, CharacterType::DrawIllust::Normal, StandingPictureOrderInLayer);
  // A figure that fails to load still ends the task, so a waiting caller goes on.
  stand->CreateCharacter(eStandPictureAnimType::In, [onCompleted = std::move(onCompleted)](engine::Ref<GeneralDrawObject>) {
    if (onCompleted) onCompleted();
  });
}
