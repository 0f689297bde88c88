/*
 * Turns the bytes of a catalogue file into text lines for a parser, and holds the name and
 * category rules that catalogues share. NactiKatalog drives the loading: NactiRadky reads the
 * whole file, Dekoduj chooses the encoding, RozdelNaRadky cuts the text, and the callback receives
 * the lines. Failures along that path travel as ExHortana and end in NactiKatalog, which turns
 * them into a warning. The category helpers work on a plain list whose indexes serve as ids, so
 * its order must not change once ids are in use.
 */
#include "canvas/patterns/TextoveSoubory.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cmath>

#include "core/Chyby.h"
#include "core/Kodovani.h"
#include "core/UNIRazeni.h"
#include "core/UNIZpravy.h"

namespace TextoveSoubory {

QStringList RozdelNaRadky(const QString &text) {
    QStringList radky;
    const qsizetype n = text.size();
    qsizetype zacatek = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            radky.append(text.mid(zacatek, i - zacatek));
            // Steps over the LF of a CR LF pair; otherwise the pair would count as two endings and
            // put an empty line after the real one.
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n')) ++i;
            zacatek = i + 1;
        }
    }
    // Keeps a last line that has no ending. For "a\n" zacatek already equals n, so the result is
    // the single line "a".
    if (zacatek < n) radky.append(text.mid(zacatek));
    return radky;
}

QString Dekoduj(const QByteArray &bajty, tBezZnacky rezim) {
    if (rezim == tBezZnacky::HledatZnacku) {
        const auto u = reinterpret_cast<const unsigned char *>(bajty.constData());
        const qsizetype n = bajty.size();
        if (n >= 3 && u[0] == 0xEF && u[1] == 0xBB && u[2] == 0xBF)
            return QString::fromUtf8(bajty.constData() + 3, n - 3);
        if (n >= 2 && ((u[0] == 0xFF && u[1] == 0xFE) || (u[0] == 0xFE && u[1] == 0xFF))) {
            // The decoder reads the mark itself and drops it; an odd last byte becomes a
            // replacement character rather than being read past.
            QStringDecoder dekoder(u[0] == 0xFF ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
            QString text = dekoder(bajty.mid(2));
            return text;
        }
    }
    // Cp1250 mode comes straight here without looking for a mark, so mark bytes would be decoded
    // as ordinary characters.
    return Kodovani::Z1250(bajty);
}

QStringList NactiRadky(const QString &cesta, tBezZnacky rezim) {
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly))
        throw ExHortana(QStringLiteral("Soubor %1 nelze otevřít: %2").arg(cesta, f.errorString()));
    const QByteArray bajty = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw ExHortana(QStringLiteral("Soubor %1 nelze přečíst: %2").arg(cesta, f.errorString()));
    return RozdelNaRadky(Dekoduj(bajty, rezim));
}

double CisloPole(const QString &pole) {
    QString t = pole.trimmed();
    // Blanks inside the number go too, so "1 250.5" is converted as "1250.5".
    t.remove(QLatin1Char(' '));
    if (t.isEmpty()) return 0.0;
    const double v = UNI::TextSTeckouNaDouble(t);
    // The locale's reader also accepts "inf" and "nan"; a length like that would make a
    // hatch or a dash pattern endless.
    if (!std::isfinite(v)) throw ExHortana(QStringLiteral("\"%1\" není platné desetinné číslo.").arg(t));
    return v;
}

void NactiKatalog(const QString &cesta, tBezZnacky rezim, const QString &zprava,
                  const std::function<void(const QStringList &)> &zpracuj) {
    if (!QFileInfo(cesta).isFile()) return;
    try {
        zpracuj(NactiRadky(cesta, rezim));
    } catch (const ExAbort &) {
        // Handlers are tried in order, so this one stands first: an abort reaches the caller
        // without a warning box.
        throw;
    } catch (const ExHortana &e) {
        // The message goes without its own closing full stop: the warning ends with one.
        QString t = e.Zprava();
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
        // Both arguments go in through one call, so a "%2" inside the path is not taken for a
        // placeholder.
        UNI::ZobrazUpozorneni(zprava.arg(cesta, t));
    }
}

int PorovnejJmena(const QString &a, const QString &b) {
    return UNI::KolatorJazyka(Qt::CaseInsensitive).compare(a, b);
}

int32_t IdKategorie(const QStringList &nazvy, const QString &nazev) {
    // The list is in order of first use, not sorted, hence the linear search; the first match
    // wins.
    for (qsizetype i = 0; i < nazvy.size(); ++i)
        if (nazvy.at(i).compare(nazev, Qt::CaseInsensitive) == 0) return int32_t(i);
    return -1;
}

QString NazevKategorie(const QStringList &nazvy, int32_t id) {
    if (id < 0 || id >= nazvy.size()) return QStringLiteral("?");
    return nazvy.at(id);
}

// The list is not searched here: unless id was set from IdKategorie beforehand, a name already
// present is appended a second time.
void ZalozKategorii(QStringList &nazvy, const QString &nazev, int32_t &id) {
    if (id != -1 || nazev.isEmpty()) return;
    nazvy.append(nazev);
    id = int32_t(nazvy.size() - 1);
}

} // namespace TextoveSoubory
