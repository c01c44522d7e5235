/*
 * Shows picture boxes and up-down arrows as Qt widgets and turns Qt's mouse and key events into
 * calls on the models, made inside Presenter::Deliver. Pixels go the other way: SyncImage copies
 * what changed in the box's screen image into a QImage and asks for a repaint, and paintEvent
 * draws that image inside the frame. Both depend on the scale, made of the screen's density and
 * the zoom; when it changes, the whole image is copied again. The models see design pixels, so
 * mouse positions are divided by the zoom and shifted by the border first.
 */
#include "runtime/qt/widgets.h"

#include <algorithm>

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <span>
#include <string_view>

#include "runtime/forms/fonts.h"
#include "runtime/qt/adapters.h"
#include "runtime/qt/presenter.h"
#include "runtime/raster/font_files.h"
#include "runtime/raster/scaled.h"

namespace rt {
namespace {

// The widgets use the same font families as the drawn text.
void RegisterFonts() {
  static bool done = false;
  if (done) return;
  // Set before the loading, so a font that could not be found is not tried again.
  done = true;
  for (const char* file :
       {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
        "LiberationSans-BoldItalic.ttf", "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf",
        "LiberationSerif-Italic.ttf", "LiberationSerif-BoldItalic.ttf"}) {
    const std::span<const std::uint8_t> data = FontData(file);
    // fromRawData does not copy the bytes; this holds because FontData keeps them for the
    // program's life.
    QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
        reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size())));
  }
}

int MouseButtons(Qt::MouseButtons buttons) {
  // The buttons add up as bits: left and right held together give 3.
  return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
         (buttons & Qt::MiddleButton ? 4 : 0);
}

// The models' code of a Qt key; 0 for one they have no code for.
int KeyCodeOf(int key) {
  static const std::pair<int, int> keys[] = {
      {Qt::Key_Backspace, kKeyBack}, {Qt::Key_Tab, kKeyTab},       {Qt::Key_Backtab, kKeyTab},
      {Qt::Key_Return, kKeyReturn},  {Qt::Key_Enter, kKeyReturn},  {Qt::Key_Escape, kKeyEscape},
      {Qt::Key_Space, kKeySpace},    {Qt::Key_PageUp, kKeyPageUp}, {Qt::Key_PageDown, kKeyPageDown},
      {Qt::Key_End, kKeyEnd},        {Qt::Key_Home, kKeyHome},     {Qt::Key_Left, kKeyLeft},
      {Qt::Key_Up, kKeyUp},          {Qt::Key_Right, kKeyRight},   {Qt::Key_Down, kKeyDown}};
  for (auto [qt, code] : keys)
    if (key == qt) return code;
  // Qt's codes for digits and letters are their ASCII codes, letters in upper case, so they pass
  // unchanged: Key_A gives 65.
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return key;
  return 0;
}

}  // namespace

int ShiftState(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? kShiftMask : 0) |
         (modifiers & Qt::ControlModifier ? kCtrlMask : 0) | (modifiers & Qt::AltModifier ? kAltMask : 0);
}

// A zoomed picture is drawn at its zoom too, so it is as sharp as the screen at every step.
double DeviceScale(const QWidget& widget) { return ClampScale(widget.devicePixelRatioF() * ZoomOf(&widget)); }

QFont ToQFont(const Font& font) {
  RegisterFonts();
  const std::string_view family = CarriedFamily(font.name);
  QFont q(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
  // A size in pixels, not points, keeps the text from changing with the screen's DPI setting.
  q.setPixelSize(FontPixelSize(font));
  q.setBold(font.bold);
  q.setItalic(font.italic);
  q.setUnderline(font.underline);
  return q;
}

QColor ToQColor(Color color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

Qt::CursorShape ToCursorShape(int mousePointer) {
  switch (mousePointer) {
    case kPointerCross:
      return Qt::CrossCursor;
    case kPointerIBeam:
      return Qt::IBeamCursor;
    case kPointerHourglass:
      return Qt::WaitCursor;
    case kPointerHand:
      return Qt::PointingHandCursor;
    default:
      return Qt::ArrowCursor;
  }
}

QString DisplayCaption(const std::string& caption) {
  QString text;
  const QString q = QString::fromStdString(caption);
  for (qsizetype i = 0; i < q.size(); ++i) {
    // The ampersand is skipped and the character after it taken as it stands: "&File" gives "File"
    // and "A && B" gives "A & B". One at the very end has nothing to mark and stays.
    if (q[i] == '&' && i + 1 < q.size()) ++i;
    text += q[i];
  }
  return text;
}

PictureWidget::PictureWidget(PictureBox& box, QWidget* parent) : QWidget(parent), box_(box) {
  // Without tracking, Qt reports moves only while a button is held.
  setMouseTracking(true);
  setFocusPolicy(box.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

namespace {

// The part `r` of a screen image in Qt's own pixel order, which the window
// system's backing store takes without another conversion: a paint of the
// whole map is then a copy. Only what changed is converted.
void CopyPixels(const Bitmap& from, QImage& to, const Rect& r) {
  // The block is clipped to the source alone, so `to` must be as large as `from`; SyncImage makes
  // it so before it copies.
  const int left = std::max(0, r.left), top = std::max(0, r.top);
  const int right = std::min(from.Width(), r.left + r.width),
            bottom = std::min(from.Height(), r.top + r.height);
  for (int y = top; y < bottom; ++y) {
    const Color* in = from.Row(y);
    auto* out = reinterpret_cast<QRgb*>(to.scanLine(y));
    for (int x = left; x < right; ++x) {
      const Color c = in[x];
      // Red and blue change places and the pixel is made opaque: 0x00112233 becomes 0xFF332211.
      out[x] = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    }
  }
}

}  // namespace

void PictureWidget::SyncImage() {
  const std::uint64_t version = box_.ScreenVersion();
  const double scale = DeviceScale(*this);
  if (version == version_ && scale == scale_) return;
  version_ = version;
  const Bitmap& screen = box_.ScreenImageAt(scale);
  const std::vector<Rect> changed = box_.TakeScreenChanges();
  // A new size or scale makes the old pixels useless, so the list of changes is passed over and
  // everything is copied.
  if (image_.width() != screen.Width() || image_.height() != screen.Height() || scale != scale_) {
    scale_ = scale;
    image_ = screen.Empty() ? QImage() : QImage(screen.Width(), screen.Height(), QImage::Format_RGB32);
    // The screen's own ratio: the image then covers the zoomed widget pixel for pixel.
    image_.setDevicePixelRatio(scale / box_.ShownZoom());
    CopyPixels(screen, image_, {0, 0, screen.Width(), screen.Height()});
    update();
    return;
  }
  const int border = box_.BorderWidth();
  const double zoom = box_.ShownZoom();
  // Glyphs drawn at the device's size may reach a little past their design bounds.
  const int margin = scale == 1 ? 0 : 2;
  for (Rect r : changed) {
    // The changed parts are in design pixels. With a margin of 2, a 10 x 10 part at (5, 5) becomes
    // 14 x 14 at (3, 3); CopyPixels clips what then lies outside.
    r = {r.left - margin, r.top - margin, r.width + 2 * margin, r.height + 2 * margin};
    CopyPixels(screen, image_, DeviceRect(r, scale));
    // update() wants whole widget pixels, so a zoomed part is rounded outwards. At zoom 1.5 with a
    // border of 1, a part at left 4 and 3 wide covers 7.5 to 12 and is repainted from 7 to 12.
    if (zoom == 1.0)
      update(r.left + border, r.top + border, r.width, r.height);
    else
      update(QRectF((r.left + border) * zoom, (r.top + border) * zoom, r.width * zoom, r.height * zoom)
                 .toAlignedRect());
  }
}

void PictureWidget::paintEvent(QPaintEvent* event) {
  // A window moved to a screen of another density.
  if (DeviceScale(*this) != scale_) SyncImage();
  const QImage& image = image_;
  QPainter painter(this);
  const int border = box_.BorderWidth();
  const QRect area(border, border, box_.ScaleWidth(), box_.ScaleHeight());
  // Zoomed, the frame is drawn in design pixels scaled; the image is drawn at the zoom already.
  const double zoom = box_.ShownZoom();
  if (zoom != 1.0) painter.scale(zoom, zoom);
  // With the painter scaled, the exposed part has to be taken back to design pixels before it can
  // be compared with `area`.
  const QRect exposed = zoom == 1.0 ? event->rect() : painter.transform().inverted().mapRect(event->rect());
  if (border && !area.contains(exposed)) {
    // A sunken frame: shadow on the top and left, highlight on the bottom and right.
    const int w = width(), h = height();
    painter.fillRect(0, 0, w, h, ToQColor(kColorButtonHighlight));
    painter.fillRect(0, 0, w - 1, h - 1, ToQColor(kColorButtonShadow));
    painter.fillRect(1, 1, w - 2, h - 2, ToQColor(kColorButtonFace));
    painter.fillRect(1, 1, w - 3, h - 3, Qt::black);
  }
  // The background shows only where the image falls short of the area.
  const QColor back = ToQColor(box_.backColor);
  // The image's ratio is scale / zoom, so this gives design pixels: 300 pixels at scale 3 and zoom
  // 1.5 have the ratio 2, hence 150 widget pixels, hence 100 design pixels. A null image gives 0,
  // and the background fills the whole area.
  const QSizeF shown = image.deviceIndependentSize() / zoom;
  if (shown.width() < area.width())
    painter.fillRect(QRectF(border + shown.width(), border, area.width() - shown.width(), area.height()),
                     back);
  if (shown.height() < area.height())
    painter.fillRect(QRectF(border, border + shown.height(), area.width(), area.height() - shown.height()),
                     back);
  // The image already has the zoom in it; under the painter's scale it would be enlarged twice.
  // Only its position is multiplied by hand.
  painter.resetTransform();
  painter.drawImage(QPointF(border * zoom, border * zoom), image);
}

MouseEvent PictureWidget::ToMouseEvent(QMouseEvent* event) const {
  // At zoom 2 with a border of 2, the widget position 24 becomes 12 and then 10 in the drawing
  // area. Positions on the frame can come out negative.
  const QPointF p = event->position() / box_.ShownZoom();
  const int border = box_.BorderWidth();
  // On a release, buttons() no longer holds the button let go; button() adds it, so MouseUp still
  // learns which one it was.
  return MouseEvent{MouseButtons(event->buttons() | event->button()), ShiftState(event->modifiers()),
                    p.x() - border, p.y() - border};
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) {
  const MouseEvent e = ToMouseEvent(event);
  Presenter::Deliver([&] { box_.MouseMove(e); });
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  const MouseEvent e = ToMouseEvent(event);
  Presenter::Deliver([&] { box_.MouseDown(e); });
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  const MouseEvent e = ToMouseEvent(event);
  // A release outside the widget, after dragging off it, still gives MouseUp but no Press.
  const bool click = !swallowRelease_ && rect().contains(event->position().toPoint());
  swallowRelease_ = false;
  Presenter::Deliver([&] {
    box_.MouseUp(e);
    if (click) box_.Press();
  });
}

void PictureWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  const MouseEvent e = ToMouseEvent(event);
  // Qt sends press, release, double-click, release. The box thus gets MouseDown, MouseUp, Press,
  // then MouseDown, DblClick, and a last MouseUp without a Press.
  swallowRelease_ = true;
  Presenter::Deliver([&] {
    box_.MouseDown(e);
    box_.DblClick();
  });
}

void PictureWidget::keyPressEvent(QKeyEvent* event) {
  const int code = KeyCodeOf(event->key());
  const int shift = ShiftState(event->modifiers());
  const QString text = event->text();
  // Only a single printable ASCII character counts; 0 stands for no character.
  const int ascii =
      text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() < 127 ? text[0].unicode() : 0;
  bool taken = false;
  if (code != 0 || ascii != 0) {
    Presenter::Deliver([&] {
      // KeyDown has the first say. Only a key it did not take becomes a KeyPress, and not with
      // Ctrl or Alt held. `taken` is read after Deliver returns, so the call has to have run by
      // then.
      taken = code != 0 && box_.KeyDown(code, shift);
      if (!taken && ascii != 0 && !(shift & (kCtrlMask | kAltMask)) && box_.Usable()) {
        box_.KeyPress(ascii);
        taken = true;
      }
    });
  }
  // The base class ignores the event, which lets Qt offer it to the parent widget.
  if (!taken) QWidget::keyPressEvent(event);
}

UpDownWidget::UpDownWidget(UpDown& model, QWidget* parent) : QWidget(parent), model_(model) {
  // Focus comes by Tab alone: neither a click here nor one on an arrow takes it from another
  // widget.
  setFocusPolicy(Qt::TabFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (bool up : {true, false}) {
    auto* arrow = new QToolButton(this);
    arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
    arrow->setAutoRepeat(true);
    arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setAccessibleName(up ? "Up" : "Down");
    layout->addWidget(arrow);
    // The handler holds a reference to the model, which must outlive this widget. With auto-repeat
    // on, `clicked` comes again and again while an arrow is held, one step each time.
    connect(arrow, &QToolButton::clicked, this,
            [&model, up] { Presenter::Deliver([&model, up] { up ? model.Up() : model.Down(); }); });
  }
}

void UpDownWidget::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key != Qt::Key_Up && key != Qt::Key_Down) {
    QWidget::keyPressEvent(event);
    return;
  }
  Presenter::Deliver([this, key] { key == Qt::Key_Up ? model_.Up() : model_.Down(); });
}

// The arrows give up a pixel all round to the frame while the focus is here.
void UpDownWidget::focusInEvent(QFocusEvent* event) {
  layout()->setContentsMargins(1, 1, 1, 1);
  update();
  QWidget::focusInEvent(event);
}

void UpDownWidget::focusOutEvent(QFocusEvent* event) {
  layout()->setContentsMargins(0, 0, 0, 0);
  update();
  QWidget::focusOutEvent(event);
}

void UpDownWidget::paintEvent(QPaintEvent*) {
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Highlight));
  // A one-pixel pen draws one column and row beyond the rectangle's size. For a widget 20 wide the
  // rectangle is 19 wide and covers columns 0 to 19.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace rt
