#include "qt/startup_qt.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QTranslator>
#include <cmath>

namespace orb7::qt {

int textHeightPixels(double logicalDpi, double devicePixelRatio) {
    return static_cast<int>(std::lround(16.0 * logicalDpi * devicePixelRatio / 96.0));
}

int desktopFontHeight() {
    // Qt 6 turns an enlarged text size (Xft.dpi, the desktop's scaling) into a device pixel
    // ratio and keeps the logical dpi at 96, so both together tell the size of the text.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return textHeightPixels(96.0, 1.0);
    return textHeightPixels(screen->logicalDotsPerInchY(), screen->devicePixelRatio());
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
