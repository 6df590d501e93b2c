// A read-only text box that takes no drops: drawn by a ReadoutBox. Text, alignment, colour and
// font follow the model; a press runs Click.
#include "ui/qt/colors.h"
#include "ui/qt/fonts.h"
#include "ui/qt/readout_box.h"
#include "ui/qt/views.h"

namespace ui::qt {

namespace {

class ReadoutView : public ControlView {
  public:
    ReadoutView(TextBox& c, ReadoutBox* box, Dispatch d)
        : ControlView(c, box, std::move(d)), model_(c), box_(box) {
        box_->onPress = [this] { dispatch([this] { model_.click(); }); };
    }

  private:
    void syncOwn() override {
        font_.apply(box_, model_.Font);
        const Qt::Alignment align = horizontalAlignment(model_.Alignment);
        box_->setAlignment(align | Qt::AlignVCenter);
        if (back_ != model_.BackColor) {
            QPalette p = box_->palette();
            p.setColor(QPalette::Base, toQColor(model_.BackColor));
            box_->setPalette(p);
            box_->update();
            back_ = model_.BackColor;
        }
        box_->setText(QString::fromLatin1(model_.text()));
    }

    std::optional<Value> readOwn(std::string_view p, int) const override {
        if (p == "Text") return text(box_->text());
        if (p == "BackColor")
            return number(fromQColor(box_->palette().color(QPalette::Base), model_.BackColor));
        if (p == "Locked") return number(1);
        if (p == "FontBold") return number(box_->font().bold());
        return std::nullopt;
    }

    TextBox& model_;
    ReadoutBox* box_;
    std::optional<Color> back_;
    FontFollower font_;
};

}  // namespace

std::unique_ptr<ControlView> makeReadoutView(TextBox& c, QWidget* parent, Dispatch d) {
    return std::make_unique<ReadoutView>(c, new ReadoutBox(parent), std::move(d));
}

}  // namespace ui::qt
