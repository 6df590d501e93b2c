// Renders the program's forms as real windows and hands real input to the models. After every
// handled event the program settles and every window is brought up to date with its form. It
// holds no program logic: what a click does is the model's business.
#pragma once

#include <QImage>
#include <QObject>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/application.h"
#include "ui/value.h"

class QAction;
class QWidget;

namespace ui::qt {

class FormWindow;

class Binding : public QObject {
    Q_OBJECT
  public:
    explicit Binding(Application& app);
    ~Binding() override;

    // Creates, removes, shows and hides windows as the forms say and updates every widget.
    void sync();
    // Runs a model event as a widget does: then settles the program and syncs. Ignored while a
    // sync or another event is running.
    void dispatch(const std::function<void()>& event);
    // A control dropped onto another one of its window: runs the target's DragDrop.
    void drop(Control& source, Control& target);

    QWidget* widget(const Control& c) const;
    QAction* action(const MenuItem& item) const;
    QWidget* window(const Form& form) const;
    // The control whose widget has the keyboard focus in the form's window, or nullptr.
    const Control* focused(const Form& form) const;
    // A property as the widget shows it; the model's value for what no widget shows.
    std::optional<Value> readBack(const Control& c, std::string_view property, int arg) const;
    QImage grab(const Form& form) const;
    // An exception a model event threw cannot pass through Qt's event handling: it is kept here
    // (and failed() emitted) for whoever drives the loop to rethrow; null when there is none.
    std::exception_ptr takeFailure() { return std::exchange(failure_, nullptr); }

  signals:
    // The program has ended: the event loop may quit.
    void ended();
    void failed(const QString& what);

  private:
    FormWindow* windowOf(const Control& c) const;

    Application& app_;
    std::vector<FormWindow*> windows_;  // top-level widgets, deleted by the binding
    bool syncing_ = false;
    bool handling_ = false;
    bool endSignalled_ = false;
    std::exception_ptr failure_;
};

}  // namespace ui::qt
