// A combo box: choosing an entry runs setListIndex (and so Click); typing runs setText (and so
// Change). The list, the selected entry and the text follow the model.
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPointer>

#include "ui/qt/edit_state.h"
#include "ui/qt/fonts.h"
#include "ui/qt/latin1_input.h"
#include "ui/qt/views.h"

namespace ui::qt {

namespace {

class ComboView : public ControlView {
  public:
    ComboView(ComboBox& c, QComboBox* b, Dispatch d)
        : ControlView(c, b, std::move(d)), model_(c), box_(b) {
        QObject::connect(box_, &QComboBox::activated, context(), [this](int index) {
            dispatch([this, index] { model_.setListIndex(index); });
        });
        QObject::connect(
            box_->lineEdit(), &QLineEdit::textEdited, context(), [this](const QString& s) {
                dispatch([this, t = s.toLatin1().toStdString()] { model_.setText(t); });
            });
    }

  private:
    void syncOwn() override {
        QSignalBlocker block(box_);
        QLineEdit* edit = box_->lineEdit();
        // Filling the list or selecting an entry rewrites the line edit: what the user typed,
        // and where, is put back when it is what the model holds.
        const EditState before = editState(edit);
        if (items_ != model_.list()) {
            // One insertion of the whole list: item by item, the list view lays itself out anew
            // for each.
            QStringList items;
            items.reserve(static_cast<qsizetype>(model_.list().size()));
            for (const std::string& item : model_.list()) items.append(QString::fromLatin1(item));
            box_->clear();
            box_->addItems(items);
            items_ = model_.list();
        }
        if (box_->currentIndex() != model_.listIndex()) box_->setCurrentIndex(model_.listIndex());
        showText(edit, QString::fromLatin1(model_.text()), before);
        font_.apply(box_, model_.Font);
    }

    std::optional<Value> readOwn(std::string_view p, int arg) const override {
        if (p == "Text") return text(box_->currentText());
        if (p == "ListIndex") return number(box_->currentIndex());
        if (p == "ListCount") return number(box_->count());
        if (p == "List") return text(arg >= 0 && arg < box_->count() ? box_->itemText(arg) : "");
        if (p == "FontBold") return number(box_->font().bold());
        return std::nullopt;
    }

    ComboBox& model_;
    QComboBox* box_;
    std::vector<std::string> items_;
    FontFollower font_;
};

// A line edit that comes with a completer spares the box building a default one over its list;
// this one stands in for every box, each taking it off again at once.
QCompleter* standIn() {
    static QPointer<QCompleter> shared;
    if (!shared) shared = new QCompleter(qApp);
    return shared;
}

QComboBox* makeBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    // The model owns the list: typing adds no entry and completes nothing.
    auto* edit = new QLineEdit(box);
    edit->setCompleter(standIn());
    box->setLineEdit(edit);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setMaxVisibleItems(20);
    takeLatin1Only(box->lineEdit());
    return box;
}

}  // namespace

std::unique_ptr<ControlView> makeComboView(ComboBox& c, QWidget* parent, Dispatch d) {
    return std::make_unique<ComboView>(c, makeBox(parent), std::move(d));
}

}  // namespace ui::qt
