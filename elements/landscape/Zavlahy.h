#pragma once
// The irrigation parts of a garden plan: sprinklers and pipe couplings, which pipes connect
// to, and the pipes themselves. A pipe end within a node's reach is connected to it; the link
// is kept on both sides by element id and the pipe is drawn with that end on the node. Every
// part belongs to a named irrigation section that gives its colour and label.
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/BoundingBox.h"
#include "plantdb/Rostlina.h"
#include "project/Lomenice.h"

class tZavlahaPotrubi0;

// The spray pattern of a sprinkler.
enum tZavlahyTypPostrikovace : uint8_t { tpPostrikovacKruh = 0, tpPostrikovacObdelnik = 1 };
// The thread of a sprinkler's connection.
enum tZavlahyTypZavitu : uint8_t { tzZavitNezadany = 0, tzZavitVnitrni = 1, tzZavitVnejsi = 2 };

// One connection of a node: the pipe's id and which of its ends (0 start, 1 end).
struct tPripojenePotrubi {
    int32_t Cislo = 0;
    int8_t Konec = 0;
    // Orders by pipe id, then by end.
    int Porovnej(int32_t cislo, int konec) const { return Cislo != cislo ? (Cislo < cislo ? -1 : 1) : Konec - konec; }
    friend bool operator==(const tPripojenePotrubi &, const tPripojenePotrubi &) = default;
};

class tPripojenaPotrubi : public std::vector<tPripojenePotrubi> {
public:
    using std::vector<tPripojenePotrubi>::vector;
    tPripojenaPotrubi &operator=(std::initializer_list<tPripojenePotrubi> l) {
        assign(l);
        return *this;
    }
    // The entry of that pipe end, or nullptr.
    tPripojenePotrubi *NajdiPotrubi(int32_t cislo, int konec);
};

// A node that pipes connect to: a sprinkler or a coupling.
class tZavlahaNapojovanyPrvek0 : public tPrvekPudorysu {
public:
    explicit tZavlahaNapojovanyPrvek0(tProjekt *projekt) : tPrvekPudorysu(projekt) {}

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    double HowFar(double ax, double ay) override;
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void Precisluj(int32_t stare, int32_t nove) override;
    void DejOdkazy(std::vector<int32_t> &ids) const override;
    void PrecislujPodleMapy(const std::unordered_map<int32_t, int32_t> &mapa) override;

    // Adds the entry (unless present) and names this node at the pipe's end.
    void PripojPotrubi(int32_t cislo, int konec, bool propocitat, tObjektHT *potrubi);
    // Removes the entry (when present) and clears the pipe's end.
    void OdpojPotrubi(int32_t cislo, int konec, bool propocitat, tObjektHT *potrubi);
    virtual void Propocti() {}

    tPripojenaPotrubi Potrubi;
    double Dosah = 1.5;
};

// The irrigation label of sprinklers and pipes: plain above the reference point, or on a
// leader with an underline.
namespace Zavlahy {
// How far a label of that width (in font sizes, see Anotace::SirkaTextu), drawn at the project's label size with its leader
// from reference + (x1, y1) to reference + (x2, y2) turned by uhel, can reach: the box of the
// reference and the leader grown by the text's reach.
tBoundingBox BoxPopisku(const tProjekt &projekt, const tKota &kota, bool vynesena, double sirka, double uhel,
                        const tBod &reference);
// Drops the plan boxes of every irrigation part of the project: their labels follow the
// project's labelling settings.
void ZrusBoxyPopisku(tProjekt &projekt);
void NakresliPopisek(tPlatno *kde, const tProjekt *projekt, const tKota &kota, bool vynesena, bool vybrany,
                     const QString &text, double uhel, const tBod &reference, const tBod &stredOtoceni);
// Rounds to hundredths, halves to the even hundredth.
double ZaokrouhliNaSetiny(double x);
// Keeps a value within a model's range where one is given (a negative bound is none).
double OmezPodleLimitu(double hodnota, double od, double doHodnoty);
// Whether an element kind is a node that pipes connect to.
bool JeUzel(uint16_t kod);
} // namespace Zavlahy

class tZavlahaPostrikovac : public tZavlahaNapojovanyPrvek0, public ISekceZavlah {
public:
    explicit tZavlahaPostrikovac(tProjekt *projekt) : tZavlahaNapojovanyPrvek0(projekt) {}

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    int16_t DejPocetCar() const override { return int16_t(VynesenaKota && !PotlacitKotu ? 3 : 2); }
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) override;
    int32_t DejTypCary(int16_t cara) const override { return cara == 1 ? 0x4801 : 0x4809; }
    bool PovolenoOrto(int16_t, int32_t) const override { return false; }
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return parMaCary | parNelzePreklopit; }
    void PripravBBox2D() override;
    ISekceZavlah *JakoSekceZavlah() override { return this; }
    QString DejNazevSekce() const override { return Sekce; }

    void ZkontrolujDataPodleLimitu();
    // The label text by the project's labelling settings.
    QString TextPopisku(const tProjekt *projekt) const;
    // How wide the label can be whatever parts the settings ask for, in font sizes.
    double NejvetsiSirkaPopisku() const;

    uint8_t Typ = tpPostrikovacKruh;
    QString Vyrobce, Model, Popis;
    double PrumerPotrubi = 0.75;
    uint8_t Zavit = tzZavitNezadany;
    double Tlak = -1;
    double Prutok = -1;
    double Vysuv = -1;
    double Polomer = 4.0;
    double PolomerOd = 1.0, PolomerDo = 50.0;
    double UhelPostrikovace = 360;
    double UhelOd = 20, UhelDo = 360;
    double Sirka = 5.0, Delka = 3.0;
    double Cena = -1;
    QString Sekce;
    double VelikostVPudoryse = 0.6;
    tKota Kota;
    bool VynesenaKota = false;
    bool PotlacitKotu = false;
};

class tZavlahaSpojka : public tZavlahaNapojovanyPrvek0, public ISekceZavlah {
public:
    explicit tZavlahaSpojka(tProjekt *projekt) : tZavlahaNapojovanyPrvek0(projekt) {}

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    ISekceZavlah *JakoSekceZavlah() override { return this; }
    QString DejNazevSekce() const override { return Sekce; }
    void PripravBBox2D() override;

    bool Zvyraznit2Potrubi = true;
    QString Sekce;
};

class tZavlahaPotrubi0 : public tLomenice, public ISekceZavlah {
public:
    explicit tZavlahaPotrubi0(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    double SpocitejDelku(bool jenDelka) override;
    void Precisluj(int32_t stare, int32_t nove) override;
    void DejOdkazy(std::vector<int32_t> &ids) const override;
    void PrecislujPodleMapy(const std::unordered_map<int32_t, int32_t> &mapa) override;
    void PripravBBox2D() override;
    ISekceZavlah *JakoSekceZavlah() override { return this; }
    QString DejNazevSekce() const override { return Sekce; }
    // Turned round, the pipe's ends swap numbers: the node at each end goes with it.
    void PoObraceniCary(int16_t cara) override;

    tBod DejRelSouradniceKonce(int konec) const;
    tBod DejAbsSouradniceKonce(int konec) const;
    bool PripojKNapojovanemuPrvku(int konec, const tZavlahaNapojovanyPrvek0 *uzel) const;
    // Line 0 with its ends on the connected nodes, in element coordinates of a drawing at
    // (dx, dy) turned by du more; empty for an empty line.
    std::vector<tVrchol> DejUpraveneVrcholy(double du, double dx, double dy) const;
    // The connected node of an end, or nullptr.
    tZavlahaNapojovanyPrvek0 *DejUzel(int konec) const;
    QString TextPopisku(const tProjekt *projekt);
    // The line index of the label leader when it is shown, else -1.
    int16_t CaraKoty() const { return MaVynasecku() ? PocetVlastnichCar() : int16_t(-1); }

protected:
    // The label's leader stands from the pipe's first end.
    bool MaVynasecku() const override { return VynesenaKota && !PotlacitKotu; }
    tBodCary BodVynasecky(int32_t bod) const override;
    void ZmenBodVynasecky(int32_t bod, uint32_t shift, const tVrchol &v) override;
    int32_t TypCaryVynasecky() const override { return 0x4A01; }

public:
    double PrumerPotrubi = 0.75;
    int32_t Propojeni[2] = {0, 0};
    QString Sekce;
    tKota Kota;
    bool VynesenaKota = true;
    bool PotlacitKotu = false;
    bool Neprichytavat[2] = {false, false};

protected:
    const std::type_info &TridaSBeznymDokoncenim() const override { return typeid(tZavlahaPotrubi0); }
};

class tZavlahaPotrubi : public tZavlahaPotrubi0 {
public:
    explicit tZavlahaPotrubi(tProjekt *projekt) : tZavlahaPotrubi0(projekt) {}

    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void OpravNapojeni(int prvniKonec, int posledniKonec, bool hledat);

protected:
    const std::type_info &TridaSBeznymDokoncenim() const override { return typeid(tZavlahaPotrubi); }
};
