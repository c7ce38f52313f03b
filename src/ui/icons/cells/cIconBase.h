#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/icons/fade/IconFadeBase.h"
#include "ui/lists/ScrollContentBase.h"

class SummonIcon;

// The list cell of one icon key. It keeps one view per icon type, made on first need, and shows
// only the view of its current key's type.
class cIconBase : public engine::Cloneable<cIconBase, ScrollContentBase<cIconKeysData>> {
 public:
  using Action = std::function<void(const std::shared_ptr<cIconKeysData>&)>;

  engine::Ref<engine::GameObject> m_baseObject;
  engine::Ref<engine::GameObject> m_selectedFrame;
  Action OnIconSelectAction;
  Action OnIconLongSelectAction;

  engine::Ref<engine::GameObject> IconParent() const { return m_baseObject; }
  const std::shared_ptr<cIconKeysData>& Data() const { return m_data; }

  // True when a new view had to be made. onSetup sees the view before it is set up.
  bool Setup(std::shared_ptr<cIconKeysData> data, cTimelineIconPartsFadeController* partsFadeController = nullptr,
             const std::function<void(engine::Ref<SummonIcon>)>& onSetup = nullptr, bool resizeSelectedFrame = true);
  engine::Ref<SummonIcon> GetIcon() const;
  void SetEffectiveness(bool set);
  // Full colour (true) or halved colour (false), always from the colours recorded at creation.
  void SetColorEffectiveness(bool set);
  void ViewChangeSelectedFrame();
  void OnIconClick();
  void OnLongIconClick();
  int ViewCount() const { return static_cast<int>(m_iconObject.size()); }

  virtual void DoSetup() {}

 protected:
  std::shared_ptr<cIconKeysData> m_data;
  std::map<eIconType, engine::Ref<SummonIcon>> m_iconObject;
  // Whether the halved colours are applied; a new cell shows full colour.
  bool m_isGrayout = false;
  bool m_resizeSelectedFrame = true;
  std::vector<std::pair<engine::Ref<engine::Graphic>, engine::Color>> m_graphicList;
};
