/*
 * Keeps the text of an entry field as UTF-8 and edits it by whole code points, so a character of
 * several bytes is never split by the length limit or a deletion. Typed input counts only between
 * beginEditing and endEditing, and reaches the delegate through changed(). setText and
 * setMaxLength can also alter the text, but do so silently.
 */
#include "platform/scene/EditBox.h"

namespace gn {
namespace {

std::size_t codePoints(const std::string& text) {
    std::size_t count = 0;
    for (char ch : text) {
        // Continuation bytes have the form 10xxxxxx, so counting the other bytes counts code
        // points: the three bytes of a bullet count once.
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// The first `limit` code points.
std::string truncated(const std::string& text, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Cuts only where the next code point starts, so the last one kept retains all its
            // bytes.
            if (count == limit) return text.substr(0, i);
            ++count;
        }
    }
    return text;
}

}  // namespace

EditBox* EditBox::create(Size size, Node* background) {
    return makeAutoreleased<EditBox>(&EditBox::initWithSize, size, background);
}

bool EditBox::initWithSize(Size size, Node* background) {
    if (size.width <= 0 || size.height <= 0) return false;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    if (background) {
        background->setAnchorPoint({0, 0});
        background->setContentSize(size);
        addChild(background, -1);
    }
    return true;
}

void EditBox::setText(const std::string& text) {
    text_ = maxLength_ > 0 ? truncated(text, static_cast<std::size_t>(maxLength_)) : text;
}

std::string EditBox::getDisplayText() const {
    if (text_.empty()) return placeholder_;
    if (!isPassword()) return text_;
    std::string bullets;
    for (std::size_t i = 0; i < codePoints(text_); ++i) bullets += "\u2022";
    return bullets;
}

void EditBox::setFont(const std::string& fontFile, float fontSize) {
    fontFile_ = fontFile;
    if (fontSize > 0) fontSize_ = fontSize;
}

void EditBox::setMaxLength(int length) {
    maxLength_ = length;
    // Trims text already held to the new limit.
    setText(text_);
}

void EditBox::beginEditing() {
    if (editing_) return;
    // Set before the delegate is called, so a nested beginEditing() from there returns at once.
    editing_ = true;
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::changed() {
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::insertText(const std::string& text) {
    if (!editing_ || text.empty()) return;
    const std::string before = text_;
    setText(text_ + text);
    // At the length limit the added text is cut off again, and the delegate hears nothing.
    if (text_ != before) changed();
}

void EditBox::deleteBackward() {
    if (!editing_ || text_.empty()) return;
    // Steps back from the last byte to its lead byte: for a two-byte "é" both bytes go.
    std::size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    text_.erase(cut);
    changed();
}

void EditBox::sendReturn() {
    if (!editing_) return;
    RefPtr<EditBox> keep(this);  // the delegate may remove the box
    endEditing();
    // delegate_ is tested afresh because a cleanup() during editBoxEditingDidEnd clears it.
    if (delegate_) delegate_->editBoxReturn(this);
}

void EditBox::endEditing() {
    if (!editing_) return;
    editing_ = false;
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

void EditBox::cleanup() {
    // A box removed from the screen tells nobody anything any more.
    editing_ = false;
    delegate_ = nullptr;
    Node::cleanup();
}

}  // namespace gn
