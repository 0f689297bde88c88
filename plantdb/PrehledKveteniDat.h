#pragma once
// The flowering overview of a project: one record per distinct planted plant (with its height
// and, for perennials, flower colour and habitat) saying in which months it flowers and in
// which colour. The planted elements report themselves through ZapisBarvyKveteni; the
// overview window, its report and its workbook show the records.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Barva.h"
#include "plantdb/DrevinyDat.h"

class tProjekt;
class tPrehledKveteni_Nastaveni;

class tPrehledKveteniZaznam {
public:
    tPrehledKveteniZaznam() { Nuluj(); }
    void Nuluj();

    // Clears the record and fills it from the plant record of the index; a missing plant
    // leaves the index alone set.
    void NastavRostlinu(const tProjekt *projekt, int32_t rost);
    void TrvalkaNastavBarvuKvetu(TAlphaColor barva);
    // The plant's number and abbreviation in the project's numbering and its first month.
    void DoplnUdajePodleProjektu(const tProjekt *projekt);

    bool JeDrevina() const { return TypPolozky == 0 || TypPolozky == 1; }
    bool JeTrvalka() const { return TypPolozky == 10; }
    bool JeStejny(const tPrehledKveteniZaznam &jiny) const;
    // The flower colour of month 1..12 (0 when none).
    TAlphaColor HlavniBarvaKvetuBgra(int mesic) const;
    bool KveteVMesici(int mesic) const;
    // Whether the views show month 1..12 as a flowering month: a perennial's month flag, or
    // any colour code of another plant (code 255 flowers without a colour of its own).
    bool MesicKveteVPohledu(int mesic) const;
    QString VyskaProExport() const;
    // The habitat codes of a perennial; empty for other plants.
    QString StanovistniOkruhy() const;

    int32_t Cislo;
    QString Zkratka;
    int16_t KveteOdMesice;
    int16_t Rost;
    uint8_t TypPolozky;
    QString Lat, Ces;
    int16_t VyskaOdCm, VyskaDoCm;
    std::array<TAlphaColor, 5> TrvalkaBarvyKvetu;
    std::array<uint8_t, 5> TrvalkaVahyKvetu;
    tStanovisteTrvalky TrvalkaStanoviste;
    std::array<bool, 12> TrvalkaKveteVMesicich;
    std::array<TAlphaColor, 12> DrevinaBarvyKvetuProMesice;
    // Beyond the shown values: whether the plant record exists, and its monthly colour codes.
    bool MaZaznamRostliny;
    std::array<uint8_t, 12> KodyKvetu;
};

class tPrehledKveteni {
public:
    explicit tPrehledKveteni(tProjekt *projekt) : fProjekt(projekt) {}

    // Rebuilds the records by the settings (the project's without any).
    void SestavPrehled(const tPrehledKveteni_Nastaveni *nastaveni = nullptr);
    // Called back by the planted elements: a record for the plant (a flower's with its
    // colour) unless an equal one is there.
    void ZapisDataDreviny(int32_t rost);
    void ZapisDataKvetiny(int32_t rost, TAlphaColor barvaKvetuBgra);
    int IndexStejnehoZaznam(const tPrehledKveteniZaznam &z) const;

    int Count() const { return int(fZaznamy.size()); }
    const tPrehledKveteniZaznam &operator[](int i) const { return *fZaznamy[size_t(i)]; }
    tProjekt *Projekt() const { return fProjekt; }
    void Clear();

private:
    // The record of a plant as filled from the databank, once per plant and build: elements
    // of one plant then cost a comparison, not a look-up and two name conversions each.
    const tPrehledKveteniZaznam &Vzor(int32_t rost);
    void Pridej(const tPrehledKveteniZaznam &z);

    tProjekt *fProjekt;
    std::vector<std::unique_ptr<tPrehledKveteniZaznam>> fZaznamy;
    // Records by plant index, so that a report of many elements finds its equal quickly.
    std::unordered_multimap<int32_t, int> fPodleRostliny;
    std::unordered_map<int32_t, std::unique_ptr<tPrehledKveteniZaznam>> fVzory;
};
