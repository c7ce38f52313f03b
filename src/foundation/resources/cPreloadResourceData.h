#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/tasks/Routine.h"
#include "foundation/resources/ResourceType.h"

// One entry of the loader's preload queue: a path and the type it is stocked under.
class cPreloadResourceDataBase {
 public:
  explicit cPreloadResourceDataBase(std::string path) : m_path(std::move(path)) {}
  virtual ~cPreloadResourceDataBase() = default;
  const std::string& Path() const { return m_path; }
  // The simple name of the type the entry is stocked under.
  virtual std::string StockTypeName() const = 0;
  // Runs the preload of this entry into the loader's stock and waits for it.
  virtual engine::Routine Preload() const = 0;

 private:
  std::string m_path;
};

template <class T>
class cPreloadResourceData final : public cPreloadResourceDataBase {
 public:
  using cPreloadResourceDataBase::cPreloadResourceDataBase;
  engine::Routine Preload() const override;
  std::string StockTypeName() const override;
};

// An entry with its load and stock type given as a value.
class cPreloadResourceNamedData final : public cPreloadResourceDataBase {
 public:
  cPreloadResourceNamedData(std::string path, ResourceType type)
      : cPreloadResourceDataBase(std::move(path)), m_type(std::move(type)) {}
  engine::Routine Preload() const override;
  std::string StockTypeName() const override { return m_type.simpleName; }

 private:
  ResourceType m_type;
};
