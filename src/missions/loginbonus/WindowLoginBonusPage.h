#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "foundation/messages/eMessage.h"
#include "foundation/screen/SortingOrderController.h"
#include "masterdata/missions/cLoginBonusTable.h"
#include "missions/loginbonus/LoginBonusStamp.h"
#include "server/records/client/PresentResponseData.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/widgets/standing/StandingPicture.h"

class CoroutineRunner;
class cSoundPlayer;

// The login bonus window: one page per stamp sheet, shown one after another. In stamp mode the
// sheets the day's call stamped play their animation; in preview mode the given sheets are paged
// through without stamping.
class WindowLoginBonusPage : public WindowCreatePage {
 public:
  enum class eNextInstruction : int { None = 0, Next = 1, Prev = 2, Break = 3 };
  struct ShowItem {
    cLoginBonus table;
    cLoginBonusCellList cells;
    int progress = 0;
  };
  using TemplateCache = std::map<int, std::shared_ptr<engine::Template>>;
  using CloseCallback = std::function<void(eNextInstruction)>;

  static constexpr const char* SheetPathFormat = "LoginBonus/Sheet/LoginBonusSheet_{0}";
  static constexpr const char* CellPathFormat = "LoginBonus/Segment/LoginBonusSegment_{0}";
  static constexpr int DefaultStandingOrder = 619;
  static constexpr int RewardPopupOrder = 630;

  // Stamp mode: only the sheets the call stamped; hosted by the boot object so it outlives pages.
  static std::shared_ptr<CoroutineRunner> ShowLoginBonus(std::vector<ServerData::LoginBonusStatus> statuses,
                                                         std::function<void()> complete);
  static std::shared_ptr<CoroutineRunner> ShowPreviewLoginBonus(std::vector<ServerData::LoginBonusStatus> statuses,
                                                                std::function<void()> complete,
                                                                std::optional<int> orderInLayer);
  static engine::Routine ExecShowLoginBonus(std::vector<ServerData::LoginBonusStatus> statuses,
                                            std::function<void()> complete, bool isPreview, std::optional<int> orderInLayer);
  // The sheets of the statuses that have a row, highest priority first, stably.
  static std::vector<ShowItem> BuildShowList(const std::vector<ServerData::LoginBonusStatus>& statuses);
  static engine::Routine PreloadSheetCache(std::shared_ptr<TemplateCache> cache, std::vector<cLoginBonus> sheets);
  static engine::Routine PreloadCellCache(std::shared_ptr<TemplateCache> cache, std::vector<cLoginBonusCell> cells);
  // Where the sequence goes after a page closed; the length is the list's.
  static std::optional<std::size_t> NextIndex(std::size_t index, std::size_t length, eNextInstruction instruction);

  void Setup(const cLoginBonus& table, const cLoginBonusCellList& cells, int count, const TemplateCache& stampCache,
             CloseCallback onCloseCallback, bool isPreview, std::optional<int> orderInLayer, bool enableNavigation);
  void SetupBg(const std::string& name);
  void SetupTitleLogo(const std::string& name);
  void SetupGridLayout(int columns);
  void SetupPeriodRoot(const std::string& start, const std::string& end);
  void SetupUnit(int resourceId);
  void SetupStandUnit(int resourceId, int skinType);
  // False, leaving the texts as they were, for an empty line.
  bool SetSpeechText(const std::string& unitName, const std::string& speechText);
  void OpenSpeechText(bool open);

  // Called by the events of the template's "Play" animation.
  void PhaseSePlay(int seId);
  void PhasePlayVoice();
  void PhaseStamp();
  void PhaseShowPopup();
  void PhaseCloseLoginBonus();

  void Close() override;
  void OnSkip();
  void OnPrevClick();
  void OnNextClick();
  void OnStampClick(engine::Ref<LoginBonusStamp> stamp);

  const std::vector<engine::Ref<LoginBonusStamp>>& StampList() const { return m_stampList; }
  eNextInstruction NextInstruction() const { return m_nextInstruction; }
  int ResourceId() const { return m_resourceId; }
  int VoiceType() const { return m_voiceType; }
  bool IsPreview() const { return m_preview; }

  // Set on the screen template.
  engine::Ref<engine::Animator> m_animation;
  engine::Ref<engine::Text> m_startDt;
  engine::Ref<engine::Text> m_endDt;
  std::vector<engine::Ref<engine::Transform>> m_slots;
  int m_skinType = 0;
  engine::Ref<StandingPicture> m_standingPicture;
  engine::Ref<engine::Animator> m_speechFrameAnimation;
  engine::Ref<engine::Text> m_speechLabel;
  engine::Ref<engine::Text> m_nameLabel;
  engine::Ref<engine::Image> m_bg;
  engine::Ref<engine::Image> m_titleLogo;
  engine::Ref<engine::GridLayoutGroup> m_gridLayout;
  engine::Ref<engine::Button> m_touchButton;
  engine::Ref<engine::GameObject> m_periodRoot;
  engine::Ref<engine::Button> m_skipButton;
  engine::Ref<engine::Button> m_closeButton;
  engine::Ref<engine::Button> m_prevButton;
  engine::Ref<engine::Button> m_nextButton;
  engine::Ref<SortingOrderController> m_sortingOrderController;
  // No caller sets it; a skip runs it before closing.
  std::function<void()> m_onSkipCallback;

 private:
  engine::Ref<LoginBonusStamp> TodayStamp() const;
  void OpenRewardPopup(const LoginBonusStamp& stamp, eMessage message, int sortingOrder, bool linkToPage);

  cLoginBonus m_table;
  std::vector<engine::Ref<LoginBonusStamp>> m_stampList;
  int m_resourceId = 0;
  int m_voiceType = 0;
  std::string m_speechText;
  std::string m_unitName;
  bool m_isOpenText = false;
  std::string m_titleLogoResources;
  std::string m_bgResources;
  bool m_preview = false;
  std::optional<int> m_orderInLayer;
  eNextInstruction m_nextInstruction = eNextInstruction::None;
  std::shared_ptr<cSoundPlayer> m_player;
  CloseCallback m_onCloseCallback;
};

// Lets screen templates and animations name the login-bonus pages.
void RegisterLoginBonusTemplateTypes();
