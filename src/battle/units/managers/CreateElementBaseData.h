#pragma once

#include <memory>
#include <utility>

#include "account/units/CharacterDataBase.h"

// What a battle object is made from; the managers keep one per object that left the field.
class CreateElementBaseData {
 public:
  CreateElementBaseData() = default;
  explicit CreateElementBaseData(std::shared_ptr<CharacterDataBase> sCharacterData) : Data(std::move(sCharacterData)) {}
  virtual ~CreateElementBaseData() = default;

  std::shared_ptr<CharacterDataBase> Data;
};
