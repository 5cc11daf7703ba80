#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

class QScreen;

namespace orb7::qt {

// The canvas is laid out in pixels and its dots are two of them wide: at a scale of 1.25 a
// dot would cover two or three screen pixels. So the program runs at whole scale factors
// only, and what rounding takes off a factor still counts as enlarged text.

// A factor rounded to the nearest whole number, at least 1 (halves round up, as in Qt).
double wholeFactor(double factor);

// Part of a QT_SCREEN_SCALE_FACTORS list ("1.25;2" or "DP-1=1.25;HDMI-1=2") that rounding
// left out: `name` is empty where the list gives the screens in order.
struct ScreenRest {
    QString name;
    double rest = 1.0;  // factor divided by its whole factor
};

struct RoundedScreenFactors {
    QByteArray factors;  // the list with every factor whole
    std::vector<ScreenRest> rests;
};

// Rounds every factor of the list; entries Qt would ignore stay as they are.
RoundedScreenFactors roundScreenFactors(const QByteArray& factors);

// Before the QApplication exists: Qt rounds the factors it derives from the screen (Xft.dpi,
// the desktop's scaling); the factors the user sets in QT_SCALE_FACTOR and
// QT_SCREEN_SCALE_FACTORS, which Qt takes as they are, are rounded here.
void useWholeScaleFactors();

// Once the QApplication exists: the variables as the user set them again, for the programs
// this one starts (the mail program).
void restoreScaleVariables();

// What rounding took off the scale of `screen`: 1.25 for QT_SCALE_FACTOR=1.25.
double scaleRest(const QScreen* screen);

}  // namespace orb7::qt
