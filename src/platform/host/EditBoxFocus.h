// Typing into the game's text boxes from the desktop keyboard. A press on a visible box gives
// it the focus (its editing begins); typed text, Backspace and Return go to it; Escape or a
// press elsewhere ends the editing. A device would show its on-screen keyboard instead.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

#include <string>

namespace gn {
class EditBox;
class Node;
}  // namespace gn

namespace gn::host {

class EditBoxFocus {
public:
    enum class EditKey { Backspace, Return, Escape };

    // The topmost visible box under a design point, null if none.
    static EditBox* boxAt(Node& root, Vec2 designPoint);

    // A press at a design point in the scene `root`: true when it landed on a box, which then
    // has the focus (the press is the box's and no touch of the game's). A press elsewhere ends
    // the editing of the focused box and returns false.
    bool press(Node& root, Vec2 designPoint);
    void type(const std::string& utf8);
    void key(EditKey key);
    // Ends the editing, if any (the window lost the focus, the scene changed).
    void release();
    // A box that has finished editing by itself (Return) or has gone no longer counts.
    bool isEditing() const;
    EditBox* focused() const;

private:
    WeakRef<EditBox> box_;
};

}  // namespace gn::host
