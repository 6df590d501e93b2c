// One control's widget: made at the design geometry, its input handed to the model, and brought
// up to date with the model whenever the window syncs. Shapes, lines and menu items have no view:
// the canvas paints the first two and the menu bar holds the last.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "ui/controls.h"

namespace ui::qt {

// Hands a model event to the program: runs it, settles the program and syncs every window.
using Dispatch = std::function<void(const std::function<void()>&)>;

class ControlView {
  public:
    ControlView(Control& control, QWidget* widget, Dispatch dispatch);
    virtual ~ControlView();
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    Control& control() const { return control_; }
    QWidget* widget() const { return widget_; }
    // The context of the view's signal connections: they end with the view.
    QObject* context() const { return keys_.get(); }

    // Applies what changed in the model since the last sync; a control that counted no change
    // since then, and whose widget took no input, is passed over.
    void sync() {
        if (seen_ == control_.changes() && !inputTaken_) return;
        syncAll();
    }
    // A property as the widget shows it; nothing when the widget cannot show it.
    std::optional<Value> read(std::string_view property, int arg) const;

  protected:
    virtual void syncOwn() = 0;
    virtual std::optional<Value> readOwn(std::string_view property, int arg) const = 0;
    // Input the widget took may have changed what it shows (a toggled check mark, typed text)
    // whatever the model then makes of it: the next sync compares the whole widget again.
    void dispatch(const std::function<void()>& event) {
        inputTaken_ = true;
        dispatch_(event);
    }

  private:
    void syncAll();

    Control& control_;
    QWidget* widget_;
    Dispatch dispatch_;
    std::unique_ptr<QObject> keys_;
    std::optional<ChangeCount> seen_;
    bool inputTaken_ = false;
    QRect geometry_;
    std::optional<bool> visible_, enabled_;
    std::string tip_;
};

// The view of a control, or nullptr for the kinds that have none.
std::unique_ptr<ControlView> makeView(Control& c, QWidget* parent, const Dispatch& dispatch);

// The widget's pixels for a design length in twips.
int toPixels(int twips);

}  // namespace ui::qt
