#include "Engine/Image.h"

#include <cmath>

namespace engine {

void Image::setFillAmount(float amount) {
    if (std::isnan(amount)) amount = 0;
    fillAmount_ = amount < 0 ? 0 : (amount > 1 ? 1 : amount);
}

}  // namespace engine
