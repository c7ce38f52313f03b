/*
 * Builds a character face from plain ids. CharaFaceResourceIcon turns them into asset paths, looks
 * up its mark images by child name, starts the loads and connects the tap to OnSelect, which
 * reports the tag. StoryPageUnitSkinIcon runs that same setup first and then replaces the tap's
 * listeners and tints the images. Children and buttons that are missing are skipped.
 */
#include "ui/icons/views/CharaFaceResourceIcon.h"

#include "account/units/GameDataFactory.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utils/cDisplayUtl.h"

namespace {

// Gives null both when the child is missing and when it lacks the component, so callers test a
// single result.
template <class T>
engine::Ref<T> ChildComponent(engine::GameObject* root, std::string_view name) {
  engine::Transform* child = root->transform()->Find(name);
  return child != nullptr ? child->gameObject()->GetComponent<T>() : nullptr;
}

// The text becomes part of the frame's file name, so it must match the assets' spelling.
const char* RarityName(CharacterType::RarityType type) {
  switch (type) {
    case CharacterType::RarityType::R: return "R";
    case CharacterType::RarityType::HR: return "HR";
    case CharacterType::RarityType::SR: return "SR";
    case CharacterType::RarityType::SSR: return "SSR";
    case CharacterType::RarityType::Unknown: break;
  }
  return "Unknown";
}

}  // namespace

void CharaFaceResourceIcon::Setup(int resId, const std::string& rarity, int job, int attr, const std::string& tag,
                                  std::function<void(const std::string&)> onSelect) {
  // Rarity "SR" gives Icon_Face_Frame_SR_Deck.png. For resource id 12 the picture is
  // Character/ch_12/icon_12_0/icon_12_0.png before GetResourceChangePath is applied.
  const std::string frame = engine::text::Format("Icon/Icon_Face/Icon_Face_Frame_{0}_Deck.png", rarity);
  const std::string picture = GeneralResourceLoader::GetResourceChangePath(
      engine::text::Format("Character/ch_{0}/icon_{0}_0/icon_{0}_0.png", std::to_string(resId)));
  m_tag = tag;
  m_onSelect = std::move(onSelect);
  engine::GameObject* root = gameObject();
  if (const auto t = root->transform()->Find("SelectIconFrame"))
    m_selectedFrame = engine::Ref<engine::GameObject>(t->gameObject());
  if (const auto image = ChildComponent<engine::Image>(root, "JobIcon")) {
    m_jobIcon = image;
    cImageUtl::LoadStockOfImageSprite(image, engine::text::Format("Icon/Icon_Job/Icon_Job_{0}.png", std::to_string(job)),
                                      nullptr, false);
  }
  if (const auto image = ChildComponent<engine::Image>(root, "Attribute")) {
    m_attributre = image;
    cImageUtl::LoadStockOfImageSprite(image, engine::text::Format("Icon/Icon_Type/Icon_Type_{0}.png", std::to_string(attr)),
                                      nullptr, false);
  }
  // The base must be named, because the Setup declared in this class hides the one of cIcon.
  cIcon::Setup("", picture, frame, "");
  if (const auto button = root->GetComponent<engine::Button>()) {
    // The listener holds a Ref and tests it, so a tap that arrives after the icon is gone does
    // nothing.
    engine::Ref<CharaFaceResourceIcon> self(this);
    button->onClick().AddListener([self] {
      if (self != nullptr) self->OnSelect(true);
    });
  }
}

void CharaFaceResourceIcon::SelectFrame(bool flag) {
  if (m_selectedFrame == nullptr) return;
  m_selectedFrame->transform()->SetLocalScale(engine::Vector3::one());
  m_selectedFrame->SetActive(flag);
}

// The tag is reported for either flag, not just for true.
void CharaFaceResourceIcon::OnSelect(bool flag) {
  SelectFrame(flag);
  if (m_onSelect) m_onSelect(m_tag);
}

void StoryPageUnitSkinIcon::Setup(int resourceId, int rarity, int classId, int attributeId, bool isAvailable,
                                  std::function<void()> onClick) {
  const auto& factory = GameDataFactory::Instance();
  // Without a factory the rarity falls back to Unknown, which still yields a frame path.
  const CharacterType::RarityType type =
      factory != nullptr ? factory->GetRarity(rarity).ToRarity() : CharacterType::RarityType::Unknown;
  CharaFaceResourceIcon::Setup(resourceId, RarityName(type), classId, attributeId, "", nullptr);
  if (const auto button = gameObject()->GetComponent<engine::Button>()) {
    // Has to follow the base setup, which adds the listener that selects the frame; clearing it
    // leaves this class's two listeners as the tap's whole effect.
    button->onClick().RemoveAllListeners();
    // The sound has a listener of its own and so does not depend on onClick being set.
    button->onClick().AddListener([] {
      if (const auto sound = SoundManager::Instance()) sound->PlaySe(200001);
    });
    button->onClick().AddListener([onClick = std::move(onClick)] {
      if (onClick) onClick();
    });
  }
  IsAvailable = isAvailable;
  if (notAvailable != nullptr) notAvailable->SetEnabled(!isAvailable);
  // The class mark keeps this tint even if its sprite arrives later, as the loader then changes
  // only the alpha.
  const engine::Color tint = isAvailable ? engine::Color::white() : engine::Color::gray();
  for (const auto& image : {m_back, m_image, m_frame, m_jobIcon, m_attributeIcon}) {
    if (image != nullptr) image->SetColor(tint);
  }
}
