#pragma once
// The user's own textures: pictures copied into the data folder's "Textury2" subfolder, with
// their definitions (category, name, size in metres) in "Textury2.dat". A definition is known
// by its uid, the SHA-1 of its picture's bytes. A project may carry the user textures its
// elements use, pictures included; they then become textures of that project.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Stream.h"

class TStream;
class tProjekt;
class tTexturaId;

class tDefiniceVlastniTextury {
public:
    QString Kategorie, Nazev, Soubor;
    double SirkaM = 0, VyskaM = 0;

    // The stored uid, computed from the picture on first use when empty.
    QByteArray Uid();
    void SetUid(const QByteArray &uid) { fUid = uid; }
    // SHA-1 of the current picture bytes; empty without a picture.
    QByteArray AktualniUid();

    void Get(TStream &s);
    void Put(TStream &s, bool sObrazkem);
    // Replaces the held picture by size bytes of the stream (nullptr: no picture).
    void NahrajObrazek(TStream *s, int64_t velikost);
    // A new stream at position 0 with the picture: the held bytes, else the file; nullptr
    // when there is neither or the file cannot be read.
    std::unique_ptr<TMemoryStream> DejNactenaDataObrazku() const;
    bool MaObrazek() const { return fObrazek != nullptr; }

private:
    std::unique_ptr<TMemoryStream> fObrazek;
    QByteArray fUid;
};

// Uids of the user textures a project uses, sorted bytewise, each with its written flag.
class tVlastniTexturyPouziteVProjektu {
public:
    void PridejTexturu(const QByteArray &uid);
    int DejIndex(const QByteArray &uid) const;
    bool JizUlozeno(int index) const;
    void NastavUlozeno(int index);
    int Count() const { return int(fData.size()); }

private:
    struct tPolozka {
        QByteArray TexturaUid;
        bool JizUlozeno = false;
    };
    std::vector<tPolozka> fData;
};

// The list that plan elements fill when asked for the user textures their materials use.
class tExterniTextury : public tVlastniTexturyPouziteVProjektu {};

class tDefiniceVlastnichTextur {
public:
    explicit tDefiniceVlastnichTextur(tProjekt *projekt = nullptr);
    ~tDefiniceVlastnichTextur();
    tDefiniceVlastnichTextur(const tDefiniceVlastnichTextur &) = delete;
    tDefiniceVlastnichTextur &operator=(const tDefiniceVlastnichTextur &) = delete;

    tProjekt *Projekt() const { return fProjekt; }
    int Count() const { return int(fData.size()); }
    tDefiniceVlastniTextury *operator[](int i) const { return fData[size_t(i)].get(); }
    void Pridej(std::unique_ptr<tDefiniceVlastniTextury> d) { fData.push_back(std::move(d)); }
    void Smaz(int i) { fData.erase(fData.begin() + i); }
    // Takes definition i out of the list, and puts a taken one back at i.
    std::unique_ptr<tDefiniceVlastniTextury> Vyjmi(int i) {
        auto d = std::move(fData[size_t(i)]);
        fData.erase(fData.begin() + i);
        return d;
    }
    void Vloz(int i, std::unique_ptr<tDefiniceVlastniTextury> d) { fData.insert(fData.begin() + i, std::move(d)); }
    void Clear() { fData.clear(); }

    // The definitions file; a name without a path is taken in the "Textury2" subfolder.
    // A missing file leaves the list empty; a wrong tag raises
    // "Soubor %s neobsahuje popis vlastních textur.".
    void Nacti(const QString &soubor);
    // Saves through the safe replace (a ".bak" copy of the old file is kept).
    void Uloz(const QString &soubor);
    // The file's bytes (header and list); the name only goes into the message.
    void NactiZeStreamu(TStream &s, const QString &jmeno);
    void Get(TStream &s);
    void Put(TStream &s);

    tDefiniceVlastniTextury *NajdiPodleUid(const QByteArray &uid) const;
    void DejKategorie(QStringList *kategorie) const;
    // Makes every definition a texture of the library (place 1, or 2 with the project).
    void DoplnDoTextur();
    // Writes each used and not yet written definition with its picture, then the byte 0.
    void PutUsed(TStream &s, tVlastniTexturyPouziteVProjektu &pouzite);
    // Reads entries up to the byte 0; uids the skip list holds are dropped.
    void GetUsed(TStream &s, const tDefiniceVlastnichTextur *preskoc);

private:
    tProjekt *fProjekt;
    std::vector<std::unique_ptr<tDefiniceVlastniTextury>> fData;
};

namespace VlastniTextury {
// The data folder's "Textury2/" subfolder.
QString SlozkaVlastnichTextur();
// The global list of the user's definitions.
tDefiniceVlastnichTextur &GlobalniDefinice();
// The picture of a project's texture (its project's list finds it by uid); nullptr when none.
TMemoryStream *DejDataObrazkuProjektu(const tTexturaId &id);
// A free file name in the "Textury2" subfolder for a picture being added.
QString VolneJmenoSouboru(const QString &zdroj);
}  // namespace VlastniTextury
