#pragma once

#include "Framework/Ui/Popup.h"
#include "Helper/ResearchInfo.h"

namespace Quorin {

// The details of one research node. A stand-in that keeps its data until its screen is built.
class PopupResearchDetail : public Popup {
public:
    ResearchInfo researchInfo;

    void setData(const ResearchInfo& info) { researchInfo = info; }
};

}  // namespace Quorin
