#include "exchange/dxf/DxfKodoveStranky.h"

#include <QStringDecoder>

namespace {

// Windows-1252: Latin-1 but for 0x80..0x9F. The five bytes it leaves undefined (81, 8D,
// 8F, 90, 9D) become the control characters of the same number, as Windows does.
constexpr char16_t k1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString Z1252(const char *data, qsizetype n) {
    QString s(n, Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(s.data());
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char b = static_cast<unsigned char>(data[i]);
        d[i] = b >= 0x80 && b < 0xA0 ? k1252[b - 0x80] : char16_t(b);
    }
    return s;
}

QByteArray JmenoStranky(int aStranka) { return "windows-" + QByteArray::number(aStranka); }

bool JeZnamaStranka(int aStranka) {
    return (aStranka >= 1251 && aStranka <= 1258) || aStranka == 874 || aStranka == 932 || aStranka == 936 ||
           aStranka == 949 || aStranka == 950;
}

} // namespace

int DxfKodovaStranka(const QString &aDwgCodePage) {
    const QString t = aDwgCodePage.trimmed().toUpper();
    if (!t.startsWith(QLatin1String("ANSI_"))) return 0;
    bool ok = false;
    const int stranka = t.mid(5).toInt(&ok);
    if (!ok || stranka == 1250) return 0;
    if (stranka == 1252) return 1252;
    // The other Windows code pages, where this Qt can decode them: the 8-bit ones and the
    // double-byte pages of Japanese (932), simplified Chinese (936), Korean (949) and
    // traditional Chinese (950). Qt decodes the latter through ICU, which Debian's Qt is
    // built with; their trail bytes are never a line end or a zero, so the readers split
    // lines and binary strings as for any 8-bit page and decode each value whole.
    if (JeZnamaStranka(stranka) && QStringDecoder(JmenoStranky(stranka).constData()).isValid()) return stranka;
    return 0;
}

bool DxfCitelnaKodovaStranka(const QString &aDwgCodePage) {
    const QString t = aDwgCodePage.trimmed().toUpper();
    return t.isEmpty() || t == QLatin1String("ANSI_1250") || DxfKodovaStranka(t) != 0;
}

QString DxfZKodoveStranky(const char *data, qsizetype n, int aStranka) {
    if (aStranka == 1252) return Z1252(data, n);
    QStringDecoder d(JmenoStranky(aStranka).constData());
    return d.isValid() ? d.decode(QByteArrayView(data, n)) : QString::fromLatin1(data, n);
}
