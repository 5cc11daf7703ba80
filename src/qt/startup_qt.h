#pragma once

#include <QApplication>
#include <string>

namespace orb7::qt {

// The height of the desktop's text in pixels, as the layout choice measures it: 16 at
// normal text size (96 dpi), more when the user has enlarged the system's text.
int desktopFontHeight();

// Windows' system font is 16 pixels high at 96 dpi and grows with the text size.
int textHeightPixels(double logicalDpi, double devicePixelRatio);

// Qt's own texts (file dialogs, context menus) in German, where the translations exist.
void installGermanTranslations(QApplication& app);

std::string startDirectory();

// Sends every setting Qt writes for the user (QSettings' user scope) into `folder`.
void keepSettingsIn(const QString& folder);

}  // namespace orb7::qt
