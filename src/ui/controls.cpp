/*
 * Carries out the setters that raise events, and the reading of properties by their design names.
 * A setter stores the new state and counts the change before it calls a handler, so the handler
 * already reads the new value; a handler that was never set is skipped. Each get tries the names
 * of its own kind first and hands the rest to Control::get, directly or after the font names,
 * though some kinds let only a few names through. An empty result means the control has no such
 * property, which differs from a property whose text is empty.
 */
#include "ui/controls.h"

namespace ui {

namespace {

Value num(std::int64_t v) {
    return Value{v};
}

std::optional<Value> fontProperty(const FontProps& f, std::string_view p) {
    if (p == "FontBold") return num(f.FontBold);
    if (p == "FontSize") return num(f.FontSize);
    if (p == "FontName") return Value{f.FontName};
    return std::nullopt;
}

}  // namespace

// Flags were stored as numbers by num, so a true Visible comes out as "1" and a false one as "0".
std::string valueText(const Value& v) {
    if (const auto* n = std::get_if<std::int64_t>(&v)) return std::to_string(*n);
    return std::get<std::string>(v);
}

std::string Control::displayName() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::click() {
    if (onClick) onClick();
}

std::optional<Value> Control::get(std::string_view p, int) const {
    if (p == "Left") return num(Left);
    if (p == "Top") return num(Top);
    if (p == "Width") return num(Width);
    if (p == "Height") return num(Height);
    if (p == "Visible") return num(Visible);
    if (p == "Enabled") return num(Enabled);
    if (p == "ToolTipText") return Value{ToolTipText};
    return std::nullopt;
}

void TextBox::setText(std::string text) {
    // An equal text ends here, so an onChange handler that writes the same text back does not call
    // itself again.
    if (text == text_) return;
    text_ = std::move(text);
    countChange();
    if (onChange) onChange();
}

std::optional<Value> TextBox::get(std::string_view p, int arg) const {
    if (p == "Text") return Value{text_};
    if (p == "BackColor") return num(BackColor);
    if (p == "SelStart") return num(SelStart);
    if (p == "Locked") return num(Locked);
    if (auto f = fontProperty(Font, p)) return f;
    return Control::get(p, arg);
}

std::optional<Value> CommandButton::get(std::string_view p, int arg) const {
    if (p == "Caption") return Value{Caption};
    if (p == "BackColor") return num(BackColor);
    if (auto f = fontProperty(Font, p)) return f;
    return Control::get(p, arg);
}

void ComboBox::setText(std::string text) {
    // Looked up even when the text stays the same, because the list may have grown: with "A" shown
    // and not listed, addItem("A") and then setText("A") moves the index from -1 to 0 without
    // raising Change.
    const int index = find(text);
    if (index != listIndex_) countChange();
    listIndex_ = index;
    if (text == text_) return;
    text_ = std::move(text);
    countChange();
    if (onChange) onChange();
}

void ComboBox::setListIndex(int index) {
    // With three entries, -1 to 2 are accepted and anything else changes nothing. Choosing -1
    // leaves the text standing, and choosing the current entry again still raises Click; Change is
    // not raised here.
    if (index < -1 || index >= listCount()) return;
    listIndex_ = index;
    if (index >= 0) text_ = items_[static_cast<std::size_t>(index)];
    countChange();
    if (onClick) onClick();
}

void ComboBox::clear() {
    items_.clear();
    listIndex_ = -1;
    text_.clear();
    countChange();
}

int ComboBox::find(std::string_view text) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == text) return static_cast<int>(i);
    return -1;
}

std::optional<Value> ComboBox::get(std::string_view p, int arg) const {
    if (p == "Text") return Value{text_};
    if (p == "ListIndex") return num(listIndex_);
    if (p == "ListCount") return num(listCount());
    if (p == "List") {
        // An index outside the list, including the default -1, reads as an empty text, since the
        // property itself exists.
        if (arg < 0 || arg >= listCount()) return Value{std::string()};
        return Value{items_[static_cast<std::size_t>(arg)]};
    }
    if (auto f = fontProperty(Font, p)) return f;
    return Control::get(p, arg);
}

void CheckBox::setValue(int value) {
    if (value == value_) return;
    value_ = value;
    countChange();
    if (onClick) onClick();
}

std::optional<Value> CheckBox::get(std::string_view p, int arg) const {
    if (p == "Value") return num(value_);
    if (p == "Caption") return Value{Caption};
    if (auto f = fontProperty(Font, p)) return f;
    return Control::get(p, arg);
}

void OptionButton::setValue(bool value) {
    if (value != value_) countChange();
    value_ = value;
    // Deselecting stops before the events, so an onSelected handler can call setValue(false) on
    // the other buttons without setting off their handlers. It runs before onClick, which
    // therefore sees the group already updated.
    if (!value) return;
    if (onSelected) onSelected(*this);
    if (onClick) onClick();
}

std::optional<Value> OptionButton::get(std::string_view p, int arg) const {
    if (p == "Value") return num(value_);
    if (p == "Caption") return Value{Caption};
    if (auto f = fontProperty(Font, p)) return f;
    return Control::get(p, arg);
}

std::optional<Value> Label::get(std::string_view p, int arg) const {
    if (p == "Caption") return Value{Caption};
    if (p == "BackColor") return num(BackColor);
    if (p == "ForeColor") return num(ForeColor);
    if (auto f = fontProperty(Font, p)) return f;
    return Control::get(p, arg);
}

std::optional<Value> Frame::get(std::string_view p, int arg) const {
    if (p == "Caption") return Value{Caption};
    return Control::get(p, arg);
}

std::optional<Value> Shape::get(std::string_view p, int arg) const {
    if (p == "FillColor") return num(FillColor);
    if (p == "BorderColor") return num(BorderColor);
    // The number runs opposite to the flag: 0 is solid, 1 is not filled.
    if (p == "FillStyle") return num(Filled ? 0 : 1);
    return Control::get(p, arg);
}

std::optional<Value> Line::get(std::string_view p, int arg) const {
    if (p == "X1") return num(X1);
    if (p == "Y1") return num(Y1);
    if (p == "X2") return num(X2);
    if (p == "Y2") return num(Y2);
    if (p == "BorderColor") return num(BorderColor);
    // A line is placed by its end points, so Left, Top, Width and Height read as absent.
    if (p == "Visible" || p == "Enabled" || p == "ToolTipText") return Control::get(p, arg);
    return std::nullopt;
}

std::optional<Value> Image::get(std::string_view p, int arg) const {
    if (p == "Picture") return Value{Picture};
    return Control::get(p, arg);
}

void RichTextBox::setText(std::string text) {
    // Losing the formatting counts as a change even if the words stay the same: replacing a
    // document that reads "abc" by plain "abc" counts once and raises no Change.
    if (document_) countChange();
    document_.reset();
    replaceText(std::move(text));
}

void RichTextBox::setDocument(RichDocument document) {
    // Taken before the move below, which leaves the parameter without dependable content.
    std::string text = document.plainText();
    document_ = std::move(document);
    countChange();
    replaceText(std::move(text));
}

void RichTextBox::replaceText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // The marked range holds positions in the old text, so it is dropped before onChange runs; an
    // equal text returns earlier and keeps it.
    highlight = Range{};
    countChange();
    if (onChange) onChange();
}

std::optional<Value> RichTextBox::get(std::string_view p, int arg) const {
    if (p == "Text") return Value{text_};
    if (p == "SelStart") return num(SelStart);
    if (p == "HighlightStart") return num(highlight->start);
    if (p == "HighlightLength") return num(highlight->length);
    if (auto f = fontProperty(Font, p)) return f;
    return Control::get(p, arg);
}

std::optional<Value> MenuItem::get(std::string_view p, int arg) const {
    if (p == "Caption") return Value{Caption};
    if (p == "Checked") return num(Checked);
    if (p == "Visible" || p == "Enabled") return Control::get(p, arg);
    return std::nullopt;
}

}  // namespace ui
