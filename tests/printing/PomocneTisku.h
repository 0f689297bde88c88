#pragma once
// Shared pieces of the print layout tests: a byte builder for hand-written records, a plan
// element and a layout item that draw a filled box and a text, and a small project with a
// frame, a layout and a plan area.
#include <QByteArray>
#include <QString>
#include <cstring>
#include <memory>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/Barva.h"
#include "printing/OblastTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"
#include "project/Vykres.h"
#include "common/CtyriBodyTerenu.h"
#include "terrain3d/Teren.h"

// Little-endian bytes written field by field, as the format tables give them.
class tBajtyTisku {
public:
    template <typename T> tBajtyTisku &Hodnota(T v) {
        char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        fData.append(b, sizeof(T));
        return *this;
    }
    tBajtyTisku &U8(uint8_t v) { return Hodnota(v); }
    tBajtyTisku &I16(int16_t v) { return Hodnota(v); }
    tBajtyTisku &I32(int32_t v) { return Hodnota(v); }
    tBajtyTisku &U32(uint32_t v) { return Hodnota(v); }
    tBajtyTisku &I64(int64_t v) { return Hodnota(v); }
    tBajtyTisku &F32(float v) { return Hodnota(v); }
    tBajtyTisku &F64(double v) { return Hodnota(v); }
    tBajtyTisku &Mm(double mm) { return I64(int64_t(mm * 10000)); }
    tBajtyTisku &Text(const QString &t) {
        I32(int32_t(t.size()));
        for (QChar c : t) Hodnota<uint16_t>(c.unicode());
        return *this;
    }
    // The string form of files older than 4900: Int32 byte count, Windows-1250 bytes.
    tBajtyTisku &Ansi(const QByteArray &t) {
        I32(int32_t(t.size()));
        fData.append(t);
        return *this;
    }
    tBajtyTisku &Bajty(const QByteArray &b) {
        fData.append(b);
        return *this;
    }
    // The plan element base record in its current form: id, layer, position, angle, line
    // style (width 3, colour, kind 0, dash scale 1), base height, height above terrain, opacity.
    tBajtyTisku &Zaklad(int32_t id, int16_t vrstva, double x, double y, double uhel) {
        I32(id).I16(vrstva).F64(x).F64(y).F64(uhel);
        U8(3).U32(0xFF112233u).I32(0).F32(1.0f);
        return F64(0).F64(0).F32(1.0f);
    }
    // The same in the form of versions 5079 to 6003: an extra byte after the layer, a line
    // style of width and one palette byte, no line kind, no opacity.
    tBajtyTisku &ZakladStary(int32_t id, double x, double y) {
        I32(id).I16(0).U8(0).F64(x).F64(y).F64(0);
        U8(3).U8(1);  // width, palette index 1
        return F64(0).F64(0);
    }
    const QByteArray &Data() const { return fData; }

private:
    QByteArray fData;
};

// The base fields as tBajtyTisku::Zaklad writes them.
inline void NastavZaklad(tPrvekPudorysu &p) {
    p.CaraBgra.Tloustka = 3;
    p.CaraBgra.BarvaBgra = 0xFF112233u;
    p.CaraBgra.TypCary = 0;
    p.CaraBgra.TypCaryMeritko = 1.0f;
}

// A box in element coordinates filled in one colour, with an optional text at its centre.
class tTestovaciBox : public tPrvekPudorysu {
public:
    tTestovaciBox(tProjekt *pr, double x1, double y1, double x2, double y2, TColor barva, QString text = {},
                  double vyskaTextu = 1)
        : tPrvekPudorysu(pr), fX1(x1), fY1(y1), fX2(x2), fY2(y2), fBarva(barva), fText(std::move(text)),
          fVyskaTextu(vyskaTextu) {}
    void Zobraz(tPlatno *kde, double ax, double ay, double) override {
        ++PocetKresleni;
        tUniCanvas *c = kde->UniCanvas;
        if (!c) return;
        c->XXPen.SetColorBgra(Barva::ColorNaBgra(fBarva));
        c->XXPen.SetWidth(1);
        c->Brush.SetColor(fBarva);
        c->Brush.SetStyle(bsSolid);
        const tBod b[4] = {{ax + fX1, ay + fY1}, {ax + fX2, ay + fY1}, {ax + fX2, ay + fY2}, {ax + fX1, ay + fY2}};
        c->Polygon(b, 4);
        if (!fText.isEmpty()) {
            auto l = c->CreateTextLayout(ax + (fX1 + fX2) / 2, ay + (fY1 + fY2) / 2, 0, 0, fVyskaTextu, 0, 1, 1,
                                         QStringLiteral("DejaVu Sans"), false, false, false, false, fText, false,
                                         zlNezalamovat, 1.0);
            if (l) c->DrawTextLayout(l.get(), 0x000000, 1.0);
        }
    }
    double HowFar(double, double) override { return 1e30; }
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return 3; }
    void PripravObalku() override {
        Obalka.x1 = X + std::min(fX1, fX2);
        Obalka.x2 = X + std::max(fX1, fX2);
        Obalka.y1 = Y + std::min(fY1, fY2);
        Obalka.y2 = Y + std::max(fY1, fY2);
    }
    int PocetKresleni = 0;

private:
    double fX1, fY1, fX2, fY2;
    TColor fBarva;
    QString fText;
    double fVyskaTextu;
};

// A project with a 10 m x 10 m rectangle frame whose top-left corner is (0, 10), a
// 200 x 200 mm layout and a plan area at 1:100 whose top-left corner is (-50, 50).
struct tProjektSOblasti {
    tProjekt pr;
    tRamec *ramec;
    tRozvrzeniTisku *rt;
    tOblastTiskuVTisku *oblast;

    tProjektSOblasti() {
        ramec = new tRamec(&pr);
        ramec->X = 0;
        ramec->Y = 10;
        ramec->SetIdPrvku(pr.VsechnyPrvky.DejVolneIdPrvku());
        pr.VsechnyPrvky.Add(ramec);
        rt = new tRozvrzeniTisku(&pr);
        rt->Sirka = Currency::ZCelych(200);
        rt->Vyska = Currency::ZCelych(200);
        rt->SetIdPrvku(pr.Rozvrzeni.DejVolneIdPrvku());
        pr.Rozvrzeni.Add(rt);
        oblast = new tOblastTiskuVTisku(&pr);
        oblast->X = -50;
        oblast->Y = 50;
        oblast->CisloRamce = ramec->IdPrvku();
        oblast->BarvaRameckuBgra = 0;
        rt->Prvky.Add(oblast);
    }
    // A plan element (the project owns it).
    template <typename T> T *PridejDoPlanu(T *p) {
        p->SetIdPrvku(pr.VsechnyPrvky.DejVolneIdPrvku());
        pr.VsechnyPrvky.Add(p);
        return p;
    }
};

// A slope over plan 0..10 x 0..10 (height 0 along y = 0, 10 along y = 10) in two triangles,
// made the project's current terrain. The project owns it.
inline tTeren *PridejSvahTerenu(tProjekt &pr) {
    auto *teren = new tTeren(&pr);
    const double rohy[4][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 10}, {0, 10, 10}};
    SpojCtyriBodyTerenu(&pr, *teren, rohy);
    pr.Teren.Add(teren);
    pr.Vykres.AktTerenIndex = int16_t(pr.Teren.Count() - 1);
    return teren;
}
