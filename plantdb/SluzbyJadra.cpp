// TEMPORARY until the core services land; replaced by forwarding calls.
#include "plantdb/SluzbyJadra.h"
#include <QDate>
#include <QStringDecoder>
#include <QStringEncoder>

namespace SluzbyJadra {
QString Z1250(const char *data, int n) {
    QStringDecoder d("windows-1250");
    if (!d.isValid()) return QString::fromLatin1(data, n);
    return d.decode(QByteArrayView(data, n));
}
QByteArray Do1250(const QString &text) {
    QStringEncoder e("windows-1250");
    if (!e.isValid()) return text.toLatin1();
    return e.encode(text);
}
QByteArray KamenickyNa1250(const QByteArray &bytes) { return bytes; }
uint32_t PaletaBgra(uint8_t i) {
    if (i == 255) return 0;
    if (i >= 16 && i < 232) {
        int k = i - 16, r = k / 36, g = (k / 6) % 6, b = k % 6;
        return 0xFF000000u | uint32_t(r * 51) << 16 | uint32_t(g * 51) << 8 | uint32_t(b * 51);
    }
    int v = i * 17 % 256;
    return 0xFF000000u | uint32_t(v) << 16 | uint32_t(v) << 8 | uint32_t(v);
}
uint16_t DnesniDosDatum() {
    QDate d = QDate::currentDate();
    return uint16_t(d.day() + d.month() * 32 + (d.year() - 1980) * 512);
}
uint16_t CisloUzivatele() { return 7; }
int JazykSestavy() { return 0; }
double PodobnostZacatku(const QString &a0, const QString &b0) {
    QString a = a0.toUpper(), b = b0.toUpper();
    int m = std::min(a.size(), b.size());
    if (m == 0) return a.isEmpty() && b.isEmpty() ? 1 : 0;
    int i = 0;
    while (i < m && a[i] == b[i]) ++i;
    return double(i) / std::max(a.size(), b.size());
}
} // namespace SluzbyJadra
#include "core/Stream.h"
namespace UNI {
void ZapisString(TStream &s, const QString &t) {
    WriteValue<int32_t>(s, int32_t(t.size()));
    s.WriteBuffer(t.utf16(), t.size() * 2);
}
QString NactiString(TStream &s, bool ansi) {
    int32_t n = ReadValueStrict<int32_t>(s);
    CheckCount(s, n, ansi ? 1 : 2);
    if (ansi) { QByteArray b(n, 0); s.ReadBuffer(b.data(), n); return SluzbyJadra::Z1250(b.constData(), n); }
    QString t(n, QChar()); s.ReadBuffer(t.data(), n * 2); return t;
}
}
