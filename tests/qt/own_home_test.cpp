#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QSettings>

namespace orb7::qt {
namespace {

// What Qt stores during the tests, the file dialog's history among it, stays out of the
// home folder of the user who runs them.
TEST(OwnHome, QtSettingsStayOutOfTheUsersHome) {
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    const QString home = QDir(QString::fromLocal8Bit(user->pw_dir)).absolutePath();
    const QString settings = QSettings(QSettings::UserScope, "QtProject").fileName();
    EXPECT_FALSE(settings.startsWith(home + "/")) << settings.toStdString();
    EXPECT_NE(QDir::homePath(), home);
}

}  // namespace
}  // namespace orb7::qt
