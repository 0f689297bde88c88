#pragma once
// A paint device that keeps what a painter draws on it, each call with the pen, brush,
// antialiasing, opacity and transform that were in force, so that a plain QPainter can draw
// the very same shapes, texts and pictures in the very same state afterwards. The benchmarks compare the canvas
// with that replay: the difference is what our own drawing code adds, not what the painter
// spends on pens and smooth edges.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QString>
#include <QTransform>
#include <memory>
#include <vector>

struct tStavMalovani {
    QPen Pero;
    QBrush Stetec;
    bool Vyhlazeni = false;
    qreal Pruhlednost = 1;
    QTransform Transformace;
    bool operator==(const tStavMalovani &o) const {
        return Pero == o.Pero && Stetec == o.Stetec && Vyhlazeni == o.Vyhlazeni && Pruhlednost == o.Pruhlednost &&
               Transformace == o.Transformace;
    }
};

struct tTvarMalovani {
    enum tDruh { Polygon, Lomena, Usecky, Elipsa, Cesta, Text, Obrazek, Pixmapa } Druh = Polygon;
    int Stav = 0;  // index into tZaznamMalovani::Stavy
    Qt::FillRule Vypln = Qt::OddEvenFill;
    QPolygonF Body;
    std::vector<QLineF> Cary;
    QRectF Obdelnik;  // an ellipse's box; a picture's target
    QPainterPath Tvar;
    // A text item: drawn again as text from its baseline point in its font, laid out anew as
    // the painter laid out the original call.
    QPointF Bod;
    QString Retezec;
    QFont Pismo;
    // A picture with the part of it drawn (both shared with the painted one, not copied).
    QRectF Zdroj;
    QImage Obraz;
    QPixmap Pixmap;
};

class tZaznamMalovani : public QPaintDevice {
public:
    tZaznamMalovani(int sirka, int vyska) : fSirka(sirka), fVyska(vyska), fEngine(this) {}
    ~tZaznamMalovani() override = default;

    std::vector<tStavMalovani> Stavy;
    std::vector<tTvarMalovani> Tvary;
    // Calls the replay does not repeat (clipping); a non-zero count says the replay is not the
    // whole picture.
    int Vynechano = 0;
    int Textu = 0, Obrazku = 0;  // text items and pictures kept
    int TextuMimo = 0;           // text items wholly outside the device, not kept

    QPaintEngine *paintEngine() const override { return const_cast<tEngine *>(&fEngine); }

    // Draws everything kept, setting the state only where it changed.
    void Prehraj(QPainter &q) const {
        int stav = -1;
        for (const tTvarMalovani &t : Tvary) {
            if (t.Stav != stav) {
                stav = t.Stav;
                const tStavMalovani &s = Stavy[size_t(stav)];
                q.setPen(s.Pero);
                q.setBrush(s.Stetec);
                q.setRenderHint(QPainter::Antialiasing, s.Vyhlazeni);
                q.setOpacity(s.Pruhlednost);
                q.setTransform(s.Transformace);
            }
            switch (t.Druh) {
            case tTvarMalovani::Polygon: q.drawPolygon(t.Body, t.Vypln); break;
            case tTvarMalovani::Lomena: q.drawPolyline(t.Body); break;
            case tTvarMalovani::Usecky: q.drawLines(t.Cary.data(), int(t.Cary.size())); break;
            case tTvarMalovani::Elipsa: q.drawEllipse(t.Obdelnik); break;
            case tTvarMalovani::Cesta: q.drawPath(t.Tvar); break;
            case tTvarMalovani::Text:
                q.setFont(t.Pismo);
                q.drawText(t.Bod, t.Retezec);
                break;
            case tTvarMalovani::Obrazek: q.drawImage(t.Obdelnik, t.Obraz, t.Zdroj); break;
            case tTvarMalovani::Pixmapa: q.drawPixmap(t.Obdelnik, t.Pixmap, t.Zdroj); break;
            }
        }
    }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return fSirka;
        case PdmHeight: return fVyska;
        case PdmWidthMM: return int(fSirka * 25.4 / 96);
        case PdmHeightMM: return int(fVyska * 25.4 / 96);
        case PdmNumColors: return 0;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class tEngine : public QPaintEngine {
    public:
        explicit tEngine(tZaznamMalovani *z) : QPaintEngine(QPaintEngine::AllFeatures), fZ(z) {}
        bool begin(QPaintDevice *) override {
            fStav = tStavMalovani();
            fUlozeny = -1;
            return true;
        }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        void updateState(const QPaintEngineState &s) override {
            const auto f = s.state();
            if (f & DirtyPen) fStav.Pero = s.pen();
            if (f & DirtyBrush) fStav.Stetec = s.brush();
            if (f & DirtyHints) fStav.Vyhlazeni = s.renderHints().testFlag(QPainter::Antialiasing);
            if (f & DirtyOpacity) fStav.Pruhlednost = s.opacity();
            if (f & DirtyTransform) fStav.Transformace = s.transform();
            if (f & (DirtyClipPath | DirtyClipRegion)) ++fZ->Vynechano;
        }
        void drawPolygon(const QPointF *body, int pocet, PolygonDrawMode rezim) override {
            tTvarMalovani &t = Novy(rezim == PolylineMode ? tTvarMalovani::Lomena : tTvarMalovani::Polygon);
            t.Vypln = rezim == WindingMode ? Qt::WindingFill : Qt::OddEvenFill;
            t.Body = QPolygonF(QList<QPointF>(body, body + pocet));
        }
        void drawLines(const QLineF *cary, int pocet) override {
            tTvarMalovani &t = Novy(tTvarMalovani::Usecky);
            t.Cary.assign(cary, cary + pocet);
        }
        void drawEllipse(const QRectF &r) override { Novy(tTvarMalovani::Elipsa).Obdelnik = r; }
        void drawPath(const QPainterPath &cesta) override { Novy(tTvarMalovani::Cesta).Tvar = cesta; }
        void drawRects(const QRectF *r, int pocet) override {
            for (int i = 0; i < pocet; ++i) {
                tTvarMalovani &t = Novy(tTvarMalovani::Polygon);
                t.Body = QPolygonF(r[i]);
                t.Body.removeLast();  // QPolygonF(QRectF) closes the ring itself
            }
        }
        void drawPixmap(const QRectF &cil, const QPixmap &pm, const QRectF &zdroj) override {
            tTvarMalovani &t = Novy(tTvarMalovani::Pixmapa);
            t.Obdelnik = cil;
            t.Pixmap = pm;
            t.Zdroj = zdroj;
            ++fZ->Obrazku;
        }
        void drawImage(const QRectF &cil, const QImage &obr, const QRectF &zdroj, Qt::ImageConversionFlags) override {
            tTvarMalovani &t = Novy(tTvarMalovani::Obrazek);
            t.Obdelnik = cil;
            t.Obraz = obr;
            t.Zdroj = zdroj;
            ++fZ->Obrazku;
        }
        void drawTextItem(const QPointF &bod, const QTextItem &polozka) override {
            // A text wholly outside the device would be skipped by any plain painting too (its
            // letters' reach beyond the line box is covered by a margin of one line height).
            const qreal vyska = polozka.ascent() + polozka.descent();
            const QRectF radek(bod.x() - vyska, bod.y() - polozka.ascent() - vyska, polozka.width() + 2 * vyska,
                               3 * vyska);
            if (!fStav.Transformace.mapRect(radek).intersects(QRectF(0, 0, fZ->fSirka, fZ->fVyska))) {
                ++fZ->TextuMimo;
                return;
            }
            tTvarMalovani &t = Novy(tTvarMalovani::Text);
            t.Bod = bod;
            t.Retezec = polozka.text();
            t.Pismo = polozka.font();
            ++fZ->Textu;
        }

    private:
        tTvarMalovani &Novy(tTvarMalovani::tDruh druh) {
            if (fUlozeny < 0 || !(fZ->Stavy[size_t(fUlozeny)] == fStav)) {
                fZ->Stavy.push_back(fStav);
                fUlozeny = int(fZ->Stavy.size()) - 1;
            }
            fZ->Tvary.emplace_back();
            tTvarMalovani &t = fZ->Tvary.back();
            t.Druh = druh;
            t.Stav = fUlozeny;
            return t;
        }
        tZaznamMalovani *fZ;
        tStavMalovani fStav;
        int fUlozeny = -1;
    };

    int fSirka, fVyska;
    tEngine fEngine;
};
