// A command button: a click runs the model's Click; caption, bold font and, for a graphical
// button, its colour follow the model.
#include "ui/qt/colors.h"
#include "ui/qt/face_button.h"
#include "ui/qt/fonts.h"
#include "ui/qt/views.h"

namespace ui::qt {

namespace {

class ButtonView : public ControlView {
  public:
    ButtonView(CommandButton& c, FaceButton* b, Dispatch d)
        : ControlView(c, b, std::move(d)), model_(c), button_(b) {
        button_->setFocusPolicy(Qt::TabFocus);
        QObject::connect(button_, &QPushButton::clicked, context(),
                         [this] { dispatch([this] { model_.click(); }); });
    }

  private:
    void syncOwn() override {
        const bool fontChanged =
            font_ != std::tuple(model_.Font.FontName, model_.Font.FontSize, model_.Font.FontBold,
                                model_.Width, model_.Height);
        if (caption_ != model_.Caption || fontChanged) {
            const QString caption = QString::fromLatin1(model_.Caption.get());
            const QSize box(toPixels(model_.Width) - 2, toPixels(model_.Height) - 2);
            const QFont base = fontFor(model_.Font);
            const QFont font = fitted(base, caption, box, true);
            // A caption that fits in the window's default font keeps the one it inherits.
            if (sameFont(model_.Font, FontProps{}) && font == base) {
                if (button_->testAttribute(Qt::WA_SetFont)) button_->setFont(QFont());
            } else if (button_->font() != font) {
                button_->setFont(font);
            }
            button_->setText(caption);
            caption_ = model_.Caption;
            font_ = {model_.Font.FontName, model_.Font.FontSize, model_.Font.FontBold, model_.Width,
                     model_.Height};
        }
        const std::optional<Color> face =
            model_.Graphical ? std::optional(model_.BackColor) : std::nullopt;
        if (face != face_) {
            button_->setFace(face ? std::optional(toQColor(*face)) : std::nullopt);
            face_ = face;
        }
    }

    std::optional<Value> readOwn(std::string_view p, int) const override {
        if (p == "Caption") return text(button_->text());
        // Only a graphical button shows its colour; the style's face says nothing of the model's.
        if (p == "BackColor" && model_.Graphical)
            return number(fromQColor(button_->face().value_or(QColor()), model_.BackColor));
        if (p == "FontBold") return number(button_->font().bold());
        return std::nullopt;
    }

    CommandButton& model_;
    FaceButton* button_;
    std::optional<std::string> caption_;
    std::tuple<std::string, int, bool, int, int> font_;
    std::optional<std::optional<Color>> face_;
};

}  // namespace

std::unique_ptr<ControlView> makeButtonView(CommandButton& c, QWidget* parent, Dispatch d) {
    return std::make_unique<ButtonView>(c, new FaceButton(parent), std::move(d));
}

}  // namespace ui::qt
