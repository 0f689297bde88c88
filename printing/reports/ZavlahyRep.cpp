/*
 * Builds the bands of an irrigation report from three summaries that stay with the caller. Small
 * helpers make the cells and bands; SestavSestavu gives each summary a sub-report whose Hodnota
 * callback answers by row index and field name, and the cells ask for those fields when the report
 * calls them. The callbacks refer to the summaries instead of copying them, so they read what the
 * summaries hold at that moment. The three sub-reports hang under one master record in the order
 * sprinklers, pipes, sections, and Priprav runs last, once the bands are in place.
 */
#include "printing/reports/ZavlahyRep.h"

#include <QLocale>

#include "core/Barva.h"
#include "printing/reports/Sestava.h"
#include "project/Projekt.h"
#include "survey/ZavlahyDb.h"

namespace {

// The section's colour as the report's swatch wants it; invalid when the section has none.
QColor BarvaSekceSestavy(const tProjekt *projekt, const QString &sekce) {
    if (!projekt) return {};
    // The whole value 0 means no colour, while opaque black (0xFF000000) is not 0 and still gives
    // a black swatch. The top byte is dropped and the rest is read as red, green, blue from the
    // high end: 0xFF336699 becomes QColor(51, 102, 153).
    const TAlphaColor b = projekt->OznaceniZavlah.DejBarvuSekceBgra(sekce);
    if (!b) return {};
    return QColor(int((b >> 16) & 0xFF), int((b >> 8) & 0xFF), int(b & 0xFF));
}

// A missing value prints as an empty cell, not as zero; the price columns depend on this. Other
// values get a fixed number of decimals in the default locale, so 12.5 with desetin 2 prints as
// 12,50 under a Czech locale.
QString CisloSestavy(const QVariant &v, int desetin) {
    if (!v.isValid()) return {};
    return QLocale().toString(v.toDouble(), 'f', desetin);
}

// A fixed caption, bold unless told otherwise. The text is captured by value because the cell's
// function runs long after the caller's temporary string is gone.
tPolozkaPasu Popisek(double x, double sirka, const QString &text, Qt::Alignment zar = Qt::AlignLeft | Qt::AlignVCenter,
                     bool tucne = true) {
    tPolozkaPasu p;
    p.X = x;
    p.Sirka = sirka;
    p.Text = [text](const tKontextSestavy &) { return text; };
    p.Zarovnani = zar;
    p.Tucne = tucne;
    return p;
}

// A cell whose text is worked out from the report context at each call, so one cell definition
// serves every row of its band.
tPolozkaPasu Pole(double x, double sirka, std::function<QString(const tKontextSestavy &)> text,
                  Qt::Alignment zar = Qt::AlignLeft | Qt::AlignVCenter, bool tucne = false) {
    tPolozkaPasu p;
    p.X = x;
    p.Sirka = sirka;
    p.Text = std::move(text);
    p.Zarovnani = zar;
    p.Tucne = tucne;
    return p;
}


// Six is the common row height; the title passes 12, the headings of the parts 9 and the master
// record 0.
tPas Pas(tDruhPasu druh, std::vector<tPolozkaPasu> polozky, double vyska = 6) {
    tPas p;
    p.Druh = druh;
    p.Vyska = vyska;
    p.Polozky = std::move(polozky);
    return p;
}

// The swatch takes its colour from the row: a band per row is laid out once, so the colour
// is given through the band's preparation as a one-colour picture.
void BarvaVzorku(tPas &data) {
    // The picture sits at X 0 to 6, left of the first column at 8, and Y 1 to 5, which leaves 1
    // free above and below in a band 6 high. A row without a colour adds no picture and keeps its
    // other cells where they are.
    data.Priprav = [](const tKontextSestavy &k, std::vector<tObrazekPasu> &obrazky, double &) {
        const QVariant b = k.Pole(QStringLiteral("Barva"));
        if (!b.isValid()) return;
        tObrazekPasu o;
        o.X = 0;
        o.Y = 1;
        o.Sirka = 6;
        o.Vyska = 4;
        o.Obrazek = QImage(4, 4, QImage::Format_RGB32);
        o.Obrazek.fill(b.value<QColor>());
        o.Stin = false;
        obrazky.push_back(o);
    };
}

const Qt::Alignment kVpravo = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

namespace ZavlahyRep {

// The lambdas below capture the summaries by reference and the project by pointer, so all of these
// must stay alive until the report has finished asking for rows. The project may be null: the file
// name is then empty and no row has a swatch.
void SestavSestavu(tSestava &s, const tProjekt *projekt, const tZavlahySouhrnPostrikovacu &postrikovace,
                   const tZavlahySouhrnVsechPotrubi &potrubi, const tZavlahySouhrnVsechSekci &sekce,
                   bool slovensky) {
    // Picks one of two literals when the report is built. The finished strings go into the
    // captions, so a later change of the variable Jazyk does not translate them; the report has to
    // be filled again.
    const auto t = [slovensky](const char16_t *cz, const char16_t *sk) {
        return QString::fromUtf16(slovensky ? sk : cz);
    };
    // Filling the same report again starts from no bands, otherwise the new ones would follow the
    // old ones.
    s.Pasy.clear();
    s.SouborProjektu = projekt ? projekt->NazevSouboru : QString();
    s.Promenne.insert(QStringLiteral("Jazyk"), slovensky ? QStringLiteral("SK") : QStringLiteral("CZ"));
    s.Promenne.insert(QStringLiteral("Titulek"), t(u"Seznam prvků závlah", u"Zoznam prvkov závlah"));
    // The main data set has a single row without any field values. It exists so that the master
    // band at the end is printed once and carries the sub-reports.
    s.Data.RangeEndCount = 1;
    s.Data.Hodnota = [](int, const QString &) { return QVariant(); };

    tPas titulek = Pas(tDruhPasu::Titulek, {Popisek(0, 165, t(u"Seznam prvků závlah", u"Zoznam prvkov závlah"),
                                                    Qt::AlignHCenter | Qt::AlignVCenter)},
                       12);
    // The title text gets a height of 10 inside its band of 12, which leaves some room before the
    // first part.
    titulek.Polozky[0].Vyska = 10;
    titulek.Polozky[0].Pismo = 16;
    s.Pasy.push_back(titulek);

    // Sprinklers.
    auto pp = std::make_shared<tPodsestava>();
    pp->Data.RangeEndCount = postrikovace.Count();
    // Answers one field of one row. An index outside the summary or an unknown field name gives an
    // invalid value, so a misspelt name shows up as an empty cell and not as an error.
    pp->Data.Hodnota = [&postrikovace, projekt](int i, const QString &pole) -> QVariant {
        if (i < 0 || i >= postrikovace.Count()) return {};
        const tZavlahySouhrnPostrikovac &r = postrikovace[i];
        if (pole == u"Barva") {
            const QColor c = BarvaSekceSestavy(projekt, r.Sekce);
            return c.isValid() ? QVariant(c) : QVariant();
        }
        if (pole == u"Pocet") return r.fPocet;
        if (pole == u"Sekce") return r.Sekce;
        if (pole == u"Vyrobce") return r.Vyrobce;
        if (pole == u"Model") return r.Model;
        // A price of zero or less counts as not entered, and both the unit price and the total
        // stay blank. Otherwise the total is price times count: 250 for each of 4 pieces gives
        // 1000.
        if (pole == u"Cena") return r.Cena > 0 ? QVariant(r.Cena) : QVariant();
        if (pole == u"CenaCelkem") return r.Cena > 0 ? QVariant(r.Cena * r.fPocet) : QVariant();
        return {};
    };
    // The group footer may ask for the sums of these fields. The unit price is left out because
    // adding prices of different models means nothing.
    pp->SoucetPoli = {QStringLiteral("Pocet"), QStringLiteral("CenaCelkem")};
    // The captions and the data cells below repeat the same X and width by hand, so a column must
    // be moved in both, and in the footer if it has a sum. Columns are 2 apart: the count runs
    // from 8 to 23 and the section starts at 25.
    pp->Pasy.push_back(Pas(tDruhPasu::ZahlaviSloupcu,
                           {Popisek(8, 15, t(u"Počet", u"Počet"), kVpravo), Popisek(25, 30, t(u"Sekce", u"Sekcia")),
                            Popisek(57, 35, t(u"Výrobce", u"Výrobca")), Popisek(94, 35, t(u"Model", u"Model")),
                            Popisek(131, 15, t(u"Cena", u"Cena"), kVpravo),
                            Popisek(148, 22, t(u"Cena celkem", u"Cena celkom"), kVpravo)}));
    tPas dataP = Pas(tDruhPasu::Data,
                     {Pole(8, 15, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("Pocet")).toString(); }, kVpravo),
                      Pole(25, 30, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("Sekce")).toString(); }),
                      Pole(57, 35, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("Vyrobce")).toString(); }),
                      Pole(94, 35, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("Model")).toString(); }),
                      Pole(131, 15, [](const tKontextSestavy &k) { return CisloSestavy(k.Pole(QStringLiteral("Cena")), 2); }, kVpravo),
                      Pole(148, 22, [](const tKontextSestavy &k) { return CisloSestavy(k.Pole(QStringLiteral("CenaCelkem")), 2); }, kVpravo)});
    // The swatch must be attached before push_back, which stores a copy of the band; a change to
    // dataP afterwards would not reach the report.
    BarvaVzorku(dataP);
    pp->Pasy.push_back(dataP);
    // The sums stand under their own columns, the count at 8 and the total price at 148, with the
    // word for total between them under the section.
    pp->Pasy.push_back(Pas(tDruhPasu::PatickaSkupiny,
                           {Popisek(25, 30, t(u"Celkem:", u"Celkom:")),
                            Pole(8, 15, [](const tKontextSestavy &k) { return QString::number(k.SoucetSkupiny(QStringLiteral("Pocet"))); }, kVpravo, true),
                            Pole(148, 22, [](const tKontextSestavy &k) { return QLocale().toString(k.SoucetSkupiny(QStringLiteral("CenaCelkem")), 'f', 2); }, kVpravo, true)}));
    // A data band that prints the heading of the part and then carries the sub-report. The
    // sub-report is held by a shared pointer, so copying the band into the master later does not
    // duplicate it.
    tPas castP = Pas(tDruhPasu::Data, {Popisek(0, 100, t(u"Postřikovače", u"Postrekovače"))}, 9);
    castP.Polozky[0].Pismo = 12;
    castP.Podsestava = pp;

    // Pipes.
    auto pt = std::make_shared<tPodsestava>();
    pt->Data.RangeEndCount = potrubi.Count();
    // Works like the sprinkler callback, with the length in place of the count: the total is the
    // price per metre times the length, and both stay invalid without a positive price.
    pt->Data.Hodnota = [&potrubi, projekt](int i, const QString &pole) -> QVariant {
        if (i < 0 || i >= potrubi.Count()) return {};
        const tZavlahySouhrnPotrubi &r = potrubi[i];
        if (pole == u"Barva") {
            const QColor c = BarvaSekceSestavy(projekt, r.Sekce);
            return c.isValid() ? QVariant(c) : QVariant();
        }
        if (pole == u"Sekce") return r.Sekce;
        if (pole == u"PrumerPotrubi") return r.PrumerPotrubi;
        if (pole == u"Delka") return r.fDelka;
        if (pole == u"CenaZaMetr") return r.CenaZaMetr > 0 ? QVariant(r.CenaZaMetr) : QVariant();
        if (pole == u"CenaCelkem") return r.CenaZaMetr > 0 ? QVariant(r.CenaZaMetr * r.fDelka) : QVariant();
        return {};
    };
    // Only lengths are added up; a sum of pipe diameters would have no meaning.
    pt->SoucetPoli = {QStringLiteral("Delka")};
    pt->Pasy.push_back(Pas(tDruhPasu::ZahlaviSloupcu,
                           {Popisek(8, 20, t(u"Délka [m]", u"Dĺžka (m)"), kVpravo), Popisek(30, 40, t(u"Sekce", u"Sekcia")),
                            Popisek(72, 40, t(u"Průměr potrubí [\"]", u"Priemer potrubia (\")"), kVpravo)}));
    tPas dataT = Pas(tDruhPasu::Data,
                     {Pole(8, 20, [](const tKontextSestavy &k) { return CisloSestavy(k.Pole(QStringLiteral("Delka")), 1); }, kVpravo),
                      Pole(30, 40, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("Sekce")).toString(); }),
                      Pole(72, 40, [](const tKontextSestavy &k) { return CisloSestavy(k.Pole(QStringLiteral("PrumerPotrubi")), 2); }, kVpravo)});
    BarvaVzorku(dataT);
    pt->Pasy.push_back(dataT);
    pt->Pasy.push_back(Pas(tDruhPasu::PatickaSkupiny,
                           {Popisek(30, 40, t(u"Celkem:", u"Celkom:")),
                            Pole(8, 20, [](const tKontextSestavy &k) { return QLocale().toString(k.SoucetSkupiny(QStringLiteral("Delka")), 'f', 1); }, kVpravo, true)}));
    tPas castT = Pas(tDruhPasu::Data, {Popisek(0, 100, t(u"Potrubí", u"Potrubie"))}, 9);
    castT.Polozky[0].Pismo = 12;
    castT.Podsestava = pt;

    // Sections: their labels stay Czech.
    auto ps = std::make_shared<tPodsestava>();
    ps->Data.RangeEndCount = sekce.Count();
    // These rows are already totals for one section, so the callback passes them on without any
    // arithmetic.
    ps->Data.Hodnota = [&sekce, projekt](int i, const QString &pole) -> QVariant {
        if (i < 0 || i >= sekce.Count()) return {};
        const tZavlahySouhrnJednaSekce &r = sekce[i];
        if (pole == u"Barva") {
            const QColor c = BarvaSekceSestavy(projekt, r.Sekce);
            return c.isValid() ? QVariant(c) : QVariant();
        }
        if (pole == u"Sekce") return r.Sekce;
        if (pole == u"PrutokCelkem") return r.fPrutokCelkem;
        if (pole == u"PocetPostrikovacuCelkem") return r.fPocetPostrikovacuCelkem;
        if (pole == u"DelkaPotrubi") return r.fDelkaPotrubi;
        return {};
    };
    // Flow, sprinkler count and pipe length can all be added across sections, so every numeric
    // column here has a sum in the footer.
    ps->SoucetPoli = {QStringLiteral("PrutokCelkem"), QStringLiteral("PocetPostrikovacuCelkem"),
                      QStringLiteral("DelkaPotrubi")};
    ps->Pasy.push_back(Pas(tDruhPasu::ZahlaviSloupcu,
                           {Popisek(8, 28, QStringLiteral("Průtok [m³/hod.]"), kVpravo),
                            Popisek(38, 40, QStringLiteral("Sekce")),
                            Popisek(80, 35, QStringLiteral("Počet postřikovačů"), kVpravo),
                            Popisek(117, 35, QStringLiteral("Délka potrubí [m]"), kVpravo)}));
    // The number of decimals follows the quantity: three for the flow, one for the length, none
    // for the count. The footer uses the same for flow and length, so a sum lines up with its
    // column.
    tPas dataS = Pas(tDruhPasu::Data,
                     {Pole(8, 28, [](const tKontextSestavy &k) { return CisloSestavy(k.Pole(QStringLiteral("PrutokCelkem")), 3); }, kVpravo),
                      Pole(38, 40, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("Sekce")).toString(); }),
                      Pole(80, 35, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("PocetPostrikovacuCelkem")).toString(); }, kVpravo),
                      Pole(117, 35, [](const tKontextSestavy &k) { return CisloSestavy(k.Pole(QStringLiteral("DelkaPotrubi")), 1); }, kVpravo)});
    BarvaVzorku(dataS);
    ps->Pasy.push_back(dataS);
    ps->Pasy.push_back(Pas(tDruhPasu::PatickaSkupiny,
                           {Popisek(38, 40, QStringLiteral("Celkem:")),
                            Pole(8, 28, [](const tKontextSestavy &k) { return QLocale().toString(k.SoucetSkupiny(QStringLiteral("PrutokCelkem")), 'f', 3); }, kVpravo, true),
                            Pole(80, 35, [](const tKontextSestavy &k) { return QString::number(k.SoucetSkupiny(QStringLiteral("PocetPostrikovacuCelkem"))); }, kVpravo, true),
                            Pole(117, 35, [](const tKontextSestavy &k) { return QLocale().toString(k.SoucetSkupiny(QStringLiteral("DelkaPotrubi")), 'f', 1); }, kVpravo, true)}));
    tPas castS = Pas(tDruhPasu::Data, {Popisek(0, 100, QStringLiteral("Sekce"))}, 9);
    castS.Polozky[0].Pismo = 12;
    castS.Podsestava = ps;

    // One master record carrying the three parts.
    tPas master = Pas(tDruhPasu::Data, {}, 0);
    // The order in this list is the order of the parts in the report. The bands are copied here,
    // so their fonts and sub-reports have to be set before this line.
    master.Deti = {castP, castT, castS};
    s.Pasy.push_back(master);

    tPas paticka = Pas(tDruhPasu::PatickaStranky,
                       {Pole(0, 165, [](const tKontextSestavy &k) {
                            // Page number and page count come from the context at the time of the
                            // call, for example Strana 2 z 5. This text is Czech in the Slovak
                            // report too.
                            return QStringLiteral("Strana %1 z %2").arg(k.Strana).arg(k.PocetStran);
                        }, kVpravo)});
    s.Pasy.push_back(paticka);
    // Comes after the last band and variable, so that the preparation sees the complete report.
    s.Priprav();
}

} // namespace ZavlahyRep
