// A one-line text entry. The platform's keyboard is not here: the host (or a test) drives an
// edit through beginEditing / insertText / deleteBackward / sendReturn / endEditing, and the
// delegate hears about each step. A password box shows bullets instead of its text; its text
// is never logged.
#pragma once

#include "platform/scene/Node.h"

#include <string>

namespace gn {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox* editBox) = 0;
};

class EditBox : public Node {
public:
    enum class InputFlag { Sensitive, Password };
    enum class InputMode { SingleLine, EmailAddress, Any };
    enum class ReturnType { Default, Done, Send, Search, Go };

    // Null for an empty size.
    static EditBox* create(Size size, Node* background = nullptr);

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    // What is shown: the text, bullets for a password, or the placeholder when empty.
    std::string getDisplayText() const;
    void setFont(const std::string& fontFile, float fontSize);
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }
    void setFontColor(Color3B color) { fontColor_ = color; }
    Color3B getFontColor() const { return fontColor_; }
    void setPlaceHolder(const std::string& text) { placeholder_ = text; }
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceholderFontColor(Color3B color) { placeholderColor_ = color; }
    Color3B getPlaceholderFontColor() const { return placeholderColor_; }
    // The placeholder's own font size; until one is set (or after 0) it follows the text's.
    void setPlaceholderFontSize(float size) { placeholderFontSize_ = size > 0 ? size : 0.0f; }
    float getPlaceholderFontSize() const {
        return placeholderFontSize_ > 0 ? placeholderFontSize_ : fontSize_;
    }
    // In characters (code points); 0 or less: no limit.
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }
    void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
    InputFlag getInputFlag() const { return inputFlag_; }
    bool isPassword() const { return inputFlag_ == InputFlag::Password; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    void setReturnType(ReturnType type) { returnType_ = type; }
    ReturnType getReturnType() const { return returnType_; }
    // Not retained: the delegate is normally the screen that owns the box.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    // ---- driven by the host's keyboard
    void beginEditing();
    void insertText(const std::string& text);
    void deleteBackward();
    void sendReturn();
    void endEditing();
    bool isEditing() const { return editing_; }

    void cleanup() override;

protected:
    bool initWithSize(Size size, Node* background);

private:
    void changed();

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 20.0f;
    Color3B fontColor_;
    std::string placeholder_;
    Color3B placeholderColor_;
    float placeholderFontSize_ = 0.0f;  // 0: the text's size
    int maxLength_ = 0;
    InputFlag inputFlag_ = InputFlag::Sensitive;
    InputMode inputMode_ = InputMode::SingleLine;
    ReturnType returnType_ = ReturnType::Default;
    EditBoxDelegate* delegate_ = nullptr;
    bool editing_ = false;
};

}  // namespace gn
