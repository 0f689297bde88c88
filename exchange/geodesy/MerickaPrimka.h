#pragma once
// The measuring line: a baseline laid out in the garden and points measured from it by the
// orthogonal method, each by its chainage along the line and the length of the perpendicular.
// The points are kept in the baseline's own coordinates, so moving or turning the baseline
// carries them along.
#include <QString>
#include <memory>
#include <vector>

#include "project/PrvekPudorysu.h"

class tBodMerickePrimkyObj {
public:
    QString Poznamka;
    double X = 0;  // the perpendicular, positive to the right of the baseline's direction
    double Y = 0;  // the chainage from the baseline's start

    // "%.2n" when the number has at most two decimals, else "%.6n" (the user's format).
    static QString FormatujCisloProEditaci(double aCislo);
};

using tBodyMerickePrimky = std::vector<std::unique_ptr<tBodMerickePrimkyObj>>;

class tMerickaPrimka : public tPrvekPudorysu {
public:
    explicit tMerickaPrimka(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override { return 2; }
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) override;
    int32_t DejTypCary(int16_t cara) const override { return cara == 1 ? 30721 : 16385; }
    void PridejBod(double x, double y, int16_t &nCara, int32_t &nBod) override;
    void OdstranBod(int16_t cara, int32_t bod, int16_t &nCara, int32_t &nBod) override;
    bool ZmenilBod(tPlatno *kde, int16_t cara, int32_t bod) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return 7; }

    virtual tBod Lokalni2Absolutni(double lx, double ly) const;
    virtual void Absolutni2Lokalni(double x, double y, double &lx, double &ly) const;
    tBodMerickePrimkyObj *PridejOrtoBod(const QString &aPoznamka, double aX, double aY);
    tBodMerickePrimkyObj *PridejOrtoBod(std::unique_ptr<tBodMerickePrimkyObj> aBod);

    int PocetBoduMerickePrimky() const { return int(fBody.size()); }
    tBodMerickePrimkyObj *DejBodMerickePrimky(int aPoradi) const;
    void OdstranBodMerickePrimky(int aPoradi);
    void OdstranBodyMerickePrimky() { fBody.clear(); }
    void SeradBodyMerickePrimky();
    int NajdiOrtoBod(const QString &aPoznamka, double aX, double aY) const;
    void UlozBodyMerickePrimky(TStream &s) const;
    // Reading a list that breaks off raises the stream error; the points read before stay.
    void NactiBodyMerickePrimky(TStream &s);
    double DejDelkuMerickePrimky() const;

    double KonecX = 0, KonecY = 3;
    QString Nazev = QStringLiteral("MP");
    bool Polarni = false;
    QString Pismo = QStringLiteral("Arial");
    double VelikostPisma = 0.5;
    uint8_t CaraHlavni = 0, CaraVedlejsi = 0;
    int16_t PocetDesetinnychMist = 2;

    // The drawing position while the element is dragged (else its start).
    bool Tazeno = false;
    double TazenoX = 0, TazenoY = 0;

private:
    tBodyMerickePrimky fBody;
    tProjekt *fProjekt;  // the project it was made for
};
