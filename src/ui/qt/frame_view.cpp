// A frame: a border with its caption. It takes no input, so clicks pass through to whatever lies
// beneath.
#include "ui/qt/frame_box.h"
#include "ui/qt/views.h"

namespace ui::qt {

namespace {

class FrameView : public ControlView {
  public:
    FrameView(Frame& c, FrameBox* g, Dispatch d)
        : ControlView(c, g, std::move(d)), model_(c), box_(g) {}

  private:
    void syncOwn() override {
        if (caption_ != model_.Caption) {
            box_->setTitle(QString::fromLatin1(model_.Caption.get()));
            caption_ = model_.Caption;
        }
    }

    std::optional<Value> readOwn(std::string_view p, int) const override {
        if (p == "Caption") return text(box_->title());
        return std::nullopt;
    }

    Frame& model_;
    FrameBox* box_;
    std::optional<std::string> caption_;
};

}  // namespace

std::unique_ptr<ControlView> makeFrameView(Frame& c, QWidget* parent, Dispatch d) {
    return std::make_unique<FrameView>(c, new FrameBox(parent), std::move(d));
}

}  // namespace ui::qt
