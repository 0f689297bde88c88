#pragma once
// The attached shapefile underlay: a plan element that shows an ESRI shapefile by its file
// name, placed by its own shift and rotation, with its colours and point symbols. The file
// is read on first use and never written back.
#include <QString>
#include <memory>

#include "exchange/shapefile/EsriShp.h"
#include "project/PrvekPudorysu.h"

class tVlozenyPodkladShp : public tPrvekPudorysu {
public:
    explicit tVlozenyPodkladShp(tProjekt *projekt);
    ~tVlozenyPodkladShp() override;

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    // The lines and point symbols in the 3D picture, at height 0, in Barva3DBgra.
    void Zobraz_GL(tPlatno *kde) override;
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override;
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    void ZmenBodCary(int16_t, int32_t, uint32_t, const tVrchol &) override {}
    int32_t DejTypCary(int16_t cara) const override;
    // The underlay is placed only by its shift and rotation.
    void Move(double, double) override {}
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return 21; }
    void PripravObalku() override;
    // Where the underlay lies: the middle of what it draws. Its position stays at the origin,
    // since the shift and the turn place the file's shapes. A file that is not there or holds
    // no points leaves the origin its shift refers to.
    bool DejStredPrvku(double &x, double &y) override;
    void DejSouradnicePrvku(const IVystupSouradnic *okno, QStringList *cil) override;
    void PrichytKPrvku(const tPrichytavani *volby, const tBod &bod, tBod &prichyceny, double &minimum,
                       int32_t &druhCile) override;

    // Loads the file on demand; a failed load is not tried again until OdstranNactenyPodklad.
    // Returns whether a file is loaded. Never raises.
    bool ZajistiNacteniPodkladu() const;
    void OdstranNactenyPodklad();
    std::unique_ptr<tEsriZobrazeni> PripravEsriZobrazeni() const;
    tEsriShp *EsriShp() const { return fEsriShp.get(); }
    bool ChybaPriNacitaniPodkladu() const { return fChybaPriNacitaniPodkladu; }
    // How many times the file was read (a failing file is read once).
    int PocetNacteni() const { return fPocetNacteni; }
    // The warning the last load gave (a cut or damaged file, shapes of a type the underlay
    // does not draw, an attribute table cut short); empty for a whole file drawn whole.
    QString Varovani() const { return fVarovani; }

    QString Soubor;
    QString PoznamkaKPodkladu;
    bool Zobrazit2D = true;
    bool Zobrazit3D = false;
    double PosunX = 0, PosunY = 0, PosunZ = 0;
    double Rotace = 0;
    TAlphaColor Barva2DBgra;
    TAlphaColor Barva3DBgra;
    uint8_t SymbolBodu = kSymbolRovnyKrizek;
    int32_t SymbolBodu2DVelikostPx = 7;
    double SymbolBodu3DVelikostM = 1.0;
    uint8_t KodovaniZnakuVDbf = 0;

private:
    // A file that cannot be read (moved, deleted, never chosen) still leaves a mark in the
    // plan at the underlay's origin, in the element's pen, so that it can be seen, selected
    // and mended. PolomerZastupce: its half side in plan units.
    void NakresliZastupce(tPlatno *kde);
    static double PolomerZastupce(const tPlatno *kde);
    mutable std::unique_ptr<tEsriShp> fEsriShp;
    mutable bool fChybaPriNacitaniPodkladu = false;
    mutable int fPocetNacteni = 0;
    mutable QString fVarovani;  // the warning of a cut or damaged file, shown once per load
};
