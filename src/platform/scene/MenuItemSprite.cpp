/*
 * Keeps up to three images as children of one button and switches their visibility with its state.
 * Each override updates the base class flag first and then calls showImages, which reads the flags
 * to choose the image.
 */
#include "platform/scene/MenuItemSprite.h"

#include "platform/scene/Sprite.h"

namespace gn {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    return makeAutoreleased<MenuItemSprite>(&MenuItemSprite::initWithImages, normal, selected, disabled,
                                            std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::createWithFiles(const std::string& normal, const std::string& selected,
                                                Callback callback) {
    Sprite* normalSprite = Sprite::create(normal);
    // An empty name means no pressed image; initWithImages accepts null for it.
    Sprite* selectedSprite = selected.empty() ? nullptr : Sprite::create(selected);
    return create(normalSprite, selectedSprite, nullptr, std::move(callback));
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!normal) return false;
    initWithCallback(std::move(callback));
    setContentSize(normal->getContentSize());
    for (Node* image : {normal, selected, disabled}) {
        if (!image) continue;
        // The item takes the normal image's size, so with anchor and position at zero the
        // lower-left corners of image and item meet.
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    normal_ = normal;
    selectedImage_ = selected;
    disabled_ = disabled;
    showImages();
    return true;
}

void MenuItemSprite::showImages() {
    // A state without its own image falls back to the normal one: a pressed item with no selected
    // image still shows normal_. The two flags exclude each other, since one needs isEnabled()
    // true and the other false.
    const bool pressed = isSelected() && isEnabled() && selectedImage_;
    const bool greyed = !isEnabled() && disabled_;
    normal_->setVisible(!pressed && !greyed);
    if (selectedImage_) selectedImage_->setVisible(pressed);
    if (disabled_) disabled_->setVisible(greyed);
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showImages();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showImages();
}

}  // namespace gn
