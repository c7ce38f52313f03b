/*
 * Registers the three FAQ component types with the fields a template may fill in, and allows their
 * click handlers by name. A handler is bound to a member function, not to an object: when an event
 * arrives, the target is looked up from the event's sender or root and the member is called on it.
 * RegisterFaqTemplateTypes has to run before a template that uses these names is loaded.
 */
#include "boot/faq/FaqTemplateTypes.h"

#include <string>
#include <vector>

#include "boot/faq/WindowFAQDetailPage.h"
#include "boot/faq/WindowFAQPage.h"
#include "boot/faq/cFAQContent.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Finds the component an event is meant for, or null when neither the sender nor the root leads to
// one.
template <class T>
engine::Ref<T> FaqTarget(const engine::EventCall& call) {
  // The sender's own ancestors come first because a list page holds many cFAQContent copies. A
  // search from the root would give the same one whichever button was pressed.
  if (call.sender != nullptr) {
    if (engine::Ref<T> own = call.sender->GetComponentInParent<T>()) return own;
  }
  if (call.root == nullptr) return nullptr;
  engine::Ref<T> found = call.root->GetComponent<T>();
  if (found == nullptr) found = call.root->GetComponentInChildren<T>(true);
  return found;
}

// The name gets the "Page.Faq." prefix, so "Content.OnClick" is called "Page.Faq.Content.OnClick"
// in a template. An event without a target does nothing.
template <class T>
void AllowFaqHandler(const std::string& name, void (T::*fn)()) {
  engine::TemplateHandlers::Allow("Page.Faq." + name, [fn](const engine::EventCall& call) {
    if (engine::Ref<T> target = FaqTarget<T>(call)) ((*target).*fn)();
  });
}

}  // namespace

void RegisterFaqTemplateTypes() {
  using TextRef = engine::Ref<engine::Text>;
  using ImageRef = engine::Ref<engine::Image>;
  {
    using T = WindowFAQPage;
    using F = engine::FieldsOf<T>;
    engine::ComponentRegistry::Register<T>(
        "WindowFAQPage", {F::Value<engine::Ref<engine::GameObject>>(
                              "m_bannerSource", [](T& p, engine::Ref<engine::GameObject> v) { p.m_bannerSource = v; }),
                          F::Value<engine::Ref<engine::Transform>>(
                              "m_bannerBase", [](T& p, engine::Ref<engine::Transform> v) { p.m_bannerBase = v; })});
    AllowFaqHandler<T>("OnClose", &T::OnClose);
  }
  {
    using T = cFAQContent;
    using F = engine::FieldsOf<T>;
    engine::ComponentRegistry::Register<T>(
        "cFAQContent", {F::Value<ImageRef>("m_FAQImage", [](T& c, ImageRef v) { c.m_FAQImage = v; }),
                        F::Value<ImageRef>("m_InquiryImage", [](T& c, ImageRef v) { c.m_InquiryImage = v; }),
                        F::Value<TextRef>("m_AskText", [](T& c, TextRef v) { c.m_AskText = v; })});
    AllowFaqHandler<T>("Content.OnClick", &T::OnClick);
  }
  {
    using T = WindowFAQDetailPage;
    using F = engine::FieldsOf<T>;
    engine::ComponentRegistry::Register<T>("WindowFAQDetailPage",
                                           {F::Value<TextRef>("m_AskText", [](T& p, TextRef v) { p.m_AskText = v; }),
                                            F::Value<TextRef>("m_AnserText", [](T& p, TextRef v) { p.m_AnserText = v; })});
    AllowFaqHandler<T>("Detail.OnClose", &T::OnClose);
  }
}
