// The real window of one form: the menu bar, the canvas at the design client size and a view for
// every control, in drawing order. Its close box asks the model; the model decides.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/form.h"
#include "ui/qt/control_view.h"

namespace ui::qt {

class Canvas;
class MenuBarView;

class FormWindow : public QMainWindow {
    Q_OBJECT
  public:
    FormWindow(Form& form, Dispatch dispatch);
    ~FormWindow() override;

    Form& form() const { return form_; }
    const std::string& formName() const { return name_; }

    void sync();
    // The form is gone: forward nothing more and paint nothing more from it.
    void retire();

    ControlView* view(const Control& c) const;
    // The control whose widget (or a part of it) has the window's keyboard focus, or nullptr.
    const Control* focusedControl() const;
    QAction* action(const MenuItem& item) const;
    std::optional<Value> readMenu(const MenuItem& item, std::string_view property) const;

  protected:
    void closeEvent(QCloseEvent* e) override;
    // Escape does what the close box does in a window that asks for it.
    void keyPressEvent(QKeyEvent* e) override;
    // In a window that moves a choice by the arrow keys, its buttons leave them to it.
    bool eventFilter(QObject* watched, QEvent* e) override;
    // The wheel over a window that scrolls a list of its own, in whole notches.
    void wheelEvent(QWheelEvent* e) override;

  private:
    // A key the window takes for itself (arrows, Home, End, pages, Enter), to the model.
    void sendKeyDown(int code);
    void syncWindow();

    Form& form_;
    std::string name_;
    bool retired_ = false;
    Dispatch dispatch_;
    Canvas* canvas_;
    std::unique_ptr<MenuBarView> menus_;
    std::vector<std::unique_ptr<ControlView>> views_;
    std::unordered_map<const Control*, ControlView*> byControl_;
    std::string caption_;
    QSize size_;
    QPoint position_;
    int focusRequests_ = 0;
    int wheelAngle_ = 0;  // eighths of a degree turned and not yet a whole notch
};

}  // namespace ui::qt
