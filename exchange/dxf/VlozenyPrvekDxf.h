#pragma once
// A maker's ready-made playground product placed in the plan by reference: the element keeps
// the maker id and the product code and draws the maker's converted drawings from the
// catalogue, a cross when the catalogue has none.
#include <QString>

#include "project/PrvekPudorysu.h"

class tDxf;
class tDxfHotoveObjekty;

class tVlozenyPrvekDxf : public tPrvekPudorysu {
public:
    tVlozenyPrvekDxf(tProjekt *projekt, const QString &idVyrobce) : tPrvekPudorysu(projekt), IdVyrobce(idVyrobce) {}
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }
    // Its place and all it draws (see ObalkaKresby).
    void PripravObalku() override;
    void Zobraz_GL(tPlatno *kde) override;
    void DejPouziteVlozeneDxf(QStringList &seznam) override;
    void PripravBBox2D() override;
    // The item's legend category.
    virtual int16_t DejKategoriiVlozenehoPrvku() const = 0;
    // Whether the plan drawing shows the product's impact area, by the item's own choice or
    // by the drawing settings of the project (shown without a project).
    bool ZobrazitDopadovouPlochu(const tProjekt *projekt) const;

    QString IdVyrobce;
    QString IdVyrobku;
    bool TisknoutVPudorysu = true;
    bool Zobrazit3D = true;
    uint8_t DopadovaPlocha = 0;  // 0 as the drawing settings say, 1 hidden, else shown
    double TrVyska = 0;

protected:
    uint16_t PopisPrvku(tWhoAmi *kdo, uint16_t kod, const QString &vzor) const;
    // The catalogue the items draw from; tests may hand in their own.
    static tDxfHotoveObjekty &Katalog();
};

class tVlozenyPrvekDxf_Saternus : public tVlozenyPrvekDxf {
public:
    explicit tVlozenyPrvekDxf_Saternus(tProjekt *projekt) : tVlozenyPrvekDxf(projekt, QStringLiteral("Saternus")) {}
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int16_t DejKategoriiVlozenehoPrvku() const override { return 74; }
};

class tVlozenyPrvekDxf_Herold : public tVlozenyPrvekDxf {
public:
    explicit tVlozenyPrvekDxf_Herold(tProjekt *projekt) : tVlozenyPrvekDxf(projekt, QStringLiteral("Herold")) {}
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int16_t DejKategoriiVlozenehoPrvku() const override { return 79; }
};
