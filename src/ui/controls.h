// The toolkit-neutral controls: plain data with the few properties the program uses, and the
// events a platform would raise. No drawing, no toolkit: the Qt binding renders them.
//
// Properties whose setting raises an event (Text, Value, ListIndex) are methods; all others are
// plain fields. Geometry is in twips.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/rich_document.h"
#include "ui/value.h"

namespace ui {

enum class ControlKind {
    TextBox,
    CommandButton,
    ComboBox,
    CheckBox,
    OptionButton,
    Label,
    Frame,
    Shape,
    Line,
    MenuItem,
    RichTextBox,
    Image
};

class Control {
  public:
    explicit Control(std::string name, int index = -1) : name_(std::move(name)), index_(index) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual ControlKind kind() const = 0;
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 unless the control is an element of an array
    std::string displayName() const;      // "note(6)" or "cbotype"

    // A user's click: the control's own reaction (a check box toggles...), then Click.
    virtual void click();

    // Reads a property by its design name ("Text", "BackColor", "List" with arg...).
    // Returns nothing for a property this kind of control does not have.
    virtual std::optional<Value> get(std::string_view property, int arg = -1) const;
    // The property read when a reference names none.
    virtual std::string_view defaultProperty() const { return "Caption"; }

    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    bool Enabled = true;
    std::string ToolTipText;

    std::function<void()> onClick;
    std::function<void(int)> onKeyPress;       // character code
    std::function<void(Control&)> onDragDrop;  // the dragged control

  private:
    std::string name_;
    int index_;
};

// A control that shows a text in a font.
struct FontProps {
    std::string FontName = "MS Sans Serif";
    int FontSize = 8;
    bool FontBold = false;
};

class TextBox : public Control {
  public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::TextBox; }
    std::optional<Value> get(std::string_view property, int arg) const override;
    std::string_view defaultProperty() const override { return "Text"; }

    const std::string& text() const { return text_; }
    // Raises Change when the text differs from the current one.
    void setText(std::string text);

    Color BackColor = kWindowBackground;
    bool Locked = false;
    bool MultiLine = false;
    int Alignment = 0;  // 0 left, 1 right, 2 centre
    FontProps Font;
    int SelStart = 0;
    std::function<void()> onChange;

  private:
    std::string text_;
};

class CommandButton : public Control {
  public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::CommandButton; }
    std::optional<Value> get(std::string_view property, int arg) const override;

    std::string Caption;
    Color BackColor = kButtonFace;
    bool Graphical = false;  // shows its BackColor
    FontProps Font;
};

class ComboBox : public Control {
  public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::ComboBox; }
    void click() override {}  // opening the list selects nothing
    std::optional<Value> get(std::string_view property, int arg) const override;
    std::string_view defaultProperty() const override { return "Text"; }

    const std::string& text() const { return text_; }
    // Raises Change when the text differs; selects the entry of that text, if any, without Click.
    void setText(std::string text);
    int listIndex() const { return listIndex_; }
    // Selects an entry (-1: none), takes its text and raises Click.
    void setListIndex(int index);
    const std::vector<std::string>& list() const { return items_; }
    int listCount() const { return static_cast<int>(items_.size()); }
    void addItem(std::string item) { items_.push_back(std::move(item)); }
    void clear();  // empties the list and the text
    // The index of the entry with exactly this text, or -1.
    int find(std::string_view text) const;

    FontProps Font;
    std::function<void()> onChange;

  private:
    std::string text_;
    int listIndex_ = -1;
    std::vector<std::string> items_;
};

class CheckBox : public Control {
  public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::CheckBox; }
    void click() override { setValue(value_ == 0 ? 1 : 0); }
    std::optional<Value> get(std::string_view property, int arg) const override;
    std::string_view defaultProperty() const override { return "Value"; }

    int value() const { return value_; }
    // Raises Click when the value changes.
    void setValue(int value);

    std::string Caption;
    FontProps Font;

  private:
    int value_ = 0;
};

class OptionButton : public Control {
  public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::OptionButton; }
    void click() override { setValue(true); }
    std::optional<Value> get(std::string_view property, int arg) const override;
    std::string_view defaultProperty() const override { return "Value"; }

    bool value() const { return value_; }
    // Selecting raises Click (also when already selected); the form deselects the others of its
    // group through onSelected.
    void setValue(bool value);

    std::string Caption;
    FontProps Font;
    std::function<void(OptionButton&)> onSelected;

  private:
    bool value_ = false;
};

class Label : public Control {
  public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Label; }
    std::optional<Value> get(std::string_view property, int arg) const override;

    std::string Caption;
    Color BackColor = kButtonFace;
    Color ForeColor = 0x000000;
    bool Transparent = true;
    int Alignment = 0;  // 0 left, 1 right, 2 centre
    FontProps Font;
};

// A group box with a caption; drawn, never clicked.
class Frame : public Control {
  public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Frame; }
    std::optional<Value> get(std::string_view property, int arg) const override;

    std::string Caption;
};

class Shape : public Control {
  public:
    enum class Form { Rectangle, Oval, Circle, RoundedRectangle };
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Shape; }
    std::optional<Value> get(std::string_view property, int arg) const override;

    Form ShapeForm = Form::Rectangle;
    bool Filled = false;  // FillStyle solid
    Color FillColor = 0x000000;
    bool Bordered = true;
    Color BorderColor = 0x000000;
};

class Line : public Control {
  public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Line; }
    std::optional<Value> get(std::string_view property, int arg) const override;

    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    Color BorderColor = 0x000000;
    int BorderWidth = 1;
};

class Image : public Control {
  public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Image; }
    std::optional<Value> get(std::string_view property, int arg) const override;

    std::string Picture;  // a file name in the data directory
    // Instead of a file: a picture of the program's window of this name, of the part of its
    // client area given in twips (a width of 0: all of it). Only a toolkit can take it.
    std::string PictureOf;
    int PictureLeft = 0, PictureTop = 0, PictureWidth = 0, PictureHeight = 0;
};

class RichTextBox : public Control {
  public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::RichTextBox; }
    std::optional<Value> get(std::string_view property, int arg) const override;
    std::string_view defaultProperty() const override { return "Text"; }

    // The plain text: with a document, its plainText(), which caret positions count.
    const std::string& text() const { return text_; }
    // Plain text without formatting; raises Change when the text differs.
    void setText(std::string text);
    // A formatted text; raises Change when its plain text differs.
    void setDocument(RichDocument document);
    // The formatted text last set, or nullptr while the box holds plain text.
    const RichDocument* document() const { return document_ ? &*document_ : nullptr; }

    int SelStart = 0;
    // A stretch of the text shown marked, such as a found word; the caret stays at SelStart.
    struct Range {
        int start = 0;
        int length = 0;  // 0: nothing marked
        bool operator==(const Range&) const = default;
    };
    Range highlight;
    bool Locked = false;
    FontProps Font;
    std::function<void()> onChange;

  private:
    void replaceText(std::string text);

    std::string text_;
    std::optional<RichDocument> document_;
};

// A menu title or item; a caption of "-" makes a separator.
class MenuItem : public Control {
  public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::MenuItem; }
    std::optional<Value> get(std::string_view property, int arg) const override;

    bool isSeparator() const { return Caption == "-"; }
    MenuItem& add(MenuItem& item) {
        items.push_back(&item);
        return *this;
    }

    std::string Caption;
    bool Checked = false;
    std::string Shortcut;  // "Ctrl+L", "F1"
    std::vector<MenuItem*> items;
};

}  // namespace ui
