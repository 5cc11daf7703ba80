#include <QApplication>
#include <QTemporaryDir>

#include "qt/info_dialogs.h"
#include "qt/startup_qt.h"
#include "qt/window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // A run keeps nothing for the next: what Qt would store (the file dialog's last folder)
    // goes to a folder that is removed at exit.
    const QTemporaryDir settings;
    if (settings.isValid()) orb7::qt::keepSettingsIn(settings.path());
    QGuiApplication::setDesktopFileName("orb7zg");
    QApplication::setWindowIcon(orb7::qt::programIcon(64));  // the dialogs' too
    orb7::qt::installGermanTranslations(app);
    // Qt has taken its own options out of argv by now.
    const auto options = orb7::parseSwitches(argc > 1 ? argv[1] : "");
    orb7::qt::Window window(options, orb7::chooseDialogVariant(orb7::qt::desktopFontHeight()),
                            orb7::qt::startDirectory());
    window.show();
    app.exec();
    return 0;
}
