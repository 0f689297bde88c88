/*
 * Builds the printed plant list as a set of bands and feeds it from the rows of the legend.
 * Priprav stores the list and the project, resets the report, sets its text variables, adds the
 * bands and lays the result out; Tisk does the same and then passes the report to the installed
 * viewer. The bands hold functions that read the variables and, through Hodnota, the fields of the
 * current row. For the photo band the path is DejFotky, NactiFotku, UmistiFotky. These functions
 * keep a pointer to this object, and Leg and Pr are plain pointers, so the object, the list and
 * the project must stay alive while the report may call back.
 */
#include "printing/reports/SeznamRostlinRep.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>

#include "core/ConfigDat.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/VlastniUdaje.h"
#include "printing/reports/Legenda.h"
#include "printing/reports/PripojeneFotky.h"
#include "project/Projekt.h"

namespace {

// One shared viewer for the whole program, created on first use, so it is ready even when another
// static object installs a viewer during start-up. It stays empty until NastavProhlizec fills it.
FastreportUtil::tProhlizec &Prohlizec() {
    static FastreportUtil::tProhlizec p;
    return p;
}

// An invalid value converts to 0 and so prints as "-" too.
QString Pocet(const QVariant &v) {
    const qlonglong n = v.toLongLong();
    return n == 0 ? QStringLiteral("-") : QString::number(n);
}

// Sums arrive as doubles and are rounded to the nearest whole number, halves away from zero.
// Unlike Pocet, a zero sum prints as "0".
QString Soucet(double v) { return QString::number(qlonglong(std::llround(v))); }

// A photo scaled to the printed height in pixels at 300 dpi; null when it cannot be read.
QImage NactiFotku(const QString &soubor, int vyskaPx) {
    QImageReader r(soubor);
    // Makes read() apply the EXIF turn to the pixels; the size calculation below relies on getting
    // an upright picture back.
    r.setAutoTransform(true);
    // The stored size and the scaled size are those before the photo's EXIF turn: a portrait
    // photo stored on its side swaps them.
    const bool natoceno = r.transformation() & QImageIOHandler::TransformationRotate90;
    // Example: a portrait stored as 4000 x 3000 becomes 3000 x 4000 here. For a height of 600 px
    // the width is 450, the decoder is asked for 600 x 450, and the turn then yields 450 x 600.
    const QSize s = natoceno ? r.size().transposed() : r.size();
    // A reader that cannot tell the size gives an invalid one, which stays invalid when
    // transposed. The height test also protects the division below.
    if (!s.isValid() || s.height() <= 0 || vyskaPx <= 0) return {};
    // The product is taken in 64 bits, since a large photo times the target height can exceed an
    // int. The result is cut down, so an extremely narrow picture can reach 0 and is then treated
    // as unreadable.
    const int sirka = int(qint64(s.width()) * vyskaPx / s.height());
    if (sirka <= 0) return {};
    // JPEG decodes straight at the reduced size.
    r.setScaledSize(natoceno ? QSize(vyskaPx, sirka) : QSize(sirka, vyskaPx));
    QImage obr = r.read();
    if (obr.isNull()) return {};
    // A last resort when the decoded size still differs. It stretches to the exact size, which
    // does no harm to the proportions because sirka was derived from them.
    if (obr.size() != QSize(sirka, vyskaPx)) return obr.scaled(sirka, vyskaPx);
    return obr;
}

} // namespace

namespace FastreportUtil {
// Hands back the previous viewer, so a caller can install its own for a while and then restore the
// old one.
tProhlizec NastavProhlizec(tProhlizec prohlizec) {
    tProhlizec stary = std::move(Prohlizec());
    Prohlizec() = std::move(prohlizec);
    return stary;
}
void ZobrazSestavu(tSestava &sestava, bool podleDpi, double zvetseni) {
    if (Prohlizec()) Prohlizec()(sestava, podleDpi, zvetseni);
}
} // namespace FastreportUtil

// Places photos from left to right and wraps into rows. Limit type 1 caps the photos and type 2
// the rows; n or m equal to 0 means no such cap. Example: three 40 mm photos, a 100 mm band and a
// photo height of 30: the first two lie at x 0 and 42.5, the third would need 126 mm and goes to
// (0, 31.5), and the band is 63 mm high.
tUmisteniFotek TSeznamRostlinRep::UmistiFotky(const std::vector<double> &sirky, double sirkaPasu, double vyskaFotkyMm,
                                              uint8_t typLimitu, int maxFotek, int maxRadku) {
    tUmisteniFotek u;
    const int n = typLimitu == 1 && maxFotek >= 1 ? maxFotek : 0;
    const int m = typLimitu == 2 && maxRadku >= 1 ? maxRadku : 0;
    // The picture is 1 mm lower than the nominal photo height. The photo band in Priprav computes
    // vyskaObr the same way; the two must agree or the row spacing no longer fits the pictures.
    const double vyska = vyskaFotkyMm - 1;
    double x = 0, y = 0, yn = 0;
    int j = 0, k = 1;
    // Both results are indexed like sirky, so a skipped photo keeps its slot with false and (-1,
    // -1) and the caller can pair them by index.
    u.Zobrazena.assign(sirky.size(), false);
    u.Pozice.assign(sirky.size(), QPointF(-1, -1));
    for (size_t i = 0; i < sirky.size(); ++i) {
        if (n && j >= n) continue;
        const double s = sirky[i];
        if (s <= 0) continue;   // a photo that could not be read
        // One millimetre is kept free at the right edge. Without a row limit, a photo wider than
        // the whole band is still placed, at the start of a new row.
        if (sirkaPasu < 1 + s + x) {
            if (!m || k < m) {
                x = 0;
                y = yn;
                ++k;
            } else {
                // The row is full: later (narrower) photos are still tried while a useful
                // stretch of the row remains.
                if (sirkaPasu - x < std::min(20.0, vyskaFotkyMm / 2)) break;
                // The position and the row number stay as they are, so the next photo is measured
                // against the same remaining stretch. With a height of 30 mm the search goes on
                // while at least min(20, 15) = 15 mm are left.
                continue;
            }
        }
        u.Zobrazena[i] = true;
        u.Pozice[i] = QPointF(x, y);
        x += s + 2.5;
        // Moves only when a photo is placed, so a plant without usable photos gets a band of
        // height 0. The 2.5 mm gap is included after the last row as well.
        yn = y + vyska + 2.5;
        ++j;
    }
    u.Vyska = yn;
    return u;
}

// Gathers the photos from up to three albums, each needing its switch in the list and an existing
// album; two of them also need their switch in the configuration. The filters and then the photo
// limit are applied to the joined result.
QStringList TSeznamRostlinRep::DejFotky(int rostlina) const {
    QStringList vysledek;
    if (!Leg) return vysledek;
    const tDrevina *d = Legenda::DejDrevinu(Pr, rostlina);
    // A plant the table does not hold has no photos (never another plant's).
    if (!d) return vysledek;
    const tVlastniUdajORostline k = tVlastniUdajORostline::KlicRostliny(*d);
    std::vector<tFotka *> fotky;
    const auto &cfg = ConfigDat::Config();
    if (Leg->FotoVlastni && PripojeneFotky::FotkyVlastni)
        PripojeneFotky::FotkyVlastni->DejFotografie(k.Skupina, k.Cislo, k.Zadal, fotky, false);
    if (Leg->FotoHtw && cfg.Propojeni_FotkyHtw && PripojeneFotky::FotkyProgramu)
        PripojeneFotky::FotkyProgramu->DejFotografie(k.Skupina, k.Cislo, k.Zadal, fotky, false);
    if (Leg->FotoJehlicnany && cfg.Propojeni_Jehlicnany && PripojeneFotky::FotkyJehlicnany)
        PripojeneFotky::FotkyJehlicnany->DejFotografie(k.Skupina, k.Cislo, k.Zadal, fotky, false);
    // A bit mask with one bit per photo kind: kind 3 is allowed when bit 3 (value 8) is set.
    const uint16_t povolene = Leg->DejPovoleneTypyFotek();
    for (const tFotka *f : fotky) {
        const QString soubor = f->GetSoubor();
        if (Leg->FotoPotlacitFotky.IndexOf(int16_t(rostlina), soubor) >= 0) continue;
        // The range test comes first, because the mask has 16 bits and a larger kind must not
        // reach the shift.
        if (f->fTyp > 15 || !(povolene & (1u << f->fTyp))) continue;
        // Files that no longer exist drop out before the limit below, so they do not use up a
        // place in it.
        if (!QFileInfo::exists(soubor)) continue;
        vysledek << soubor;
    }
    // Cuts from the end, so the first photos in album order stay. The row limit cannot be applied
    // here because it needs the picture widths; UmistiFotky does that.
    if (Leg->FotoTypLimitu == 1 && Leg->FotoMaxPocetFotek > 0)
        while (vysledek.size() > Leg->FotoMaxPocetFotek) vysledek.removeLast();
    return vysledek;
}

// The report calls this for each field it needs, by name. An unknown name gives an invalid value,
// so a new field needs a branch here as well as a band that reads it.
QVariant TSeznamRostlinRep::Hodnota(int recNo, const QString &pole) const {
    if (!Leg || recNo < 0 || recNo >= int(Leg->Radky.size())) return {};
    const tRadekLegendyObj &r = *Leg->Radky[size_t(recNo)];
    if (pole == u"Skupina") {
        // With grouping off the field is empty for every row, which also keeps the group heading
        // and its sum hidden.
        const tDrevina *d = Skupiny ? Legenda::DejDrevinu(Pr, r.Rost) : nullptr;
        return d ? DrevinyDat::DejNazevKategorieDreviny(*d) : QString();
    }
    if (pole == u"Cislo") return Legenda::PouzivatZkratky(Pr) ? r.Zkratka : QString::number(r.Cislo);
    // Latin is the first name unless the list is Czech only. When both are wanted, the Czech name
    // comes from Nazev2 on its own line.
    if (pole == u"Nazev1") return Leg->Nazvoslovi == nlCeske ? r.Ces : r.Lat;
    if (pole == u"Nazev2") return r.Ces;
    if (pole == u"PocetNovych") return qlonglong(r.Nove);
    if (pole == u"PocetStavajicich") return qlonglong(r.Stavajici);
    if (pole == u"PocetCelkem") return qlonglong(r.Nove + r.Stavajici);
    if (pole == u"Poznamky") {
        const tDrevina *d = Legenda::DejDrevinu(Pr, r.Rost);
        const tVlastniUdajeORostlinach *poznamky = DrevinyGlobalne::Poznamky();
        // No plant, no notes table or no note for this plant all give an invalid value; read as
        // text it is empty and the note band hides itself.
        if (!d || !poznamky) return {};
        const tVlastniUdajORostline k = tVlastniUdajORostline::KlicRostliny(*d);
        const tVlastniUdajORostline *p = poznamky->GetItem(k.Skupina, k.Cislo, k.Zadal);
        return p ? QVariant(p->Popis) : QVariant();
    }
    // Carries no data: the pictures reach the page through the Priprav function of the photo band.
    if (pole == u"Fotky") return QString();
    return {};
}

// The order matters: the members come first because the callbacks read them, then the variables
// because parts of the template are chosen from them while it is built, then the bands, and the
// layout last. A null list gives a report with no rows.
void TSeznamRostlinRep::Priprav(tLegenda *leg, tProjekt *pr) {
    Leg = leg;
    Pr = pr;
    Skupiny = Legenda::PoSkupinach(pr);
    tSestava &s = frxSeznamRostlin;
    // Starts from an empty report, since the bands below are appended and a second call would
    // otherwise print them twice.
    s = tSestava();
    s.SouborProjektu = pr ? pr->NazevSouboru : QString();
    s.Data.RangeEndCount = leg ? int(leg->Radky.size()) : 0;
    // The function holds this object's address while the report is itself a member, so a copy of
    // the object would carry callbacks that still read the original.
    s.Data.Hodnota = [this](int recNo, const QString &pole) { return Hodnota(recNo, pole); };
    s.SkupinaPole = QStringLiteral("Skupina");
    // The sum bands below ask for their totals by these same names, so the two lists must be kept
    // in step.
    s.SoucetPoli = {QStringLiteral("PocetNovych"), QStringLiteral("PocetStavajicich"), QStringLiteral("PocetCelkem")};

    const bool sk = Legenda::Slovensky();
    if (sk) FastreportUtil::NastavPromennouText(s, QStringLiteral("Jazyk"), QStringLiteral("SK"));
    QString projekt = pr ? pr->NazevSouboru : QString();
    if (leg && leg->NazevProjektuBezCesty) projekt = QFileInfo(projekt).fileName();
    FastreportUtil::NastavPromennouText(s, QStringLiteral("Projekt"), projekt);
    FastreportUtil::NastavPromennouAnoNe(s, QStringLiteral("TisknoutNazev"), leg && leg->Nazev);
    FastreportUtil::NastavPromennouAnoNe(s, QStringLiteral("TisknoutSkupiny"), Skupiny);
    FastreportUtil::NastavPromennouAnoNe(s, QStringLiteral("ZkratkyNazvu"), Legenda::PouzivatZkratky(pr));
    FastreportUtil::NastavPromennouAnoNe(s, QStringLiteral("TisknoutNazev2"), leg && leg->Nazvoslovi == nlOboji);
    FastreportUtil::NastavPromennouAnoNe(s, QStringLiteral("TisknoutPoznamky"), leg && leg->Popisy);
    FastreportUtil::NastavPromennouAnoNe(s, QStringLiteral("TisknoutNove"), leg && leg->TisknoutNove);
    FastreportUtil::NastavPromennouAnoNe(s, QStringLiteral("TisknoutStavajici"), leg && leg->TisknoutStavajici);
    FastreportUtil::NastavPromennouAnoNe(s, QStringLiteral("TisknoutCelkem"), leg && leg->TisknoutCelkem);
    FastreportUtil::NastavPromennouText(s, QStringLiteral("Pismo"), leg ? leg->Pismo : QString());

    // --- the template ---------------------------------------------------------------------
    s.OkrajVlevo = 25;
    s.OkrajVpravo = 20;
    s.OkrajNahore = 10;
    s.OkrajDole = 15;
    s.Pismo = s.Promenne.value(QStringLiteral("Pismo"));
    if (s.Pismo.isEmpty()) s.Pismo = QStringLiteral("Arial");
    // True only for an explicit "n", so a variable that was not set counts as wanted. The captured
    // reference leads to the member report, not to a local, so the bands may keep using it after
    // this method returns.
    const auto ne = [&s](const char *v) { return s.Promenne.value(QString::fromLatin1(v)) == u"n"; };
    const bool slovensky = s.Promenne.value(QStringLiteral("Jazyk")) == u"SK";
    const auto T = [slovensky](const char16_t *cz, const char16_t *skText) {
        return QString::fromUtf16(slovensky ? skText : cz);
    };
    // The title of the report's PDF (and its subject, where readers show it).
    s.Promenne.insert(QStringLiteral("Titulek"), T(u"Seznam rostlin použitých v projektu", u"Zoznam rastlín použitých v projekte"));
    const double sirka = s.SirkaStrankyMm() - s.OkrajVlevo - s.OkrajVpravo;
    const bool zkratky = s.Promenne.value(QStringLiteral("ZkratkyNazvu")) == u"y";
    struct tSloupec {
        const char *promenna;
        const char *pole;
        double x;
    };
    // The three count columns are 18 mm wide and end at the right margin. On a 210 mm page sirka
    // is 165, so they start at 111, 129 and 147. The positions are fixed: a column that is
    // switched off leaves its place empty.
    const tSloupec pocty[3] = {{"TisknoutNove", "PocetNovych", sirka - 54},
                               {"TisknoutStavajici", "PocetStavajicich", sirka - 36},
                               {"TisknoutCelkem", "PocetCelkem", sirka - 18}};
    const bool nejakyPocet = !ne("TisknoutNove") || !ne("TisknoutStavajici") || !ne("TisknoutCelkem");
    // Wraps a fixed text as the content function an item expects. The text is held by value,
    // because it is needed after this method has ended.
    const auto text = [](QString t) { return [t](const tKontextSestavy &) { return t; }; };

    tPas titulek;
    titulek.Druh = tDruhPasu::Titulek;
    titulek.Vyska = 12;
    titulek.Polozky.push_back({0, 0, sirka, 10, text(T(u"Seznam rostlin použitých v projektu", u"Zoznam rastlín použitých v projekte")),
                               Qt::AlignLeft | Qt::AlignVCenter, true, false, 14});
    tPas projektPas;
    projektPas.Druh = tDruhPasu::Titulek;
    projektPas.Vyska = 8;
    projektPas.Viditelny = [ne](const tKontextSestavy &) { return !ne("TisknoutNazev"); };
    projektPas.Polozky.push_back({0, 0, 20, 6, text(QStringLiteral("Projekt:")), Qt::AlignLeft | Qt::AlignVCenter, true});
    projektPas.Polozky.push_back({20, 0, sirka - 60, 6, [](const tKontextSestavy &k) { return k.Promenna(QStringLiteral("Projekt")); },
                                  Qt::AlignLeft | Qt::AlignVCenter});
    // The time is taken once, here, so it is the moment the report was prepared and is the same
    // wherever it is shown.
    projektPas.Polozky.push_back({sirka - 40, 0, 40, 6, text(QDateTime::currentDateTime().toString(QStringLiteral("d. M. yyyy H:mm"))),
                                  Qt::AlignRight | Qt::AlignVCenter});
    titulek.Deti.push_back(projektPas);
    s.Pasy.push_back(titulek);

    tPas skupina;
    skupina.Druh = tDruhPasu::ZahlaviSkupiny;
    skupina.Vyska = 7;
    skupina.Pozadi = QColor(255, 255, 200);
    // The group sum band below uses the same test, so a heading and its sum appear or vanish
    // together.
    skupina.Viditelny = [ne](const tKontextSestavy &k) {
        return !ne("TisknoutSkupiny") && !k.Pole(QStringLiteral("Skupina")).toString().isEmpty();
    };
    skupina.Polozky.push_back({0, 0.5, sirka, 6, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("Skupina")).toString(); },
                               Qt::AlignLeft | Qt::AlignVCenter, true});
    s.Pasy.push_back(skupina);

    tPas hlavicka;
    hlavicka.Druh = tDruhPasu::ZahlaviSloupcu;
    hlavicka.Vyska = 7;
    // Abbreviations are aligned left and numbers right; the data column repeats this choice so
    // that it lines up with its heading.
    hlavicka.Polozky.push_back({0, 0, 15, 6, text(zkratky ? QStringLiteral("Zkratka") : QStringLiteral("Číslo")),
                                (zkratky ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, true});
    hlavicka.Polozky.push_back({17, 0, sirka - 17 - 54, 6, text(T(u"Název rostliny", u"Názov rastliny")), Qt::AlignLeft | Qt::AlignVCenter, true});
    const QString titulkyPoctu[3] = {T(u"Nové", u"Nové"), T(u"Stávající", u"Jestvujúce"), T(u"Celkem", u"Celkom")};
    for (int i = 0; i < 3; ++i)
        if (!ne(pocty[i].promenna))
            hlavicka.Polozky.push_back({pocty[i].x, 0, 18, 6, text(titulkyPoctu[i]), Qt::AlignRight | Qt::AlignVCenter, true});
    s.Pasy.push_back(hlavicka);

    tPas data;
    data.Druh = tDruhPasu::Data;
    data.Vyska = 5.5;
    data.Polozky.push_back({0, 0, 15, 5, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("Cislo")).toString(); },
                            (zkratky ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter});
    data.Polozky.push_back({17, 0, sirka - 17 - 54, 5, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("Nazev1")).toString(); },
                            Qt::AlignLeft | Qt::AlignVCenter});
    for (int i = 0; i < 3; ++i) {
        if (ne(pocty[i].promenna)) continue;
        // Copied into a string the functions can own, because pocty is local to this method and
        // they run later.
        const QString pole = QString::fromLatin1(pocty[i].pole);
        tPolozkaPasu pocet{pocty[i].x, 0, 18, 5, [pole](const tKontextSestavy &k) { return Pocet(k.Pole(pole)); },
                           Qt::AlignRight | Qt::AlignVCenter};
        // The page prints no count as "-"; a workbook keeps the number, so its sums add up.
        pocet.Hodnota = [pole](const tKontextSestavy &k) { return QVariant(k.Pole(pole).toLongLong()); };
        data.Polozky.push_back(pocet);
    }
    tPas nazev2;
    nazev2.Druh = tDruhPasu::Data;
    nazev2.Vyska = 5;
    // Tests for "y", so here a missing variable means hidden. A plant without a Czech name gets no
    // second line.
    nazev2.Viditelny = [&s](const tKontextSestavy &k) {
        return s.Promenne.value(QStringLiteral("TisknoutNazev2")) == u"y" && !k.Pole(QStringLiteral("Nazev2")).toString().isEmpty();
    };
    nazev2.Polozky.push_back({17, 0, sirka - 17 - 54, 5, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("Nazev2")).toString(); },
                              Qt::AlignLeft | Qt::AlignVCenter});
    tPas poznamky;
    poznamky.Druh = tDruhPasu::Data;
    poznamky.Vyska = 5;
    poznamky.Viditelny = [&s](const tKontextSestavy &k) {
        return s.Promenne.value(QStringLiteral("TisknoutPoznamky")) == u"y" && !k.Pole(QStringLiteral("Poznamky")).toString().isEmpty();
    };
    tPolozkaPasu poznamka{17, 0, sirka - 17, 5, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("Poznamky")).toString(); },
                          Qt::AlignLeft | Qt::AlignTop, false, true};
    poznamka.Roztahovat = true;
    poznamky.Polozky.push_back(poznamka);
    tPas foto;
    foto.Druh = tDruhPasu::Data;
    foto.Jmeno = QStringLiteral("bChildFoto");
    // The real height differs from row to row and is supplied by the Priprav function below.
    foto.Vyska = 0;
    const double odsazeni = 17;   // the subreport's left edge
    // Runs for a row of the list: loads the plant's photos, works out their printed widths, places
    // them and returns the pictures with the band height. Leaving early keeps the height at 0, so
    // the row has no photo area.
    foto.Priprav = [this, sirka, odsazeni](const tKontextSestavy &k, std::vector<tObrazekPasu> &obrazky, double &vyska) {
        vyska = 0;
        if (!Leg || !Leg->TisknoutFotky || k.RecNo < 0 || k.RecNo >= int(Leg->Radky.size())) return;
        const int rost = Leg->Radky[size_t(k.RecNo)]->Rost;
        // Blocks the plant as a whole; single photos are blocked in DejFotky.
        if (Leg->FotoPotlacitTaxony.IndexOf(int16_t(rost)) >= 0) return;
        const double vyskaMm = Leg->FotoVyskaMm;
        // Millimetres to pixels at 300 dpi: 30 mm give 354.3, rounded to 354.
        const int hp = int(std::lround(vyskaMm / 25.4 * 300));
        const double ramecek = 0.2, vyskaObr = vyskaMm - 1;
        std::vector<QImage> nactene;
        std::vector<double> sirky;
        for (const QString &soubor : DejFotky(rost)) {
            QImage obr = NactiFotku(soubor, hp);
            // The frame is taken off the height before scaling and added to the width after it.
            // Example: 472 x 354 px at 30 mm gives 472 * 28.8 / 354 + 0.2 = 38.6 mm. An unreadable
            // photo gets width 0, which UmistiFotky skips, and keeps both vectors aligned.
            sirky.push_back(obr.isNull() ? 0.0 : obr.width() * (vyskaObr - ramecek) / obr.height() + ramecek);
            nactene.push_back(std::move(obr));
        }
        const tUmisteniFotek u = UmistiFotky(sirky, sirka - odsazeni, vyskaMm, Leg->FotoTypLimitu, Leg->FotoMaxPocetFotek,
                                             Leg->FotoMaxPocetRadku);
        for (size_t i = 0; i < nactene.size(); ++i) {
            if (!u.Zobrazena[i]) continue;
            // Placement counts from the left edge of the photo area, so the indent is added back
            // here; the width passed to UmistiFotky was reduced by the same amount.
            obrazky.push_back({odsazeni + u.Pozice[i].x(), u.Pozice[i].y(), sirky[i], vyskaObr, nactene[i], ramecek, true});
        }
        vyska = u.Vyska;
    };
    data.Deti = {nazev2, poznamky, foto};
    s.Pasy.push_back(data);

    // Builds either the group sum or the grand total. It captures by reference because it is
    // called only within this method, while the inner functions run later and hold their values by
    // copy.
    const auto pasSouctu = [&](tDruhPasu druh, const QString &popis, bool skupinovy) {
        tPas p;
        p.Druh = druh;
        p.Vyska = 7;
        p.Polozky.push_back({17, 0.5, 60, 6, text(popis), Qt::AlignLeft | Qt::AlignVCenter, true});
        for (int i = 0; i < 3; ++i) {
            if (ne(pocty[i].promenna)) continue;
            const QString pole = QString::fromLatin1(pocty[i].pole);
            p.Polozky.push_back({pocty[i].x, 0.5, 18, 6,
                                 [pole, skupinovy](const tKontextSestavy &k) {
                                     return Soucet(skupinovy ? k.SoucetSkupiny(pole) : k.SoucetCelkem(pole));
                                 },
                                 Qt::AlignRight | Qt::AlignVCenter, true});
        }
        return p;
    };
    tPas patickaSkupiny = pasSouctu(tDruhPasu::PatickaSkupiny, T(u"Součet:", u"Suma:"), true);
    patickaSkupiny.Viditelny = [ne, nejakyPocet](const tKontextSestavy &k) {
        return nejakyPocet && !ne("TisknoutSkupiny") && !k.Pole(QStringLiteral("Skupina")).toString().isEmpty();
    };
    s.Pasy.push_back(patickaSkupiny);
    tPas souhrn = pasSouctu(tDruhPasu::Souhrn, T(u"Celkový součet:", u"Celková suma:"), false);
    // Needs no group test: the grand total is printed whenever at least one count column is.
    souhrn.Viditelny = [nejakyPocet](const tKontextSestavy &) { return nejakyPocet; };
    s.Pasy.push_back(souhrn);

    tPas paticka;
    paticka.Druh = tDruhPasu::PatickaStranky;
    paticka.Vyska = 6;
    // Page numbers are known only while the pages are laid out, so this text is computed from the
    // context and not fixed in advance.
    paticka.Polozky.push_back({0, 0, sirka, 5,
                               [](const tKontextSestavy &k) { return QStringLiteral("Strana %1 z %2").arg(k.Strana).arg(k.PocetStran); },
                               Qt::AlignRight | Qt::AlignVCenter});
    s.Pasy.push_back(paticka);
    // Must stay last, after the variables, the data and the bands are in place.
    s.Priprav();
}

// Prepares the report anew on each call, so changes made to the list since the last one are taken
// in.
void TSeznamRostlinRep::Tisk(tLegenda *leg, tProjekt *pr) {
    Priprav(leg, pr);
    FastreportUtil::ZobrazSestavu(frxSeznamRostlin, true, 1.0);
}
