#pragma once

#include "Framework/Ui/PopupSingleton.h"

namespace Quorin {

// The three dungeons (gold, soul, time), one ILvSelectDungeon each.
class PopupSelectDungeon : public PopupSingleton<PopupSelectDungeon> {
public:
    // A dungeon run is starting: the lobby stops taking input and the selector closes.
    void onEnterGame();
};

}  // namespace Quorin
