// A menu button drawn with sprites: the normal image, and optionally the images shown while
// pressed and while disabled. Its size is the normal image's.
#pragma once

#include "platform/scene/MenuItem.h"

#include <string>

namespace gn {

class Sprite;

class MenuItemSprite : public MenuItem {
public:
    // Null when normal is null.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);
    // From image files; null when the normal image cannot be loaded.
    static MenuItemSprite* createWithFiles(const std::string& normal, const std::string& selected,
                                           Callback callback);

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabled_; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

protected:
    bool initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback);

private:
    void showImages();

    Node* normal_ = nullptr;  // children of the item
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace gn
