// What a minimal Qt program pays for the repaints the game makes: a window
// that shows one image. Each click changes and repaints rectangles of the
// given sizes (as a click on the map repaints a unit label and the info
// panel); every resize repaints the whole window. After CLICKS clicks the
// title says so, which tells a driving script that all of them have arrived.
// Usage: paint_baseline CLICKS WxH[,WxH...] [NORMAL-WIDTHxHEIGHT]

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <vector>

namespace {

QSize ParseSize(const QString& text) {
  const QStringList parts = text.split('x');
  return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

class Canvas : public QWidget {
 public:
  Canvas(int clicks, std::vector<QSize> areas) : clicks_(clicks), areas_(std::move(areas)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle("Paint baseline");
    const QSize screen =
        QGuiApplication::primaryScreen()->size() * QGuiApplication::primaryScreen()->devicePixelRatio();
    image_ = QImage(screen, QImage::Format_RGB32);
    image_.setDevicePixelRatio(QGuiApplication::primaryScreen()->devicePixelRatio());
    for (int y = 0; y < image_.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
      for (int x = 0; x < image_.width(); ++x) row[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
    }
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), image_,
                      QRectF(event->rect().topLeft() * image_.devicePixelRatio(),
                             event->rect().size() * image_.devicePixelRatio()));
  }
  void mousePressEvent(QMouseEvent*) override {
    // The rectangles go down the window, one below the other, and each gets a new pixel.
    int top = 0;
    for (const QSize& area : areas_) {
      image_.setPixel(0, top, qRgb(seen_ & 0xFF, 0, 0));
      update(QRect(QPoint(0, top), area));
      top += area.height();
    }
    if (++seen_ == clicks_) setWindowTitle("Paint baseline done");
  }

 private:
  int clicks_;
  int seen_ = 0;
  std::vector<QSize> areas_;
  QImage image_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: paint_baseline CLICKS WxH[,WxH...] [NORMAL-WIDTHxHEIGHT]\n");
    return 2;
  }
  std::vector<QSize> areas;
  for (const QString& area : QString(argv[2]).split(',')) areas.push_back(ParseSize(area));
  Canvas canvas(QString(argv[1]).toInt(), areas);
  canvas.resize(argc > 3 ? ParseSize(argv[3]) : QSize(800, 600));
  canvas.show();
  return app.exec();
}
