#pragma once
// The small settings records a project carries besides its drawing settings: remembered
// folders, the tree-survey view, the budget basis, the flowering overview, the list of all
// elements, the pins of the plant label, a plant filter and the terrain export. A record
// that ends early raises the stream's short-read error rather than keep half-read values.
#include <QString>
#include <bitset>
#include <cstdint>
#include <memory>

#include "core/Barva.h"

class TStream;
class tProjekt;

class tProjektSlozky {
public:
    tProjektSlozky() { Init(); }
    void Init();
    void Put(TStream &s) const;
    void Get(TStream &s);

    QString SlozkaExportPdf;
    QString SlozkaNacistFotografieKPrvku;
};

class tInventarizaceNastaveni {
public:
    tInventarizaceNastaveni() { NulujNastaveni(); }
    void NulujNastaveni();
    void Put(TStream &s) const;
    void Get(TStream &s);

    bool VcetneNoveVysadby = false;
    int32_t Razeni = 0;  // 0 by name, 1 by code; the survey window clamps it
};

class tPodkladyProRozpocet_Nastaveni {
public:
    void Assign(const tPodkladyProRozpocet_Nastaveni &zdroj) { *this = zdroj; }
    void Put(TStream &s) const;
    void Get(TStream &s);

    bool JenViditelne = false;
    bool PorizNaklady = false;
    bool Ztratne = false;
    bool CenikoveVelikosti = false;
    bool Cisla = true;
    bool Cesky = true;
    bool Cenik = true;
    bool Hmotnosti = true;
    bool Nazev = true;
    int32_t Razeni = 0;
    bool RaditSkupiny = true;
};

enum tZpracovat : uint8_t { zVybrane, zPracovniVrstva, zViditelneVrstvy, zVsechnyVProjektu };
enum tRazeniKveteni : uint8_t { rPodleAbecedy, rPodleCisla, rPodlePocatku };

class tPrehledKveteni_Nastaveni {
public:
    tPrehledKveteni_Nastaveni() { Nuluj(); }
    void Nuluj();
    void Assign(const tPrehledKveteni_Nastaveni *zdroj);
    void Put(TStream &s) const;
    void Get(TStream &s);

    uint8_t Zpracovat = zVsechnyVProjektu;
    bool UvadetCislo = true;
    bool UvadetVysku = true;
    bool UvadetStanovistniOkruhy = true;
    bool ZahrnoutDreviny = false;
    bool ZahrnoutKvetiny = true;
    uint8_t Razeni = rPodleAbecedy;
    TAlphaColor BarvaTabulkyBgra = 0xFFD0D0D0u;
    TAlphaColor BarvaOhraniceniBgra = 0xFF000000u;
    QString ZnakKveteni = QStringLiteral("X");
};

enum tZpracovatSeznam : uint8_t { szVybrane, szPracovniVrstva, szViditelneVrstvy, szVsechnyVProjektu };
enum tRazeniSeznamu : uint8_t { srPodleAbecedy, srPodleSouradnic };

class tSeznamPrvku_Nastaveni {
public:
    tSeznamPrvku_Nastaveni() { Nuluj(); }
    void Nuluj();
    void Assign(const tSeznamPrvku_Nastaveni *zdroj);
    void Put(TStream &s) const;
    void Get(TStream &s);

    uint8_t Zpracovat = szVsechnyVProjektu;
    uint8_t Razeni = srPodleAbecedy;
};

// A dialog pin: carries a control's value over to the next new element while it is on.
// The pin holds its data and stream form; the dialogs bind it to their controls.
class tSpendlik {
public:
    explicit tSpendlik(bool zapnuty = false) : Zapnuty(zapnuty) {}
    virtual ~tSpendlik() = default;
    // The on flag, one byte, then the pin's own value.
    virtual void Put(TStream &s) const;
    virtual void Get(TStream &s);

    bool Zapnuty = false;
};

class tSpendlikCheckbox : public tSpendlik {
public:
    using tSpendlik::tSpendlik;
    void Put(TStream &s) const override;
    void Get(TStream &s) override;

    bool PosledniStav = false;  // the last check state
};

class tSpendlikCombobox : public tSpendlik {
public:
    using tSpendlik::tSpendlik;
    void Put(TStream &s) const override;
    void Get(TStream &s) override;

    int32_t PosledniIndex = 0;  // the last item index
};

// The pins of the plant label frame of the element dialogs.
class tSpendlikyProjektu {
public:
    tSpendlikyProjektu();
    ~tSpendlikyProjektu();
    tSpendlikyProjektu(const tSpendlikyProjektu &) = delete;
    tSpendlikyProjektu &operator=(const tSpendlikyProjektu &) = delete;

    void Put(TStream &s) const;
    void Get(TStream &s);

    std::unique_ptr<tSpendlikCheckbox> KotaVynesena;
    std::unique_ptr<tSpendlikCheckbox> KotaBezVynaseci;
    std::unique_ptr<tSpendlikCheckbox> KotaBezPodtrzeni;
    std::unique_ptr<tSpendlikCombobox> KotaZarovnani;
};

class tRostlinyFiltr {
public:
    // The project is given for descendants; the filter does not keep it.
    explicit tRostlinyFiltr(tProjekt *projekt = nullptr) {}
    virtual ~tRostlinyFiltr() = default;
    virtual void Put(TStream &s) const;
    virtual void Get(TStream &s);

    int16_t VyskaOd = 0, VyskaDo = 0;
    int16_t SirkaOd = 0, SirkaDo = 0;
    int16_t VekOd = 0, VekDo = 0;
    std::bitset<256> SadHodnoty;
    std::bitset<256> DidHodnoty;
    QString Nazvy;
};

class tExportTerenu_Nastaveni {
public:
    tExportTerenu_Nastaveni() { Vynuluj(); }
    void Vynuluj();
    void Assign(const tExportTerenu_Nastaveni &zdroj) { *this = zdroj; }

    bool ExportovatBody = true;
    bool ExportovatUsecky = true;
    bool ExportovatTrojuhelniky = true;
    bool ExportovatVrstevnice = true;
    bool PouzitJtsk = true;
    bool PouzitNadmorskeVysky = true;
};
