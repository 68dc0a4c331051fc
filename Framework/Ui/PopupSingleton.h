#pragma once

#include "Engine/Object.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// Base of popups reached from elsewhere (their list cells, say) through a static instance: the
// most recently created object of T. Nothing clears it; once that object is removed it reads
// none. A derived class that overrides onCreate calls this one first.
template <typename T>
class PopupSingleton : public Popup {
public:
    static T* instance() { return instance_.get(); }

protected:
    void onCreate() override {
        Popup::onCreate();
        instance_ = static_cast<T*>(this);
    }

private:
    static inline engine::Handle<T> instance_;
};

}  // namespace Quorin
