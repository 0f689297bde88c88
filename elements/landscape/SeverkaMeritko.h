#pragma once
// Two drawing annotations of the plan and of print layouts: the north arrow, which points
// where the project's north lies, and the graphic scale bar. In the plan their lengths are
// metres, on a print layout paper millimetres.
#include <QString>

#include "project/PrvekPudorysu.h"

class IRozvrzeniProAnotace;

class tSeverka : public tPrvekPudorysu {
public:
    explicit tSeverka(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return parBezUhlu | parBodVlozeni | parNelzePreklopit; }
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void PripravObalku() override;
    void PripravBBox2D() override;

    // The direction the arrow points, radians from +x: the project's north (degrees, 0 up)
    // and on a layout the turn of its largest plan area.
    double SmerSeveru(const tPlatno *kde) const;

    double Prumer = 3.0;
    int32_t Typ = 0;
    QString Pismo;
    QString OznaceniSeveru = QStringLiteral("S");
    bool ZobrazitOznaceniSeveru = false;
    bool RozvrzeniTiskuPrizpusobitSmer = true;
};

class tMeritko : public tPrvekPudorysu {
public:
    explicit tMeritko(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override { return 1; }
    int32_t DejPocetBodu(int16_t cara) const override { return cara == 0 ? 1 : 0; }
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &novy) override;
    int32_t DejTypCary(int16_t) const override { return 0x4001; }
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return parMaCary | parBodVlozeni | parNelzePreklopit; }
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void ImportZeStareVerze_Get(TStream &s, tImportInfo &info) override;
    void PripravObalku() override;
    void PripravBBox2D() override;
    void Oprav(bool &opraveno, bool &odstranit) override;

    // Metres of the plan per unit of the bar: 1 in the plan, M / 1000 on a layout.
    double KoeficientMeritka() const;

    // The most divisions a bar draws; a finer division of a long bar is coarsened by tens.
    static constexpr int kMaxDilku = 10000;

    double Sirka = 10;
    QString Pismo;
    double VelikostPisma = 0.8;
    uint8_t Umisteni = 0;  // numbers 0 above the bar, 1 below
    double NejmensiDilek = 1.0;
    bool DvojitaCara = true;
    bool VybarvitPrvnich10 = true;
    double PouzitMeritko = 0;

    // Set by a repair of an old layout bar without its own scale.
    bool Opravil = false;

private:
    int32_t fVerzeCteni = 0;  // the version the record was read at; 0 when not read
};

namespace Anotace {
// The print layout the element lies on, or none.
const IRozvrzeniProAnotace *RozvrzeniPrvku(const tObjektHT &prvek);
// A number in the general format: shortest form, up to 15 significant digits, the user's
// decimal separator, no thousands separators.
QString ObecneCislo(double v);
} // namespace Anotace
