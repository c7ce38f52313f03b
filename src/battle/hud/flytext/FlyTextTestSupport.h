#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/core/system/GameSystem.h"
#include "battle/hud/flytext/FlyTextCreator.h"
#include "battle/hud/flytext/FlyTextObjectLane.h"
#include "battle/units/ailments/CharacterStatus.h"
#include "engine/anim/AnimTemplateTypes.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplateTypes.h"

namespace flytext_test {

// What a floating-text instance shows, read back from its template and its label.
struct ShownText {
  FlyText::eType type = FlyText::eType::None;
  FlyText::eAnimType anim = FlyText::eAnimType::None;
  FlyText::eSizeType size = FlyText::eSizeType::None;
  std::string text;
};

// The templates of the test battle: a root named by its path with a timeline and a "Number" label
// child; a shown text goes back to its pool at the next update, when its (empty) timeline has ended.
struct FlyTextTestTemplates {
  std::map<std::string, ShownText> templates;
};
inline std::map<std::string, ShownText>& Templates() { return engine::ThreadStatic<FlyTextTestTemplates>().templates; }

inline void CacheTemplate(const std::string& path, ShownText kind) {
  const std::string json =
      R"({"name": ")" + path +
      R"(", "components": [{"type": "PlayableDirector"}], "children": [{"name": "Number", "components": [{"type": "Text"}]}]})";
  std::string error;
  auto prefab = engine::Template::ParseText(path, path, json, &error);
  if (prefab == nullptr) return;
  GameSystem::Instance()->SetCacheObject(path, prefab);
  Templates()[path] = kind;
}

// Puts every damage, heal, status and plain-text template into the battle's template cache, and
// has the units' texts shown as the battle scene has them.
inline void CacheTemplates() {
  FlyText::ObjectLane::Install();
  using FlyText::Creator;
  using FlyText::eAnimType;
  using FlyText::eGiveType;
  using FlyText::eSizeType;
  using FlyText::eType;
  using BuffKind = FlyText::eBuffType;
  engine::RegisterUiTemplateTypes();
  engine::RegisterAnimTemplateTypes();
  const eAnimType anims[] = {eAnimType::None, eAnimType::Up, eAnimType::Down};
  for (eAnimType a : anims) {
    for (int s = 0; s <= 4; ++s) {
      const auto size = static_cast<eSizeType>(s);
      CacheTemplate(Creator::GetDamagePrefabPath(size, a), {eType::Damage, a, size, {}});
      CacheTemplate(Creator::GetHealPrefabPath(size, a), {eType::Heal, a, size, {}});
    }
    for (int g = 0; g <= 2; ++g) {
      for (int b = -1; b <= 2; ++b) {
        CacheTemplate(Creator::GetBuffPrefabPath(a, static_cast<eGiveType>(g), static_cast<BuffKind>(b)),
                      {eType::Default, a, eSizeType::None, {}});
      }
    }
  }
  for (CharacterStatus::Type t : CharacterStatus::AllTypes) {
    CacheTemplate(Creator::GetStatusPrefabPath(static_cast<uint32_t>(t)),
                  {eType::Status, eAnimType::None, eSizeType::None, {}});
  }
}

// The instances made from the test templates, in creation order.
inline std::vector<std::pair<engine::GameObject*, ShownText>> Instances() {
  std::vector<std::pair<engine::GameObject*, ShownText>> out;
  for (const auto& label : engine::FindObjectsOfType<engine::Text>(true)) {
    engine::Transform* root = label->transform()->parent();
    if (label->gameObject()->name() != "Number" || root == nullptr) continue;
    std::string name = root->gameObject()->name();
    const std::string suffix = "(Clone)";
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
    name.resize(name.size() - suffix.size());
    const auto it = Templates().find(name);
    if (it == Templates().end()) continue;
    ShownText shown = it->second;
    shown.text = label->text();
    out.emplace_back(root->gameObject(), shown);
  }
  return out;
}

// Reports each instance once per text it takes (a pooled instance reused for a new text counts again).
class TextLog {
 public:
  std::vector<ShownText> New() {
    std::vector<ShownText> fresh;
    for (const auto& [obj, shown] : Instances()) {
      auto [it, added] = m_seen.emplace(obj, shown.text);
      if (!added && it->second == shown.text) continue;
      it->second = shown.text;
      fresh.push_back(shown);
    }
    return fresh;
  }

 private:
  std::map<const engine::GameObject*, std::string> m_seen;
};

}  // namespace flytext_test
