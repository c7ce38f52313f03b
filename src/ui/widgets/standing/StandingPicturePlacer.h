#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "ui/widgets/standing/StandingPicture.h"

// Sets a standing picture up by itself from the values on its screen template.
class StandingPicturePlacer : public engine::Cloneable<StandingPicturePlacer> {
 public:
  // Nothing without a picture or with resource id 0 (from the argument or the template).
  void Setup(std::optional<int> resourceId = std::nullopt, std::optional<int> orderInLayer = std::nullopt);
  bool AlreadySetup() const { return m_alreadySetup; }

  // Set on the screen template.
  engine::Ref<StandingPicture> m_standingPicture;
  int m_resourceId = 0;
  int m_orderInLayer = 700;
  bool m_autoSetup = true;

  void OnCloned(const engine::CloneMap& map) override { m_standingPicture = map(m_standingPicture); }

 protected:
  void Start() override;

 private:
  bool m_alreadySetup = false;
};
