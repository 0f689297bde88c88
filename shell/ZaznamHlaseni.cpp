#include "shell/ZaznamHlaseni.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>

#include "core/Chyby.h"
#include "core/Kodovani.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "shell/Prom.h"
#include "core/UNIDatum.h"

using namespace Qt::StringLiterals;

namespace {
const QByteArray kZnackaUtf8 = QByteArrayLiteral("\xEF\xBB\xBF");

ZaznamHlaseni::tZdrojTitulku &Zdroj() {
    static ZaznamHlaseni::tZdrojTitulku z;
    return z;
}
std::function<QDateTime()> &Hodiny() {
    static std::function<QDateTime()> h;
    return h;
}

// Major, minor and patch number of the running system's kernel.
QString VerzeSystemu() {
    const QRegularExpressionMatch m = QRegularExpression(u"^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"_s)
                                          .match(QSysInfo::kernelVersion());
    return u"%1.%2.%3"_s.arg(m.captured(1).toInt()).arg(m.captured(2).toInt()).arg(m.captured(3).toInt());
}
} // namespace

namespace ZaznamHlaseni {
void NastavZdrojTitulku(tZdrojTitulku zdroj) { Zdroj() = std::move(zdroj); }
void NastavHodiny(std::function<QDateTime()> hodiny) { Hodiny() = std::move(hodiny); }

QString Radek(const QString &zprava, const QDateTime &cas, const std::optional<QString> &titulek) {
    QString r = UNI::DatumACasText(cas) + u'\t' + u"HTW="_s + VerzeProgramuText() +
                u'\t' + u"OS="_s + VerzeSystemu() + u'\t' + zprava;
    if (titulek) r += u"\t["_s + *titulek + u']';
    return r;
}

std::optional<QString> Titulek() {
    if (!Zdroj()) return std::nullopt;
    try {
        return Zdroj()();
    } catch (...) {
        return u"!"_s;
    }
}
} // namespace ZaznamHlaseni

void AppendReportLog(const QString &zprava) {
    if (SlozkaDat.isEmpty()) return;
    AppendReportLog(zprava, ZaznamHlaseni::Titulek());
}

void AppendReportLog(const QString &zprava, const std::optional<QString> &titulek) {
    if (SlozkaDat.isEmpty()) return;
    const QDateTime cas = Hodiny() ? Hodiny()() : QDateTime::currentDateTime();
    const QByteArray radek = (ZaznamHlaseni::Radek(zprava, cas, titulek) + u"\r\n"_s).toUtf8();
    const QString soubor = SlozkaDat + u"Hlaseni.log"_s;
    // The log is UTF-8 and begins with its byte order mark. A log of earlier versions, in
    // Windows-1250 and without the mark, is converted whole at the first line added to it (by
    // the safe replace, so that a failure leaves it as it was), and one file never holds two
    // encodings.
    QByteArray stary;
    {
        QFile f(soubor);
        if (f.exists() && f.size() > 0) {
            if (!f.open(QIODevice::ReadOnly))
                throw ExHortana(u"Soubor %1 nelze otevřít pro čtení: %2"_s.arg(soubor, f.errorString()));
            if (f.peek(kZnackaUtf8.size()) != kZnackaUtf8) stary = f.readAll();
        }
    }
    if (!stary.isEmpty()) {
        const QByteArray cely = kZnackaUtf8 + Kodovani::Z1250(stary).toUtf8() + radek;
        UNI::NahradSouborBezpecne(soubor, [&cely](TStream &s) { s.WriteBuffer(cely.constData(), cely.size()); }, false);
        return;
    }
    QFile f(soubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        throw ExHortana(u"Soubor %1 nelze otevřít pro zápis: %2"_s.arg(soubor, f.errorString()));
    const QByteArray zapis = f.size() == 0 ? kZnackaUtf8 + radek : radek;
    if (f.write(zapis) != zapis.size())
        throw ExHortana(u"Do souboru %1 se nepodařilo zapsat: %2"_s.arg(soubor, f.errorString()));
}
