#pragma once
// The user's own notes on plants (Poznamky.dat), keyed by the plant's group and ids.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "plantdb/DrevinyDat.h"

class TStream;

class tVlastniUdajORostline {
public:
    tVlastniUdajORostline();
    uint8_t Skupina = 0;
    int16_t Cislo = 0;
    int16_t Zadal = 0;
    QString Popis;

    void Put(TStream &s) const;
    void Get(TStream &s, int verze);
    // The key of the notes of a plant record: its group and its ids without bit 15.
    static tVlastniUdajORostline KlicRostliny(const tDrevina &d);
};

class tVlastniUdajeORostlinach {
public:
    static constexpr int kMaxPoznamek = 10000;
    static QString NazevSouboru() { return QStringLiteral("Poznamky.dat"); }

    void Nacti(const QString &soubor);
    void Zapis(const QString &soubor);
    // Writes the notes to the file they were read from when they changed since: a note the
    // user confirmed is on disk at once, as the plant record confirmed with it is, and not
    // lost when the program ends badly. Notes not read from a file are left to their owner.
    void UlozZmeny();
    tVlastniUdajORostline *GetItem(int skupina, int cislo, int zadal) const;
    // Takes the note over; replaces a note of the same key.
    void WriteItem(std::unique_ptr<tVlastniUdajORostline> poznamka);
    void DeleteItem(int skupina, int cislo, int zadal);
    void Vymaz() { fList.clear(); }
    int Pocet() const { return int(fList.size()); }
    const tVlastniUdajORostline &Polozka(int i) const { return *fList[size_t(i)]; }
    bool Zmeneno() const { return fZmeneno; }

private:
    std::vector<std::unique_ptr<tVlastniUdajORostline>> fList;
    bool fZmeneno = false;
    QString fSoubor;
    // The last read failed: the file on disk holds notes that are not in memory.
    bool fCteniSelhalo = false;
};
