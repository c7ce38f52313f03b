#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Text.h"

// The battle's counter of current deploy points and remaining sorties.
class SortieDataView : public engine::Cloneable<SortieDataView> {
 public:
  static constexpr const char* PrefabPath = "UI/Game/Game_SortieDataView.prefab";
  using Callback = std::function<void(engine::Ref<SortieDataView>)>;

  // Loads and places the counter; none when the template does not load.
  static engine::Routine Create(Callback callback);
  void Delete();

  engine::Ref<engine::Text> m_SortieCostText;
  engine::Ref<engine::Text> m_SortieRemainText;
  engine::Ref<engine::Text> m_SortieMaxText;

 protected:
  void Update() override;
};
