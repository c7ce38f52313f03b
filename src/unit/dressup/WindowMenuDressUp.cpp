/*
 * Lists a unit's skins as face icons and answers a tap with a popup whose choices depend on
 * ownership and on the shop. Open creates the window and runs Setup before the page is shown;
 * Setup fills iconList through AddIcon, and a tap comes back to Select with the skin id as a text
 * tag. Select works out the choices at the moment of the tap, and the popup's button then runs
 * WearSkin or GoToShop, both of which close the menu. Callbacks that run later hold the menu in a
 * Ref and test it first.
 */
#include "unit/dressup/WindowMenuDressUp.h"

#include <charconv>

#include "account/mirror/UserData.h"
#include "account/units/GameDataFactory.h"
#include "boot/jumps/StateCommandKinds.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "home/HomeScene.h"
#include "masterdata/shop/ShopDataBase.h"
#include "ui/dialogs/WindowChangeSkinPopup.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// from_chars leaves value alone when it cannot parse, so a tag without a leading number gives 0,
// the same id as the unit's own look.
int TagNumber(const std::string& tag) {
  int value = 0;
  std::from_chars(tag.data(), tag.data() + tag.size(), value);
  return value;
}

// The pointer belongs to the factory's table, so callers use it at once and do not store it.
const cUnitSkinTable* Skins() {
  const auto& factory = GameDataFactory::Instance();
  return factory != nullptr ? factory->UnitSkinTable.get() : nullptr;
}

}  // namespace

std::shared_ptr<CoroutineRunner> WindowMenuDressUp::Open(int unitId, const std::string& rarity, int job, int attr,
                                                         std::function<void()> onChangeSkin) {
  // The callback copies its arguments, the rarity string included, because the window is created
  // asynchronously and the caller's references may be gone by then.
  return WindowPageManager::CreateWindowAsyncWithCover<WindowMenuDressUp>(
      PrefabPath,
      [=](engine::Ref<WindowMenuDressUp> page) {
        if (page == nullptr) return;
        page->Setup(unitId, rarity, job, attr, onChangeSkin);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::Main);
        }
      },
      true, true, true, true);
}

void WindowMenuDressUp::Setup(int unit_id, const std::string& rarity, int job, int attr,
                              std::function<void()> onChangeSkin) {
  m_onChangeSkin = std::move(onChangeSkin);
  m_unitId = unit_id;
  // The template is a live object inside the window and would otherwise show as an extra icon.
  if (m_iconPrefab != nullptr) m_iconPrefab->gameObject()->SetActive(false);
  if (const cUnitSkinTable* skins = Skins()) {
    for (const cUnitSkin* row : skins->GetSingleUnitAllSkinData(unit_id)) {
      if (row->IsInTerm()) AddIcon(row->resource_id, rarity, job, attr, std::to_string(row->skin_id));
    }
  } else {
    engine::Debug::LogError("dress-up: no unit skin table; no skins are listed");
  }
  if (iconList.empty()) return;
  // The first icon counts as worn when the unit has no skin record, or when its worn skin is out
  // of term and so has no icon.
  engine::Ref<CharaFaceResourceIcon> worn = iconList.front();
  if (const CharacterSkin* record = UserData::Instance()->GetSkin(unit_id)) {
    const std::string current = std::to_string(record->CurrentSkinId);
    for (const auto& icon : iconList) {
      if (icon != nullptr && icon->IconTag() == current) {
        worn = icon;
        break;
      }
    }
  }
  for (const auto& icon : iconList) {
    if (icon != nullptr) icon->SelectFrame(icon == worn);
  }
}

void WindowMenuDressUp::AddIcon(int res, const std::string& rarity, int job, int attr, const std::string& tag) {
  if (m_iconPrefab == nullptr) {
    engine::Debug::LogError("dress-up: the template has no face icon");
    return;
  }
  engine::Transform* parent = m_content != nullptr ? m_content.get() : m_iconPrefab->transform()->parent();
  auto icon = engine::Instantiate(m_iconPrefab, parent);
  if (icon == nullptr) return;
  // The copy is taken from a template that Setup has hidden, so it has to be switched on.
  icon->gameObject()->SetActive(true);
  engine::Ref<WindowMenuDressUp> self(this);
  icon->Setup(res, rarity, job, attr, tag, [self](const std::string& tapped) {
    if (self != nullptr) self->Select(tapped);
  });
  iconList.push_back(icon);
}

bool WindowMenuDressUp::IsEnableTab(int id) const {
  // Tested before the lookup, so this tab is refused even while it is being held.
  if (id == ExcludedShopTab) return false;
  const auto shops = ShopDataBase::Instance();
  const cShopTab* tab = shops != nullptr ? shops->GetShopTabData(id) : nullptr;
  return tab != nullptr && tab->IsBeingHeld();
}

const cShopData* WindowMenuDressUp::FindSkinProduct(int skinId) const {
  const auto shops = ShopDataBase::Instance();
  if (shops == nullptr) return nullptr;
  // The first product in table order that passes every test wins; one on an ended or excluded tab
  // is passed over, so a later product for the same skin can still be found.
  for (const cShopData* product : shops->GetShopData()) {
    if (product->IsInTerm() && product->IsUnitSkin() && product->UnitSkinUnitCardId() == m_unitId &&
        product->UnitSkinSkinId() == skinId && IsEnableTab(product->tab_category)) {
      return product;
    }
  }
  return nullptr;
}

void WindowMenuDressUp::Select(const std::string& tag) {
  // The tapped icon is skipped because its own tap handling frames it.
  for (const auto& icon : iconList) {
    if (icon != nullptr && icon->IconTag() != tag) icon->SelectFrame(false);
  }
  const int id = TagNumber(tag);
  std::string text;
  if (const cUnitSkinTable* skins = Skins()) {
    if (const cUnitSkin* row = skins->GetData(m_unitId, id)) text = row->description;
  }
  const auto& user = UserData::Instance();
  // Whether the unit has some skin besides its own look; without one there is nothing to change
  // back from, so id 0 is then not offered for wearing.
  const bool otherSkin = user->HasSkin(m_unitId);
  const bool owned = id != 0 && user->HasSkin(m_unitId, id);
  const cShopData* product = id != 0 && !owned ? FindSkinProduct(id) : nullptr;
  // Copied out as a number so the popup's callback keeps no pointer into the shop tables.
  const int productTab = product != nullptr ? product->tab_category : 0;

  engine::Ref<WindowMenuDressUp> self(this);
  WindowPageManager::CreateWindowAsync<WindowChangeSkinPopup>(
      SkinPopupPath,
      [self, text, id, owned, otherSkin, product = product != nullptr,
       productTab](engine::Ref<WindowChangeSkinPopup> popup) {
        if (popup == nullptr) return;
        // With skin 2 owned and skin 3 on sale, tag 3 leads to the shop, an unowned skin without a
        // product can just be closed, and tags 2 and 0 both reach the last branch and can be worn.
        // With no skin owned, tag 0 can just be closed.
        if (id != 0 && !owned && product) {
          popup->Setup(text, true, false, [self, productTab] {
            if (self != nullptr) self->GoToShop(productTab);
          });
        } else if (id != 0 && !owned) {
          popup->SetupClose(text, nullptr, true);
        } else if (id == 0 && !otherSkin) {
          popup->SetupClose(text, nullptr, false);
        } else {
          popup->Setup(text, false, false, [self, id] {
            if (self != nullptr) self->WearSkin(id);
          });
        }
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(popup), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::TopPopup);
        }
      },
      CanvasCoverManager::Type::None, true);
}

void WindowMenuDressUp::GoToShop(int tabId) {
  auto cmd = std::make_shared<ShopStateCmd>();
  // Looked up again by id, since the number is all that came through the popup; a tab that is not
  // found gives window type 0.
  const auto shops = ShopDataBase::Instance();
  const cShopTab* tab = shops != nullptr ? shops->GetShopTabData(tabId) : nullptr;
  cmd->m_windowType = static_cast<eShopWindowType>(tab != nullptr ? tab->window_type : 0);
  cmd->m_shopTabId = tabId;
  cmd->m_shopItemId = 0;
  HomeScene::ChangeHomeState(cmd);
  Close();
}

void WindowMenuDressUp::WearSkin(int skinId) {
  // Shown at once; a refusal is the access manager's to report, and the opener draws the old
  // skin again once the mirror has put it back.
  UserData::Instance()->UpdateEquipSkin(m_unitId, skinId, m_onChangeSkin);
  // The mirror already holds the new skin here. After a refusal the same callback runs a second
  // time, so it has to bear repeated calls.
  if (m_onChangeSkin) m_onChangeSkin();
  Close();
}

void WindowMenuDressUp::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  // Points the copied references at the clone's own objects instead of the source's. The icon list
  // starts empty because Setup makes the icons for each window.
  m_iconPrefab = map(m_iconPrefab);
  m_content = map(m_content);
  iconList.clear();
}
