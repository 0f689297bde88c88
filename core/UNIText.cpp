/*
 * Builds and takes apart short texts: year counts in the right Czech plural form, separated items,
 * a bracketed suffix, text without accents, an image size typed by hand. Nothing is remembered
 * between calls; OddelPolozku alone changes its argument, so repeated calls walk through a list.
 * TextSeZavorkou cuts with TextPredZavorkou first, so a new suffix replaces the old one.
 */
#include "core/UNIText.h"

#include <QLocale>
#include <QRegularExpression>

#include "core/UNIZpravy.h"

namespace UNI {

QString PocetRokuTextInt(int32_t n) {
    // Widened before the sign change, because the negated INT32_MIN does not fit 32 bits. -3
    // selects "roky" and still prints its minus.
    const int64_t a = n < 0 ? -int64_t(n) : int64_t(n);
    const char *vzor = a == 1 ? "%d rok" : (a >= 2 && a <= 4 ? "%d roky" : "%d let");
    return QString::asprintf(vzor, int(n));
}

QString PocetRokuText(int16_t n) { return PocetRokuTextInt(n); }

QString RetezecZnaku(int32_t n, QChar znak) { return n > 0 ? QString(n, znak) : QString(); }

QString OddelPolozku(QString &zdroj, QChar oddelovac) {
    // "a;b" returns "a" and leaves "b". "a;" leaves an empty rest, just as taking the last item
    // does.
    const qsizetype k = zdroj.indexOf(oddelovac);
    QString polozka;
    if (k < 0) {
        polozka = zdroj;
        zdroj.clear();
    } else {
        polozka = zdroj.left(k);
        zdroj.remove(0, k + 1);
    }
    return polozka;
}

QString TextPredZavorkou(const QString &text) {
    const qsizetype k = text.indexOf(QLatin1String(" ("));
    return k < 0 ? text : text.left(k);
}

QString TextSeZavorkou(const QString &text, const QString &doplnek) {
    QString s = TextPredZavorkou(text);
    if (!doplnek.isEmpty()) s += QLatin1String(" (") + doplnek + QLatin1Char(')');
    return s;
}

QString SpojNeprazdne(const QStringList &texty, const QString &oddelovac) {
    QString s;
    bool prvni = true;
    for (const QString &t : texty) {
        if (t.isEmpty()) continue;
        if (!prvni) s += oddelovac;
        s += t;
        prvni = false;
    }
    return s;
}

QString PrvniNeprazdny(const QString &text1, const QString &text2) { return text1.isEmpty() ? text2 : text1; }

QString OdstranKoncoveCislice(const QString &text) {
    qsizetype konec = text.size();
    while (konec > 0 && text[konec - 1] >= u'0' && text[konec - 1] <= u'9') --konec;
    return OrizniText(text.left(konec));
}

QString OdstranDiakritiku(const QString &text) {
    const QString rozlozeny = text.normalized(QString::NormalizationForm_D);
    QString s;
    s.reserve(rozlozeny.size());
    for (const QChar c : rozlozeny) {
        const QChar::Category k = c.category();
        // "č" decomposes into "c" and a combining caron, which is dropped; "ł" has no
        // decomposition and stays.
        if (k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining) continue;
        s += c;
    }
    // Characters that lost nothing (Hangul syllables, for instance) come back composed.
    return s.normalized(QString::NormalizationForm_C);
}

QString MalePrvniPismeno(const QString &text) {
    if (text.isEmpty()) return text;
    // A surrogate pair is one letter and must be lowercased whole.
    const qsizetype delka = (text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate()) ? 2 : 1;
    return QLocale().toLower(text.left(delka)) + text.mid(delka);
}

QSize CtiVelikostObrazku(const QString &text) {
    // Nine digits at most keep toInt() within int.
    static const QRegularExpression vzor(QStringLiteral("^\\s*(\\d{1,9})\\s*[xX\u00d7*]\\s*(\\d{1,9})\\s*$"));
    const QRegularExpressionMatch m = vzor.match(text);
    if (!m.hasMatch()) return {};
    const int sirka = m.captured(1).toInt(), vyska = m.captured(2).toInt();
    // "0x600" yields the default QSize, whose isValid() is false.
    if (sirka < 1 || vyska < 1 || sirka > 20000 || vyska > 20000) return {};
    return {sirka, vyska};
}

} // namespace UNI
