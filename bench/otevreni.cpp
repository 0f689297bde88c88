// Opening a 100,000-element project through the main window up to the plan window's first
// complete paint, against reading the same file's bytes plainly and painting the same
// outlines straight with QPainter (same view, same size, same culling) in the same run.
// Two plain paints are timed: the outlines filled with a one-pixel aliased pen, and the
// primitives exactly as the plan draws them (its flattening, its pen width, round caps and
// joins, its anti-aliasing), which is what the canvas hands to QPainter.
// A small timing program (median of the runs); run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_otevreni [runs]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "CestyBuildu.h"
#include "canvas/UniCanvas.h"
#include "core/ConfigDat.h"
#include "core/Slozky.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/RegistracePrvkuKrajiny.h"
#include "exchange/dxf/DxfList.h"
#include "plantdb/ZaznamyRostlinProjektu.h"
#include "planview/ui/ZobrazeniForm.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/reports/Legenda.h"
#include "project/PresneMereni.h"
#include "project/Projekt.h"
#include "project/VodiciCary.h"
#include "shell/ui/HlavniOkno.h"
#include "OtevreniProjektu.h"
#include "shell/ui/Start.h"
#include "tests/common/Registrovano.h"

namespace {

constexpr int kPocet = 100000;
constexpr int kStrana = 317;  // elements per row: a square garden

void Kopiruj(const QString &z, const QString &kam) {
    QDir().mkpath(kam);
    for (const QFileInfo &fi : QDir(z).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (fi.isDir()) Kopiruj(fi.filePath(), kam + "/" + fi.fileName());
        else QFile::copy(fi.filePath(), kam + "/" + fi.fileName());
    }
}

std::vector<tVrchol> Sestiuhelnik() {
    std::vector<tVrchol> v;
    for (int k = 0; k < 6; ++k) {
        const double a = -k * M_PI / 3;
        v.push_back({0.08 * std::cos(a), 0.08 * std::sin(a), uint8_t(k % 2)});
    }
    return v;
}

double X(int i) { return (i % kStrana) * 0.2 - kStrana * 0.1; }
double Y(int i) { return (i / kStrana) * 0.2 - kStrana * 0.1; }

// The project: paved areas in a square of about 63 m, with one plan window, saved by the
// project's own save.
bool UlozProjekt(const QString &soubor) {
    auto p = std::make_unique<tProjekt>();
    const auto v = Sestiuhelnik();
    for (int i = 0; i < kPocet; ++i) {
        auto *z = new tZpevnenaPlocha(p.get());
        z->X = X(i);
        z->Y = Y(i);
        z->OdstranCary();
        z->VytvorCaru(int(v.size()), v.data(), 0xF00B);
        z->SetIdPrvku(i + 1);
        p->VsechnyPrvky.Add(z);
    }
    p->NazevSouboru = soubor;
    p->ZadalNazevSouboru = true;
    if (!p->VytvorNoveOkno_Pudorys()) return false;
    p->Uloz(false);
    p->Zavri();
    return true;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int behu = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QString vzorek = QStringLiteral(HORTANA_BINARY_DIR) + "/sample-data";
    QTemporaryDir dir;
    Kopiruj(vzorek, dir.path() + "/data");
    SlozkaDat = dir.path() + "/data/";
    SlozkaTextur = SlozkaDat + "Textury/";
    SlozkaAutoSave = dir.path() + "/autosave/";
    SlozkaProjektu = dir.path() + "/";
    // As the program registers them, up to the data files and after them.
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyDxf,
                        tKrokRegistrace::OknaPlanu>
        predDaty;
    if (!Start::NactiData()) return 1;
    const tRegistrovano<tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy> poDatech;

    const QString soubor = dir.path() + "/Zahrada.prj";
    {
        THlavniOkno w;  // the plan window of the saved project needs the main window
        if (!UlozProjekt(soubor)) return 1;
    }

    std::vector<double> program, primo, primoPerem, cteni, kresleni;
    int vykreslenoOknem = 0;
    double tolerance = 0;
    float sirkaPera = 1;
    std::vector<QPolygonF> cary;  // as the plan draws them, made after the first open
    QSize velikost;
    tPlatno platno;
    THlavniOkno w;
    w.resize(1600, 1000);
    w.show();
    QCoreApplication::processEvents();

    // The flattened outlines, made once: the primitives both ways paint.
    std::vector<QPolygonF> obrysy;
    {
        const auto v = Sestiuhelnik();
        for (int i = 0; i < kPocet; ++i) {
            tObrysPresny o;
            PresneMereni::PridejCaru(o, v.data(), int32_t(v.size()), 0xF00B, 0, X(i), Y(i));
            std::vector<tBod> b;
            PresneMereni::Zplostit(o, 1e-3, b);
            QPolygonF poly;
            for (const tBod &bod : b) poly << QPointF(bod.xx, bod.yy);
            obrysy.push_back(poly);
        }
    }

    for (int beh = 0; beh < behu; ++beh) {
        const tOtevreniProjektu o = OtevriAPockejNaKresleni(w, soubor);
        tProjekt *p = w.Projekt(w.PocetProjektu() - 1);
        TZobrazeniForm *f = o.Plan;
        if (!f) {
            std::fprintf(stderr, "the project opened without its plan window\n");
            return 1;
        }
        cteni.push_back(o.CteniMs);
        program.push_back(o.CelkemMs);
        kresleni.push_back(program.back() - cteni.back());
        vykreslenoOknem = f->PocetKresleni();
        tolerance = f->Platno().BezierNLQ0;
        if (f->Platno().UniCanvas) sirkaPera = f->Platno().UniCanvas->XXPen.Width();
        velikost = f->PaintBox()->size();
        platno.PosunX = f->Platno().PosunX;
        platno.PosunY = f->Platno().PosunY;
        platno.PlusX = f->Platno().PlusX;
        platno.PlusY = f->Platno().PlusY;
        platno.fKX = f->Platno().fKX;
        platno.fKY = f->Platno().fKY;
        p->Zavri();
        w.ZavriNepotrebneProjekty();
        QCoreApplication::processEvents();

        // The plain way: the bytes read, and the same outlines painted in the same view. Each
        // read's buffer is freed before the next, as the program's is.
        const QRectF okno(0, 0, velikost.width(), velikost.height());
        const auto primoZeSouboru = [&](const std::vector<QPolygonF> &tvary, const QPen &pero, const QBrush &stetec,
                                        bool vyhlazeni, bool obrysJenCarou) {
            QElapsedTimer tt;
            tt.start();
            QFile soub(soubor);
            soub.open(QIODevice::ReadOnly);
            const QByteArray bajty = soub.readAll();
            QImage obraz(velikost, QImage::Format_ARGB32_Premultiplied);
            QPainter pa(&obraz);
            pa.fillRect(obraz.rect(), Qt::black);
            pa.setRenderHint(QPainter::Antialiasing, vyhlazeni);
            pa.setPen(pero);
            pa.setBrush(stetec);
            QPolygonF px;
            for (const QPolygonF &poly : tvary) {
                px.resize(poly.size());
                for (qsizetype k = 0; k < poly.size(); ++k)
                    platno.TransMonXyDouble(poly[k].x(), poly[k].y(), px[k].rx(), px[k].ry());
                if (!px.boundingRect().intersects(okno)) continue;
                if (obrysJenCarou) pa.drawPolyline(px);
                else pa.drawPolygon(px);
            }
            pa.end();
            const double ms = tt.nsecsElapsed() / 1e6;
            return bajty.isEmpty() ? -1.0 : ms;
        };
        primo.push_back(primoZeSouboru(obrysy, QPen(QColor(200, 200, 200)), QColor(120, 90, 60), false, false));

        // The same primitives as the plan: its flattening (closed as it closes them) and its pen.
        if (cary.empty()) {
            const auto v = Sestiuhelnik();
            std::vector<tBod> b;
            for (int i = 0; i < kPocet; ++i) {
                tObrysPresny o;
                PresneMereni::PridejCaru(o, v.data(), int32_t(v.size()), 0xF00B, 0, X(i), Y(i));
                b.clear();
                PresneMereni::Zplostit(o, tolerance > 0 ? tolerance : 1e-4, b);
                QPolygonF poly;
                for (const tBod &bod : b) poly << QPointF(bod.xx, bod.yy);
                poly << poly.front();
                cary.push_back(poly);
            }
        }
        primoPerem.push_back(primoZeSouboru(cary,
                                            QPen(QColor(200, 200, 200), sirkaPera, Qt::SolidLine, Qt::RoundCap,
                                                 Qt::RoundJoin),
                                            Qt::NoBrush, ConfigDat::Config().Vyhlazovani2D, true));
        if (primo.back() < 0 || primoPerem.back() < 0) return 1;
    }
    const double a = Median(program), b = Median(primo), c = Median(primoPerem);
    std::printf("view %dx%d px, %.1f px per metre, paints until complete: %d\n", velikost.width(), velikost.height(),
                platno.fKX, vykreslenoOknem);
    std::printf("the plan's pen: %.2f px, round caps and joins, anti-aliasing %s; %lld points per outline\n",
                sirkaPera, ConfigDat::Config().Vyhlazovani2D ? "on" : "off",
                cary.empty() ? 0LL : (long long)cary.front().size());
    std::printf("open through the main window to the first complete paint: %.1f ms (median of %d)\n", a, behu);
    std::printf("  of which the opening itself (read, parse, windows):     %.1f ms\n", Median(cteni));
    std::printf("  of which the first paint:                               %.1f ms\n", Median(kresleni));
    std::printf("plain read plus QPainter, outlines filled, 1 px aliased pen: %.1f ms (ratio %.2fx)\n", b, a / b);
    std::printf("plain read plus QPainter, the plan's own primitives and pen: %.1f ms (ratio %.2fx)\n", c, a / c);
    std::printf("goal at most 3x against the plan's own primitives -> %s\n", a <= 3 * c ? "met" : "NOT met");
    Start::Uvolni();
    return 0;
}
