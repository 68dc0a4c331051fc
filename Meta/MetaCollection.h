#pragma once

#include "Framework/Ui/MetaPopupEntrance.h"
#include "Popup/PopupCollection.h"

namespace Quorin {

// The lobby's entrance to the collection screen.
class MetaCollection : public MetaPopupEntrance<PopupCollection> {};

}  // namespace Quorin
