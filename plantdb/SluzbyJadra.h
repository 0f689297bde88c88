#pragma once
// What the plant databank takes from the core of the program: code-page conversion of the
// record's texts, the palette, today's date, the user's number and the report language.
// One place, so that the records and the store do not each reach into the core.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace SluzbyJadra {
QString Z1250(const char *data, int n);
QByteArray Do1250(const QString &text);
QByteArray KamenickyNa1250(const QByteArray &bytes);
uint32_t PaletaBgra(uint8_t index);
uint16_t DnesniDosDatum();
uint16_t CisloUzivatele();
int JazykSestavy();
double PodobnostZacatku(const QString &a, const QString &b);
} // namespace SluzbyJadra
