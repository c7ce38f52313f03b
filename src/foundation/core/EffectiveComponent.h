#pragma once

#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "foundation/core/EffectiveBehaviour.h"

// Dims every UI graphic under its object to half brightness when not effective. The colours are
// those the graphics had when they were collected; alpha is always left as it is now.
class EffectiveComponent : public EffectiveBehaviour {
 public:
  // Collects the graphics of the object and all its descendants (inactive ones too), once.
  void Setup();
  // Appends the graphics of obj and its descendants; duplicates stay.
  void Add(engine::GameObject* obj);
  void SetEffective(bool isActive) override;

  bool IsInitialize() const { return m_isInitialize; }
  size_t GraphicCount() const { return m_graphicList.size(); }

 protected:
  void Awake() override;

 private:
  std::vector<std::pair<engine::Ref<engine::Graphic>, engine::Color>> m_graphicList;
  bool m_isInitialize = false;
};
