/*
 * Setup fills m_rows with copies of the row template m_content, one per item, and OnOkButton
 * closes the page.
 */
#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "server/records/client/ItemRecords.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/widgets/rewards/cAcceptedPresentContent.h"

// The list of presents just received, one row each, closed by its OK button.
class cPresentAcceptPage : public engine::Cloneable<cPresentAcceptPage, WindowCreatePage> {
 public:
  engine::Ref<cAcceptedPresentContent> m_content;
  // May be null; Setup then places the rows under the template's own parent.
  engine::Ref<engine::Transform> m_parent;

  void Setup(const std::vector<ServerData::ItemData>& items);
  void OnOkButton() { Close(); }
  const std::vector<engine::Ref<cAcceptedPresentContent>>& Rows() const { return m_rows; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<engine::Ref<cAcceptedPresentContent>> m_rows;
};
