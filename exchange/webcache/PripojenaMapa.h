#pragma once
// The attached raster map of older projects (kind 902): a picture file with its scale,
// resolution and placement. It is only carried: it draws nothing, is never picked or moved,
// and the project's repair after loading removes it. Its record is kept exactly meanwhile.
#include <QString>
#include <cstdint>

#include "core/Barva.h"
#include "project/ObjektHT.h"

enum class tTypPripojeneMapy : uint8_t { tMapa_PCX = 0 };

class tPripojenaMapa : public tObjektHT {
public:
    explicit tPripojenaMapa(tProjekt *projekt);

    // The record has no id and no layer: the kind code, then the fields.
    void Put(TStream &s) const override;
    // After reading, the map is hidden.
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *, double, double, double) override {}
    double HowFar(double, double) override { return 1e20; }
    void Move(double, double) override {}
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    int32_t Param() const override { return parBezUhlu; }
    void Oprav(bool &opraveno, bool &odstranit) override;

    QString Soubor;
    QString Komentar;
    double Meritko = 200;
    double Zoom = 100;
    uint16_t xDPI = 100, yDPI = 100;
    int32_t xTotal = 0, yTotal = 0;
    uint8_t BituNaPixel = 0;
    double Sirka = 0, Vyska = 0;
    double x = 0, y = 0;
    bool Zobrazit = false;
    bool Inverze = true;
    TAlphaColor BarvaBgra = Barva::PaletaBgra[1];
    bool PruhlednaCerna = true;
    uint8_t Typ = uint8_t(tTypPripojeneMapy::tMapa_PCX);
};
