/*
 * Turns the flowering overview into a report: it fills the data set and variables, builds the
 * title, header, plant and footer bands, and lays them out into pages at the end. The plant band
 * holds no values itself. Its text closures ask the data set for a field of the current record,
 * and the month cells also read the record directly to choose their look. Those closures stay in
 * the report and keep a pointer to the overview, so the overview must outlive the report. The
 * settings are copied where a closure needs them and may go after the call.
 */
#include "printing/reports/PrehledKveteniRep.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <cmath>

#include "core/ConfigDat.h"
#include "plantdb/CislovaniRostlin.h"
#include "plantdb/PrehledKveteniDat.h"
#include "plantdb/ZaznamyRostlinProjektu.h"
#include "printing/reports/Sestava.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"

namespace {

// Red sits in bits 16 to 23 and blue in the low byte, so 0xFFFF8000 gives red 255, green 128, blue
// 0; the alpha byte is ignored.
QColor BarvaKveteniRep(TAlphaColor c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }
// Red in the low byte, alpha dropped, as the report's colour variables are written.
int SystemovaBarva(TAlphaColor c) { return int(((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16)); }

// Positions and sizes are in millimetres from the left edge of the band. Vertical centring is
// added here, so callers pass only the horizontal alignment. Font size and height are defaults
// that a caller may overwrite afterwards, as the title does.
tPolozkaPasu PolozkaKveteni(double x, double sirka, std::function<QString(const tKontextSestavy &)> text,
                            Qt::Alignment zar, bool tucne) {
    tPolozkaPasu p;
    p.X = x;
    p.Sirka = sirka;
    p.Vyska = 5;
    p.Text = std::move(text);
    p.Zarovnani = zar | Qt::AlignVCenter;
    p.Tucne = tucne;
    p.Pismo = PrehledKveteniRep::kPismoPasu;
    // Framed cells side by side: without a gap a right-aligned number runs into the name
    // beside it ("11Dryopteris").
    p.OdsazeniTextu = 1;
    return p;
}

}  // namespace

namespace PrehledKveteniRep {

// A single character above "z" is enough to enlarge the whole mark: 9 * 1.3 = 11.7, rounded to 12.
// Accented letters lie above "z" too, while an empty mark keeps 9.
double PismoZnaku(const QString &znak) {
    for (const QChar c : znak)
        if (c.unicode() > u'z') return std::round(kPismoPasu * 1.3);
    return kPismoPasu;
}

// Bands are appended to those the report already has, so it should come in without any. A null
// project is allowed for the file name and the project line, which then stay empty.
void SestavSestavu(tSestava &s, const tPrehledKveteni &prehled, const tPrehledKveteni_Nastaveni &n,
                   const tProjekt *projekt) {
    const tPrehledKveteni *pp = &prehled;
    const tCislovaniRostlin *cislovani = ZaznamyRostlinProjektu::Cislovani(projekt);
    const bool zkratky = cislovani && cislovani->PouzivatZkratky;
    // The title of the report's PDF (and its subject, where readers show it).
    s.Promenne.insert(QStringLiteral("Titulek"), QStringLiteral("Přehled kvetení rostlin"));
    s.SouborProjektu = projekt ? projekt->NazevSouboru : QString();
    s.OkrajVlevo = 15;
    s.OkrajVpravo = 10;
    s.OkrajNahore = 10;
    s.OkrajDole = 15;
    s.Data.RangeEndCount = prehled.Count();
    // Answers for one record and one field name. An unknown field or a record out of range gives
    // an invalid value, which the text cells print as nothing.
    s.Data.Hodnota = [pp, zkratky](int rec, const QString &pole) -> QVariant {
        if (rec < 0 || rec >= pp->Count()) return {};
        const tPrehledKveteniZaznam &z = (*pp)[rec];
        if (pole == QLatin1String("Cislo")) {
            if (zkratky) return z.Zkratka;
            // A plant without a positive number leaves the cell blank rather than showing 0.
            return z.Cislo > 0 ? QVariant(QString::number(z.Cislo)) : QVariant();
        }
        if (pole == QLatin1String("Nazev1")) return z.Lat;
        if (pole == QLatin1String("Nazev2")) return z.Ces;
        if (pole == QLatin1String("Vyska")) return z.VyskaProExport();
        if (pole == QLatin1String("StanovistniOkruhy")) return z.JeTrvalka() ? QVariant(z.StanovistniOkruhy()) : QVariant();
        // Month fields are "Kvet01" to "Kvet12", with two digits; "Kvet1" fails the length test.
        // The answer is -1 for a month without flowers, otherwise a colour between 0 and 0xFFFFFF,
        // so the two cannot be confused.
        if (pole.size() == 6 && pole.startsWith(QLatin1String("Kvet"))) {
            bool ok = false;
            const int m = pole.right(2).toInt(&ok);
            if (!ok || m < 1 || m > 12) return {};
            if (!z.MesicKveteVPohledu(m)) return -1;
            return SystemovaBarva(z.HlavniBarvaKvetuBgra(m));
        }
        return {};
    };
    const auto ano = [](bool b) { return b ? QStringLiteral("y") : QStringLiteral("n"); };
    FastreportUtil::NastavPromennouText(s, QStringLiteral("Jazyk"),
                                        ConfigDat::Config().JazykSestavy == 1 ? QStringLiteral("SK") : QString());
    FastreportUtil::NastavPromennouText(s, QStringLiteral("Znak"), n.ZnakKveteni);
    FastreportUtil::NastavPromennouText(s, QStringLiteral("BarvaRamecku"), QString::number(SystemovaBarva(n.BarvaOhraniceniBgra)));
    FastreportUtil::NastavPromennouText(s, QStringLiteral("BarvaTabulky"), QString::number(SystemovaBarva(n.BarvaTabulkyBgra)));
    FastreportUtil::NastavPromennouText(s, QStringLiteral("UvadetCislo"), ano(n.UvadetCislo));
    FastreportUtil::NastavPromennouText(s, QStringLiteral("UvadetVysku"), ano(n.UvadetVysku));
    FastreportUtil::NastavPromennouText(s, QStringLiteral("UvadetStanovistniOkruhy"), ano(n.UvadetStanovistniOkruhy));
    FastreportUtil::NastavPromennouText(s, QStringLiteral("Projekt"),
                                        projekt ? QFileInfo(projekt->NazevSouboru).fileName() : QString());
    FastreportUtil::NastavPromennouText(s, QStringLiteral("ZkratkyNazvu"), ano(zkratky));
    FastreportUtil::NastavPromennouText(s, QStringLiteral("TisknoutNazev2"), QStringLiteral("n"));

    // The columns from the left; the hidden ones give their width to the name.
    const double sirka = s.SirkaStrankyMm() - s.OkrajVlevo - s.OkrajVpravo;
    const double sCislo = 16, sVyska = 20, sOkruhy = 24, sMesic = 6.5;
    // The name gets what the other columns leave. On a page 210 mm wide, 185 mm remain between the
    // margins, the months take 78, and with all three optional columns on the name has 107 - 60 =
    // 47 mm. The conditions here must match those that add the columns below, or the table no
    // longer fills the width.
    double sNazev = sirka - 12 * sMesic;
    if (n.UvadetCislo) sNazev -= sCislo;
    if (n.UvadetVysku) sNazev -= sVyska;
    if (n.UvadetStanovistniOkruhy) sNazev -= sOkruhy;
    const QColor tabulka = BarvaKveteniRep(n.BarvaTabulkyBgra), ramecek = BarvaKveteniRep(n.BarvaOhraniceniBgra);
    // Gives a cell the table's line colour. The item is taken by value and returned, so it can
    // wrap a freshly made one; the colour is copied into the closure.
    const auto sLinkou = [tabulka](tPolozkaPasu p) {
        p.Vzhled = [tabulka](const tKontextSestavy &) {
            tVzhledPolozky v;
            v.Ramecek = tabulka;
            return v;
        };
        return p;
    };
    const auto pevny = [](const QString &t) { return [t](const tKontextSestavy &) { return t; }; };
    // The field name is copied into the closure, and the value is looked up only when the cell is
    // evaluated for a record.
    const auto pole = [](const char *jmeno) {
        const QString j = QString::fromLatin1(jmeno);
        return [j](const tKontextSestavy &k) { return k.Pole(j).toString(); };
    };

    tPas titulek;
    titulek.Druh = tDruhPasu::Titulek;
    titulek.Vyska = 9;
    // The title overrides the helper's 9 point text and 5 mm height with its own larger ones.
    tPolozkaPasu nadpis = PolozkaKveteni(0, sirka, pevny(QStringLiteral("Přehled kvetení rostlin")), Qt::AlignLeft, true);
    nadpis.Pismo = 14;
    nadpis.Vyska = 8;
    titulek.Polozky.push_back(nadpis);
    tPas projektPas;
    projektPas.Druh = tDruhPasu::Titulek;
    projektPas.Vyska = 6;
    // Any value other than "n" keeps this band visible.
    projektPas.Viditelny = [](const tKontextSestavy &k) { return k.Promenna(QStringLiteral("TisknoutProjekt")) != u"n"; };
    // The report is Czech (or Slovak): its date is written the Czech way whatever the system's
    // language.
    const QString kdy = QDateTime::currentDateTime().toString(QStringLiteral("d. M. yyyy H:mm"));
    projektPas.Polozky.push_back(PolozkaKveteni(0, sirka * 0.7,
                                                [](const tKontextSestavy &k) {
                                                    return QStringLiteral("Projekt: ") + k.Promenna(QStringLiteral("Projekt"));
                                                },
                                                Qt::AlignLeft, false));
    projektPas.Polozky.push_back(PolozkaKveteni(sirka * 0.7, sirka * 0.3, pevny(kdy), Qt::AlignRight, false));
    // The bands are copied on insertion, so each must be complete before it is pushed; later
    // changes to the local variable would not reach the report.
    titulek.Deti.push_back(projektPas);
    s.Pasy.push_back(titulek);

    tPas hlavicka;
    hlavicka.Druh = tDruhPasu::ZahlaviSloupcu;
    hlavicka.Vyska = 5;
    tPas data;
    data.Druh = tDruhPasu::Data;
    data.Vyska = 5;
    double x = 0;
    // Header and data cells are made in pairs from the same x and width, which keeps each heading
    // above its column. x moves on only for columns that are switched on.
    if (n.UvadetCislo) {
        // Abbreviations are text and go left, numbers go right; the heading follows its column.
        const Qt::Alignment zar = zkratky ? Qt::AlignLeft : Qt::AlignRight;
        hlavicka.Polozky.push_back(sLinkou(PolozkaKveteni(
            x, sCislo, pevny(zkratky ? QStringLiteral("Zkratka") : QStringLiteral("Číslo")), zar, true)));
        data.Polozky.push_back(sLinkou(PolozkaKveteni(x, sCislo, pole("Cislo"), zar, false)));
        x += sCislo;
    }
    hlavicka.Polozky.push_back(sLinkou(PolozkaKveteni(x, sNazev, pevny(QStringLiteral("Název rostliny")), Qt::AlignLeft, true)));
    data.Polozky.push_back(sLinkou(PolozkaKveteni(x, sNazev, pole("Nazev1"), Qt::AlignLeft, false)));
    x += sNazev;
    if (n.UvadetVysku) {
        hlavicka.Polozky.push_back(sLinkou(PolozkaKveteni(x, sVyska, pevny(QStringLiteral("Výška")), Qt::AlignHCenter, true)));
        data.Polozky.push_back(sLinkou(PolozkaKveteni(x, sVyska, pole("Vyska"), Qt::AlignHCenter, false)));
        x += sVyska;
    }
    if (n.UvadetStanovistniOkruhy) {
        hlavicka.Polozky.push_back(
            sLinkou(PolozkaKveteni(x, sOkruhy, pevny(QStringLiteral("Stan. okruhy")), Qt::AlignHCenter, true)));
        data.Polozky.push_back(sLinkou(PolozkaKveteni(x, sOkruhy, pole("StanovistniOkruhy"), Qt::AlignHCenter, false)));
        x += sOkruhy;
    }
    const QString znak = n.ZnakKveteni;
    const double pismoZnaku = PismoZnaku(znak);
    for (int m = 1; m <= 12; ++m) {
        hlavicka.Polozky.push_back(
            sLinkou(PolozkaKveteni(x, sMesic, pevny(QStringLiteral("%1.").arg(m)), Qt::AlignHCenter, true)));
        tPolozkaPasu mesic = PolozkaKveteni(x, sMesic, pevny(znak), Qt::AlignHCenter, false);
        // Padded to two digits because the data set accepts only six-character month names: March
        // is "Kvet03".
        const QString jmeno = QStringLiteral("Kvet%1").arg(m, 2, 10, QLatin1Char('0'));
        // A month shows the mark only where the plant flowers; the others keep the table line.
        mesic.Text = [jmeno, znak](const tKontextSestavy &k) {
            // Zero is a real answer here, black or a month without its own colour, so only a
            // negative value leaves the cell empty.
            return k.Pole(jmeno).toInt() >= 0 ? znak : QString();
        };
        // The look is decided per record and month. The month number is captured by value since
        // the loop goes on changing it.
        mesic.Vzhled = [pp, m, ramecek, tabulka, pismoZnaku](const tKontextSestavy &k) {
            tVzhledPolozky v;
            v.Ramecek = tabulka;
            if (k.RecNo < 0 || k.RecNo >= pp->Count()) return v;
            const tPrehledKveteniZaznam &z = (*pp)[k.RecNo];
            if (!z.MesicKveteVPohledu(m)) return v;
            v.Ramecek = ramecek;
            v.RamecekMm = 0.4;
            v.Pismo = pismoZnaku;
            // A month without a colour of its own (code 255) stays unfilled with a black mark,
            // as the window and the workbook show it (a black cell would read as a black
            // flower).
            const TAlphaColor b = z.HlavniBarvaKvetuBgra(m);
            QColor pozadi(255, 255, 255);
            // The test covers the alpha byte as well: opaque black is 0xFF000000, not 0, so a
            // black flower is still filled. With no colour, white serves only for the brightness
            // below and the cell's background is not set.
            if (b != 0) pozadi = v.Pozadi = BarvaKveteniRep(b);
            // Weighted brightness times 1000, from 0 to 255000, with the limit at half. Yellow
            // (255, 255, 0) gives 225930 and a black mark; pure blue gives 29070 and a white one.
            const int jas = 299 * pozadi.red() + 587 * pozadi.green() + 114 * pozadi.blue();
            v.Barva = jas < 127500 ? QColor(255, 255, 255) : QColor(0, 0, 0);
            return v;
        };
        data.Polozky.push_back(mesic);
        x += sMesic;
    }
    s.Pasy.push_back(hlavicka);
    s.Pasy.push_back(data);

    tPas paticka;
    paticka.Druh = tDruhPasu::PatickaStranky;
    paticka.Vyska = 6;
    // A closure rather than fixed text, because the page number differs from page to page.
    paticka.Polozky.push_back(PolozkaKveteni(0, sirka,
                                             [](const tKontextSestavy &k) {
                                                 return QStringLiteral("Strana %1 z %2").arg(k.Strana).arg(k.PocetStran);
                                             },
                                             Qt::AlignRight, false));
    s.Pasy.push_back(paticka);
    // Laid out into pages here, as the other reports are: the preview and the exports show the
    // pages as they are, and without this there were none.
    s.Priprav();
}

}  // namespace PrehledKveteniRep
