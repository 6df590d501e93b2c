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
            box_->setBackground(toQColor(model_.BackColor));
            back_ = model_.BackColor;
        }
        // Most syncs find most readouts as they were: compare before converting.
        if (text_ != model_.text()) {
            box_->setText(QString::fromLatin1(model_.text()));
            text_ = model_.text();
        }
    }

    std::optional<Value> readOwn(std::string_view p, int) const override {
        if (p == "Text") return text(box_->text());
        if (p == "BackColor") return number(fromQColor(box_->background(), model_.BackColor));
        if (p == "Locked") return number(1);
        if (p == "FontBold") return number(box_->font().bold());
        return std::nullopt;
    }

    TextBox& model_;
    ReadoutBox* box_;
    std::optional<Color> back_;
    std::optional<std::string> text_;
    FontFollower font_;
};

}  // namespace

std::unique_ptr<ControlView> makeReadoutView(TextBox& c, QWidget* parent, Dispatch d) {
    return std::make_unique<ReadoutView>(c, new ReadoutBox(parent), std::move(d));
}

}  // namespace ui::qt
