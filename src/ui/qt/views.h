// The views of each kind of control, one file each.
#pragma once

#include "ui/qt/control_view.h"

namespace ui::qt {

std::unique_ptr<ControlView> makeButtonView(CommandButton& c, QWidget* parent, Dispatch d);
std::unique_ptr<ControlView> makeTextView(TextBox& c, QWidget* parent, Dispatch d);
// A read-only text box that takes no drops: a light self-drawn box instead of a line edit.
std::unique_ptr<ControlView> makeReadoutView(TextBox& c, QWidget* parent, Dispatch d);
std::unique_ptr<ControlView> makeComboView(ComboBox& c, QWidget* parent, Dispatch d);
std::unique_ptr<ControlView> makeCheckView(CheckBox& c, QWidget* parent, Dispatch d);
std::unique_ptr<ControlView> makeOptionView(OptionButton& c, QWidget* parent, Dispatch d);
std::unique_ptr<ControlView> makeLabelView(Label& c, QWidget* parent, Dispatch d);
std::unique_ptr<ControlView> makeFrameView(Frame& c, QWidget* parent, Dispatch d);
std::unique_ptr<ControlView> makeImageView(Image& c, QWidget* parent, Dispatch d);
std::unique_ptr<ControlView> makeRichTextView(RichTextBox& c, QWidget* parent, Dispatch d);

// The horizontal alignment of a design Alignment value: 0 left, 1 right, 2 centre.
inline Qt::Alignment horizontalAlignment(int alignment) {
    return alignment == 2 ? Qt::AlignHCenter : alignment == 1 ? Qt::AlignRight : Qt::AlignLeft;
}

// Shared by the views: a number or a text as a property value.
inline Value number(std::int64_t n) {
    return Value{n};
}
inline Value text(const QString& s) {
    return Value{s.toLatin1().toStdString()};
}

}  // namespace ui::qt
