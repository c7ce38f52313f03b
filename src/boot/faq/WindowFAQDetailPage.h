/*
 * A page that shows one entry handed to it through Setup and keeps its own copy, so the caller's
 * entry may go away afterwards.
 */
#pragma once

#include "masterdata/tables/cTextTables.h"
#include "ui/pages/WindowCreatePage.h"

namespace engine {
class Text;
}  // namespace engine

// The question and answer of one FAQ entry.
class WindowFAQDetailPage : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Menu/Menu_FAQ_Detail";

  // Filled in from the template under these exact names; either may stay null.
  engine::Ref<engine::Text> m_AskText;
  engine::Ref<engine::Text> m_AnserText;

  void Setup(const cDescriptionData& descriptionData);
  void OnClose() { Close(); }
  const cDescriptionData& DescriptionData() const { return m_DescriptionData; }

 private:
  cDescriptionData m_DescriptionData;
};
