#pragma once
// Line kinds: named dash patterns read from ".lin" text files. Line styles name their kind by
// a numeric code; one process-wide list holds the kinds and the bindings of codes to them.
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Barva.h"

class QPainter;
class QRect;

// A dash pattern: a positive entry is a dash of that length, a negative one a gap of its
// absolute length, zero a dot. The canvas pen takes the same array as its user dashes.
using tDruhyCarCarky = std::vector<float>;

// One line kind.
class tDruhyCar_Zaklad {
public:
    QString fJmeno;            // the key by which the kind is found and bound to codes
    QString fKomentar;         // the description the user sees
    tDruhyCarCarky fCarky;     // pattern entries in file order
    float fDelkaCarek = 0;     // the pattern length: the sum of the absolute entries

    const QString &Jmeno() const { return fJmeno; }
    const QString &Komentar() const { return fKomentar; }
    const tDruhyCarCarky &Carky() const { return fCarky; }
    float DelkaCarek() const { return fDelkaCarek; }

    // Fills the kind from its header and data line, lengths times the factor (0 counts as 1).
    // Raises ExHortana "Chybná definice druhu čáry (name)." on a data line that is not
    // "A,..." with at least two more fields, or the number reader's error on a bad number.
    void NactiDefinici(const QString &hlavicka, const QString &data, float nasobit);
    void PridejCarku(float carka);
    int32_t PocetCarek() const { return int32_t(fCarky.size()); }

    // A sample across the rectangle on the background colour: the pattern scaled so that at
    // least two repetitions fit, or (the second) a solid line.
    void NakresliUkazku(QPainter *aCil, const QRect &aRect, float aSirkaCary, TAlphaColor aBarvaCaryBgra,
                        TAlphaColor aBarvaPozadiBgra) const;
    void NakresliUkazkuPlneCary(QPainter *aCil, const QRect &aRect, float aSirkaCary, TAlphaColor aBarvaCaryBgra,
                                TAlphaColor aBarvaPozadiBgra) const;
};

class tDruhyCarSeznam {
public:
    tDruhyCarSeznam() = default;
    tDruhyCarSeznam(const tDruhyCarSeznam &) = delete;
    tDruhyCarSeznam &operator=(const tDruhyCarSeznam &) = delete;

    int32_t Count() const { return int32_t(fSeznam.size()); }
    // Raises ExHortana for an index out of range.
    tDruhyCar_Zaklad *Items(int32_t i) const;

    // Loads a file of the data folder's "Cary" folder. A missing file loads nothing; a read or
    // parse error is shown in a warning box and the kinds read before it stay.
    void NactiDefiniceZeSouboru(const QString &soubor, const QString &kategorie, bool nastavitJakoVychozi,
                                float nasobit);
    // The same with the full path of the file given.
    void NactiDefiniceZCesty(const QString &cesta, const QString &kategorie, bool nastavitJakoVychozi,
                             float nasobit);
    // Loads kinds from lines already read; raises on a bad kind (the kinds before it stay and
    // the list is sorted in any case).
    void NactiDefinice(const QStringList &vstup, const QString &kategorie, bool nastavitJakoVychozi, float nasobit);

    int32_t NajdiIndexPodleJmena(const QString &jmeno) const;
    tDruhyCar_Zaklad *NajdiPodleJmena(const QString &jmeno) const;

    // Binds a code to the kind of that name (any letter case); an unknown name is ignored.
    // A code that is already bound raises ExHortana.
    void PriradCiselnyKod(int32_t kod, const QString &jmeno);
    tDruhyCar_Zaklad *NajdiPodleCiselnehoKodu(int32_t kod) const;
    std::vector<int32_t> DejCiselneKody() const;
    void OdstranCiselneKody() { fCiselneKody.clear(); }

    int32_t DejIdKategorie(const QString &kategorie) const;
    QString DejKategorii(int32_t id) const;  // "?" outside the list
    int32_t DejPocetKategorii() const { return int32_t(fNazvyKategorii.size()); }
    int32_t IdVychoziKategorie() const { return fIdVychoziKategorie; }

private:
    void Serad();

    std::vector<std::unique_ptr<tDruhyCar_Zaklad>> fSeznam;
    QHash<int32_t, tDruhyCar_Zaklad *> fCiselneKody;  // does not own the kinds
    QStringList fNazvyKategorii;
    int32_t fIdVychoziKategorie = 0;
};

namespace DruhyCarDat {

// Multiplies every entry by the factor in place (signs stay).
void ZmenMeritkoCarek(tDruhyCarCarky &carky, float koeficient);

// The dashes of a pen for a line-type code: the bound kind's pattern times the factor
// (line-kind scale x device units per project unit). False, and nothing written, when the
// line is to be drawn solid: code 0, a code bound to no kind, or a pattern shorter than
// 2 device units at that factor.
bool CarkyProPero(const tDruhyCarSeznam &seznam, int32_t kod, double koeficient, tDruhyCarCarky &carky);

// The factor of a sample: 24, divided by 1.5 until two repetitions fit into the width.
float MeritkoUkazky(float delkaCarek, int sirka);

// A pattern as a pen reads it, dash and gap in turn from a dash and an even number of them
// (a gap still negative). A file may write a kind's lengths in any order: beginning with a
// gap, a dot right after a dash, an odd number. Empty when the pattern has no dash or dot.
tDruhyCarCarky CarkyStridave(const tDruhyCarCarky &carky);

// The file loaded at start-up, its category, and the codes bound to its kinds.
inline QString SouborPriStartu() { return QStringLiteral("htw01.lin"); }
inline QString KategoriePriStartu() { return QStringLiteral("Základní čáry"); }
struct tKodDruhuCary {
    int32_t Kod;
    const char *Jmeno;  // UTF-8
};
const std::vector<tKodDruhuCary> &KodyPriStartu();
// Loads the start-up file and binds the codes.
void NactiDruhyCarPriStartu(tDruhyCarSeznam &seznam);

// The folder with the line-kind files: the data folder's "Cary", with a trailing "/".
QString SlozkaCar();

} // namespace DruhyCarDat

// The process-wide list, filled at start-up and read-only afterwards.
tDruhyCarSeznam &SeznamDruhuCar();
