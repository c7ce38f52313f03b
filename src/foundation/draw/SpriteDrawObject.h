#pragma once

#include "engine/core/SpriteRenderer.h"
#include "engine/core/Vector2.h"
#include "foundation/draw/GeneralDrawObject.h"

// A sprite in the battle world.
class SpriteDrawObject : public engine::Cloneable<SpriteDrawObject, GeneralDrawObject> {
 public:
  // A new object with a sprite renderer.
  static engine::Ref<SpriteDrawObject> Create();
  // None becomes a new object "SpriteDrawObject".
  static engine::Ref<SpriteDrawObject> Create(engine::Ref<engine::GameObject> obj);

  void Setup() override;
  Look DrawnLook() const override { return Look::Sprite; }
  using GeneralDrawObject::SetSprite;
  void SetSprite(const std::shared_ptr<engine::Sprite>& sprite) override;
  void SetSprite(const std::string& path) override;
  engine::Color GetColor() const override;
  void SetColor(engine::Color color) override;
  int GetOrderInLayer() const override;
  void SetOrderInLayer(int order) override;

  void SetDrawMode(engine::SpriteDrawMode mode);
  // Sliced: the renderer's size; otherwise the local scale of the renderer's object.
  void SetScale(engine::Vector3 scale);
  engine::Vector2 GetSpriteBoundSize() const;
  const engine::Ref<engine::SpriteRenderer>& Renderer() const { return mSpriteRenderer; }

 protected:
  void OnCloned(const engine::CloneMap& map) override { mSpriteRenderer = map(mSpriteRenderer); }

 private:
  engine::Ref<engine::SpriteRenderer> mSpriteRenderer;
};
