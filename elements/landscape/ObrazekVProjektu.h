#pragma once
// A picture placed in the plan or on a print layout: a box of given width and height centred on
// the insertion point and turned by the element's angle, with an optional frame, colour
// adjustments that differ between screen and printer, and two marked points by which the user
// scales and turns the picture to a known distance (a scanned plan used as an underlay).
#include "elements/landscape/VlozenyObrazek.h"
#include "project/PrvekPudorysu.h"

class tObrazekVProjektu : public tPrvekPudorysu {
public:
    explicit tObrazekVProjektu(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    void PripravBBox2D() override;
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override { return 3; }
    int32_t DejPocetBodu(int16_t cara) const override { return cara == 0 || cara == 2 ? 4 : cara == 1 ? 2 : -1; }
    tBodCary DejBodCary(int16_t cara, int32_t bod) const override;
    void ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &v) override;
    int32_t DejTypCary(int16_t cara) const override;
    bool PovolenoOrto(int16_t cara, int32_t) const override { return cara == 1; }
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return parMaCary; }
    void PripravObalku() override;
    // A metafile picture kept in the project becomes raster data; one that cannot be rendered
    // stays with its element, draws its cross and the user is told once: nothing is lost.
    void Oprav(bool &opraveno, bool &odstranit) override;

    void ObnovObrazek() { VlozenyObrazek.Obnov(); }
    // The picture rectangle inside the box at the picture's own aspect ratio, centred, as
    // (left, top, right, bottom) in the element's frame; the whole box when the picture has no
    // size or its ratio is not kept.
    void DejObdelnikObrazku(double &l, double &t, double &r, double &b, bool jenRozmery);

    double Sirka = 6.0, Vyska = 4.0;
    // mutable: the marked points' places depend on the prepared picture's size.
    mutable tVlozenyObrazek VlozenyObrazek;
    bool KreslitRamecek = true;
    bool InverzeObrazovka = false, InverzeTiskarna = false;
    bool Prebarvit = false;
    TAlphaColor NovaBarvaBgra;
    uint8_t JasMinimalni = 0, JasMaximalni = 255;
    double ZadaneMeritko = 100, ZadanaUprava = 100;
    tBod ZadanyBod1{0.2, 0.2}, ZadanyBod2{0.8, 0.8};
    double ZadanaDelka = 0;

    static constexpr double kNejmensiRozmer = 0.01;
    // The progress note while a metafile of an older project is converted.
    static const QString kTextPrevoduMetafile;
};
