#include "qt/startup_qt.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QTranslator>
#include <cmath>

#include "qt/whole_scale.h"

namespace orb7::qt {

int textHeightPixels(double logicalDpi, double devicePixelRatio) {
    return static_cast<int>(std::lround(16.0 * logicalDpi * devicePixelRatio / 96.0));
}

int desktopFontHeight() {
    // Qt 6 turns an enlarged text size (Xft.dpi, the desktop's scaling) into a device pixel
    // ratio and, for the part of it that rounding leaves out, a higher logical dpi; the part
    // the program itself rounded off counts too.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return textHeightPixels(96.0, scaleRest(nullptr));
    return textHeightPixels(screen->logicalDotsPerInchY(),
                            screen->devicePixelRatio() * scaleRest(screen));
}

void installGermanTranslations(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::German), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

std::string startDirectory() { return QDir::currentPath().toStdString(); }

void keepSettingsIn(const QString& folder) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

}  // namespace orb7::qt
