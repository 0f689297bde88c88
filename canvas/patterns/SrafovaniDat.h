#pragma once
// Hatch patterns in the PAT text form: a pattern is a named set of line families, each
// family parallel, possibly dashed lines given by an angle, an origin, the offset to the
// next line and a dash list. One process-wide list holds every pattern the program knows,
// grouped into categories; area hatchings find their pattern in it by name.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

// A dash list in PAT terms: a positive length is a drawn dash, a negative one a gap, zero a dot.
using tSrafovaniCarky = std::vector<double>;

// One line family.
class tSrafovaniJednaCara {
public:
    tSrafovaniCarky fCarky;
    double fDelkaCarek = 0;   // sum of the absolute dash lengths: one period of the dash list
    double UhelStupnu = 0;    // direction of the lines, degrees
    double OriginX = 0, OriginY = 0;  // a point on the first line
    double DeltaX = 0;        // offset to the next line along the line direction
    double DeltaY = 0;        // offset to the next line across it; never negative after reading

    void Clear();
    // Parses one family line; the factor (0 counts as 1) scales every length but the angle.
    // Raises ExHortana on a field that is not a number.
    void NactiDefinici(const QString &radek, double koeficient);
    void PridejCarku(double delka);
    int32_t PocetCarek() const { return int32_t(fCarky.size()); }
    // The family as one PAT line; the shift is added to the origin before scaling.
    void ZapisDefinici(QString &vystup, double koeficient, double posunX, double posunY) const;
};

// One pattern: its name (upper case), comment, category and families.
class tSrafovaniKompletni {
public:
    QString fJmeno;
    QString fKomentar;
    int32_t fIdKategorie = -1;

    int32_t Count() const { return int32_t(fCary.size()); }
    tSrafovaniJednaCara *GetItem(int32_t index) const { return fCary.at(size_t(index)).get(); }
    tSrafovaniJednaCara *Pridej(std::unique_ptr<tSrafovaniJednaCara> cara);

    // Parses the header line and the family lines of one pattern.
    void NactiDefinici(const QStringList &radky, int32_t idKategorie, double koeficient);
    // Families by ascending angle (the order of equal angles is not defined).
    void SeradCaryPodleUhlu();
    // Appends the header line and one line per family (zero shifts).
    void ZapisDefinici(QStringList &radky, double koeficient) const;

private:
    std::vector<std::unique_ptr<tSrafovaniJednaCara>> fCary;
};

// Families written out together (the DXF export fills it): every origin is written relative
// to the origin of the first family.
class tSrafovaniSeznamCar {
public:
    std::vector<std::unique_ptr<tSrafovaniJednaCara>> fCary;
    void ZapisDefinici(QStringList &radky, double koeficient) const;
};

// Every pattern of the program, sorted by name, with the category names.
class tSrafovaniSeznam {
public:
    std::vector<std::unique_ptr<tSrafovaniKompletni>> fSeznam;
    QStringList fNazvyKategorii;
    int32_t fIdVychoziKategorie = 0;

    int32_t Count() const { return int32_t(fSeznam.size()); }
    tSrafovaniKompletni *GetItem(int32_t index) const { return fSeznam.at(size_t(index)).get(); }

    // Loads one file of the folder "Srafy" under the texture library folder. A missing file is
    // skipped silently; a read or parse error is shown in a warning box and the patterns read
    // before it stay.
    void NactiDefiniceZeSouboru(const QString &soubor, const QString &kategorie, bool vychozi, double koeficient);
    // The same with the full path of the file given.
    void NactiDefiniceZCesty(const QString &cesta, const QString &kategorie, bool vychozi, double koeficient);
    // Splits text lines into patterns and adds them; raises ExHortana on a bad number (the
    // patterns before it stay and the list is sorted).
    void NactiDefinice(const QStringList &radky, const QString &kategorie, bool vychozi, double koeficient);

    int32_t NajdiIndexPodleJmena(const QString &jmeno) const;
    tSrafovaniKompletni *NajdiPodleJmena(const QString &jmeno) const;

    int32_t DejPocetKategorii() const { return int32_t(fNazvyKategorii.size()); }
    QString DejKategorii(int32_t id) const;  // "?" for an id outside the list
    int32_t DejIdKategorie(const QString &nazev) const;

private:
    void Serad();
};

namespace SrafovaniDat {

// The folder with the pattern files: the texture library folder's "Srafy", with a trailing "/".
QString SlozkaSrafu();

// Point counts of up to 400 two-point polylines drawn in one call by the hatch dash buffer.
const int *PoctyBoduUsecek();
inline constexpr int kPocetPoctuBoduUsecek = 400;

// The general number format of PAT lines: up to 15 significant digits, "." as the decimal
// point, no trailing zeros, the exponent form (1E-6) for magnitudes below 0.00001 or with
// more than 15 integer digits; the same on every machine.
QString FormatCisla(double hodnota);

// One pattern file loaded at start-up.
struct tSouborSraf {
    const char *Soubor;
    const char *Kategorie;
    double Koeficient;
    bool Vychozi;
};
// The pattern files the program loads at start-up, in their loading order.
const std::vector<tSouborSraf> &SouboryPriStartu();
// Loads every start-up file into the list; a file that is missing or damaged is named in a
// warning and the others still load.
void NactiVsechnySrafy(tSrafovaniSeznam &seznam);
// The error part of the warning for a start-up file that is not there.
inline QString ZpravaChybiSoubor() { return QStringLiteral("soubor neexistuje"); }

// The name area hatching falls back to when a stored name is not in the list.
inline QString NazevNahradniSrafy() { return QStringLiteral("HTW1"); }

} // namespace SrafovaniDat

// The process-wide list, filled at start-up and read-only afterwards.
tSrafovaniSeznam &SrafovaniSeznam();
