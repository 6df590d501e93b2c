#include "ui/qt/form_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>

#include "ui/qt/canvas.h"
#include "ui/qt/fonts.h"
#include "ui/qt/menu_bar.h"

namespace ui::qt {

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
    for (Control* c : form.controls()) {
        if (auto v = makeView(*c, canvas_, dispatch_)) {
            byControl_[c] = v.get();
            views_.push_back(std::move(v));
        }
    }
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

void FormWindow::keyPressEvent(QKeyEvent* e) {
    // A key that no control took reaches the window.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        dispatch_([this] {
            if (form_.EscapeCloses) form_.closeBox();
        });
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    dispatch_([this] { form_.closeBox(); });
}

}  // namespace ui::qt
