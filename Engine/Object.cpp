#include "Engine/Object.h"

namespace engine {

thread_local CloneContext* CloneContext::current_ = nullptr;

void CloneContext::end() {
    current_ = previous_;
    for (HandleBase* h : handles_) {
        if (Object* to = find(h->obj_)) h->retarget(to);
    }
    handles_.clear();
}

}  // namespace engine
