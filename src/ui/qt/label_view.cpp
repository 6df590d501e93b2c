// A label: caption, alignment, colours and font follow the model; transparent unless the model
// says otherwise; a press runs Click. Long captions wrap at words, as the design's labels do.
#include "ui/qt/click_label.h"
#include "ui/qt/colors.h"
#include "ui/qt/fonts.h"
#include "ui/qt/views.h"

namespace ui::qt {

namespace {

// Each sync compares the model with what was last applied and touches the label only where they
// differ; reads go the other way, from the label itself, so they report what it really holds.
class LabelView : public ControlView {
  public:
    LabelView(Label& c, ClickLabel* l, Dispatch d)
        : ControlView(c, l, std::move(d)), model_(c), label_(l) {
        // Plain text keeps a caption such as "<b>" from being taken for markup.
        label_->setTextFormat(Qt::PlainText);
        label_->setWordWrap(true);
        label_->onPress = [this] { dispatch([this] { model_.click(); }); };
    }

  private:
    void syncOwn() override {
        // The remembered caption starts unset, so the first sync sets the text even when it is
        // empty.
        if (caption_ != model_.Caption) {
            label_->setText(QString::fromLatin1(model_.Caption.get()));
            caption_ = model_.Caption;
        }
        const Qt::Alignment align = horizontalAlignment(model_.Alignment);
        if (label_->alignment() != (align | Qt::AlignTop))
            label_->setAlignment(align | Qt::AlignTop);
        // The three are applied together: a change in one sets both palette colours and the fill
        // again.
        const auto colours = std::tuple(model_.ForeColor, model_.BackColor, model_.Transparent);
        if (colours_ != colours) {
            QPalette p = label_->palette();
            p.setColor(QPalette::WindowText, toQColor(model_.ForeColor));
            p.setColor(QPalette::Window, toQColor(model_.BackColor));
            label_->setPalette(p);
            // The background colour is in the palette even while the label is transparent; only
            // the fill decides whether it is painted.
            label_->setAutoFillBackground(!model_.Transparent);
            colours_ = colours;
        }
        // Called on every sync, as the follower itself skips an unchanged font.
        font_.apply(label_, model_.Font);
    }

    std::optional<Value> readOwn(std::string_view p, int) const override {
        if (p == "Caption") return text(label_->text());
        if (p == "ForeColor")
            return number(
                fromQColor(label_->palette().color(QPalette::WindowText), model_.ForeColor));
        if (p == "BackColor")
            return number(fromQColor(label_->palette().color(QPalette::Window), model_.BackColor));
        if (p == "FontBold") return number(label_->font().bold());
        return std::nullopt;
    }

    Label& model_;
    ClickLabel* label_;
    std::optional<std::string> caption_;
    std::optional<std::tuple<Color, Color, bool>> colours_;
    FontFollower font_;
};

}  // namespace

std::unique_ptr<ControlView> makeLabelView(Label& c, QWidget* parent, Dispatch d) {
    return std::make_unique<LabelView>(c, new ClickLabel(parent), std::move(d));
}

}  // namespace ui::qt
