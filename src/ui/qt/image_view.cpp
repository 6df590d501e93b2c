// A picture: the model's file, looked up in the program's data directories, or a picture of one
// of the program's windows, scaled into the control; a press runs Click. A picture that is not
// found leaves the control empty.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>

#include "ui/program_place.h"
#include "ui/qt/click_label.h"
#include "ui/qt/views.h"

namespace ui::qt {

namespace {

QString locate(const QString& name) {
    QStringList dirs{QDir::currentPath()};
    for (const std::string& dir : installedDataDirectories()) dirs << QString::fromStdString(dir);
    for (const QString& dir : dirs)
        if (QFileInfo::exists(dir + '/' + name)) return dir + '/' + name;
    return {};
}

// The named window's client area, or the part of it given in twips, as it shows now.
QPixmap windowPicture(const Image& c) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<QMainWindow*>(w);
        if (!window || window->objectName() != QString::fromLatin1(c.PictureOf.get())) continue;
        QWidget* client = window->centralWidget();
        if (!client) return {};
        if (c.PictureWidth <= 0) return client->grab();
        return client->grab(QRect(toPixels(c.PictureLeft), toPixels(c.PictureTop),
                                  toPixels(c.PictureWidth), toPixels(c.PictureHeight)));
    }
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
        // A window is pictured once, as the control first shows: the window may change later.
        if (!model_.PictureOf.empty()) {
            if (pictured_) return;
            label_->setPixmap(windowPicture(model_));
            pictured_ = true;
            return;
        }
        if (picture_ == model_.Picture) return;
        picture_ = model_.Picture;
        const QString path =
            model_.Picture.empty() ? QString() : locate(QString::fromLatin1(model_.Picture.get()));
        label_->setPixmap(path.isEmpty() ? QPixmap() : QPixmap(path));
    }

    std::optional<Value> readOwn(std::string_view, int) const override { return std::nullopt; }

    Image& model_;
    ClickLabel* label_;
    std::optional<std::string> picture_;
    bool pictured_ = false;
};

}  // namespace

std::unique_ptr<ControlView> makeImageView(Image& c, QWidget* parent, Dispatch d) {
    return std::make_unique<ImageView>(c, new ClickLabel(parent), std::move(d));
}

}  // namespace ui::qt
