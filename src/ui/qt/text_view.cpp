// A text box: typing runs the model's Change through setText; a press runs Click. Read-only
// readouts follow the model's Locked. Text, alignment, colour and font follow the model.
#include "ui/qt/cell_edit.h"
#include "ui/qt/colors.h"
#include "ui/qt/edit_state.h"
#include "ui/qt/fonts.h"
#include "ui/qt/latin1_input.h"
#include "ui/qt/views.h"

namespace ui::qt {

namespace {

class TextView : public ControlView {
  public:
    TextView(TextBox& c, CellEdit* e, Dispatch d)
        : ControlView(c, e, std::move(d)), model_(c), edit_(e) {
        edit_->setTextMargins(0, 0, 0, 0);
        takeLatin1Only(edit_);
        edit_->onPress = [this] { dispatch([this] { model_.click(); }); };
        // Qt emits textEdited for the user's edits but not for setText(), so text the program sets
        // on the widget doesn't come back here as typing.
        QObject::connect(edit_, &QLineEdit::textEdited, context(), [this](const QString& s) {
            // The closure owns a Latin-1 copy of the text, so it doesn't depend on s outliving the
            // signal.
            dispatch([this, t = s.toLatin1().toStdString()] { model_.setText(t); });
        });
    }

  private:
    void syncOwn() override {
        // Looked for at each sync until the model has a drop handler, then installed once; drops_
        // is never cleared.
        if (!drops_ && model_.onDragDrop) {
            edit_->setAcceptDrops(true);
            edit_->onDrop = [this](Control& source) {
                // source is held by reference, so it must still exist when the dispatched call
                // runs. The handler is tested again there because the model may have dropped it
                // since.
                dispatch([this, &source] {
                    if (model_.onDragDrop) model_.onDragDrop(source);
                });
            };
            drops_ = true;
        }
        // The text comes last: a change of font or alignment lays the shown text out again.
        font_.apply(edit_, model_.Font);
        if (edit_->isReadOnly() != model_.Locked) edit_->setReadOnly(model_.Locked);
        const Qt::Alignment align = horizontalAlignment(model_.Alignment);
        // The mask compares only the wanted horizontal flag: a left-aligned box with Alignment 2
        // gives AlignLeft & AlignHCenter = 0 and is realigned. setAlignment() replaces all flags,
        // so AlignVCenter is passed again.
        if (!(edit_->alignment() & align)) edit_->setAlignment(align | Qt::AlignVCenter);
        if (back_ != model_.BackColor) {
            QPalette p = edit_->palette();
            p.setColor(QPalette::Base, toQColor(model_.BackColor));
            edit_->setPalette(p);
            back_ = model_.BackColor;
        }
        showText(edit_, QString::fromLatin1(model_.text()), editState(edit_));
    }

    std::optional<Value> readOwn(std::string_view p, int) const override {
        if (p == "Text") return text(edit_->text());
        if (p == "BackColor")
            return number(fromQColor(edit_->palette().color(QPalette::Base), model_.BackColor));
        if (p == "Locked") return number(edit_->isReadOnly());
        if (p == "FontBold") return number(edit_->font().bold());
        return std::nullopt;
    }

    TextBox& model_;
    CellEdit* edit_;
    bool drops_ = false;
    // The colour last put into the palette; empty at first, so the first sync sets it whatever the
    // model holds.
    std::optional<Color> back_;
    FontFollower font_;
};

}  // namespace

std::unique_ptr<ControlView> makeTextView(TextBox& c, QWidget* parent, Dispatch d) {
    // Decided once, at creation: a box that starts unlocked or with a drop handler keeps its line
    // edit, and syncOwn() follows later changes of Locked.
    if (c.Locked && !c.onDragDrop) return makeReadoutView(c, parent, std::move(d));
    return std::make_unique<TextView>(c, new CellEdit(c, parent), std::move(d));
}

}  // namespace ui::qt
