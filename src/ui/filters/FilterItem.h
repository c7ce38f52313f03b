/*
 * Bundles a filter condition with its label data and an on/off switch; the constructor fixes
 * everything but the switch, which the item stores without acting on it.
 */
#pragma once

#include <memory>
#include <string>

#include "ui/filters/ISearchContext.h"

namespace Filter {

// One filter toggle made from one condition asset; off after construction.
class FilterItem : public IFilterItem {
 public:
  FilterItem(std::string id, std::string name, eFilterCategory category, std::shared_ptr<const IFilterCondition> condition,
             std::string iconPath)
      : m_id(std::move(id)),
        m_name(std::move(name)),
        m_category(category),
        m_condition(std::move(condition)),
        m_iconPath(std::move(iconPath)) {}

  const std::string& Id() const override { return m_id; }
  const std::string& Name() const override { return m_name; }
  bool Enabled() const override { return m_enabled; }
  void Enabled(bool enabled) override { m_enabled = enabled; }
  eFilterCategory Category() const override { return m_category; }
  // Returned whether or not the item is on, so a caller that filters has to check Enabled()
  // itself; the shared pointer keeps the condition alive beyond the item.
  std::shared_ptr<const IFilterCondition> Condition() const override { return m_condition; }
  const std::string& IconPath() const override { return m_iconPath; }
  void Reset() override { m_enabled = false; }

 private:
  std::string m_id;
  std::string m_name;
  eFilterCategory m_category;
  std::shared_ptr<const IFilterCondition> m_condition;
  std::string m_iconPath;
  bool m_enabled = false;
};

}  // namespace Filter
