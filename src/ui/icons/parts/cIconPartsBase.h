#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/icons/fade/IconFadeBase.h"

// A status board: a fixed set of status objects, one per value of T, each shown or hidden with
// an optional value text and label. The shown objects are the fade track's cycle.
template <class T>
class cIconPartsBase : public IconFadeBase {
 public:
  // One status object; its canvas group (m_base) is what is shown, hidden and faded.
  class IconObjectBase : public IconFadeBase::IconObjectFadeBase {
   public:
    engine::Ref<engine::Text> m_label;
    engine::Ref<engine::Text> m_text;
    virtual T Type() const = 0;
  };
  class IconObject : public engine::Cloneable<IconObject, IconObjectBase> {
   public:
    T m_type{};
    T Type() const override { return m_type; }
  };
  // An integer value (when present) or a text.
  struct StatusText {
    std::optional<std::int64_t> value;
    std::string text;
  };

  int GetObjects() const override { return static_cast<int>(m_iconObjects.size()); }
  const std::vector<engine::Ref<IconFadeBase::IconObjectFadeBase>>& GetFadeObjects() const override { return m_fadeObjects; }
  bool IsFade() const override { return m_isFade; }

  void ShowStatus(T drawType, bool isShow, const std::optional<std::string>& text = std::nullopt,
                  const std::optional<std::string>& label = std::nullopt) {
    ShowStatus(drawType, isShow, StatusText{std::nullopt, text.value_or("")}, label);
  }
  void ShowStatus(T drawType, bool isShow, std::optional<std::int64_t> textValue, const std::optional<std::string>& label) {
    ShowStatus(drawType, isShow, StatusText{textValue, ""}, label);
  }
  void ShowStatus(T drawType, bool isShow, const StatusText& text, const std::optional<std::string>& label) {
    TakeObjects();
    for (const auto& obj : m_iconObjects) {
      if (obj == nullptr || obj->Type() != drawType) continue;
      obj->m_status = isShow;
      if (obj->m_text != nullptr) obj->m_text->SetText(text.value ? std::to_string(*text.value) : text.text);
      if (label && !label->empty()) {
        if (obj->m_label != nullptr) {
          obj->m_label->SetText(*label);
          SetActive(obj->m_label->gameObject(), true);
        }
      } else if (obj->m_label != nullptr) {
        SetActive(obj->m_label->gameObject(), false);
      }
      SetActive(BaseObject(obj), isShow);
      break;
    }
    m_fadeObjects.clear();
    for (const auto& obj : m_iconObjects) {
      if (obj != nullptr && obj->m_status) m_fadeObjects.push_back(engine::Ref<IconFadeBase::IconObjectFadeBase>(obj.get()));
    }
    ActLateShowStatus(drawType, isShow);
  }

  virtual void ClearStatus() {
    if (!m_taken) return;
    for (const auto& obj : m_iconObjects) {
      if (obj == nullptr) continue;
      obj->m_status = false;
      SetActive(BaseObject(obj), false);
    }
    m_fadeObjects.clear();
  }

  // The status object of a type, for screens and tests; none when the board has none.
  engine::Ref<IconObjectBase> FindObject(T type) {
    TakeObjects();
    for (const auto& obj : m_iconObjects) {
      if (obj != nullptr && obj->Type() == type) return obj;
    }
    return nullptr;
  }

 protected:
  virtual std::vector<engine::Ref<IconObjectBase>> GetObject() const = 0;
  virtual void ActLateShowStatus(T, bool) {}

  static void SetActive(engine::GameObject* obj, bool active) {
    if (obj != nullptr && obj->activeSelf() != active) obj->SetActive(active);
  }
  static engine::GameObject* BaseObject(const engine::Ref<IconObjectBase>& obj) {
    return obj->m_base != nullptr ? obj->m_base->gameObject() : obj->gameObject();
  }

  std::vector<engine::Ref<IconFadeBase::IconObjectFadeBase>> m_fadeObjects;
  std::vector<engine::Ref<IconObjectBase>> m_iconObjects;
  bool m_isFade = false;

 private:
  void TakeObjects() {
    if (m_taken) return;
    m_iconObjects = GetObject();
    m_taken = true;
  }
  bool m_taken = false;
};

// Board helper: a list of status objects set on the template as the board's objects.
template <class T>
std::vector<engine::Ref<typename cIconPartsBase<T>::IconObjectBase>> AsStatusObjects(
    const std::vector<engine::Ref<typename cIconPartsBase<T>::IconObject>>& objects) {
  std::vector<engine::Ref<typename cIconPartsBase<T>::IconObjectBase>> out;
  for (const auto& o : objects) out.emplace_back(o.get());
  return out;
}
