#pragma once
// The parameters of the two 3D views: where the camera stands and looks, how wide it sees,
// fog, a background photograph, and for axonometry a scale and a vertical section. The same
// records hold a project's last-used view settings, a 3D window's information and the saved
// view elements.
#include <QString>
#include <cstdint>
#include <memory>

#include "core/Barva.h"
#include "core/SpolecneTypy.h"
#include "project/Slunce.h"

class TStream;

class tMlhaObj {
public:
    tMlhaObj() { Vynuluj(); }
    void Vynuluj();
    void Assign(const tMlhaObj *zdroj);
    // Zapnuta, Int32 density, then the colour (a palette byte in files before 509.6).
    void Put(TStream &s) const;
    void Get(TStream &s);

    bool Zapnuta = false;
    int32_t Hustota = 5;  // thousandths
    TAlphaColor BarvaBgra = Barva::PaletaBgra[244];
};

class tFotografieObj {
public:
    tFotografieObj() { Vynuluj(); }
    void Vynuluj();
    // A missing source changes nothing.
    void Assign(const tFotografieObj *zdroj);
    void Put(TStream &s) const;
    void Get(TStream &s);

    bool Zapnuta = false;
    QString Soubor;
    double ZornyUhel = 54.5;  // the photograph's horizontal angle of view, degrees
};

class tParPerspektiva0Obj : public tPar3D0Obj {
public:
    tParPerspektiva0Obj();
    tParPerspektiva0Obj(const tParPerspektiva0Obj &) = delete;
    tParPerspektiva0Obj &operator=(const tParPerspektiva0Obj &) = delete;

    void Vynuluj();
    // Resets first; the three limited values go through their setters.
    void Assign(const tParPerspektiva0Obj *zdroj);
    void Put(TStream &s) const;
    // celeOkno: the record is part of a window's information (older windows lack the fog).
    void Get(TStream &s, bool celeOkno);

    double Horizont() const { return fHorizont; }
    double ZornyUhel() const { return fZornyUhel; }
    double SklonPohledu() const { return fSklonPohledu; }
    void SetHorizont(double v);      // 10..90
    void SetZornyUhel(double v);     // 15..120
    void SetSklonPohledu(double v);  // -90..90

    double fHorizont = 50;
    double fZornyUhel = 60;
    double fSklonPohledu = 0;
    double StredX = 0;
    double StredY = 0;
    double StredZ = 1.8;
    bool VyskaDleTerenu = true;
    double Otoceni = 0;
    std::unique_ptr<tMlhaObj> MlhaObj;
    uint8_t Rezim = 0;
    std::unique_ptr<tFotografieObj> Fotografie;
};

class tParAxonometrie0Obj : public tPar3D0Obj {
public:
    tParAxonometrie0Obj() { Vynuluj(); }
    tParAxonometrie0Obj(const tParAxonometrie0Obj &) = delete;
    tParAxonometrie0Obj &operator=(const tParAxonometrie0Obj &) = delete;

    void Vynuluj();
    void Assign(const tParAxonometrie0Obj *zdroj);
    void Put(TStream &s) const;
    void Get(TStream &s, bool celeOkno);

    double Nadhled() const { return fNadhled; }
    double Meritko() const { return fMeritko; }
    void SetNadhled(double v);  // 0..90
    void SetMeritko(double v);  // 10..1,000,000

    double fNadhled = 30;
    double fMeritko = 100;
    double StredX = 0;
    double StredY = 0;
    double Otoceni = 30;
    bool RezZapnout = false;
    tRez Rez{{-10, 0}, {10, 0}};
    double RezDelka = 3.0;
};


// The records a 3D window works with: the stored parameters and the values computed from them.
class tParPerspektivaObj : public tParPerspektiva0Obj {
public:
    tSlunce Slunce;
};

class tParAxonometrieObj : public tParAxonometrie0Obj {
public:
    double Sin3D = 0, Cos3D = 0, PlochaSin = 0, PlochaCos = 0, VyskaSin = 0, VyskaCos = 0;
    tSlunce Slunce;
};
