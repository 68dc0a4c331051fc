#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "Engine/Clock.h"
#include "Engine/Object.h"
#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/ItemCurveTransition.h"
#include "Framework/Ui/UiResourceVisual.h"
#include "Framework/Utility/ObjectPooler.h"
#include "Helper/StoreBindings.h"
#include "Helper/StaminaStore.h"
#include "tests/Framework/Utility/StartupFixture.h"
#include "tests/Framework/Utility/TempPrefStore.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin::test {

// Resource counters over a temporary preference store and fresh currency stores, with the
// start-up object that returns flown icons to their pools. A counter has a label child "label";
// a visual one also an icon point "point" at (300, 400) and a pool "pool" of icons (jump layer and
// picture) that it lands into.
class CounterTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        resetAllCurrencies();
        StoreBindings::bind();
        engine::Random::clearScript();
        icon = engine::SceneObject::createTemplate("icon");
        engine::Handle<engine::SceneObject> jump = engine::SceneObject::create("jump", icon.get());
        engine::SceneObject::create("picture", jump.get());
        icon->addComponent<ItemCurveTransition>();
    }
    void TearDown() override {
        StartupTest::TearDown();
        resetAllCurrencies();
        StaminaStore::refreshCounters = nullptr;
        engine::Clock::useSystemTime();
        engine::Random::clearScript();
    }

    template <typename C>
    C* makeCounter(const std::string& name = "counter", engine::SceneObject* parent = nullptr, bool withPool = true) {
        engine::Handle<engine::SceneObject> o = engine::SceneObject::create(name, parent);
        o->setActive(false);
        C* counter = o->template addComponent<C>();
        counter->textValue = engine::SceneObject::create("label", o.get())->addComponent<engine::Text>();
        if constexpr (std::is_base_of_v<UiResourceVisual<C>, C>) {
            engine::Handle<engine::SceneObject> point = engine::SceneObject::create("point", o.get());
            point->setPosition({300, 400, 0});
            counter->iconPoint = point;
            if (withPool) {
                engine::Handle<engine::SceneObject> pool = engine::SceneObject::create("pool", o.get());
                pool->setActive(false);
                ObjectPooler* pooler = pool->addComponent<ObjectPooler>();
                pooler->templateObject = icon;
                pool->setActive(true);
                counter->itemPooler = pooler;
            }
        }
        o->setActive(true);
        return counter;
    }
    template <typename C>
    static std::string shown(const C* counter) {
        return counter->textValue->text;
    }
    // Seconds to frames at 120 per second.
    static int frames(double seconds) { return static_cast<int>(seconds * 120 + 0.5); }

    TempPrefStore store;
    engine::Handle<engine::SceneObject> icon;
};

}  // namespace Quorin::test
