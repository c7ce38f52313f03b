/*
 * Drives the equip popup against a fake endpoint, comparing the requests sent with the replies
 * given. The fixture counts completion events, so each test can check both how many requests went
 * out and whether the owner was told.
 */
#include "unit/equip/cPopupEquipDialogAll.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "server/access/services/EndpointTestSupport.h"

namespace {

// The default cap of 99 makes a piece eligible for sending; passing 0 makes the popup skip it.
std::shared_ptr<cIconKeysDataEquip> Piece(int id, int cap = 99) {
  cEquipment row;
  row.id = id;
  row.item_id = "item.equip." + std::to_string(id);
  row.val_cap = cap;
  return std::make_shared<cIconKeysDataEquip>(eIconType::ViewerEquip, std::make_shared<EquipmentData>(row, 0));
}

class PopupEquipDialogAllTest : public access_test::EndpointFixture {
 protected:
  // Opens the popup for unit 7 with only a canvas bound, which also exercises Setup without icons,
  // texts or a status view.
  engine::Ref<cPopupEquipDialogAll> Open(const std::vector<int>& slots, const cPopupEquipDialogAll::IconList& pieces) {
    auto root = engine::GameObject::Create("EquipAll");
    auto popup = root->AddComponent<cPopupEquipDialogAll>();
    popup->m_baseCanvas = root->AddComponent<engine::Canvas>();
    popup->Setup(7, slots, pieces, 1710, [this] { ++completed; });
    return popup;
  }
  int completed = 0;
};

TEST_F(PopupEquipDialogAllTest, EquipAllSendsOneRequestPerSlotEachAfterThePreviousAnswer) {
  auto popup = Open({0, 2, 3}, {Piece(11), Piece(13), Piece(14)});
  EXPECT_EQ(popup->m_baseCanvas->sortingOrder(), 1710);
  popup->OnEquipButton();
  popup->OnEquipButton();  // a second press while it runs does nothing
  w.pages.world.Step(2);   // the task waits a frame before the first request
  // Slot numbers become letters in the request: 0 is A, 2 is C and 3 is D.
  const char* expected[] = {R"({"instance_id":7,"equip":[{"slot":"A","id":11}]})",
                            R"({"instance_id":7,"equip":[{"slot":"C","id":13}]})",
                            R"({"instance_id":7,"equip":[{"slot":"D","id":14}]})"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(SentJson(i), expected[i]);
    EXPECT_EQ(SentPath(i), "unit/gear/equip");
    // Extra frames without a reply show that time alone does not release the next request.
    w.pages.world.Step(5);
    EXPECT_EQ(w.sender->sent.size(), i + 1);  // the next waits for this answer
    EXPECT_EQ(completed, 0);
    Reply(R"({"status":{"code":0},"data":{}})");
  }
  w.pages.world.Step(5);
  EXPECT_EQ(w.sender->sent.size(), 3u);
  EXPECT_EQ(completed, 1);
}

TEST_F(PopupEquipDialogAllTest, PiecesWithoutAPossessionCapAreSkipped) {
  auto popup = Open({0, 1}, {Piece(11, 0), Piece(12)});
  popup->OnEquipButton();
  w.pages.world.Step(2);
  // The first request is already for slot B, so the skipped piece in slot A produced no traffic.
  EXPECT_EQ(SentJson(0), R"({"instance_id":7,"equip":[{"slot":"B","id":12}]})");
  Reply(R"({"status":{"code":0},"data":{}})");
  w.pages.world.Step(5);
  EXPECT_EQ(w.sender->sent.size(), 1u);
  // Skipping a piece does not count as a failure; the run still completes.
  EXPECT_EQ(completed, 1);
}

TEST_F(PopupEquipDialogAllTest, AFailedEquipStopsTheRestAndReportsNoCompletion) {
  auto popup = Open({0, 1}, {Piece(11), Piece(12)});
  popup->OnEquipButton();
  w.pages.world.Step(2);
  EXPECT_EQ(SentJson(0), R"({"instance_id":7,"equip":[{"slot":"A","id":11}]})");
  Reply(R"({"status":{"code":1,"message":"NOT_ENOUGH_MATERIAL"},"data":{"rejected_reason":"NOT_ENOUGH_MATERIAL"}})", 422);
  // Thirty frames leave ample time for a second request or a completion to show up if the routine
  // had wrongly gone on.
  w.pages.world.Step(30);
  EXPECT_EQ(w.sender->sent.size(), 1u);
  EXPECT_EQ(completed, 0);
}

}  // namespace
