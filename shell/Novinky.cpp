/*
 * Turns the bytes of the news file into lines, builds the window's text from them and keeps the
 * number of the last version seen. The raw data goes through Radky, whose lines Text filters
 * against the number that PrectiVerzi returns. ZapisVerzi stores that number as text that
 * PrectiVerzi can read back. The functions share no state of their own.
 */
#include "shell/Novinky.h"

#include <QFile>
#include <QStringDecoder>

#include "core/Chyby.h"
#include "core/HtwIniUtil.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"

using namespace Qt::StringLiterals;

QStringList Novinky::Radky(const QByteArray &data) {
    QString text;
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        QStringDecoder d(data.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        text = d.decode(data.mid(2));
    } else {
        text = QString::fromUtf8(data.startsWith("\xEF\xBB\xBF") ? data.mid(3) : data);
    }
    // The pair goes first: were the lone "\r" replaced before it, each "\r\n" would become two
    // line breaks.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    return text.split(u'\n');
}

// Lines ahead of the first heading are kept too, since only a "$" line can end the loop.
QString Novinky::Text(const QStringList &radky, int videl, bool vse) {
    QStringList out;
    bool prvni = true;
    for (const QString &puvodni : radky) {
        const QString r = puvodni.trimmed();
        if (r.isEmpty()) continue;
        if (!r.startsWith(u'$')) {
            out << r << QString();
            continue;
        }
        if (!prvni) out << QString();
        prvni = false;
        const QString hlavicka = r.mid(1);
        const qsizetype tab = hlavicka.indexOf(u'\t');
        bool ok = false;
        const int verze = tab < 0 ? -1 : hlavicka.left(tab).trimmed().toInt(&ok);
        // A heading without a tab or without a number gets -1, which can't pass the test below, so
        // it never ends the news.
        const int cislo = ok ? verze : -1;
        // The newest versions come first: the first one the user has seen ends the news.
        if (cislo > 0 && cislo <= videl && !vse) break;
        const QString datum = tab < 0 ? QString() : hlavicka.mid(tab + 1).left(255);
        // 627 gives 6 and 27, thus "6.27", and 605 is padded to "6.05". The date is put in last,
        // so a "%1" inside it stays as text.
        const QString nadpis = u"Verze %1.%2 z %3"_s.arg(cislo / 100).arg(qAbs(cislo % 100), 2, 10, QChar(u'0')).arg(datum);
        if (!out.isEmpty() && !(out.size() == 1 && out.front().isEmpty())) out << QString();
        out << nadpis << QString(nadpis.size(), u'=') << QString();
    }
    return out.join(u'\n');
}

QString Novinky::SouborVerze() {
    const QString slozka = HtwIniUtil::HtwIni().VersionInfoInProjectDir ? SlozkaProjektu : SlozkaDat;
    return slozka + u"HTW.VER"_s;
}

// With the 0 returned on failure, Text treats no version as seen and shows them all.
int Novinky::PrectiVerzi(const QString &soubor) {
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    bool ok = false;
    const int v = QString::fromLatin1(f.readLine(64)).trimmed().toInt(&ok);
    return ok ? v : 0;
}

bool Novinky::ZapisVerzi(const QString &soubor, int verze, QString *chyba) {
    try {
        const QByteArray radek = QByteArray::number(verze) + "\r\n";
        UNI::NahradSouborBezpecne(soubor, [&radek](TStream &s) { s.WriteBuffer(radek.constData(), radek.size()); }, false);
        return true;
    } catch (const ExHortana &e) {
        if (chyba) *chyba = e.Zprava();
        return false;
    }
}
