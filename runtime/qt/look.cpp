/*
 * Gives the application a Fusion-based style, the classic colours and the forms' font.
 * DressApplication stores the palette and whether the desktop had its own look; until it runs, the
 * two accessors return a default palette and false.
 */
#include "runtime/qt/look.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

#include "runtime/forms/colors.h"
#include "runtime/qt/widgets.h"

namespace rt {
namespace {

class ClassicStyle : public QProxyStyle {
 public:
  ClassicStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

QPalette classicPalette;
bool desktopLook = false;

}  // namespace

void DressApplication() {
  // Without a theme's palette or a style sheet, Qt's palette is its style's own.
  desktopLook =
      QApplication::palette() != QApplication::style()->standardPalette() || !qApp->styleSheet().isEmpty();
  // The desktop check has to come before this, since the new style would replace the one whose
  // standard palette it compares with. The application takes ownership of the style.
  QApplication::setStyle(new ClassicStyle);
  QPalette palette = QApplication::style()->standardPalette();
  // Disabled boxes stand on the button face, selections are navy.
  palette.setColor(QPalette::Disabled, QPalette::Base, ToQColor(kColorButtonFace));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, ToQColor(kColorGrayText));
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Highlight, ToQColor(kColorHighlight));
    palette.setColor(group, QPalette::HighlightedText, ToQColor(kColorHighlightText));
  }
  // Stored even when the desktop's palette stays in force, because forms that keep the classic
  // colours still fetch it through ClassicPalette.
  classicPalette = palette;
  if (!desktopLook) QApplication::setPalette(palette);
  QApplication::setFont(ToQFont(Font{}));
}

const QPalette& ClassicPalette() { return classicPalette; }
bool DesktopGivesLook() { return desktopLook; }

}  // namespace rt
