/*
 * Makes Qt scale by whole factors and remembers what the rounding left out. useWholeScaleFactors()
 * saves both environment variables, stores the quotient of each usable factor and its whole one,
 * and writes the whole factors back for Qt to read. restoreScaleVariables() later puts the saved
 * values back, while scaleRest() keeps answering from the stored quotients. All of them share the
 * one Rounding object, which has no lock.
 */
#include "qt/whole_scale.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace orb7::qt {
namespace {

constexpr char kScaleFactor[] = "QT_SCALE_FACTOR";
constexpr char kScreenFactors[] = "QT_SCREEN_SCALE_FACTORS";

struct Variable {
    const char* name;
    // Without a value the variable was not set at all, so restore() removes it instead of leaving
    // it empty.
    std::optional<QByteArray> userValue;

    void keep() {
        if (qEnvironmentVariableIsSet(name)) userValue = qgetenv(name);
    }
    void restore() const {
        if (userValue)
            qputenv(name, *userValue);
        else
            qunsetenv(name);
    }
};

// Set once before the QApplication exists and read afterwards, as Qt reads its variables.
struct Rounding {
    Variable global{kScaleFactor, {}};
    Variable screens{kScreenFactors, {}};
    double globalRest = 1.0;
    std::vector<ScreenRest> screenRests;
};

Rounding& rounding() {
    static Rounding r;
    return r;
}

QByteArray factorText(double factor) { return QByteArray::number(factor, 'g', 6); }

}  // namespace

// Examples: 1.25 gives 1, 1.5 gives 2, and 0.4 would give 0 but is raised to 1, so dividing by the
// result is possible.
double wholeFactor(double factor) { return std::max(1.0, std::floor(factor + 0.5)); }

// Example: "DP-1=1.25;2.5" becomes "DP-1=1;3", with rests of 1.25 for DP-1 and 2.5 / 3, about
// 0.83, for the unnamed entry.
RoundedScreenFactors roundScreenFactors(const QByteArray& factors) {
    RoundedScreenFactors out;
    QList<QByteArray> entries;
    for (const QByteArray& entry : factors.split(';')) {
        // Qt reads "name=factor" or a bare factor and skips anything else.
        const qsizetype equals = entry.lastIndexOf('=');
        const QByteArray name = equals < 0 ? QByteArray() : entry.left(equals);
        bool ok = false;
        const double factor = entry.mid(equals + 1).toDouble(&ok);
        if (!ok || factor <= 0) {
            entries << entry;
            continue;
        }
        const double whole = wholeFactor(factor);
        out.rests.push_back({QString::fromLocal8Bit(name), factor / whole});
        entries << (equals < 0 ? factorText(whole) : name + '=' + factorText(whole));
    }
    out.factors = entries.join(';');
    return out;
}

void useWholeScaleFactors() {
    Rounding& r = rounding();
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    r.global.keep();
    r.screens.keep();
    if (r.global.userValue) {
        bool ok = false;
        const double factor = r.global.userValue->toDouble(&ok);
        if (ok && factor > 0) {
            const double whole = wholeFactor(factor);
            r.globalRest = factor / whole;
            qputenv(kScaleFactor, factorText(whole));
        }
    }
    if (r.screens.userValue) {
        RoundedScreenFactors rounded = roundScreenFactors(*r.screens.userValue);
        r.screenRests = std::move(rounded.rests);
        qputenv(kScreenFactors, rounded.factors);
    }
}

void restoreScaleVariables() {
    rounding().global.restore();
    rounding().screens.restore();
}

double scaleRest(const QScreen* screen) {
    const Rounding& r = rounding();
    double rest = r.globalRest;
    if (!screen) return rest;
    // Named entries belong to their screen, the others to the screens in order.
    const auto index = QGuiApplication::screens().indexOf(const_cast<QScreen*>(screen));
    for (std::size_t i = 0; i < r.screenRests.size(); ++i) {
        const ScreenRest& s = r.screenRests[i];
        if (s.name.isEmpty() ? static_cast<qsizetype>(i) == index : s.name == screen->name()) {
            rest *= s.rest;
            break;
        }
    }
    return rest;
}

}  // namespace orb7::qt
