#pragma once

#include "engine/core/Component.h"
#include "masterdata/tables/cTextTables.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One entry button of the FAQ list: an ordinary entry opens its detail page, a mail entry the
// mail program addressed to the inquiry desk.
class cFAQContent : public engine::Cloneable<cFAQContent> {
 public:
  engine::Ref<engine::Image> m_FAQImage;
  engine::Ref<engine::Image> m_InquiryImage;
  engine::Ref<engine::Text> m_AskText;

  void Setup(const cDescriptionData& descriptionData);
  void OnClick();
  const cDescriptionData& DescriptionData() const { return m_DescriptionData; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  cDescriptionData m_DescriptionData;
};
