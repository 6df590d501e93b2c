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

#include "ui/property.h"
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

    // Grows with every change of what the control shows: its properties count their own
    // changes, a setter counts the changes it makes.
    ChangeCount changes() const { return changes_; }

  protected:
    void countChange() { ++changes_; }
    ChangeCount changes_ = 0;

  public:
    Property<int> Left{changes_, 0}, Top{changes_, 0}, Width{changes_, 0}, Height{changes_, 0};
    Property<bool> Visible{changes_, true};
    Property<bool> Enabled{changes_, true};
    Property<std::string> ToolTipText{changes_};

    std::function<void()> onClick;
    std::function<void(int)> onKeyPress;       // character code
    std::function<void(Control&)> onDragDrop;  // the dragged control

  private:
    std::string name_;
    int index_;
};

// A control that shows a text in a font.
struct FontProps {
    FontProps() = default;
    explicit FontProps(ChangeCount& changes)
        : FontName(changes, "MS Sans Serif"), FontSize(changes, 8), FontBold(changes, false) {}

    Property<std::string> FontName{std::string("MS Sans Serif")};
    Property<int> FontSize{8};
    Property<bool> FontBold{false};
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

    Property<Color> BackColor{changes_, kWindowBackground};
    Property<bool> Locked{changes_, false};
    Property<bool> MultiLine{changes_, false};
    Property<int> Alignment{changes_, 0};  // 0 left, 1 right, 2 centre
    FontProps Font{changes_};
    Property<int> SelStart{changes_, 0};
    std::function<void()> onChange;

  private:
    std::string text_;
};

class CommandButton : public Control {
  public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::CommandButton; }
    std::optional<Value> get(std::string_view property, int arg) const override;

    Property<std::string> Caption{changes_};
    Property<Color> BackColor{changes_, kButtonFace};
    Property<bool> Graphical{changes_, false};  // shows its BackColor
    FontProps Font{changes_};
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
    void addItem(std::string item) {
        items_.push_back(std::move(item));
        countChange();
    }
    void clear();  // empties the list and the text
    // The index of the entry with exactly this text, or -1.
    int find(std::string_view text) const;

    FontProps Font{changes_};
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

    Property<std::string> Caption{changes_};
    FontProps Font{changes_};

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

    Property<std::string> Caption{changes_};
    FontProps Font{changes_};
    std::function<void(OptionButton&)> onSelected;

  private:
    bool value_ = false;
};

class Label : public Control {
  public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Label; }
    std::optional<Value> get(std::string_view property, int arg) const override;

    Property<std::string> Caption{changes_};
    Property<Color> BackColor{changes_, kButtonFace};
    Property<Color> ForeColor{changes_, 0x000000};
    Property<bool> Transparent{changes_, true};
    Property<int> Alignment{changes_, 0};  // 0 left, 1 right, 2 centre
    FontProps Font{changes_};
};

// A group box with a caption; drawn, never clicked.
class Frame : public Control {
  public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Frame; }
    std::optional<Value> get(std::string_view property, int arg) const override;

    Property<std::string> Caption{changes_};
};

class Shape : public Control {
  public:
    enum class Form { Rectangle, Oval, Circle, RoundedRectangle };
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Shape; }
    std::optional<Value> get(std::string_view property, int arg) const override;

    Property<Form> ShapeForm{changes_, Form::Rectangle};
    Property<bool> Filled{changes_, false};  // FillStyle solid
    Property<Color> FillColor{changes_, 0x000000};
    Property<bool> Bordered{changes_, true};
    Property<Color> BorderColor{changes_, 0x000000};
};

class Line : public Control {
  public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Line; }
    std::optional<Value> get(std::string_view property, int arg) const override;

    Property<int> X1{changes_, 0}, Y1{changes_, 0}, X2{changes_, 0}, Y2{changes_, 0};
    Property<Color> BorderColor{changes_, 0x000000};
    Property<int> BorderWidth{changes_, 1};
};

class Image : public Control {
  public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Image; }
    std::optional<Value> get(std::string_view property, int arg) const override;

    Property<std::string> Picture{changes_};  // a file name in the data directory
    // Instead of a file: a picture of the program's window of this name, of the part of its
    // client area given in twips (a width of 0: all of it). Only a toolkit can take it.
    Property<std::string> PictureOf{changes_};
    Property<int> PictureLeft{changes_, 0}, PictureTop{changes_, 0}, PictureWidth{changes_, 0},
        PictureHeight{changes_, 0};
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

    Property<int> SelStart{changes_, 0};
    // A stretch of the text shown marked, such as a found word; the caret stays at SelStart.
    struct Range {
        int start = 0;
        int length = 0;  // 0: nothing marked
        bool operator==(const Range&) const = default;
    };
    Property<Range> highlight{changes_};
    Property<bool> Locked{changes_, false};
    FontProps Font{changes_};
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

    Property<std::string> Caption{changes_};
    Property<bool> Checked{changes_, false};
    std::string Shortcut;  // "Ctrl+L", "F1"
    std::vector<MenuItem*> items;
};

}  // namespace ui
