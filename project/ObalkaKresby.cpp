#include "project/ObalkaKresby.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cmath>
#include <memory>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/UniCanvasPainter.h"
#include "core/Obalky.h"
#include "project/ObjektHT.h"

namespace {

// Draws nothing: gathers the box of every point it is given, in project coordinates.
class tMericiCanvas : public tUniCanvas {
public:
    using tUniCanvas::tUniCanvas;

    void Line(double x1, double y1, double x2, double y2) override {
        Bod(x1, y1);
        Bod(x2, y2);
    }
    void Ellipse(double x1, double y1, double x2, double y2) override {
        Bod(x1, y1);
        Bod(x2, y2);
    }
    // An arc by its points: a short arc must not widen the box by its whole circle.
    void Arc(double cx, double cy, double rx, double ry, double startAngle, double endAngle) override {
        if (startAngle > endAngle) endAngle += 2 * M_PI;
        for (int i = 0; i <= 64; ++i) {
            const double a = startAngle + (endAngle - startAngle) * i / 64;
            Bod(cx + rx * std::cos(a), cy + ry * std::sin(a));
        }
    }
    void PolyLine(const tBod *body, int pocetBodu) override {
        for (int i = 0; body && i < pocetBodu; ++i) Bod(body[i].xx, body[i].yy);
    }
    void Polygon(const tBod *body, int pocetBodu) override { PolyLine(body, pocetBodu); }
    void PolygonWithHoles(const std::vector<const tBod *> &casti, const std::vector<int> &pocty) override {
        for (size_t i = 0; i < casti.size() && i < pocty.size(); ++i) PolyLine(casti[i], pocty[i]);
    }
    void Point(double x, double y) override { Bod(x, y); }
    void Point5(double x, double y) override { Bod(x, y); }
    // Texts are laid out as the screen lays them out (with fonts, so only where the program
    // has them) and widen the box by the turned box of their lines.
    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(double x1, double y1, double sirkaPole, double vyskaPole,
                                                           double velikostPisma, double uhel, uint8_t alignX,
                                                           uint8_t alignY, const QString &pismo, bool tucne,
                                                           bool kurziva, bool podtrzene, bool skrtnute,
                                                           const QString &text, bool oriznout, tZalamovani zalamovani,
                                                           double radkovani) override {
        if (!MeritTexty || !(velikostPisma > 0) || !std::isfinite(velikostPisma) || !std::isfinite(x1) ||
            !std::isfinite(y1) || !std::isfinite(uhel) || text.isEmpty() ||
            !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return nullptr;
        return std::make_unique<tUniCanvasTextLayout_Painter>(&fPlatnoTextu, x1, y1, sirkaPole, vyskaPole, velikostPisma,
                                                              uhel, alignX, alignY, pismo, tucne, kurziva, podtrzene,
                                                              skrtnute, text, oriznout, zalamovani, radkovani, nullptr);
    }
    void DrawTextLayout(tUniCanvasTextLayout *t, TColor, double natazeni) override {
        auto *l = dynamic_cast<tUniCanvasTextLayout_Painter *>(t);
        if (!l) return;
        QRectF r = l->ObsahZarizeni();
        if (l->Oriznout()) r &= QRectF(QPointF(0, 0), l->PoleZarizeni());
        if (!r.isValid()) return;
        const double sx = natazeni > 0 ? natazeni : 1;
        const double c = std::cos(l->UhelRad), s = std::sin(l->UhelRad);
        // The box goes right and down from its corner (X1, Y1) and turns counter-clockwise
        // about it.
        for (const QPointF &p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
            const double dx = p.x() * sx / kNaZarizeni, dy = -p.y() / kNaZarizeni;
            Bod(l->X1 + dx * c - dy * s, l->Y1 + dx * s + dy * c);
        }
    }

    bool MeritTexty = false;
    bool Nakresleno = false;
    tObalka Obalka;

private:
    // Texts are laid out at 100 device units to the project unit: fine enough for their
    // widths, with fonts of an ordinary size.
    static constexpr double kNaZarizeni = 100;
    struct tPlatnoTextu : tPlatno {
        tPlatnoTextu() {
            fKX = fKY = kNaZarizeni;
            fKoef = kNaZarizeni;
        }
    } fPlatnoTextu;
    // A point that is no finite number (a damaged element) widens nothing.
    void Bod(double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        if (!Nakresleno) Obalka.NastavPrazdnouObalku(x, y);
        else Obalka.ZvetsiOBod(x, y);
        Nakresleno = true;
    }
};

} // namespace

namespace ObalkaKresby {

void NastavPlatnoVPlanu(tPlatno &platno, const tProjekt *projekt, std::unique_ptr<tUniCanvas> canvas) {
    platno.Meritko = 1;
    platno.PosunX = platno.PosunY = 0;
    platno.fKX = platno.fKY = 1000;
    platno.fKoef = 1000;
    platno.dpiX = platno.dpiY = 300;
    platno.LimX1 = platno.LimY1 = -1000000;
    platno.LimX2 = platno.LimY2 = 1000000;
    platno.BezierNLQ0 = 0.04;
    platno.BezierNLQ1 = 0.0025;
    platno.Pozadi = 0xFFFFFF;
    platno.RastrKrat = 1;
    platno.Projekt = projekt;
    platno.NastavUniCanvas(std::move(canvas));
    platno.SpocitejTloustkyCar(false, 1);
}

bool RozsirOKresbu(tObjektHT &prvek, tObalka &obalka, bool sTexty) {
    tPlatno platno;
    auto canvas = std::make_unique<tMericiCanvas>(&platno);
    tMericiCanvas *mereni = canvas.get();
    mereni->MeritTexty = sTexty;
    NastavPlatnoVPlanu(platno, prvek.DejProjekt(), std::move(canvas));
    // What a selected element adds (handles, reach circles) is no part of the element.
    const uint8_t sel = prvek.Sel;
    prvek.Sel = 0;
    try {
        prvek.Zobraz(&platno, prvek.GetX(), prvek.GetY(), 0);
    } catch (...) {
        prvek.Sel = sel;
        throw;
    }
    prvek.Sel = sel;
    if (!mereni->Nakresleno) return false;
    obalka.ZvetsiOObalku(mereni->Obalka);
    return true;
}

} // namespace ObalkaKresby
