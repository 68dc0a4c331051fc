#pragma once

#include <string>

#include "Engine/Button.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/ScrollView.h"
#include "Engine/Text.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Ui/ItemNode.h"

// The small builders the popup templates are made of. Every handle a builder stores points into
// the template and is retargeted into each copy.
namespace Quorin::TemplateParts {

inline engine::SceneObject* box(engine::SceneObject& parent, const char* name, engine::Vector2 size,
                                engine::Vector2 at) {
    engine::SceneObject* o = engine::SceneObject::create(name, &parent).get();
    o->rect().size = size;
    o->setAnchoredPosition(at);
    return o;
}

// An image that lets touches through.
inline engine::Image* picture(engine::SceneObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at,
                              const std::string& sprite) {
    auto* image = box(parent, name, size, at)->addComponent<engine::Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    return image;
}

inline engine::Text* label(engine::SceneObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at,
                           float fontSize, const std::string& text = {},
                           engine::TextAlignment align = engine::TextAlignment::Center) {
    auto* t = box(parent, name, size, at)->addComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = align;
    t->raycastTarget = false;
    return t;
}

// A captioned button whose click calls `onClick` on `target`, the component of the copy it is part of.
template <typename P>
ButtonText* button(engine::SceneObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at, P* target,
                   void (P::*onClick)(), const std::string& caption, const std::string& sprite) {
    engine::SceneObject* o = box(parent, name, size, at);
    o->addComponent<engine::Image>()->sprite = sprite;
    auto* b = o->addComponent<ButtonText>();
    b->m_Text = label(*o, "Label", size, {0, 0}, size.y * 0.36f, caption);
    const engine::Handle<P> handle(target);
    b->onClick.add([handle, onClick] {
        if (P* p = handle.get()) (p->*onClick)();
    });
    return b;
}

// Two looks in one place, one shown.
inline ItemNode* twoLooks(engine::SceneObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at,
                          const std::string& positive, const std::string& negative) {
    engine::SceneObject* o = box(parent, name, size, at);
    auto* node = o->addComponent<ItemNode>();
    node->itemPositive = picture(*o, "Positive", size, {0, 0}, positive)->owner();
    node->itemNegative = picture(*o, "Negative", size, {0, 0}, negative)->owner();
    return node;
}

// A vertical list scrolled in a view of `size`; returns the view, whose content is the list.
inline engine::ScrollView* verticalView(engine::SceneObject& parent, const char* name, engine::Vector2 size,
                                        engine::Vector2 at) {
    engine::SceneObject* view = box(parent, name, size, at);
    view->addComponent<engine::Image>()->color = engine::Color::clear();  // takes the drags
    auto* scroll = view->addComponent<engine::ScrollView>();
    scroll->horizontal = false;
    return scroll;
}

}  // namespace Quorin::TemplateParts
