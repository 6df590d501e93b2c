/*
 * Keeps a window for each form that has been shown and runs input in a fixed cycle: dispatch runs
 * the event, settles the application, and sync then brings the windows in line with the forms. The
 * syncing_ and handling_ flags keep the cycle from nesting, so a signal that a widget emits while
 * it is being updated does not come back as input. The look-ups search the same window list and
 * find nothing for a form that has no window yet.
 */
#include "ui/qt/binding.h"

#include <QAction>
#include <algorithm>

#include "ui/qt/fonts.h"
#include "ui/qt/form_window.h"

namespace ui::qt {

namespace {

// Clears the flag on every way out of the scope, exceptions included. It does not nest: an inner
// guard would clear the flag while the outer one still needs it.
struct Flag {
    explicit Flag(bool& f) : flag(f) { flag = true; }
    ~Flag() { flag = false; }
    Flag(const Flag&) = delete;
    Flag& operator=(const Flag&) = delete;
    bool& flag;
};

}  // namespace

Binding::Binding(Application& app) : app_(app) {
    useUnhintedFonts();
}

Binding::~Binding() {
    for (FormWindow* w : windows_) delete w;
}

void Binding::sync() {
    if (syncing_) return;
    {
        Flag guard(syncing_);
        const std::vector<Form*> forms = app_.forms();
        // The address is looked up first, so a name is read only from a form still in the list.
        // Comparing the name as well tells a new form apart from an old one whose address it took
        // over.
        auto listed = [&forms](const FormWindow* w) {
            auto it = std::find(forms.begin(), forms.end(), &w->form());
            return it != forms.end() && (*it)->name() == w->formName();
        };
        // Stale windows go before the loop below, which matches by address alone and could
        // otherwise take one for a new form's window.
        std::erase_if(windows_, [&](FormWindow* w) {
            if (listed(w)) return false;
            // The window may be going from inside one of its own widgets' signals: it is
            // deleted at the next turn of the event loop.
            w->retire();
            w->hide();
            w->deleteLater();
            return true;
        });
        for (Form* f : forms) {
            auto it = std::find_if(windows_.begin(), windows_.end(),
                                   [f](const FormWindow* w) { return &w->form() == f; });
            // A window is built when it is first shown: the custom editor, say, exists hidden
            // from the start and may never be opened.
            if (it == windows_.end() && !f->Visible) continue;
            FormWindow* w =
                it != windows_.end()
                    ? *it
                    : windows_.emplace_back(new FormWindow(
                          *f, [this](const std::function<void()>& event) { dispatch(event); }));
            w->sync();
        }
    }
    // Emitted once, after the guard is released; from then on dispatch ignores all input.
    if (app_.ended() && !endSignalled_) {
        endSignalled_ = true;
        emit ended();
    }
}

void Binding::dispatch(const std::function<void()>& event) {
    if (syncing_ || handling_ || endSignalled_) return;
    try {
        // The guard ends with the try block, so handling_ is already false when failed() is
        // emitted. The sync at the end runs after a failure too, and the windows show whatever
        // state the event left.
        Flag guard(handling_);
        event();
        app_.settle();
    } catch (const std::exception& e) {
        failure_ = std::current_exception();
        emit failed(QString::fromLatin1(e.what()));
    }
    sync();
}

void Binding::drop(Control& source, Control& target) {
    dispatch([&source, &target] {
        if (target.onDragDrop) target.onDragDrop(source);
    });
}

FormWindow* Binding::windowOf(const Control& c) const {
    for (FormWindow* w : windows_) {
        if (c.kind() == ControlKind::MenuItem
                ? w->action(static_cast<const MenuItem&>(c)) != nullptr
                : w->view(c) != nullptr)
            return w;
    }
    return nullptr;
}

QWidget* Binding::widget(const Control& c) const {
    FormWindow* w = windowOf(c);
    ControlView* v = w ? w->view(c) : nullptr;
    return v ? v->widget() : nullptr;
}

QAction* Binding::action(const MenuItem& item) const {
    FormWindow* w = windowOf(item);
    return w ? w->action(item) : nullptr;
}

QWidget* Binding::window(const Form& form) const {
    for (FormWindow* w : windows_)
        if (&w->form() == &form) return w;
    return nullptr;
}

const Control* Binding::focused(const Form& form) const {
    for (FormWindow* w : windows_)
        if (&w->form() == &form) return w->focusedControl();
    return nullptr;
}

std::optional<Value> Binding::readBack(const Control& c, std::string_view property, int arg) const {
    // windowOf has already found the control's action or view in this window, so the view needs no
    // null test. A property the widget does not report falls through to the model.
    if (FormWindow* w = windowOf(c)) {
        if (c.kind() == ControlKind::MenuItem) {
            if (auto v = w->readMenu(static_cast<const MenuItem&>(c), property)) return v;
        } else if (auto v = w->view(c)->read(property, arg)) {
            return v;
        }
    }
    return c.get(property, arg);
}

QImage Binding::grab(const Form& form) const {
    QWidget* w = window(form);
    return w ? w->grab().toImage() : QImage();
}

}  // namespace ui::qt
