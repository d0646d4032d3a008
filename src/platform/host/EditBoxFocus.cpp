/*
 * Sends presses, typed text and edit keys to at most one edit box. press() picks the box and
 * remembers it weakly; type() and key() reach it through focused(), so a box destroyed or cleaned
 * up meanwhile receives nothing. Changing boxes or pressing elsewhere goes through release(),
 * which ends the old editing first.
 */
#include "platform/host/EditBoxFocus.h"

#include "platform/scene/EditBox.h"
#include "platform/scene/Node.h"

namespace gn::host {

EditBox* EditBoxFocus::boxAt(Node& root, Vec2 designPoint) {
    EditBox* topmost = nullptr;
    // The drawing walk visits visible nodes only, in drawing order: the last hit is on top.
    root.visit([&](Node& node, const AffineTransform& world, std::uint8_t) {
        auto* box = dynamic_cast<EditBox*>(&node);
        if (!box) return;
        // Tested in the box's own space, so a moved, scaled or rotated box is hit where it is
        // drawn.
        const Vec2 local = world.inverted().apply(designPoint);
        const Size size = box->getContentSize();
        if (Rect{0, 0, size.width, size.height}.containsPoint(local)) topmost = box;
    });
    return topmost;
}

EditBox* EditBoxFocus::focused() const {
    EditBox* box = box_.get();
    // A cleaned-up box may still be alive through other references, so the weak reference alone is
    // not enough.
    return box && !box->isCleanedUp() ? box : nullptr;
}

bool EditBoxFocus::isEditing() const {
    const EditBox* box = focused();
    return box && box->isEditing();
}

bool EditBoxFocus::press(Node& root, Vec2 designPoint) {
    EditBox* hit = boxAt(root, designPoint);
    // Pressing the focused box again does not end its editing.
    if (hit != focused()) release();
    if (!hit) return false;
    box_ = WeakRef<EditBox>(hit);
    hit->beginEditing();
    return true;
}

void EditBoxFocus::type(const std::string& utf8) {
    if (EditBox* box = focused()) box->insertText(utf8);
}

void EditBoxFocus::key(EditKey key) {
    EditBox* box = focused();
    if (!box) return;
    switch (key) {
        case EditKey::Backspace:
            box->deleteBackward();
            break;
        case EditKey::Return:
            box->sendReturn();
            break;
        case EditKey::Escape:
            // The box stays remembered here; only release() or another press changes that.
            box->endEditing();
            break;
    }
}

void EditBoxFocus::release() {
    if (EditBox* box = focused()) {
        RefPtr<EditBox> keep(box);  // its delegate may remove it
        box->endEditing();
    }
    box_ = WeakRef<EditBox>();
}

}  // namespace gn::host
