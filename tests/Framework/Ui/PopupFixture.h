#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Animator.h"
#include "Engine/Log.h"
#include "Engine/Time.h"
#include "Engine/TemplateStore.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/CanvasLocal.h"
#include "Framework/Ui/Popup.h"
#include "Game/PrefabCatalog.h"
#include "Popup/PopupTemplates.h"
#include "tests/Engine/UiFixture.h"

namespace Quorin::test {

using engine::SceneObject;
using engine::test::kFrame;

// A world with a root canvas; popups are made under it and every notice is journalled with the
// frame it came in, as "PreOpen@3". Trace lines are collected too.
class PopupTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Trace::setEnabled(true);
        engine::Trace::setSink([this](std::string_view line) { traces.emplace_back(line); });
        canvas = engine::test::makeCanvas("Canvas");
    }
    void TearDown() override {
        engine::Trace::setSink({});
        engine::Trace::setEnabled(false);
        EngineTest::TearDown();
    }

    // An inactive popup object under the canvas, optionally with an open and a close state.
    template <typename T = Popup>
    T* makePopup(const std::string& name, bool withAnimator = false) {
        SceneObject* o = SceneObject::create(name, canvas).get();
        o->setActive(false);
        if (withAnimator) {
            auto* animator = o->addComponent<engine::Animator>();
            animator->addState(std::string(Popup::kStateOpen), 0.3f, false);
            animator->addState(std::string(Popup::kStateClose), 0.3f, false);
        }
        return o->addComponent<T>();
    }

    // What the hub does: activate, then Open.
    static void show(Popup* p) {
        p->owner()->setActive(true);
        p->Open();
    }

    void listen(Popup* p) {
        p->setPopupListener([this](PopupAction a) { note(actionName(a)); });
    }
    void note(const std::string& what) { events.push_back(what + "@" + std::to_string(engine::Time::frameCount())); }
    static std::string at(const std::string& what, std::int64_t frame) { return what + "@" + std::to_string(frame); }
    static std::int64_t frame() { return engine::Time::frameCount(); }
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    static const char* actionName(PopupAction a) {
        switch (a) {
            case PopupAction::PreOpen: return "PreOpen";
            case PopupAction::PreClose: return "PreClose";
            case PopupAction::Closed: return "Closed";
            default: return "None";
        }
    }

    SceneObject* canvas = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> traces;
};

// The game's popup hub and templates, and a scene canvas with its touch blocker.
class HubTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        PopupTemplates::registerAll();
        SceneObject::instantiate(*engine::TemplateStore::load(std::string(PopupTemplates::kHubPath)));
        hub = CanvasGlobal::instance();
        ASSERT_NE(hub, nullptr);
        // The scene's local canvas, set up before it is created.
        SceneObject* scene = engine::test::makeCanvas("SceneCanvas");
        scene->setActive(false);
        blocker = SceneObject::create("Blocker", scene).get();
        local = scene->addComponent<CanvasLocal>();
        local->raycastBlocker = blocker;
        scene->setActive(true);
    }
    void TearDown() override {
        PopupTemplates::registerAll();  // undo templates a test replaced
        PopupTest::TearDown();
    }

    // Replaces a popup class's template with one whose authored fields are changed.
    template <typename T>
    static void author(std::function<void(T&)> edit) {
        engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<T>(), [edit](SceneObject& root) {
            edit(*root.addComponent<T>());
        });
    }

    CanvasGlobal* hub = nullptr;
    CanvasLocal* local = nullptr;
    SceneObject* blocker = nullptr;
};


}  // namespace Quorin::test
