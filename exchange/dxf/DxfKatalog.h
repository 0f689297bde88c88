#pragma once
// The manufacturers' catalogue: the makers and their folders, the product list files, the
// products with their filter, preview pictures and web pages, and the cache of product
// drawings read from the compact format, freed when no open project uses them.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "exchange/dxf/Dxf.h"

class tDxfHotovyObjekt {
public:
    // Whether every word of the filter occurs in the product id, name, description or
    // details (ignoring case); an empty filter passes all.
    bool SplnujeFiltr(const QString &aFiltr) const;

    QString IdVyrobce, IdVyrobku, Soubor2D;
    double RefBod2D_X = 0, RefBod2D_Y = 0, Delitel2D = 1;
    QString VrstvaKoty2D, VrstvaDopadovaPlocha2D, Soubor3D;
    double RefBod3D_X = 0, RefBod3D_Y = 0, RefBod3D_Z = 0, Delitel3D = 1;
    QString Nazev, Popis, Podrobnosti;
};

// A maker's product page: the maker's fixed address followed by the product id.
using tDxfInterniPolozkyWebVyrobce = QString (*)(const QString &aIdVyrobku);
QString DxfWebVyrobce_Saternus(const QString &aIdVyrobku);
QString DxfWebVyrobce_Herold(const QString &aIdVyrobku);

class tDxfInterniPolozkyJedenVyrobce;

// One drawing in the cache.
class tDxfInterniPolozka {
public:
    tDxfInterniPolozka(tDxfInterniPolozkyJedenVyrobce *aRodic, QString aIdVyrobku, QString aSoubor)
        : fRodic(aRodic), fIdVyrobku(std::move(aIdVyrobku)), fSoubor(std::move(aSoubor)) {}
    // Loads the drawing once; a failure is shown in a warning box and the drawing stays,
    // marked as failed.
    void Nacti();
    QString GetSouborVcetneCesty() const;
    tDxfLimitsWithSum GetLimits();
    void Uvolni() { fDxf.reset(); }
    void AktualizujPosledniPristup() { fPosledniPristup = QDateTime::currentDateTime(); }

    tDxfInterniPolozkyJedenVyrobce *fRodic;
    QString fIdVyrobku;
    QString fSoubor;
    QDateTime fPosledniPristup;
    std::unique_ptr<tDxf> fDxf;
    tDxfLimitsWithSum fLimits;
    bool fLimitsReady = false;
    bool fChybaPriNacitani = false;
};

class tDxfInterniPolozkyJedenVyrobce {
public:
    tDxfInterniPolozkyJedenVyrobce(QString aIdVyrobce, QString aSlozka, tDxfInterniPolozkyWebVyrobce aWeb)
        : fIdVyrobce(std::move(aIdVyrobce)), fSlozka(std::move(aSlozka)), fWebVyrobce(aWeb) {}
    virtual ~tDxfInterniPolozkyJedenVyrobce() = default;
    virtual QString DejSouborSNahledem(const QString &aIdVyrobku) const { return {}; }
    // The cached drawing of the file (compared ignoring case), loaded on first request;
    // never none: a drawing that failed comes back with its error flag set.
    tDxf *DejDxfProSoubor(const QString &aIdVyrobku, const QString &aSoubor, tDxfLimitsWithSum &aDxfLimits);
    void OdstranZCacheNepouziteDxf(const QStringList *aPouzivane);
    int PocetVCache() const { return static_cast<int>(fPolozky.size()); }
    // Whether the drawing is one of this maker's cached drawings that failed to load.
    bool JeVykresChybny(const tDxf *aDxf) const;

    QString fIdVyrobce;
    QString fSlozka;
    tDxfInterniPolozkyWebVyrobce fWebVyrobce;

protected:
    QString NahledVeSlozce(const QString &aIdVyrobku) const;

private:
    std::vector<std::unique_ptr<tDxfInterniPolozka>> fPolozky;
};

class tDxfInterniPolozkyJedenVyrobce_Saternus : public tDxfInterniPolozkyJedenVyrobce {
public:
    using tDxfInterniPolozkyJedenVyrobce::tDxfInterniPolozkyJedenVyrobce;
    QString DejSouborSNahledem(const QString &aIdVyrobku) const override { return NahledVeSlozce(aIdVyrobku); }
};

class tDxfInterniPolozkyJedenVyrobce_Herold : public tDxfInterniPolozkyJedenVyrobce {
public:
    using tDxfInterniPolozkyJedenVyrobce::tDxfInterniPolozkyJedenVyrobce;
    QString DejSouborSNahledem(const QString &aIdVyrobku) const override { return NahledVeSlozce(aIdVyrobku); }
};

class tDxfHotoveObjekty {
public:
    void PridejVyrobce(const QString &aIdVyrobce, const QString &aSlozka, tDxfInterniPolozkyWebVyrobce aWebVyrobce);
    // Reads the makers' list files anew; a missing file is skipped.
    void NaplnDatabazi();
    // Reads one list file for the maker; a line that does not convert is told in a warning
    // box and skipped, the rest of the file is still read.
    void NactiSeznam(const QString &aSoubor, const QString &aIdVyrobce);
    tDxfHotovyObjekt *DejHotovyObjekt(const QString &aIdVyrobce, const QString &aIdVyrobku) const;
    void DejKodyVyrobku(const QString &aIdVyrobce, const QString &aFiltr, QStringList &aCil) const;
    QString DejSouborSNahledem(const QString &aIdVyrobce, const QString &aIdVyrobku) const;
    QString DejWebVyrobce(const QString &aIdVyrobce, const QString &aIdVyrobku) const;
    tDxf *DejDxfPro2D(const tDxfHotovyObjekt *aHotovyObjekt, bool aZobrazitDopadovouPlochu,
                      tDxfLimitsWithSum &aDxfLimits);
    tDxf *DejDxfPro3D(const tDxfHotovyObjekt *aHotovyObjekt);
    // Whether a drawing the catalogue gave failed to load (it then holds nothing to draw).
    bool JeVykresChybny(const tDxf *aDxf) const;
    void OdstranZCacheNepouziteDxf(const QStringList *aPouzivane);
    tDxfInterniPolozkyJedenVyrobce *NajdiVyrobce(const QString &aIdVyrobce) const;
    int Count() const { return static_cast<int>(fList.size()); }
    tDxfHotovyObjekt *GetItem(int i) const { return fList.at(static_cast<size_t>(i)).get(); }
    void Clear() {
        fList.clear();
        fVyrobci.clear();
    }

private:
    std::vector<std::unique_ptr<tDxfHotovyObjekt>> fList;
    std::vector<std::unique_ptr<tDxfInterniPolozkyJedenVyrobce>> fVyrobci;
};

// The program's catalogue.
tDxfHotoveObjekty &DxfHotoveObjekty();
// The start-up step: both makers in their folders under the data folder, then the lists.
void DxfKatalogPriStartu(const QString &aSlozkaDat);
// A file of the folder whose name equals the given one ignoring case (files on Linux are
// case-sensitive, the catalogue's names are not); the path as given when there is none.
QString DxfNajdiSoubor(const QString &aSlozka, const QString &aJmeno);
