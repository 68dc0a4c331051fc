#pragma once

#include <functional>
#include <string>

#include "Engine/Button.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/ScrollView.h"
#include "Engine/Text.h"
#include "Engine/Vector.h"
#include "Framework/Ui/ButtonText.h"
#include "Framework/Ui/ItemNode.h"

// The builders every template is made of. Each part is placed on the design canvas by its size
// (in its parent's units) and the offset of its centre from its parent's centre, both given where
// it is built: a part with an empty side would be neither drawn nor touched, so asking for one is
// a programmer's mistake (an assertion). Every handle a builder stores points into the template
// and is retargeted into each copy.
namespace Quorin::TemplateParts {

using engine::Vector2;

engine::SceneObject* box(engine::SceneObject& parent, const std::string& name, Vector2 size, Vector2 at);

// A box stretched over the whole of its parent.
engine::SceneObject* filling(engine::SceneObject& parent, const std::string& name);

// The content of a list whose layout gives it its height: only its width is fixed here.
engine::SceneObject* listContent(engine::SceneObject& parent, const std::string& name, float width);

// A picture; unless `touchable`, touches pass through it.
engine::Image* picture(engine::SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                       const std::string& sprite, bool touchable = false);

// A text that lets touches through.
engine::Text* label(engine::SceneObject& parent, const std::string& name, Vector2 size, Vector2 at, float fontSize,
                    const std::string& text = {}, engine::TextAlignment align = engine::TextAlignment::Center);

// A picture with a caption across it; returns the caption.
engine::Text* captioned(engine::SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                        const std::string& sprite, const std::string& caption, float fontSize);

// The button's caption size when none is given: a little over a third of its height.
inline float captionSize(Vector2 size) { return size.y * 0.36f; }

// A captioned button with no click bound yet; its label is there even with an empty caption, for
// a price or count filled in later.
ButtonText* plainButton(engine::SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                        const std::string& caption, const std::string& sprite, float fontSize = 0);

// A captioned button whose click calls `onClick` (a member function, or a callable taking a `P&`)
// on `target`, the component of the copy it is part of.
template <typename P, typename F>
ButtonText* button(engine::SceneObject& parent, const std::string& name, Vector2 size, Vector2 at, P* target,
                   F onClick, const std::string& caption, const std::string& sprite, float fontSize = 0) {
    ButtonText* b = plainButton(parent, name, size, at, caption, sprite, fontSize);
    const engine::Handle<P> handle(target);
    b->onClick.add([handle, onClick] {
        if (P* p = handle.get()) std::invoke(onClick, *p);
    });
    return b;
}

// The same with a member function named by an overload set (`&Popup::Close`).
template <typename P>
ButtonText* button(engine::SceneObject& parent, const std::string& name, Vector2 size, Vector2 at, P* target,
                   void (P::*onClick)(), const std::string& caption, const std::string& sprite, float fontSize = 0) {
    return button<P, void (P::*)()>(parent, name, size, at, target, onClick, caption, sprite, fontSize);
}

// Two looks in one place, one shown.
ItemNode* twoLooks(engine::SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                   const std::string& positive, const std::string& negative);

// An on/off switch: a button showing the "On" or "Off" look under its caption; its click calls
// `onToggle` on `target`, which turns the node.
template <typename P, typename F>
ItemNode* toggle(engine::SceneObject& parent, const std::string& name, Vector2 size, Vector2 at, P* target, F onToggle, const std::string& caption, const std::string& onSprite,
                 const std::string& offSprite) {
    engine::SceneObject* o = picture(parent, name, size, at, "", true)->owner();
    o->getComponent<engine::Image>()->color = engine::Color::clear();  // the looks draw it; it takes the touch
    auto* node = o->addComponent<ItemNode>();
    node->itemPositive = picture(*o, "On", size, {0, 0}, onSprite)->owner();
    node->itemNegative = picture(*o, "Off", size, {0, 0}, offSprite)->owner();
    auto* b = o->addComponent<ButtonText>();
    b->m_Text = label(*o, "Label", size, {0, 0}, captionSize(size), caption);
    const engine::Handle<P> handle(target);
    b->onClick.add([handle, onToggle] {
        if (P* p = handle.get()) std::invoke(onToggle, *p);
    });
    return node;
}

// A vertical list scrolled in a view of `size`; returns the view, whose content is the list.
engine::ScrollView* verticalView(engine::SceneObject& parent, const std::string& name, Vector2 size, Vector2 at);

}  // namespace Quorin::TemplateParts
