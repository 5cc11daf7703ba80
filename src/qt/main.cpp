#include <QApplication>
#include <QDir>
#include <QFile>

#include "qt/end_on_signal.h"
#include "qt/info_dialogs.h"
#include "qt/settings_folder.h"
#include "qt/startup_qt.h"
#include "qt/whole_scale.h"
#include "qt/window.h"

int main(int argc, char* argv[]) {
    orb7::qt::useWholeScaleFactors();
    // Qt would act on options among the arguments (-reverse, -style, -platform) before the
    // program reads its switches from the first one, so Qt gets the program's name only. Its
    // environment variables still reach it.
    char fallbackName[] = "orb7zg";
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    QApplication app(qtArgc, qtArgv);
    orb7::qt::restoreScaleVariables();
    orb7::qt::endOnSignals();
    // A run keeps nothing for the next: what Qt would store goes to a folder removed at the
    // end. Static, so that it goes too when Qt ends the process with exit() after losing
    // its display.
    static const orb7::qt::SettingsFolder settings(
        QFile::encodeName(QDir::tempPath()).toStdString());
    if (!settings.path().empty())
        orb7::qt::keepSettingsIn(QFile::decodeName(settings.path().c_str()));
    QGuiApplication::setDesktopFileName(QStringLiteral(ORB7_APP_ID));
    QApplication::setWindowIcon(orb7::qt::programIcon(64));  // the dialogs' too
    orb7::qt::installGermanTranslations(app);
    const auto options = orb7::parseSwitches(argc > 1 ? argv[1] : "");
    orb7::qt::Window window(options, orb7::chooseDialogVariant(orb7::qt::desktopFontHeight()),
                            orb7::qt::startDirectory());
    window.show();
    app.exec();
    return 0;
}
