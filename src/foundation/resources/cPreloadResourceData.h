#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/tasks/Routine.h"

// One entry of the loader's preload queue: a path and the type it is stocked under.
class cPreloadResourceDataBase {
 public:
  explicit cPreloadResourceDataBase(std::string path) : m_path(std::move(path)) {}
  virtual ~cPreloadResourceDataBase() = default;
  const std::string& Path() const { return m_path; }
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
};
