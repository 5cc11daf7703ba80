#include <gtest/gtest.h>

#include <QApplication>

#include "qt/whole_scale.h"
#include "support/own_home.h"

int main(int argc, char* argv[]) {
    // Qt keeps the file dialog's history in the home folder's settings.
    const orb7::test::OwnHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The scale as the program sets it up.
    orb7::qt::useWholeScaleFactors();
    QApplication app(argc, argv);
    orb7::qt::restoreScaleVariables();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
