/*
 * Converts UTF-8 text and rectangles to and from Qt's types; lengths are passed explicitly, so a
 * view needs no terminating zero.
 */
#pragma once

#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace orb7::qt {

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string toUtf8(const QString& text) { return text.toStdString(); }

inline QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

}  // namespace orb7::qt
