#pragma once
// Contexts, a small databank and project stand-ins for the tests of the planted elements and
// the utility networks.
#include <QTemporaryDir>
#include <cmath>
#include <memory>

#include "canvas/PlatnoDat.h"
#include "common/ZaznamovyCanvas.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "plantdb/CislovaniRostlin.h"
#include "plantdb/DrevinyPomocne.h"
#include "plantdb/PrevodDrevin.h"

// A context of k device units per plan metre, y down on the device, nothing culled.
struct tKontext {
    explicit tKontext(double k = 10) {
        kde.fKX = k;
        kde.fKY = -k;
        kde.LimX1 = kde.LimY1 = -1e6;
        kde.LimX2 = kde.LimY2 = 1e6;
        kde.BezierNLQ1 = 1e-4;
        canvas = new tZaznamovyCanvas(&kde);
        kde.NastavUniCanvas(std::unique_ptr<tUniCanvas>(canvas));
    }
    // Device point back in plan metres.
    tBod Plan(const QPointF &p) const { return {p.x() / kde.fKX, p.y() / kde.fKY}; }
    tPlatno kde;
    tZaznamovyCanvas *canvas;
};

// Record 0 a broadleaved tree, 1 a conifer tree, 2 a broadleaved shrub, 3 a climber, 4 a perennial.
inline std::vector<tDrevina> ZkusebniRostliny() {
    std::vector<tDrevina> v;
    const char *nazvy[] = {"Tilia cordata", "Picea abies", "Cornus alba", "Hedera helix", "Salvia nemorosa"};
    for (int i = 0; i < 5; ++i) {
        tDrevina d = Drevina(uint16_t(i + 1), 0, QString::fromLatin1(nazvy[i]));
        d.TypPolozky = i == 4 ? 10 : 0;
        d.Cha.Typ = i == 1 ? 0 : 1;
        d.Cha.Vzrust = i == 2 ? 1 : i == 3 ? 2 : 0;
        d.Cha.Vyska = 1500;
        d.Cha.Sirka = 800;
        d.Cha.Vek = 60;
        DrevinyDat::VychoziRust(d.Cha.Rust);
        v.push_back(d);
    }
    return v;
}

// The stand-in project settings with a small databank, restored afterwards.
struct tProstredi {
    tSlozka slozka;
    std::unique_ptr<tDreviny> db;
    tCislovaniRostlin cislovani;
    tDrevinyMale male;
    tRostlinyVProjektu puvodni;
    std::map<int, std::pair<int, QString>> cisla;
    tProstredi() : puvodni(RostlinyVProjektu::Vychozi()) {
        ZapisSoubor(slozka.Soubor(QStringLiteral("Dreviny.dat")), Databanka(ZkusebniRostliny()));
        db = std::make_unique<tDreviny>(slozka.Cesta(), slozka.Cesta());
        auto &p = RostlinyVProjektu::Vychozi();
        p = tRostlinyVProjektu{};
        p.Databanka = db.get();
        p.DrevinyMale = &male;
        p.Cislovani = &cislovani;
        p.DejCisloRostliny = [this](int16_t rost, int32_t &cislo, QString &zkratka) {
            const auto it = cisla.find(rost);
            if (it == cisla.end()) return false;
            cislo = it->second.first;
            zkratka = it->second.second;
            return true;
        };
    }
    ~tProstredi() { RostlinyVProjektu::Vychozi() = puvodni; }
    tRostlinyVProjektu &P() { return RostlinyVProjektu::Vychozi(); }
};
