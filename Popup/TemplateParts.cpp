/*
 * Builds the scene objects that templates are composed of. Parts start in child, which creates an
 * object under its parent and sets its size and centre offset; the richer builders add components
 * on top and nest further parts inside. box adds the size check, which filling and listContent
 * bypass because a zero side is intended there.
 */
#include "Popup/TemplateParts.h"

#include <cassert>

#include "Engine/Log.h"

namespace Quorin::TemplateParts {

using engine::SceneObject;

namespace {

SceneObject* child(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at) {
    SceneObject* o = SceneObject::create(name, &parent).get();
    o->rect().size = size;
    o->setAnchoredPosition(at);
    return o;
}

}  // namespace

SceneObject* box(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at) {
    // Negated so that a NaN side fails too. The log comes first because builds with NDEBUG drop
    // the assertion and carry on to create the part.
    if (!(size.x > 0 && size.y > 0)) {
        engine::Log::error("ui", "the template part " + parent.name() + "/" + name + " has an empty size");
        assert(false && "a template part needs a size on both sides");
    }
    return child(parent, name, size, at);
}

SceneObject* filling(SceneObject& parent, const std::string& name) {
    SceneObject* o = child(parent, name, {0, 0}, {0, 0});
    // The extent comes from the parent, so the zero size passed above is deliberate.
    o->rect().stretch = true;
    return o;
}

SceneObject* listContent(SceneObject& parent, const std::string& name, float width) {
    assert(width > 0 && "a list's content needs a width");
    return child(parent, name, {width, 0}, {0, 0});
}

engine::Image* picture(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                       const std::string& sprite, bool touchable) {
    auto* image = box(parent, name, size, at)->addComponent<engine::Image>();
    image->sprite = sprite;
    image->raycastTarget = touchable;
    return image;
}

engine::Text* label(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at, float fontSize,
                    const std::string& text, engine::TextAlignment align) {
    assert(fontSize > 0 && "a label needs a font size");
    auto* t = box(parent, name, size, at)->addComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = align;
    t->raycastTarget = false;
    return t;
}

engine::Text* captioned(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                        const std::string& sprite, const std::string& caption, float fontSize) {
    SceneObject* o = picture(parent, name, size, at, sprite)->owner();
    return label(*o, "Label", size, {0, 0}, fontSize, caption);
}

ButtonText* plainButton(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                        const std::string& caption, const std::string& sprite, float fontSize) {
    SceneObject* o = picture(parent, name, size, at, sprite, true)->owner();
    auto* b = o->addComponent<ButtonText>();
    // A font size of zero or less selects the derived one: a button 120 high gets 120 * 0.36 =
    // 43.2.
    b->m_Text = label(*o, "Label", size, {0, 0}, fontSize > 0 ? fontSize : captionSize(size), caption);
    return b;
}

// Both looks are full-size children at the centre, so they cover each other, and neither is hidden
// here; collectionTab, for one, picks its look with setPositive.
ItemNode* twoLooks(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                   const std::string& positive, const std::string& negative) {
    SceneObject* o = box(parent, name, size, at);
    auto* node = o->addComponent<ItemNode>();
    node->itemPositive = picture(*o, "Positive", size, {0, 0}, positive)->owner();
    node->itemNegative = picture(*o, "Negative", size, {0, 0}, negative)->owner();
    return node;
}

// The view comes back with no content assigned: the caller builds the list under the view's owner
// and sets it, as the tower and collection popups do.
engine::ScrollView* verticalView(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at) {
    SceneObject* view = box(parent, name, size, at);
    view->addComponent<engine::Image>()->color = engine::Color::clear();  // takes the drags
    auto* scroll = view->addComponent<engine::ScrollView>();
    scroll->horizontal = false;
    return scroll;
}

}  // namespace Quorin::TemplateParts
