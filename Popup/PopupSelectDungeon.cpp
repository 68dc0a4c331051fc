#include "Popup/PopupSelectDungeon.h"

namespace Quorin {

void PopupSelectDungeon::onEnterGame() { Close(); }

}  // namespace Quorin
