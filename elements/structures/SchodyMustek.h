#pragma once
// Garden stairs and plank footbridges laid along an axis the user draws: the stairs fit their
// steps between the ground heights at both ends by the stride rule, with landings and a width
// changing from start to end; the footbridge lays planks with gaps along its axis under an
// optional arch. Both add side boards, railing bars and posts.
#include <cstdint>
#include <functional>
#include <vector>

#include "canvas/textury/Material.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "project/Lomenice.h"

// One tread, landing or plank: the quadrilateral with its start edge (a left, b right) and
// its end edge (c right, d left), looking along the axis.
struct tDilekOsy {
    tBod a, b, c, d;
    double sirkaZacatek = 0, sirkaKonec = 0;  // total width at the start and end edge
    double vyska = 0;                          // stairs: the tread's top
    bool podesta = false;                      // stairs: a landing
    bool sloupek = false;                      // carries a railing post
    bool prvni = false, posledni = false;
    bool bezMezery = false;                    // footbridge: too short for its gap
    tBod pa, pb, pc, pd;                       // footbridge: the plank between its gaps
};

// The computed measures of a flight of stairs.
struct tRozmerySchodu {
    int pocetStupnu = 0, pocetPodest = 0;
    double vyskaStupne = 0;  // riser height, unsigned
    double prevyseni = 0;    // rise per step, signed
    double stupnice = 0;     // tread length
    double krok = 0;         // stride: a landing's length
    double delka = 0;        // axis length
    std::vector<tDilekOsy> dilky;
};

// Stairs and footbridges: a walked polyline with a main material, railings on either side
// with their posts, side boards and the heights of both ends above the ground.
class tLomeniceSeZabradlim : public tLomenice {
public:
    explicit tLomeniceSeZabradlim(tProjekt *projekt) : tLomenice(projekt) {}
    // The box of all it draws (see ObalkaKresby): the treads or planks and the side boards
    // reach out beside the axis.
    void PripravObalku() override;
    void VratitVychoziTvar() override;
    void DejExterniTextury(tExterniTextury *pouzite) override;

    tMaterial Material;
    double VyskaZabradli = 0.7, RoztecZabradli = 1.2, PrumerSloupkuZabradli = 0.05;
    uint8_t ZabradliVlevo = 0, ZabradliVpravo = 0;
    tMaterial MaterialZabradli;
    tMaterial MaterialSloupkuZabradli;
    double VyskaPostranic = 0.1, SirkaPostranic = 0.08;
    tMaterial MaterialPostranic;
    double NadZemiZacatek = 0, NadZemiKonec = 0;
    tTrCache Tr;

protected:
    void AssignZabradli(const tLomeniceSeZabradlim &z);
    // The record's tail both kinds write alike: the side boards and the end heights.
    void PutPostranice(TStream &s) const;
    void GetPostranice(TStream &s);
};

class tSchody : public tLomeniceSeZabradlim {
public:
    explicit tSchody(tProjekt *projekt);
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Zobraz_GL(tPlatno *kde) override;
    // The axis's box grown by twice the wider end on every side, so that a plan window culls
    // stairs it cannot show instead of laying out their dense axis on every repaint.
    void PripravBBox2D() override;
    bool Model3DZeZaznamu() const override { return true; }

    // The layout of steps and landings along the axis placed at (ax, ay) and turned by au
    // more, between the end heights z0 and z1 (raises included by the caller).
    tRozmerySchodu Rozvrhni(double ax, double ay, double au, double z0, double z1) const;
    // The axis in absolute plan coordinates.
    std::vector<tBod> Osa(double ax, double ay, double au) const;

    double SirkaSchoduNaZacatku = 1.0, SirkaSchoduNaKonci = 1.0;
    double DelkaKroku = 0.63;
    double TloustkaStupne = 0;
    uint8_t PodestaPo = 0;
};

class tMustek : public tLomeniceSeZabradlim {
public:
    explicit tMustek(tProjekt *projekt);
    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Zobraz_GL(tPlatno *kde) override;
    // The axis's box grown by twice the deck's width on every side.
    void PripravBBox2D() override;
    bool Model3DZeZaznamu() const override { return true; }

    // The planks along the axis placed at (ax, ay) and turned by au more.
    std::vector<tDilekOsy> Prkna(double ax, double ay, double au) const;
    // The number of railing posts for n division points; 0 without posts.
    int PocetSloupku(int pocetBodu) const;
    // The arch actually drawn over a chord of length C: limited to half the chord.
    double VyskaObloukuNad(double C) const;
    // The deck height at a plan point between the ends A (height zA) and B (height zB).
    double VyskaPaluby(const tBod &A, const tBod &B, double zA, double zB, const tBod &p, bool sTerenem) const;

    double SirkaMustku = 1.0, TloustkaPrkna = 0.05, VyskaOblouku = 0.15;
    double SirkaPrkna = 0.2, SirkaMezery = 0;
};

namespace SchodyMustek {
// Points along a polyline every krok metres of its length (the last piece may be shorter),
// the start first; at most maxBodu points (an empty list when more would be needed).
std::vector<tBod> RozdelOsu(const std::vector<tBod> &osa, double krok, size_t maxBodu);
// Which segments of S carry one of l railing posts: the first post on segment prvni, then
// spread evenly so that the last one stands on the last segment.
std::vector<bool> RozmistiSloupky(int S, int l, int prvni);
} // namespace SchodyMustek
