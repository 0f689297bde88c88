/*
 * Collects the elements of a project into a table, sorts it and serves it as text for the list or
 * as numbers for a workbook. SestavPrehled chooses the elements, ZapisPrvek makes a record for
 * each, DoplnUdajePodleProjektu fills the records and Serad orders them; the filling must come
 * before the sorting, which reads the filled fields. The order of the columns is shared by
 * Hlavicka, TextBunky and ExportDoExcelu, so a change to one must be made in the other two.
 */
#include "printing/reports/SeznamVsechPrvkuDat.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/ConfigDat.h"
#include "core/UNIZpravy.h"
#include "printing/reports/UniExcelExport.h"
#include "project/KodyPrvku.h"
#include "project/NastaveniProjektu.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "project/SouradniceProjektu.h"

namespace {

// The texts of a column sorted once with the user's collation: the comparisons of the sort
// itself then compare small numbers, which keeps a list of many elements quick.
class tPoradiTextu {
public:
    // Gives each distinct text a rank. Example: "keř", "Strom" and "strom" get 0, 1 and 1, and the
    // next different text gets 3; the gap is harmless because ranks are only compared. The
    // pointers are needed only during construction, as the map keeps its own copies of the texts.
    explicit tPoradiTextu(const std::vector<const QString *> &texty) {
        std::vector<const QString *> ruzne;
        for (const QString *t : texty)
            if (fPoradi.emplace(*t, 0).second) ruzne.push_back(t);
        QCollator c{QLocale()};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        std::sort(ruzne.begin(), ruzne.end(), [&c](const QString *a, const QString *b) { return c.compare(*a, *b) < 0; });
        for (size_t i = 0; i < ruzne.size(); ++i) {
            // Texts the collation holds equal share one rank.
            const bool stejne = i > 0 && c.compare(*ruzne[i - 1], *ruzne[i]) == 0;
            // The predecessor already has its final rank, so a run of equal texts inherits the
            // rank of its first member.
            fPoradi[*ruzne[i]] = stejne ? fPoradi[*ruzne[i - 1]] : int(i);
        }
    }
    // Throws for a text that was not given to the constructor, so the ranks must be built from the
    // same records that are then sorted.
    int operator()(const QString &t) const { return fPoradi.at(t); }

private:
    std::unordered_map<QString, int> fPoradi;
};

// North to south, then west to east; in plan metres from the top down and from left to right.
bool PredPodlePolohy(const tSeznamVsechPrvkuZaznam &a, const tSeznamVsechPrvkuZaznam &b) {
    // Coordinates are compared exactly on purpose: a tolerance would make "equal" non-transitive,
    // and std::sort requires a consistent order. Latitude 50.1 comes before 50.0.
    if (a.GpsSirka != b.GpsSirka) return a.GpsSirka > b.GpsSirka;
    if (a.GpsDelka != b.GpsDelka) return a.GpsDelka < b.GpsDelka;
    if (a.LokalniY != b.LokalniY) return a.LokalniY > b.LokalniY;
    return a.LokalniX < b.LokalniX;
}

QString CisloSeznamu(double v, int desetin) {
    return UNI::FormatCisla(QStringLiteral("%.") + QString::number(desetin) + u'n', {v});
}

// The value a cell of the workbook holds: the number as the list shows it, so that the sheet
// does not show the digits of a position taken from the pointer.
double CisloSesitu(double v, int desetin) {
    // Example: 12.34567 with 3 decimals becomes 12345.67, then 12346, then 12.346. If the
    // multiplication overflows, the value is returned unrounded.
    const double k = std::pow(10.0, desetin);
    const double r = std::round(v * k) / k;
    return std::isfinite(r) ? r : v;
}

}  // namespace

void tSeznamVsechPrvkuZaznam::DoplnUdajePodleProjektu(const tProjekt *projekt) {
    // Kept aside because Nuluj clears the record, the element pointer included; it is put back
    // below once both the element and the project are known to exist.
    tObjektHT *prvek = Prvek;
    Nuluj();
    if (!prvek || !projekt) return;
    Prvek = prvek;
    // Where the element lies: its insertion point, or for an element placed otherwise (an
    // underlay placed by its shift, a terrain edge between its points) the middle of it.
    if (!prvek->DejStredPrvku(LokalniX, LokalniY) || !std::isfinite(LokalniX) || !std::isfinite(LokalniY)) {
        // Falls back to the element's own point when no middle is available or it is not a finite
        // number.
        LokalniX = prvek->GetX();
        LokalniY = prvek->GetY();
    }
    // Without a GPS position of the drawing the global coordinates are not computed, and the list
    // and the workbook leave those columns blank.
    if (projekt->Vykres.JeGpsPoziceZadana()) {
        // The height is not shown, so no terrain is asked for it.
        SouradniceProjektu::PrevedSouradniceProVystupSTerenem(*projekt, nullptr, souJtsk, LokalniX, LokalniY, JtskY,
                                                              JtskX, Vyska);
        SouradniceProjektu::DejGpsSouradnice(*projekt, LokalniX, LokalniY, GpsSirka, GpsDelka);
        GlobalniSouradnice = true;
    }
    Plocha = prvek->SpocitejPlochu();
    Delka = prvek->SpocitejDelku(true);
    NazevVrstvy = projekt->Vrstvy.NazevVrstvy(prvek->Vrstva);
    tWhoAmi kdo;
    // Returns the element code and fills kdo in the same call, so it has to precede the reads of
    // the category and the two info texts.
    const uint16_t kod = prvek->WhoAmI(&kdo, projekt);
    DruhPrvku = ElementTypeName(int16_t(kod));
    Kategorie = PlantCategoryName(kdo.KKat);
    Info1 = kdo.Info1;
    Info2 = kdo.Info2;
}

const QString &tSeznamVsechPrvku::Hlavicka(int sloupec) {
    static const QString hlavicky[kPocetSloupcu] = {
        QStringLiteral("Prvek"), QStringLiteral("X (lokální)"), QStringLiteral("Y (lokální)"),
        QStringLiteral("JTSK - Y"), QStringLiteral("JTSK - X"), QStringLiteral("Zeměpisná šířka"),
        QStringLiteral("Zeměpisná délka"), QStringLiteral("Informace o prvku 1"), QStringLiteral("Informace o prvku 2"),
        QStringLiteral("Vrstva"), QStringLiteral("Kategorie"), QStringLiteral("Plocha"), QStringLiteral("Délka")};
    static const QString prazdna;
    // Returns a reference, which is why both the headings and the empty text for a column out of
    // range are static.
    return sloupec >= 0 && sloupec < kPocetSloupcu ? hlavicky[sloupec] : prazdna;
}

void tSeznamVsechPrvku::ZapisPrvek(tObjektHT *prvek) {
    auto z = std::make_unique<tSeznamVsechPrvkuZaznam>();
    z->NastavPrvek(prvek);
    fZaznamy.push_back(std::move(z));
}

// Rebuilds the list from nothing. Without settings the project's own are used; without a project
// the list is left empty.
void tSeznamVsechPrvku::SestavPrehled(const tSeznamPrvku_Nastaveni *nastaveni) {
    fZaznamy.clear();
    if (!fProjekt) return;
    if (!nastaveni) nastaveni = &fProjekt->SeznamPrvku;
    const auto zapis = [this, nastaveni](tObjektHT *p) {
        if (!p) return;
        switch (nastaveni->Zpracovat) {
        case szPracovniVrstva:
            if (p->Vrstva != fProjekt->PracovniVrstva) return;
            break;
        case szViditelneVrstvy:
            if (!p->JeViditelny(fProjekt, nullptr)) return;
            break;
        // Covers the selection, which is already narrowed by the loop below, and the case with no
        // restriction.
        default: break;
        }
        ZapisPrvek(p);
    };
    if (nastaveni->Zpracovat == szVybrane) {
        for (int i = 0; i < fProjekt->Vyber.Count(); ++i) zapis(fProjekt->Vyber.GetItem(i));
    } else {
        fZaznamy.reserve(size_t(fProjekt->VsechnyPrvky.Count()));
        for (int i = 0; i < fProjekt->VsechnyPrvky.Count(); ++i) zapis(fProjekt->VsechnyPrvky[i]);
    }
    // Done in a second pass, once the choice is complete, so rejected elements cost no coordinate
    // or area calculation.
    for (auto &z : fZaznamy) z->DoplnUdajePodleProjektu(fProjekt);
    Serad(nastaveni->Razeni);
}

// Sorts by position alone, or else by kind, category and layer, with position deciding between
// equals. The text ranks are computed once, so the sort itself compares integers.
void tSeznamVsechPrvku::Serad(uint8_t razeni) {
    if (razeni == srPodleSouradnic) {
        std::sort(fZaznamy.begin(), fZaznamy.end(), [](const auto &a, const auto &b) { return PredPodlePolohy(*a, *b); });
        return;
    }
    std::vector<const QString *> druhy, kategorie, vrstvy;
    for (const auto &z : fZaznamy) {
        druhy.push_back(&z->DruhPrvku);
        kategorie.push_back(&z->Kategorie);
        vrstvy.push_back(&z->NazevVrstvy);
    }
    const tPoradiTextu poradiDruhu(druhy), poradiKategorii(kategorie), poradiVrstev(vrstvy);
    struct tKlic {
        int druh, kategorie, vrstva;
        tSeznamVsechPrvkuZaznam *z;
    };
    std::vector<tKlic> klice;
    klice.reserve(fZaznamy.size());
    // The records leave their unique_ptr here and belong to the plain pointers in klice until the
    // last loop takes them back. Nothing in between may return early, or they would leak. The
    // space reserved above keeps push_back from allocating.
    for (auto &z : fZaznamy)
        klice.push_back({poradiDruhu(z->DruhPrvku), poradiKategorii(z->Kategorie), poradiVrstev(z->NazevVrstvy), z.release()});
    std::sort(klice.begin(), klice.end(), [](const tKlic &a, const tKlic &b) {
        if (a.druh != b.druh) return a.druh < b.druh;
        if (a.kategorie != b.kategorie) return a.kategorie < b.kategorie;
        if (a.vrstva != b.vrstva) return a.vrstva < b.vrstva;
        return PredPodlePolohy(*a.z, *b.z);
    });
    // The slots are empty after the release, so reset frees nothing and only takes the records
    // over in their new order.
    for (size_t i = 0; i < klice.size(); ++i) fZaznamy[i].reset(klice[i].z);
}

// An empty text stands for a missing value: a row or column out of range, global coordinates that
// were not computed, or an area or length that is not above zero.
QString tSeznamVsechPrvku::TextBunky(int radek, int sloupec) const {
    if (radek < 0 || radek >= Count()) return {};
    const tSeznamVsechPrvkuZaznam &z = *fZaznamy[size_t(radek)];
    const int des = ConfigDat::Config().DesMistaSouradnic;
    switch (sloupec) {
    case 0: return z.DruhPrvku;
    case 1: return CisloSeznamu(z.LokalniX, des);
    case 2: return CisloSeznamu(z.LokalniY, des);
    case 3: return z.GlobalniSouradnice ? CisloSeznamu(z.JtskY, des) : QString();
    case 4: return z.GlobalniSouradnice ? CisloSeznamu(z.JtskX, des) : QString();
    case 5: return z.GlobalniSouradnice ? CisloSeznamu(z.GpsSirka, 12) : QString();
    case 6: return z.GlobalniSouradnice ? CisloSeznamu(z.GpsDelka, 12) : QString();
    case 7: return z.Info1;
    case 8: return z.Info2;
    case 9: return z.NazevVrstvy;
    case 10: return z.Kategorie;
    case 11: return z.Plocha > 0 ? CisloSeznamu(z.Plocha, 3) : QString();
    case 12: return z.Delka > 0 ? CisloSeznamu(z.Delka, 3) : QString();
    default: return {};
    }
}

void tSeznamVsechPrvku::ExportDoExcelu(const QString &soubor) const {
    tRadekBunek hlavicky;
    for (int s = 0; s < kPocetSloupcu; ++s) hlavicky.push_back(Hlavicka(s));
    // The pattern has one character per column, with T at the five text columns: the element, both
    // infos, the layer and the category.
    tExcelExport x(soubor, kPocetSloupcu, QStringLiteral("T......TTTT.."), hlavicky);
    if (fProjekt) x.SouborProjektu = fProjekt->NazevSouboru;
    x.Pripoj();
    // Each number with the decimals its column of the list shows.
    const int des = ConfigDat::Config().DesMistaSouradnic;
    // A missing value becomes an invalid QVariant and not 0, under the same conditions that leave
    // the cell blank in TextBunky.
    const auto cislo = [](bool plati, double v, int desetin) {
        return plati ? QVariant(CisloSesitu(v, desetin)) : QVariant();
    };
    for (const auto &zz : fZaznamy) {
        const tSeznamVsechPrvkuZaznam &z = *zz;
        const bool g = z.GlobalniSouradnice;
        x.ZapisRadek({z.DruhPrvku, cislo(true, z.LokalniX, des), cislo(true, z.LokalniY, des), cislo(g, z.JtskY, des),
                      cislo(g, z.JtskX, des), cislo(g, z.GpsSirka, 12), cislo(g, z.GpsDelka, 12), z.Info1, z.Info2,
                      z.NazevVrstvy, z.Kategorie, cislo(z.Plocha > 0, z.Plocha, 3), cislo(z.Delka > 0, z.Delka, 3)});
    }
    // Columns are counted from 1 here, while Hlavicka counts them from 0.
    x.AutoSirkySloupcu(1, kPocetSloupcu);
    x.Odpoj();
}
