/*
 * Compares and prints rows of an aspect table.
 */
#include "Framework/Ui/RatioToImage.h"

#include <sstream>

namespace Quorin {

// Ratio and scale must match exactly; the position's tolerance is tested on the squared distance,
// hence 1e-10 for 1e-5.
bool RatioToImage::IsEqual(const RatioToImage* rTI) const {
    return rTI && rTI->sprite == sprite && rTI->ratio == ratio && rTI->lScale == lScale &&
           (rTI->lPosition - lPosition).sqrLength() < 1e-10f;
}

std::string RatioToImage::toString() const {
    std::ostringstream s;
    s << "ratio " << ratio << ", scale " << lScale << ", position (" << lPosition.x << ", " << lPosition.y << ", "
      << lPosition.z << "), sprite '" << sprite << "'";
    return s.str();
}

}  // namespace Quorin
