/*
 * Holds master-data rows of display text and the tables that carry them. Rows are filled through
 * the JSON field lists that follow them, and the tables are plain vectors searched from front to
 * back, so lookups hand out pointers into the vector and not copies. Dates stay as text in the
 * public fields; a private cMasterDate beside them parses the text when a getter or term check
 * first asks. That cache is mutable, so even a const call may write to the row.
 */
#pragma once

// Tables of texts and announcements that screens show without game rules.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "engine/time/DateTime.h"
#include "foundation/core/TargetPlatform.h"
#include "foundation/messages/eMessage.h"
#include "masterdata/tables/cMasterDate.h"

namespace text_tables_detail {
// Linear scan: with duplicate ids the first row wins, and an unknown id gives nullptr. The pointer
// aims into `rows`, so it is valid only until that vector is changed or destroyed.
template <class Row>
const Row* FirstById(const std::vector<Row>& rows, int id) {
  for (const auto& row : rows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}
}  // namespace text_tables_detail

// Makes a table struct with a lookup by int id, plus its field list. #Table turns the struct's
// name into kSerializedType, so PAV_ID_TABLE(cNewsDataTable, cNewsData) yields "cNewsDataTable",
// and renaming the struct changes that text as well. Row needs an `id` member comparable with int.
#define PAV_ID_TABLE(Table, Row)                                                          \
  struct Table {                                                                          \
    static constexpr std::string_view kSerializedType = #Table;                           \
    std::vector<Row> table;                                                               \
    const Row* GetData(int id) const { return text_tables_detail::FirstById(table, id); } \
  };                                                                                      \
  ENGINE_JSON_FIELDS(Table, table)

enum class BannerLocation : int {
  None = 0,
  News = 1,
  HomeBottomLeft = 2,
  HomeTopRight = 3,
  HomeBottomRight = 4,
  QuestBottomLeft = 5,
};

// The numbers are written out, so an entry's place in the list does not set its value:
// QuestDungeonAttack stands after OpenUrl with 23 and leaves the other quest values as they are.
enum class TransitionCategory : int {
  None = 0,
  PlayerInfo = 1,
  FriendSearch = 2,
  FriendList = 3,
  UnitOrganization = 4,
  UnitReinforce = 5,
  UnitEquipment = 6,
  QuestEntrance = 7,
  QuestStory = 8,
  QuestDaily = 9,
  QuestEvent = 10,
  QuestNormalDungeon = 11,
  QuestPremiumDungeon = 12,
  QuestBossChallenge = 13,
  QuestSpecial = 14,
  Gacha = 15,
  MissionNormal = 16,
  MissionDaily = 17,
  MissionWeekly = 18,
  MissionEvent = 19,
  Shop = 20,
  Story = 21,
  OpenUrl = 22,
  QuestDungeonAttack = 23,
};

class cBannerData {
 public:
  int id = 0;
  std::string option;
  std::string imagePath;
  BannerLocation location = BannerLocation::None;
  // A default-made banner leads to PlayerInfo, not None; OpenLink turns down both, as it accepts
  // OpenUrl alone.
  TransitionCategory transition = TransitionCategory::PlayerInfo;
  // Not part of IsInTerm, which looks at the two dates only; a caller has to compare the platform
  // itself.
  TargetPlatform targetPlatform = TargetPlatform::All;
  std::string startAt;
  std::string endAt;

  // Start inclusive, end exclusive; a broken date text keeps the banner out.
  bool IsInTerm() const { return cMasterDate::InTerm(m_start, startAt, m_end, endAt, {"banner_data", "term", id}); }
  // Opens the banner's address (`option` of an OpenUrl banner) through the device's address
  // opener, which accepts only https on configured hosts; false when refused or not a link.
  bool OpenLink() const;

 private:
  // Parse caches for startAt and endAt. They stay out of the field list below because they can be
  // rebuilt from the texts.
  cMasterDate m_start;
  cMasterDate m_end;
};
ENGINE_JSON_FIELDS(cBannerData, id, option, imagePath, location, transition, targetPlatform, startAt, endAt)
PAV_ID_TABLE(cBannerDataTable, cBannerData)

enum class NewsTag : int { None = 0, Maintenance = 1, Update = 2, Gacha = 3, Event = 4, Campaign = 5, Bug = 6, Etc = 7 };

struct cNewsData {
  int id = 0;
  // Plain text here: the row has no cMasterDate, so a malformed date is neither noticed nor logged
  // by it.
  std::string date;
  NewsTag tag = NewsTag::None;
  std::string title;
  std::string message;
};
ENGINE_JSON_FIELDS(cNewsData, id, date, tag, title, message)
PAV_ID_TABLE(cNewsDataTable, cNewsData)

class cAnnounceImageData {
 public:
  int id = 0;
  std::string start_date;
  std::string end_date;
  TargetPlatform target_platform = TargetPlatform::All;
  int sort_order = 0;

  // Returns a copy, while Read gives a reference to the cache inside the row, which a changed text
  // would overwrite. None can mean an empty or a broken text; the result alone does not tell
  // which.
  std::optional<engine::DateTime> StartDateTime() const {
    return startDateTime.Read(start_date, {"announce_image_data", "start_date", id});
  }
  std::optional<engine::DateTime> EndDateTime() const {
    return endDateTime.Read(end_date, {"announce_image_data", "end_date", id});
  }
  // Uses the same two caches as the getters above, so a text already parsed by one of them is not
  // parsed again here.
  bool IsInTerm() const {
    return cMasterDate::InTerm(startDateTime, start_date, endDateTime, end_date, {"announce_image_data", "term", id});
  }

 private:
  cMasterDate startDateTime;
  cMasterDate endDateTime;
};
ENGINE_JSON_FIELDS(cAnnounceImageData, id, start_date, end_date, target_platform, sort_order)
PAV_ID_TABLE(cAnnounceImageDataTable, cAnnounceImageData)

class cMovieLinkData {
 public:
  int id = 0;
  std::string title;
  std::string url;
  std::string post_date;
  bool is_normal_hide = false;

  // The post date; none (logged once) when the text is not a date.
  std::optional<engine::DateTime> GetPostDate() const {
    // The cache is tied to the text, so assigning a new post_date makes the next call parse again.
    return postDateTime.Read(post_date, {"movie_link", "post_date", id});
  }
  // Opens the movie's address through the device's address opener (https on configured hosts
  // only); false when refused.
  bool OpenLink() const;

 private:
  cMasterDate postDateTime;
};
ENGINE_JSON_FIELDS(cMovieLinkData, id, title, url, post_date, is_normal_hide)
PAV_ID_TABLE(cMovieLinkDataTable, cMovieLinkData)

struct cGalleryData {
  int id = 0;
  std::string date;
  std::string header_title;
  std::string title;
  bool is_normal_hide = false;
  int sort_order = 0;
};
ENGINE_JSON_FIELDS(cGalleryData, id, date, header_title, title, is_normal_hide, sort_order)
PAV_ID_TABLE(cGalleryDataTable, cGalleryData)

class cPictureBookData {
 public:
  int id = 0;
  std::string text;
  std::string illustrator;
  std::string cv;
  std::string icon_text;
  std::string startDate;
  std::string type;

  std::optional<engine::DateTime> StartAt() const { return startAt.Read(startDate, {"picturebook_data", "startDate", id}); }
  // StartAt() must stay on the left: it does the read that sets the flag IsBroken() returns. An
  // empty startDate gives false, "2024/05/01 00:00:00" gives true, and "yesterday" gives true as
  // well, because a broken text is still a stated term.
  bool HasTerm() const { return StartAt().has_value() || startAt.IsBroken(); }
  // From the start on; no start means always; a broken start keeps the entry out.
  bool IsInTerm() const;

 private:
  cMasterDate startAt;
};
ENGINE_JSON_FIELDS(cPictureBookData, id, text, illustrator, cv, icon_text, startDate, type)
PAV_ID_TABLE(cPictureBookDataTable, cPictureBookData)

struct cHeaderMessageData {
  int id = 0;
  std::string title;
};
ENGINE_JSON_FIELDS(cHeaderMessageData, id, title)
PAV_ID_TABLE(cHeaderMessageDataTable, cHeaderMessageData)

struct cRectData {
  float x = 0.f;
  float y = 0.f;
  float width = 0.f;
  float height = 0.f;
};
ENGINE_JSON_FIELDS(cRectData, x, y, width, height)

class cTutorialMessageData {
 public:
  int id = 0;
  std::string msg_key;
  int face_id = 0;
  int pos_x = 0;
  int pos_y = 0;
  int next_id = 0;
  std::string wait_event;
  std::string instruct_anim;
  cRectData CoverMask1;
  cRectData CoverMask2;

  // msg_key as a message key; NONE (logged once) when it names none.
  eMessage MessageType() const;

 private:
  // Filled by the first MessageType() call and kept from then on. Unlike the date caches it does
  // not follow its text, so msg_key has to be final before that call; a copy of the row takes the
  // cached value along.
  mutable std::optional<eMessage> m_messageType;
};
ENGINE_JSON_FIELDS(cTutorialMessageData, id, msg_key, face_id, pos_x, pos_y, next_id, wait_event, instruct_anim, CoverMask1,
                   CoverMask2)
PAV_ID_TABLE(cTutorialMessageDataTable, cTutorialMessageData)

struct cHelpWindowData {
  int id = 0;
  std::string helpId;
  std::string title;
  std::string body;
};
ENGINE_JSON_FIELDS(cHelpWindowData, id, helpId, title, body)

// "help_window_data.asset".
struct cHelpWindowDataTable {
  static constexpr std::string_view kSerializedType = "cHelpWindowDataTable";
  std::vector<cHelpWindowData> table;

  // One page by its number, whereas helpId names a topic that several rows may share.
  const cHelpWindowData* GetRecord(int id) const { return text_tables_detail::FirstById(table, id); }
  // The pages of a topic in table order, or an empty vector for an unknown one. The pointers aim
  // into `table` and end with it. An empty helpId is not special here: it returns the rows whose
  // helpId is empty, although ContainsKey("") is false.
  std::vector<const cHelpWindowData*> GetRecords(std::string_view helpId) const {
    std::vector<const cHelpWindowData*> out;
    for (const auto& row : table) {
      if (row.helpId == helpId) out.push_back(&row);
    }
    return out;
  }
  // False for the empty topic even when a row has an empty helpId.
  bool ContainsKey(std::string_view helpId) const {
    if (helpId.empty()) return false;
    for (const auto& row : table) {
      if (row.helpId == helpId) return true;
    }
    return false;
  }
};
ENGINE_JSON_FIELDS(cHelpWindowDataTable, table)

struct cDescriptionData {
  int id = 0;
  std::string category;
  std::string title;
  std::string message;
  bool isMailer = false;
};
ENGINE_JSON_FIELDS(cDescriptionData, id, category, title, message, isMailer)

// "faq_data.asset".
struct cDescriptionDataTable {
  static constexpr std::string_view kSerializedType = "cDescriptionDataTable";
  // Named `documents`, not `table` as in the other tables here. The field list takes the member's
  // name as the JSON key, so the two have to change together with the data.
  std::vector<cDescriptionData> documents;
};
ENGINE_JSON_FIELDS(cDescriptionDataTable, documents)

struct DetailTextData {
  // The key is text here, which is why the table below has its own lookup and not the int-based
  // FirstById.
  std::string id;
  std::string text;
};
ENGINE_JSON_FIELDS(DetailTextData, id, text)

// "detail_text_data.asset".
struct DetailTextDataTable {
  static constexpr std::string_view kSerializedType = "DetailTextDataTable";
  std::vector<DetailTextData> table;
  // Exact, case-sensitive key.
  const DetailTextData* GetData(std::string_view key) const {
    // If a key occurs twice, the earlier row is returned.
    for (const auto& row : table) {
      if (row.id == key) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(DetailTextDataTable, table)

struct cChangePathData {
  int id = 0;
  std::string src;
  std::string dst;
};
ENGINE_JSON_FIELDS(cChangePathData, id, src, dst)

// Resource path replacements.
struct cResourceChangePath {
  static constexpr std::string_view kSerializedType = "cResourceChangePath";
  std::vector<cChangePathData> table;
  // Scans from the front and does not rely on the sorting, so it also works on a table filled
  // directly from JSON. Among equal ids it returns the one that came first in the data.
  const cChangePathData* GetData(int id) const { return text_tables_detail::FirstById(table, id); }
  // The table becomes the items ordered by id (equal ids keep their order).
  void CollectDefineArtifacts(std::vector<cChangePathData> items);
};
ENGINE_JSON_FIELDS(cResourceChangePath, table)

#undef PAV_ID_TABLE
