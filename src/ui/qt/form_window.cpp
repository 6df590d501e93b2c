#include "ui/qt/form_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>
#include <QWheelEvent>
#include <utility>

#include "ui/qt/canvas.h"
#include "ui/qt/fonts.h"
#include "ui/qt/menu_bar.h"
#include "ui/qt/widget_group.h"

namespace ui::qt {

namespace {

// The window-system number of a navigation key or Enter pressed alone, or 0.
int navigationCode(const QKeyEvent& e, bool withEnter) {
    if (e.modifiers() != Qt::NoModifier && e.modifiers() != Qt::KeypadModifier) return 0;
    static const std::pair<int, int> kKeys[] = {
        {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},   {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},   {Qt::Key_Up, 38},       {Qt::Key_Right, 39}, {Qt::Key_Down, 40}};
    for (const auto& [key, code] : kKeys)
        if (e.key() == key) return code;
    if (withEnter && (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter)) return 13;
    return 0;
}

// A run of array elements this long or longer goes into a group of its own.
constexpr std::size_t kGroupedRun = 8;

// The end of the run of elements of one control array that begins at first, in drawing order;
// first + 1 for a control of no array.
std::size_t arrayRunEnd(const std::vector<Control*>& controls, std::size_t first) {
    const Control& c = *controls[first];
    std::size_t end = first + 1;
    if (c.index() < 0) return end;
    while (end < controls.size() && controls[end]->index() >= 0 &&
           controls[end]->name() == c.name())
        ++end;
    return end;
}

}  // namespace

FormWindow::FormWindow(Form& form, Dispatch dispatch)
    : form_(form), name_(form.name()), canvas_(new Canvas(form, this)) {
    dispatch_ = [this, d = std::move(dispatch)](const std::function<void()>& event) {
        if (!retired_) d(event);
    };
    setObjectName(QString::fromLatin1(name_));
    setCentralWidget(canvas_);
    // The font most controls have: set once here rather than on each of them.
    canvas_->setFont(fontFor(FontProps{}));
    // The window takes the size of its client area and menu bar; the user does not resize it.
    if (!form.Resizable) layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (!form.menuBar().empty()) {
        menus_ = std::make_unique<MenuBarView>(form, menuBar(), dispatch_);
        // F10 opens the first menu, as in the desktop's other programs.
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
        connect(f10, &QShortcut::activated, this, [this] {
            for (QAction* a : menuBar()->actions())
                if (a->isVisible() && a->isEnabled()) return menuBar()->setActiveAction(a);
        });
    }
    const std::vector<Control*>& controls = form.controls();
    QWidget* parent = canvas_;
    std::size_t runEnd = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (i >= runEnd) {
            runEnd = arrayRunEnd(controls, i);
            parent = canvas_;
            if (runEnd - i >= kGroupedRun) parent = new WidgetGroup(canvas_);
        }
        if (auto v = makeView(*controls[i], parent, dispatch_)) {
            byControl_[controls[i]] = v.get();
            views_.push_back(std::move(v));
        }
    }
    if (form.onKeyDown)
        for (QAbstractButton* b : canvas_->findChildren<QAbstractButton*>())
            b->installEventFilter(this);
}

FormWindow::~FormWindow() = default;

void FormWindow::retire() {
    retired_ = true;
    canvas_->retire();
    // Its widgets live until their deferred deletion: a disabled window takes no more input,
    // and whatever still arrives is refused by dispatch_.
    setEnabled(false);
}

void FormWindow::syncWindow() {
    if (caption_ != form_.Caption) {
        setWindowTitle(QString::fromLatin1(form_.Caption));
        caption_ = form_.Caption;
    }
    const QSize size(toPixels(form_.Width), toPixels(form_.Height));
    if (size != size_) {
        canvas_->setFixedSize(size);
        adjustSize();
        size_ = size;
    }
    const QPoint position(toPixels(form_.Left), toPixels(form_.Top));
    if (position != position_) {
        move(position);
        position_ = position;
    }
}

void FormWindow::sync() {
    if (retired_) return;
    syncWindow();
    for (auto& v : views_) v->sync();
    if (menus_) menus_->sync();
    canvas_->sync();
    if (form_.Visible != isVisible()) {
        setVisible(form_.Visible);
        // A window shown again keeps its old place in the stack, below the windows made since:
        // it comes to the front, as a new one does.
        if (form_.Visible) raise();
    }
    // Each request of the program takes effect, also when it names the control of the last one.
    if (focusRequests_ != form_.focusRequests()) {
        focusRequests_ = form_.focusRequests();
        if (ControlView* v = form_.focus() ? view(*form_.focus()) : nullptr)
            v->widget()->setFocus(Qt::OtherFocusReason);
    }
}

ControlView* FormWindow::view(const Control& c) const {
    auto it = byControl_.find(&c);
    return it == byControl_.end() ? nullptr : it->second;
}

const Control* FormWindow::focusedControl() const {
    const QWidget* focus = focusWidget();
    if (!focus) return nullptr;
    for (const auto& v : views_)
        if (v->widget() == focus || v->widget()->isAncestorOf(focus)) return &v->control();
    return nullptr;
}

QAction* FormWindow::action(const MenuItem& item) const {
    return menus_ ? menus_->action(item) : nullptr;
}

std::optional<Value> FormWindow::readMenu(const MenuItem& item, std::string_view property) const {
    return menus_ ? menus_->read(item, property) : std::nullopt;
}

void FormWindow::sendKeyDown(int code) {
    dispatch_([this, code] {
        if (form_.onKeyDown) form_.onKeyDown(code);
    });
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
    // A key that no control took reaches the window.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        dispatch_([this] {
            if (form_.EscapeCloses) form_.closeBox();
        });
        return;
    }
    if (const int code = form_.onKeyDown ? navigationCode(*e, true) : 0) {
        sendKeyDown(code);
        return;
    }
    QMainWindow::keyPressEvent(e);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, e);
    const int code = navigationCode(*static_cast<QKeyEvent*>(e), false);
    if (code == 0) return false;
    sendKeyDown(code);
    return true;
}

void FormWindow::wheelEvent(QWheelEvent* e) {
    if (!form_.onWheel) return QMainWindow::wheelEvent(e);
    // A touchpad sends small steps: they add up to notches of 120.
    constexpr int kNotch = 120;
    wheelAngle_ += e->angleDelta().y();
    const int notches = wheelAngle_ / kNotch;
    wheelAngle_ -= notches * kNotch;
    e->accept();
    if (notches == 0) return;
    dispatch_([this, notches] {
        if (form_.onWheel) form_.onWheel(-notches);
    });
}

void FormWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    dispatch_([this] { form_.closeBox(); });
}

}  // namespace ui::qt
