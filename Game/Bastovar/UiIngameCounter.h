#pragma once

#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"

namespace Quorin {

class Player;

// Base of the battle HUD's counters of the main player's run: each redraws when it is enabled, when
// the battle is initialized and on the record `Changed` that announces a change of its value.
// Subscribed to both records while enabled.
template <typename Changed>
class UiIngameCounter : public engine::Component,
                        public EventListener<OnGameInitializedEvent>,
                        public EventListener<Changed> {
public:
    void OnEvent(OnGameInitializedEvent) override { refresh(); }
    void OnEvent(Changed) override { refresh(); }
    // From the main player; nothing without one.
    void refresh();

protected:
    virtual void draw(const Player& player) = 0;

    void onEnable() override {
        EventListening::StartEventListener<OnGameInitializedEvent>(this);
        EventListening::StartEventListener<Changed>(this);
        refresh();
    }
    void onDisable() override {
        EventListening::StopEventListener<OnGameInitializedEvent>(this);
        EventListening::StopEventListener<Changed>(this);
    }
};

// The run's coins.
class UiIngameCoin : public UiIngameCounter<OnIngameCoinUpdatedEvent> {
public:
    engine::Handle<engine::Text> textValue;
    std::string prefix;
    std::string suffix;

protected:
    void draw(const Player& player) override;
};

// The run's coins shortened from one million on. They change with the coin record: nothing raises
// the gold record.
class UiIngameGold : public UiIngameCounter<OnIngameCoinUpdatedEvent> {
public:
    engine::Handle<engine::Text> textAmount;
    std::string prefix;

protected:
    void draw(const Player& player) override;
};

// The fate cards held.
class UiIngameFate : public UiIngameCounter<OnIngameFateCardUpdatedEvent> {
public:
    engine::Handle<engine::Text> textValue;
    std::string prefix;
    std::string suffix;

protected:
    void draw(const Player& player) override;
};

// The player's hearts are its fate cards: the first that many icons are on, the rest off.
class UiPlayerHeart : public UiIngameCounter<OnIngameFateCardUpdatedEvent> {
public:
    std::vector<engine::Handle<engine::SceneObject>> listHeart;

protected:
    void draw(const Player& player) override;
};

}  // namespace Quorin
