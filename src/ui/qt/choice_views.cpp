// Check boxes and option buttons: a click anywhere in the control's place runs the model's click
// (toggle or select, then Click); the check mark always shows the model's value. The model
// groups option buttons itself.
#include <QCheckBox>
#include <QRadioButton>

#include "ui/qt/fonts.h"
#include "ui/qt/views.h"

namespace ui::qt {

namespace {

// A button that takes a click anywhere in its place, beside its caption too, as the design's
// controls do; Qt's own take one on the mark and the caption's text only.
template <class Button>
class WholeArea : public Button {
  public:
    using Button::Button;

  protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

template <class Model, class Widget>
class ChoiceView : public ControlView {
  public:
    ChoiceView(Model& c, Widget* w, Dispatch d)
        : ControlView(c, w, std::move(d)), model_(c), button_(w) {
        button_->setAutoExclusive(false);
        QObject::connect(button_, &QAbstractButton::clicked, context(),
                         [this] { dispatch([this] { model_.click(); }); });
    }

  private:
    void syncOwn() override {
        QSignalBlocker block(button_);
        if (button_->isChecked() != (model_.value() != 0)) button_->setChecked(model_.value() != 0);
        if (caption_ != model_.Caption) {
            button_->setText(QString::fromLatin1(model_.Caption.get()));
            caption_ = model_.Caption;
        }
        font_.apply(button_, model_.Font);
    }

    std::optional<Value> readOwn(std::string_view p, int) const override {
        if (p == "Value") return number(button_->isChecked());
        if (p == "Caption") return text(button_->text());
        if (p == "FontBold") return number(button_->font().bold());
        return std::nullopt;
    }

    Model& model_;
    Widget* button_;
    std::optional<std::string> caption_;
    FontFollower font_;
};

}  // namespace

std::unique_ptr<ControlView> makeCheckView(CheckBox& c, QWidget* parent, Dispatch d) {
    return std::make_unique<ChoiceView<CheckBox, QCheckBox>>(c, new WholeArea<QCheckBox>(parent),
                                                             std::move(d));
}

std::unique_ptr<ControlView> makeOptionView(OptionButton& c, QWidget* parent, Dispatch d) {
    return std::make_unique<ChoiceView<OptionButton, QRadioButton>>(
        c, new WholeArea<QRadioButton>(parent), std::move(d));
}

}  // namespace ui::qt
