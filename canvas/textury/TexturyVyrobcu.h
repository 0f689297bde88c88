#pragma once
// Manufacturers' texture lists: a manufacturer's textures by catalogue code, handed over to
// the texture library under fixed ids at start-up. The one list of this release is DITON's,
// read from the table built into the program.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

class tTextury;

class tTexturaVyrobce {
public:
    virtual ~tTexturaVyrobce() = default;
    QString Id, Soubor, Kategorie, Nazev;
    double SirkaM = 0, VyskaM = 0;
    int DelitelnostX = 1, DelitelnostY = 1;
    int MinDelitelnostX = 1, MinDelitelnostY = 1;
    int MinVelikostDilkuPxX = 1, MinVelikostDilkuPxY = 1;
    QString Url;
};

class tTexturaDiton : public tTexturaVyrobce {};

class tTexturyVyrobce {
public:
    explicit tTexturyVyrobce(const QString &vyrobce);
    virtual ~tTexturyVyrobce() = default;
    tTexturyVyrobce(const tTexturyVyrobce &) = delete;
    tTexturyVyrobce &operator=(const tTexturyVyrobce &) = delete;

    const QString &Vyrobce() const { return fVyrobce; }
    const QString &NazevVyrobce() const { return fNazevVyrobce; }
    const QString &NazevVyrobceKratky() const { return fNazevVyrobceKratky; }
    QString AktualniUrl;

    int Count() const { return int(fData.size()); }
    const tTexturaVyrobce *operator[](int i) const { return fData[size_t(i)].get(); }
    const tTexturaVyrobce *Najdi(const QString &kod) const { return fPodleKodu.value(kod, nullptr); }
    // Raises "Pokus o zapsání duplicitní textury, ID = "%s" (%s)." for a code already present.
    void Add(std::unique_ptr<tTexturaVyrobce> polozka);
    void Clear();
    void NastavDelitelnostPosledniTextury(int x, int y, int minX, int minY, int minPxX, int minPxY);
    void NastavUrlPosledniTextury(const QString &url);
    // Registers the texture of the code at the id; an unknown code raises
    // "Chybějící textura výrobce, ID = "%s" (%s).".
    void Predej(tTextury &textury, int id, const QString &kod) const;

private:
    QString fVyrobce, fNazevVyrobce, fNazevVyrobceKratky;
    std::vector<std::unique_ptr<tTexturaVyrobce>> fData;
    QHash<QString, tTexturaVyrobce *> fPodleKodu;
};

class tTexturyDiton : public tTexturyVyrobce {
public:
    tTexturyDiton() : tTexturyVyrobce(QStringLiteral("DITON")) {}
    void Pridej(const QString &kod, const QString &soubor, const QString &kategorie, const QString &nazev,
                double sirkaM, double vyskaM, double tloustka);
    // Reads the table (code page 1250, CR LF, tabs, a header line); bad rows are skipped.
    void NactiData(const QByteArray &tabulka);
    // The table built into the program.
    void NactiData();
};

namespace TexturyDitonDat {
// The global list, filled from the built-in table on first use.
tTexturyDiton &TexturyDiton();
// Hands every texture of the built-in number table (ids 736 to 881) to the library.
void PredejVse(tTextury &textury);
}  // namespace TexturyDitonDat
