#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

#include "CestyBuildu.h"

// Path of a file under tests/fixtures.
inline QString FixturePath(const QString &relative) {
    return QStringLiteral(HORTANA_FIXTURES_DIR "/") + relative;
}

inline QByteArray ReadFixture(const QString &relative) {
    QFile f(FixturePath(relative));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Bytes written out by hand as hex, spaces allowed: Hex("02 00 00 00 41 00").
inline QByteArray Hex(const char *text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}
