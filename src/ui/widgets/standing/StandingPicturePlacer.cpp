/*
 * Fades out a present figure and loads the wanted one, from Start or on request.
 */
#include "ui/widgets/standing/StandingPicturePlacer.h"

void StandingPicturePlacer::Start() {
  if (m_autoSetup && !m_alreadySetup) Setup();
}

void StandingPicturePlacer::Setup(std::optional<int> resourceId, std::optional<int> orderInLayer) {
  const int id = resourceId.value_or(m_resourceId);
  if (id == 0 || m_standingPicture == nullptr) return;
  // Stays false after the early return, so Start still tries the template's values then.
  m_alreadySetup = true;
  m_standingPicture->DestroyObject();
  m_standingPicture->Setup(id, CharacterType::DrawIllust::Normal, orderInLayer.value_or(m_orderInLayer));
  m_standingPicture->CreateCharacter(eStandPictureAnimType::In, nullptr);
}
