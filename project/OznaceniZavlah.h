#pragma once
// How a project labels and colours its irrigation elements: what a sprinkler's and a pipe's
// label shows, the hatching of the sprinkled area, the label font and a colour for each
// irrigation section name.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Barva.h"
#include "project/SrafovaniVPudorysu.h"

class TStream;
class QPainter;
class QRectF;

class tOznaceniZavlahBarvaSekce {
public:
    void Put(TStream &s) const;
    void Get(TStream &s);
    // Case-insensitive in the user's locale; negative when this one sorts first.
    int CompareWith(const tOznaceniZavlahBarvaSekce &jina) const { return CompareWithSekce(jina.Sekce); }
    int CompareWithSekce(const QString &sekce) const;

    QString Sekce;
    TAlphaColor BarvaBgra = 0xFF000000u;
};

class tOznaceniZavlah {
public:
    tOznaceniZavlah() { NastavVychoziParametry(); }
    tOznaceniZavlah(const tOznaceniZavlah &) = delete;
    tOznaceniZavlah &operator=(const tOznaceniZavlah &) = delete;

    void NastavVychoziParametry();
    void Assign(const tOznaceniZavlah *zdroj);
    void Put(TStream &s) const;
    // Entries of the same name keep the last one read; the list ends sorted by name.
    void Get(TStream &s);

    bool PostrikovacPopisky() const { return PostrikovacSekce || PostrikovacModel || PostrikovacUhel || PostrikovacPrutok; }
    bool PotrubiPopisky() const { return PotrubiSekce || PotrubiPrumer || PotrubiDelka; }

    int PocetBarevSekci() const { return int(BarvySekci.size()); }
    const tOznaceniZavlahBarvaSekce &BarvaSekce(int i) const { return *BarvySekci.at(size_t(i)); }
    // Binary search by name; -1 when absent.
    int DejIndexSekce(const QString &nazev) const;
    // 0 when the section has no colour.
    TAlphaColor DejBarvuSekceBgra(const QString &nazev) const;
    // Replaces an entry of that name (ignoring case) or adds one.
    void PridejBarvuSekce(const QString &nazev, TAlphaColor barva);
    void SeradBarvySekci();
    // The section names in list order; the entry's position is the associated value.
    void DejJmenaSekciSBarvou(QStringList *seznam) const;
    // A swatch of the section's colour, inset by a sixth of the height, outlined in black.
    void VykresliNahledBarvy(const QString &nazev, QPainter &platno, const QRectF &obdelnik) const;

    bool PostrikovacSekce = false;
    bool PostrikovacModel = true;
    bool PostrikovacUhel = false;
    bool PostrikovacPrutok = false;
    bool PostrikovacDosah = true;
    bool PostrikovacVysrafovat = false;
    tSrafovaniVPudoryseObj PostrikovacSrafovani;
    bool PotrubiSekce = false;
    bool PotrubiPrumer = true;
    bool PotrubiDelka = true;
    QString Pismo = QStringLiteral("Arial");
    double VelikostPisma = 0.7;
    bool ZobrazitBarvySekci = true;

private:
    std::vector<std::unique_ptr<tOznaceniZavlahBarvaSekce>> BarvySekci;
};
