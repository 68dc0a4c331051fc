#include "Game/Lobby/LobbyMainPanel.h"

#include "tests/Game/Lobby/LobbyFixture.h"

namespace Quorin::test {

TEST_F(LobbyTest, StartsOnTheWorldPage) {
    build();
    settle();
    EXPECT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_WORLD_INDEX);
    EXPECT_EQ(shownPage(), "PageWorld");
}

}  // namespace Quorin::test
