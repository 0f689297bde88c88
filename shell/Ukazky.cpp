/*
 * Lists the sample projects of an archive and decodes their descriptions. Seznam pairs each
 * project entry with its text entry and passes the bytes through TextPopisu, which tries the
 * encodings from the surest to the fallback.
 */
#include "shell/Ukazky.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

#include "core/Kodovani.h"
#include "shell/ArchivZip.h"

using namespace Qt::StringLiterals;

QString Ukazky::TextPopisu(const QByteArray &data) {
    if (data.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(data.mid(3));
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        QStringDecoder d(data.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return d.decode(data.mid(2));
    }
    // Stateless makes a character cut off at the end of the data an error, instead of being held
    // back for a next call, so such data goes to Windows-1250 too.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString s = utf8.decode(data);
    if (!utf8.hasError()) return s;
    return Kodovani::Z1250(data);
}

std::vector<tUvodniObrazovkaUkazka> Ukazky::Seznam(const tArchivZip &zip) {
    std::vector<tUvodniObrazovkaUkazka> v;
    for (int i = 0; i < zip.Pocet(); ++i) {
        const QString jmeno = zip.Jmeno(i);
        if (!jmeno.toUpper().endsWith(u".PRJ"_s)) continue;
        tUvodniObrazovkaUkazka u{jmeno, QString(), i};
        // The ending is matched exactly: "Park.PRJ" finds "Park.txt" but not "Park.TXT". A sample
        // without a description is still listed.
        const QString popis = jmeno.left(jmeno.size() - 4) + u".txt"_s;
        for (int k = 0; k < zip.Pocet(); ++k)
            if (zip.Jmeno(k) == popis) {
                QByteArray data;
                if (zip.Data(k, data)) u.Popis = TextPopisu(data).trimmed();
                break;
            }
        v.push_back(std::move(u));
    }
    std::sort(v.begin(), v.end(), [](const auto &a, const auto &b) { return a.Soubor < b.Soubor; });
    return v;
}

QByteArray Ukazky::VestavenyArchiv() {
    QFile f(u":/Ukazky"_s);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}
