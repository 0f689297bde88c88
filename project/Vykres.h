#pragma once
// The drawing settings of a project: plant size by age or ratio, the date shown, display
// quality, terrain display, the 3D ground, sky and outline, colour modes, default symbols,
// plant size rounding, protection zone widths, the drawing's GPS position, the coordinate
// format and the project notes. Their defaults can be kept in "Projekt.dat" in the data folder.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "core/Barva.h"
#include "core/SpolecneTypy.h"
#include "core/UNICisla.h"

class TStream;
class tMaterial;

enum tFormatSouradnic : uint8_t { souLokalni, souJtsk, souWgs84, souUtm };

class tRezimBarev {
public:
    void Assign(const tRezimBarev *zdroj);
    void Put(TStream &s) const;
    void Get(TStream &s);

    tRezimBarev0 Rezim = trbStandardni;
    uint8_t Min = 0;
    uint8_t Max = 255;
};

// One rounding threshold: sizes from Prah on are rounded by the rule.
struct tZaokrouhlovaniPrah {
    double Prah = 0;
    UNI::tZaokrouhlovani Pravidlo;
    friend bool operator==(const tZaokrouhlovaniPrah &a, const tZaokrouhlovaniPrah &b) {
        return a.Prah == b.Prah && a.Pravidlo.Smer == b.Pravidlo.Smer && a.Pravidlo.NaNasobky == b.Pravidlo.NaNasobky;
    }
};

class tZaokrouhlovaniRostlin {
public:
    static constexpr int kPocet = 3;

    tZaokrouhlovaniRostlin();
    void Assign(const tZaokrouhlovaniRostlin *zdroj);
    // The switch, Int32 count (3), then the entries of 17 bytes.
    void Put(TStream &s) const;
    // Keeps the first three entries read; the count is checked against the bytes left.
    void Get(TStream &s);
    bool JeStejny(const tZaokrouhlovaniRostlin *jiny) const;
    // The size rounded by the entry with the largest positive threshold it reaches.
    double Zaokrouhli(double velikost) const;

    bool Zaokrouhlovat = false;
    std::array<tZaokrouhlovaniPrah, kPocet> Nastaveni{};
};

class tOchrannaPasma {
public:
    static constexpr int kPocetTypu = 7;

    tOchrannaPasma();
    void Assign(const tOchrannaPasma *zdroj);
    // Int32 count (7), the widths, then the display flag.
    void Put(TStream &s) const;
    void Get(TStream &s);
    // The width of a utility type 1..7; 1.0 for any other type.
    double DejSirkuPasma(int typ) const;
    void NastavSirkuPasma(int typ, double sirka);
    bool JeStejny(const tOchrannaPasma *jiny) const;

    std::array<double, kPocetTypu> SirkyPasem{};
    bool ZobrazitOchrannaPasma = false;
};

class tVykres {
public:
    tVykres();
    ~tVykres();
    tVykres(const tVykres &) = delete;
    tVykres &operator=(const tVykres &) = delete;

    void Put(TStream &s) const;
    void Get(TStream &s);
    // Every setting but the coordinate format, the two terrain indexes and the default symbols.
    void Assign(const tVykres *zdroj);
    // Reads the defaults file when it exists. A wrong tag or a damaged file shows the warning
    // and leaves every setting as it was.
    bool TryToRead(const QString &soubor);
    // Writes the defaults file through the safe replace; raises the program's error on failure.
    void SaveToFile(const QString &soubor) const;
    bool JeGpsPoziceZadana() const { return GpsPoziceSirka != 0 && GpsPoziceDelka != 0; }
    // Offers the GPS position of a national-grid point; true when the user accepted it.
    bool NabidniNastaveniPoziceJtsk(const QString &zacatekOtazky, double jtskX, double jtskY);

    static QString NazevSouboruVychozichNastaveni() { return QStringLiteral("Projekt.dat"); }

    int16_t PomVelikost = 67;
    bool Realna = false;
    bool OdlisitChybne = true;
    bool SkupinyJednoduse = false;
    int16_t AktDen = 1;
    int16_t AktMesic = 6;
    int16_t Stari = 20;
    double GpsPoziceSirka = 0;
    double GpsPoziceDelka = 0;
    double NadmorskaVyskaNuly = 0;
    tFormatSouradnic FormatSouradnic = souLokalni;
    bool NLQ_Pudorys = true;
    bool NLQ_Tahne = false;
    bool NLQ_D3 = true;
    uint8_t Vykacene = 1;
    double Sever = 0;
    bool ZobrazitKvety = true;
    bool ZobrazitPlody = true;
    tKresleniRostlin KreslitSolitery = kr_NoveKresby;
    tKresleniRostlin KreslitSkupiny = kr_Stinovane;
    bool DelkyPriNavrhu = true;
    bool PrubehTerenuTroj = false;
    bool PrubehTerenuVrst = false;
    bool PrubehTerenuBody = false;
    bool Dratene3D = false;
    TAlphaColor BarvaObrysu3DBgra = 0xFF000000u;
    double TloustkaObrysu3D = 0.2;
    bool Bleskove3D = false;
    bool VybarvitHranicePozemku = false;
    TAlphaColor PodkladLetoBarvaBgra = Barva::PaletaBgra[71];
    TAlphaColor PodkladZimaBarvaBgra = Barva::PaletaBgra[245];
    uint8_t PodkladTyp = 0;
    uint8_t OblohaTyp = 1;
    TAlphaColor OblohaBarvaBgra = Barva::PaletaBgra[116];
    uint8_t OblohaNebe = 0;
    std::unique_ptr<tMaterial> PodkladLetoMaterial;
    std::unique_ptr<tMaterial> PodkladZimaMaterial;
    bool SilneCaryObr = true;
    bool SilneCaryPrn = true;
    double SilneCaryNepouzivatPod = 50.0;
    int32_t ZobrazeneSrafovaniXXX = 0;
    bool ZobrazitBezpecnostniZony = true;
    bool TexturyBarvou = false;
    bool Teren3D = false;
    int16_t AktTerenIndex = 0;
    int16_t VychoziTerenIndex = 0;
    tRezimBarev BarvyRostliny;
    tRezimBarev BarvyOstatni;
    tRezimBarev BarvyTeren;
    std::array<int16_t, 40> StdZnacky{};
    tZaokrouhlovaniRostlin ZaokrouhlovaniRostlin;
    bool VlastniTexturyUlozit = true;
    tOchrannaPasma OchrannaPasma;
    QString Poznamky;
    bool PoznamkyZobrazitPoOtevreni = true;

private:
    // Assign and the four settings it leaves out.
    void KopirujVse(const tVykres &zdroj);
};
