// A picture: the model's file, looked up in the program's data directories, scaled into the
// control; a press runs Click. A picture that is not found leaves the control empty.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "ui/qt/click_label.h"
#include "ui/qt/views.h"

namespace ui::qt {

namespace {

QString locate(const QString& name) {
    const QStringList dirs{QDir::currentPath(), QStringLiteral(HARMOVEL_DATADIR),
                           QCoreApplication::applicationDirPath() + "/../share/harmovel",
                           QCoreApplication::applicationDirPath()};
    for (const QString& dir : dirs)
        if (QFileInfo::exists(dir + '/' + name)) return dir + '/' + name;
    return {};
}

class ImageView : public ControlView {
  public:
    ImageView(Image& c, ClickLabel* l, Dispatch d)
        : ControlView(c, l, std::move(d)), model_(c), label_(l) {
        label_->setScaledContents(true);
        label_->onPress = [this] { dispatch([this] { model_.click(); }); };
    }

  private:
    void syncOwn() override {
        if (picture_ == model_.Picture) return;
        picture_ = model_.Picture;
        const QString path =
            model_.Picture.empty() ? QString() : locate(QString::fromLatin1(model_.Picture));
        label_->setPixmap(path.isEmpty() ? QPixmap() : QPixmap(path));
    }

    std::optional<Value> readOwn(std::string_view, int) const override { return std::nullopt; }

    Image& model_;
    ClickLabel* label_;
    std::optional<std::string> picture_;
};

}  // namespace

std::unique_ptr<ControlView> makeImageView(Image& c, QWidget* parent, Dispatch d) {
    return std::make_unique<ImageView>(c, new ClickLabel(parent), std::move(d));
}

}  // namespace ui::qt
