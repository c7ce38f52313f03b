/*
 * Puts a visible look on the shared toggle base: the overridden hooks turn setup and presses into
 * animator changes, and the setters change labels, picture and usability. The badge variant
 * extends this look and its cloning.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/buttons/cToggleButtonBase.h"

// The standard toggle look: the animator bool "Select", labels and an image.
class cToggleButton : public engine::Cloneable<cToggleButton, cToggleButtonBase> {
 public:
  static constexpr const char* SelectParam = "Select";

  void SetState(bool flag);
  void SetEnable(bool isEnable) override;
  void SetText(const std::string& text);
  void SetImage(const std::string& path);
  void SetImage(const engine::Sprite& picture);

  void DoOnPressed() override;
  void DoSetup(bool iniState, int id) override;
  void OnCloned(const engine::CloneMap& map) override;

  bool IsEnable() const { return m_isEnable; }
  // When true, a press leaves the animator bool alone; SetState, DoSetup and OnEnable still write
  // it.
  bool DisableChange = false;

  engine::Ref<engine::Image> m_image;
  std::vector<engine::Ref<engine::Text>> m_texts;

 protected:
  void OnEnable() override;

 private:
  bool ButtonObjectActive() const;
  void FireDisabledLook();

  // Stored so that DoSetup and OnEnable can fire the disabled trigger again.
  bool m_isEnable = true;
};

// A toggle with an attention badge.
class cAttentionToggleButton : public engine::Cloneable<cAttentionToggleButton, cToggleButton> {
 public:
  void SetAttention(bool isActive);
  void OnCloned(const engine::CloneMap& map) override {
    // The parent call maps the image and labels, so only the badge remains.
    cToggleButton::OnCloned(map);
    m_attentionImage = map(m_attentionImage);
  }

  engine::Ref<engine::Image> m_attentionImage;
};
