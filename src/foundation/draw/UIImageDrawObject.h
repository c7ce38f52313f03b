#pragma once

#include "engine/ui/Image.h"
#include "foundation/draw/GeneralDrawObject.h"

// A UI image as a draw object (the image kind).
class UIImageDrawObject : public engine::Cloneable<UIImageDrawObject, GeneralDrawObject> {
 public:
  // A new object with an image.
  static engine::Ref<UIImageDrawObject> Create();
  static engine::Ref<UIImageDrawObject> Create(engine::Ref<engine::GameObject> obj);

  void Setup() override;
  using GeneralDrawObject::SetSprite;
  void SetSprite(const std::shared_ptr<engine::Sprite>& sprite) override;
  // The image is transparent until the sprite arrives.
  void SetSprite(const std::string& path) override;
  engine::Color GetColor() const override;
  void SetColor(engine::Color color) override;
  void SetRaycast(bool flag) override;
  void SetNativeSize();
  const engine::Ref<engine::Image>& Image() const { return mImage; }

 protected:
  void OnCloned(const engine::CloneMap& map) override { mImage = map(mImage); }

 private:
  engine::Ref<engine::Image> mImage;
};
