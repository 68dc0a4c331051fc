/*
 * Checks that the equipment list popup mirrors what the player holds when it opens: no cells and
 * an empty effect panel for nothing held, otherwise a cell for each piece. The cells share one
 * static selection, which starts on the first cell and decides what the effect panel describes.
 * Equipment therefore has to be added to the player before the popup is opened.
 */
#include "Popup/PopupListEquipment.h"

#include <gtest/gtest.h>

#include "Engine/Text.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/ItemNode.h"
#include "Popup/ILvEquipment.h"
#include "Popup/PanelEquipmentEffect.h"
#include "tests/Popup/BattleChoiceFixture.h"

namespace Quorin::test {
namespace {

class PopupListEquipmentTest : public BattleChoiceTest {
protected:
    PopupListEquipment* open() {
        PopupListEquipment* popup = hub->showPopupListEquipment();
        step(2);
        return popup;
    }
};

TEST_F(PopupListEquipmentTest, NothingHeldShowsTheEmptyLook) {
    PopupListEquipment* popup = open();
    EXPECT_TRUE(popup->listItem.empty());
    EXPECT_FALSE(popup->nodePanelEffect_NoEquipment->isPositive());
    EXPECT_TRUE(popup->panelEquipmentEffect->textName->text.empty());
}

TEST_F(PopupListEquipmentTest, CellsFollowWhatIsHeldAndOneMarkerFollowsTheSelection) {
    // The two pieces get different descriptions, so the panel's text alone tells which one is
    // selected.
    auto first = piece(1), second = piece(2, GradeColor::Red);
    first->description = "First";
    second->description = "Second";
    player->addNewEquipment(first);
    player->addNewEquipment(second);
    PopupListEquipment* popup = open();
    ASSERT_EQ(popup->listItem.size(), 2u);
    EXPECT_EQ(popup->listItem[0]->equipmentAsset(), first);
    EXPECT_TRUE(popup->nodePanelEffect_NoEquipment->isPositive());
    // No click has happened yet: opening alone selects the first cell.
    EXPECT_EQ(ILvEquipment::currentSelecting(), popup->listItem[0].get());
    EXPECT_EQ(popup->panelEquipmentEffect->textEffect->text, "First");

    // Selecting the second cell must also clear the first cell's marker, or two would be lit.
    popup->listItem[1]->onClick();
    EXPECT_EQ(popup->panelEquipmentEffect->textName->text, second->displayName);
    EXPECT_EQ(popup->panelEquipmentEffect->textEffect->text, "Second");
    EXPECT_FALSE(popup->listItem[0]->markerSelecting->activeSelf());
    EXPECT_TRUE(popup->listItem[1]->markerSelecting->activeSelf());
}

}  // namespace
}  // namespace Quorin::test
