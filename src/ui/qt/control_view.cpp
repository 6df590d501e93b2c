#include "ui/qt/control_view.h"

#include <QKeyEvent>
#include <cmath>

#include "ui/qt/latin1_input.h"
#include "ui/qt/views.h"
#include "ui/qt/widget_group.h"

namespace ui::qt {

namespace {

// Hands the model the character of every key pressed in the widget; the widget still takes the
// key itself afterwards, as a key press comes before the typed character. The control is read
// only inside the dispatched event: a window whose form is gone dispatches nothing, and its
// widgets may still receive keys until they are deleted. A character that the program's
// single-byte text cannot hold is refused here, visibly, before any widget takes it.
class KeyForwarder : public QObject {
  public:
    KeyForwarder(Control& c, Dispatch dispatch) : control_(c), dispatch_(std::move(dispatch)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.isEmpty()) return false;
        if (!isLatin1(text)) {
            refuseCharacters(static_cast<QWidget*>(watched), text);
            return true;
        }
        const int code = text.at(0).unicode();
        dispatch_([this, code] {
            if (control_.onKeyPress) control_.onKeyPress(code);
        });
        return false;
    }

  private:
    Control& control_;
    Dispatch dispatch_;
};

// The twips of a widget length: the model's own value while the widget shows exactly that.
Value twips(int shown, int model) {
    return static_cast<std::int64_t>(shown == toPixels(model) ? model : shown * kTwipsPerPixel);
}

}  // namespace

int toPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

ControlView::ControlView(Control& control, QWidget* widget, Dispatch dispatch)
    : control_(control), widget_(widget), dispatch_(std::move(dispatch)) {
    keys_ = std::make_unique<KeyForwarder>(control_, dispatch_);
    // Keys go to the focus proxy (an editable combo box's line edit); watching only that one
    // sees each key once, also when it propagates to the parent.
    QWidget* focus = widget_->focusProxy() ? widget_->focusProxy() : widget_;
    focus->installEventFilter(keys_.get());
}

ControlView::~ControlView() = default;

void ControlView::syncAll() {
    seen_ = control_.changes();
    inputTaken_ = false;
    const QRect g(toPixels(control_.Left), toPixels(control_.Top), toPixels(control_.Width),
                  toPixels(control_.Height));
    if (g != geometry_) {
        if (auto* group = qobject_cast<WidgetGroup*>(widget_->parentWidget()))
            group->place(widget_, g);
        else
            widget_->setGeometry(g);
        geometry_ = g;
    }
    if (enabled_ != control_.Enabled) {
        widget_->setEnabled(control_.Enabled);
        enabled_ = control_.Enabled;
    }
    if (tip_ != control_.ToolTipText) {
        widget_->setToolTip(QString::fromLatin1(control_.ToolTipText.get()));
        tip_ = control_.ToolTipText;
    }
    syncOwn();
    if (visible_ != control_.Visible) {
        widget_->setVisible(control_.Visible);
        visible_ = control_.Visible;
    }
}

std::optional<Value> ControlView::read(std::string_view p, int arg) const {
    if (auto own = readOwn(p, arg)) return own;
    const QRect g = canvasGeometry(widget_);
    if (p == "Left") return twips(g.x(), control_.Left);
    if (p == "Top") return twips(g.y(), control_.Top);
    if (p == "Width") return twips(g.width(), control_.Width);
    if (p == "Height") return twips(g.height(), control_.Height);
    if (p == "Visible") return Value{std::int64_t{widget_->isVisibleTo(widget_->window())}};
    if (p == "Enabled") return Value{std::int64_t{widget_->isEnabled()}};
    if (p == "ToolTipText") return Value{widget_->toolTip().toLatin1().toStdString()};
    return std::nullopt;
}

std::unique_ptr<ControlView> makeView(Control& c, QWidget* parent, const Dispatch& dispatch) {
    switch (c.kind()) {
        case ControlKind::CommandButton:
            return makeButtonView(static_cast<CommandButton&>(c), parent, dispatch);
        case ControlKind::TextBox:
            return makeTextView(static_cast<TextBox&>(c), parent, dispatch);
        case ControlKind::ComboBox:
            return makeComboView(static_cast<ComboBox&>(c), parent, dispatch);
        case ControlKind::CheckBox:
            return makeCheckView(static_cast<CheckBox&>(c), parent, dispatch);
        case ControlKind::OptionButton:
            return makeOptionView(static_cast<OptionButton&>(c), parent, dispatch);
        case ControlKind::Label:
            return makeLabelView(static_cast<Label&>(c), parent, dispatch);
        case ControlKind::Frame:
            return makeFrameView(static_cast<Frame&>(c), parent, dispatch);
        case ControlKind::Image:
            return makeImageView(static_cast<Image&>(c), parent, dispatch);
        case ControlKind::RichTextBox:
            return makeRichTextView(static_cast<RichTextBox&>(c), parent, dispatch);
        case ControlKind::Shape:
        case ControlKind::Line:
        case ControlKind::MenuItem:
            return nullptr;
    }
    return nullptr;
}

}  // namespace ui::qt
