// Writes a sample project from its readable source, through the program's own project writer,
// with one plan window as a project opened from the welcome screen shows it:
//   hortana_ukazka <source> <project.prj> [<data folder>]
// The data folder holds the plant databank the plants are looked up in.
// The source holds one element a line: a kind, then numbers; "#" starts a comment.
//   cesta <width> <x y>...    a path through the points (metres)
//   plocha <x y>...           a paved area with these corners
//   jezirko <x y>...          a pond with these corners
//   prvek <kind code> <x y>... [| text]
//                             an element of any kind with its factory settings at the first
//                             point; a kind drawn along a line gets the points as its vertices,
//                             closed when the last point repeats the first. The text after "|"
//                             is the plant's scientific name for a planted kind, the words of a
//                             text, the name of a camera view, the product of a catalogue item
//                             and the file of a shapefile underlay (in the data folder).
//                             A rectangle (a print frame, a picture, a layout's plan area, 3D
//                             view or section chart) takes its second point as the opposite
//                             corner; so does a layout's plant list, its shown columns narrowed
//                             or widened alike to the box's width, its part as high as the box; a camera looks towards its second point; a dimension
//                             measures from its first to its second point, its line through
//                             the third. A 3D picture stands at the recommended size of its
//                             picture in the data folder.
//   otoc <degrees>            turns the element of the line above
//   teren                     a terrain; its "bod <x y z>" and "hrana <a> <b>" lines follow
//                             (points counted from 1); the edges complete their triangles
//   rozvrzeni <w> <h> <name>  a print layout of that many millimetres; the "prvek" lines up to
//                             "konec" are its items, at layout millimetres. A plan area shows
//                             the last print frame of the plan, a 3D view the last perspective
//                             camera and a section chart the last section line.
//   dxf <file>                a DXF drawing of the data folder (named relative to it) attached
//                             as the plan's underlay
//   sit <file> <x y>... | <what>  a line of a shapefile that the build writes into the data
//                             folder, its attribute DRUH the text; an underlay element names
//                             the file relative to the data folder
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/KotaVykresu.h"
#include "elements/landscape/Kresleni.h"
#include "elements/landscape/Obrazek3D.h"
#include "elements/landscape/ObrazekVProjektu.h"
#include "elements/landscape/VlozeneObrazkyDat.h"
#include "elements/structures/Stavby.h"
#include "elements/structures/TrelazHranice.h"
#include "elements/landscape/VolnyText.h"
#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfList.h"
#include "exchange/dxf/VlozenyPrvekDxf.h"
#include "exchange/geodesy/MerickaPrimka.h"
#include "exchange/shapefile/EsriShp.h"
#include "exchange/shapefile/VlozenyPodkladShp.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/DrevinyProjektu.h"
#include "project/SluzbyProjektu.h"
#include "plantdb/Rostlina.h"
#include "printing/OblastTisku.h"
#include "printing/PohledyKamery.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/reports/VlozenaLegenda.h"
#include "project/KodyPrikazu.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Lomenice.h"
#include "project/Projekt.h"
#include "shell/ui/StartRegistrace.h"
#include "terrain3d/PrurezTerenem.h"
#include "terrain3d/Teren.h"

namespace {

// Every vertex straight and relative to the first; the element stands at the first point.
template <class T>
T *Prvek(tProjekt *p, const std::vector<double> &c, int32_t druh) {
    auto *e = new T(p);
    e->X = c[0];
    e->Y = c[1];
    std::vector<tVrchol> v;
    for (size_t i = 0; i + 1 < c.size(); i += 2) v.push_back({c[i] - c[0], c[i + 1] - c[1], 0});
    e->OdstranCary();
    e->VytvorCaru(int32_t(v.size()), v.data(), druh);
    e->SetIdPrvku(p->VsechnyPrvky.Count() + 1);
    p->VsechnyPrvky.Add(e);
    return e;
}

// The databank record of a scientific name, or -1.
int RostlinaPodleNazvu(const QString &nazev) {
    const tDreviny *db = DrevinyGlobalne::Databanka();
    if (!db) return -1;
    for (int i = 0; i < db->PocetPolozekCelkem(); ++i)
        if (const tDrevina *d = db->RStrom_P(i); d && DrevinyDat::DejLatinskyNazev(*d) == nazev) return i;
    return -1;
}

// The picture a sample shows beside its plan: the house seen from the garden, drawn here so
// that the project carries it without a file of its own.
QByteArray ObrazekDomu() {
    QImage o(240, 160, QImage::Format_RGB32);
    o.fill(QColor(186, 218, 245));
    QPainter p(&o);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(0, 118, 240, 42, QColor(110, 170, 80));
    p.setPen(QPen(QColor(80, 60, 50), 2));
    p.setBrush(QColor(236, 226, 200));
    p.drawRect(50, 62, 140, 64);
    p.setBrush(QColor(168, 70, 50));
    p.drawPolygon(QPolygon({QPoint(40, 64), QPoint(120, 18), QPoint(200, 64)}));
    p.setBrush(QColor(120, 170, 210));
    p.drawRect(70, 78, 28, 24);
    p.drawRect(142, 78, 28, 24);
    p.setBrush(QColor(110, 75, 50));
    p.drawRect(108, 90, 24, 36);
    p.setBrush(QColor(60, 120, 50));
    p.drawEllipse(QPoint(214, 96), 20, 30);
    p.end();
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    o.save(&b, "PNG");
    return png;
}

// The last element of the list of that class, for the layout items that show it.
template <class T> T *Posledni(const tPrvky &l) {
    for (int i = l.Count() - 1; i >= 0; --i)
        if (auto *t = dynamic_cast<T *>(l.GetItem(i))) return t;
    return nullptr;
}

// Settings of the kinds that the points and the text give more than a place. False when the
// text names nothing the kind can take.
bool Nastav(tProjekt *p, tPrvekPudorysu *pp, const std::vector<double> &c, const QString &text, const QString &data) {
    const bool dva = c.size() >= 4;
    const double dx = dva ? c[2] - c[0] : 0, dy = dva ? c[3] - c[1] : 0;
    tRostlinaObj *r = nullptr;
    int32_t rostlin = 0;
    pp->DejRostlinu(r, rostlin);
    // A planting of many plants holds one record of their kind and their count.
    if (r && !text.isEmpty()) {
        const int index = RostlinaPodleNazvu(text);
        if (index < 0) return false;
        r->Rost = int16_t(index);
        return true;
    }
    if (auto *t = dynamic_cast<tVolnyText *>(pp)) {
        if (!text.isEmpty()) t->Text = text;
    } else if (auto *k = dynamic_cast<tKotaVykresu *>(pp); k && dva) {
        // The two ends measured, the dimension line through the third point.
        k->X = (c[0] + c[2]) / 2;
        k->Y = (c[1] + c[3]) / 2;
        k->BodyKoty[1] = tBod{c[0] - k->X, c[1] - k->Y};
        k->BodyKoty[2] = tBod{c[2] - k->X, c[3] - k->Y};
        if (c.size() >= 6) k->BodyKoty[0] = tBod{c[4] - k->X, c[5] - k->Y};
    } else if (auto *k = dynamic_cast<tPohled *>(pp)) {
        k->Jmeno = text;
        // A camera looks along (-sin Uhel, cos Uhel); its view data follow its place and turn.
        if (dva) k->Uhel = std::atan2(-dx, dy);
        k->Changed(chRotace, 0, 0);
        // The perspective window a user opens from the plan starts where this camera stands.
        if (auto *kamera = dynamic_cast<tPohledPerspektiva *>(k); kamera && kamera->DataPohledu && p->LastPerspDataObj)
            p->LastPerspDataObj->Assign(kamera->DataPohledu.get());
    } else if (auto *o = dynamic_cast<tVlozenyObrazek3D *>(pp)) {
        // The size its dialog gives a picture the user places: the recommended one of its
        // picture, so that it stands in the 3D views.
        if (VlozeneObrazkyDat::Katalog().Count() == 0 && !data.isEmpty()) VlozeneObrazkyDat::NaplnVestavene(data);
        if (!VlozeneObrazkyDat::DoporuceneRozmery(o->ObrazekInterniId, o->Sirka, o->Vyska)) return false;
    } else if (auto *j = dynamic_cast<tJinaStavba *>(pp); j && dva) {
        // The outline given: the building stands square in its box, its position the centre.
        double x1 = c[0], x2 = c[0], y1 = c[1], y2 = c[1];
        for (size_t i = 2; i + 1 < c.size(); i += 2) {
            x1 = std::min(x1, c[i]);
            x2 = std::max(x2, c[i]);
            y1 = std::min(y1, c[i + 1]);
            y2 = std::max(y2, c[i + 1]);
        }
        if (x2 - x1 <= 0 || y2 - y1 <= 0) return false;
        j->X = (x1 + x2) / 2;
        j->Y = (y1 + y2) / 2;
        j->Sirka = x2 - x1;
        j->Delka = y2 - y1;
    } else if ((dynamic_cast<tMerickaPrimka *>(pp) || dynamic_cast<tKresleniUsecka *>(pp)) && dva) {
        // A line of two ends: the start at the position, the end where the user drags it, the
        // second point of its line.
        pp->ZmenBodCary(0, 0, 0, tVrchol{0, 0, 0});
        pp->ZmenBodCary(0, 1, 0, tVrchol{dx, dy, 0});
    } else if (auto *v = dynamic_cast<tVlozenyPrvekDxf *>(pp)) {
        v->IdVyrobku = text;
    } else if (auto *s = dynamic_cast<tVlozenyPodkladShp *>(pp)) {
        // Relative to the data folder, wherever that is installed; the file is checked once
        // the build has written it.
        if (data.isEmpty() || text.isEmpty()) return false;
        s->Soubor = text;
    } else if (auto *o = dynamic_cast<tObrazekVProjektu *>(pp)) {
        o->VlozenyObrazek.NastavRawData(tvoRastr, ObrazekDomu());
        if (dva) {
            o->Sirka = std::abs(dx);
            o->Vyska = std::abs(dy);
        }
    } else if (auto *f = dynamic_cast<tRamec *>(pp)) {
        // Stored by its top-left corner.
        f->X = std::min(c[0], c[0] + dx);
        f->Y = std::max(c[1], c[1] + dy);
        f->Sirka = std::abs(dx);
        f->Vyska = std::abs(dy);
        f->Nazev = text;
    } else if (auto *b = dynamic_cast<tOblastTiskuVTisku *>(pp)) {
        if (auto *ramec = Posledni<tRamec>(p->VsechnyPrvky)) b->CisloRamce = ramec->IdPrvku();
        b->TypMeritka = tmAutomatickyZaokrouhlene;
        if (dva) {
            b->SirkaMm = std::abs(dx);
            b->VyskaMm = std::abs(dy);
        }
    } else if (auto *w = dynamic_cast<tPohledVTisku *>(pp)) {
        if (auto *kamera = Posledni<tPohledPerspektiva>(p->VsechnyPrvky)) w->CisloPohledu = kamera->IdPrvku();
        if (dva) {
            w->Sirka = std::abs(dx);
            w->Vyska = std::abs(dy);
        }
    } else if (auto *g = dynamic_cast<tPrurezTerenemVTisku *>(pp)) {
        if (auto *rez = Posledni<tPrurezTerenem>(p->VsechnyPrvky)) g->CisloPrurezuTerenem = rez->IdPrvku();
        if (dva) {
            g->Sirka = std::abs(dx);
            g->Vyska = std::abs(dy);
        }
    } else if (auto *leg = dynamic_cast<tVlozenaLegenda *>(pp); leg && dva) {
        // The list stands in its box on the sheet: its top-left corner at the position, its
        // shown columns keeping their proportions across the box's width.
        const double sirka = leg->Sirka();
        if (std::abs(dx) <= 0 || std::abs(dy) <= 0 || sirka <= 0 || !text.isEmpty()) return false;
        leg->X = std::min(c[0], c[0] + dx);
        leg->Y = std::max(c[1], c[1] + dy);
        for (int i = 0; i < leg->PocetSloupcu; ++i) {
            double &w = leg->SirkySloupcu[size_t(leg->ObsahSloupcu[size_t(i)] - 1)];
            w = w * std::abs(dx) / sirka;
        }
        leg->Casti[0].Vyska = std::abs(dy);
    } else if (!text.isEmpty()) {
        return false;
    }
    return true;
}

// Whether the kind's points are the vertices of its line.
bool PoCare(const tPrvekPudorysu *pp) {
    return dynamic_cast<const tLomenice *>(pp) && !dynamic_cast<const tPrurezTerenemVTisku *>(pp);
}

// Whether Nastav takes a second point of the kind (its other end, its size or its direction):
// a line that gives more points to a kind of one point is a fault of the sample, not left to
// be dropped.
bool BereDalsiBody(const tPrvekPudorysu *pp) {
    return PoCare(pp) || dynamic_cast<const tKotaVykresu *>(pp) || dynamic_cast<const tPohled *>(pp) ||
           dynamic_cast<const tMerickaPrimka *>(pp) || dynamic_cast<const tKresleniUsecka *>(pp) ||
           dynamic_cast<const tJinaStavba *>(pp) ||
           dynamic_cast<const tObrazekVProjektu *>(pp) ||
           dynamic_cast<const tRamec *>(pp) || dynamic_cast<const tOblastTiskuVTisku *>(pp) ||
           dynamic_cast<const tPohledVTisku *>(pp) || dynamic_cast<const tPrurezTerenemVTisku *>(pp) ||
           dynamic_cast<const tVlozenaLegenda *>(pp);
}

} // namespace

int main(int argc, char **argv) {
    // A plan window needs a widgets platform; the build has no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() != 3 && a.size() != 4) {
        std::fputs("usage: hortana_ukazka <source> <project.prj> [<data folder>]\n", stderr);
        return 64;
    }
    using namespace StartRegistrace;
    for (const tFaze &f : {kPredDialogy, kPredSlozkami, kPredDaty}) Registruj(f);
    const QString data = a.size() == 4 ? QDir(a[3]).absolutePath() + QLatin1Char('/') : QString();
    QFile zdroj(a[1]);
    if (!zdroj.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(a[1]), qPrintable(zdroj.errorString()));
        return 1;
    }
    const QString cely = QTextStream(&zdroj).readAll();
    // The databank is opened, as at the program's start, only for a source whose elements name
    // something: the samples without plants never touch it while others are written beside.
    if (!data.isEmpty() && cely.contains(QLatin1Char('|'))) {
        try {
            DrevinyGlobalne::Otevri(data, data);
        } catch (const ExHortana &e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(data), qPrintable(e.Zprava()));
            return 1;
        }
    }
    // The project reaches the databank as in the program: the plant numbers are worked out
    // with their order and abbreviations.
    tDrevinyProjektu dreviny(DrevinyGlobalne::Databanka());
    struct tBezDrevin {
        ~tBezDrevin() { SluzbyProjektu::NastavDreviny(nullptr); }
    } bezDrevin;
    if (DrevinyGlobalne::Databanka()) SluzbyProjektu::NastavDreviny(&dreviny);
    Registruj(kPoDatech);
    auto p = std::make_unique<tProjekt>();
    QString obsah = cely;
    QTextStream t(&obsah);
    int cislo = 0;
    tPrvekPudorysu *posledni = nullptr;
    tTeren *teren = nullptr;
    std::vector<tBodTerenu *> body;
    tRozvrzeniTisku *rozvrzeni = nullptr;
    std::map<QString, std::unique_ptr<tEsriShp>> site;
    QStringList podkladyShp;
    auto chyba = [&](const char *co) {
        std::fprintf(stderr, "%s:%d: %s\n", qPrintable(a[1]), cislo, co);
        return 1;
    };
    while (!t.atEnd()) {
        ++cislo;
        const QString bezPoznamky = t.readLine().section(QLatin1Char('#'), 0, 0);
        const QString radek = bezPoznamky.section(QLatin1Char('|'), 0, 0).simplified();
        const QString text = bezPoznamky.section(QLatin1Char('|'), 1).simplified();
        if (radek.isEmpty()) continue;
        QStringList slova = radek.split(QLatin1Char(' '));
        const QString druh = slova.takeFirst();
        if (druh == u"rozvrzeni") {
            bool ok1 = false, ok2 = false;
            if (slova.size() < 2) return chyba("bad line");
            auto rt = std::make_unique<tRozvrzeniTisku>(p.get());
            rt->Sirka = Currency::ZCelych(slova[0].toInt(&ok1));
            rt->Vyska = Currency::ZCelych(slova[1].toInt(&ok2));
            if (!ok1 || !ok2) return chyba("bad line");
            rt->Nazev = slova.mid(2).join(QLatin1Char(' '));
            rt->SetIdPrvku(p->Rozvrzeni.DejVolneIdPrvku());
            rozvrzeni = rt.get();
            p->Rozvrzeni.Add(rt.release());
            continue;
        }
        if (druh == u"konec") {
            if (!rozvrzeni) return chyba("no layout to end");
            rozvrzeni = nullptr;
            continue;
        }
        if (druh == u"dxf") {
            if (data.isEmpty() || slova.size() != 1) return chyba("a DXF underlay needs the data folder and a file");
            // Read here as the program reads it, so that a drawing it cannot read never ships.
            try {
                tDxf zkouska;
                zkouska.LoadFromFile(data + slova[0]);
            } catch (const ExHortana &e) {
                std::fprintf(stderr, "%s:%d: %s\n", qPrintable(a[1]), cislo, qPrintable(e.Zprava()));
                return 1;
            }
            auto *seznam = dynamic_cast<tDxfList *>(p->PripojeneDXF.get());
            if (!seznam) return chyba("the program keeps no DXF underlays");
            auto *d = new tDxf();
            d->pFile->Soubor = slova[0];
            seznam->Add(d);
            continue;
        }
        if (druh == u"sit") {
            if (data.isEmpty() || slova.size() < 5 || slova.size() % 2 == 0 || text.isEmpty())
                return chyba("a line of a shapefile needs the data folder, a file, points and what it is");
            auto &shp = site[slova.takeFirst()];
            if (!shp) shp = std::make_unique<tEsriShp>();
            std::vector<tEsriXYPoint> v;
            for (int i = 0; i + 1 < slova.size(); i += 2) {
                bool ok1 = false, ok2 = false;
                v.push_back({slova[i].toDouble(&ok1), slova[i + 1].toDouble(&ok2)});
                if (!ok1 || !ok2) return chyba("bad line");
            }
            auto cara = std::make_unique<tEsriPolyline>();
            cara->PridejBody(v);
            cara->PridejPolozkuTabulkyProExport(QStringLiteral("DRUH"), text);
            shp->Pridej(std::move(cara), true);
            continue;
        }
        if (druh == u"teren") {
            auto tr = std::make_unique<tTeren>(p.get());
            if (!slova.isEmpty()) tr->Nazev = slova.join(QLatin1Char(' '));
            teren = tr.get();
            body.clear();
            p->Teren.Add(tr.release());
            p->Vykres.AktTerenIndex = int16_t(p->Teren.Count() - 1);
            continue;
        }
        std::vector<double> c;
        bool ok = true;
        for (const QString &s : slova) {
            bool jedno = false;
            c.push_back(s.toDouble(&jedno));
            ok = ok && jedno;
        }
        if (!ok) return chyba("bad line");
        if (druh == u"otoc") {
            if (!posledni || c.size() != 1) return chyba("nothing to turn");
            posledni->Uhel = c[0] * M_PI / 180;
            continue;
        }
        if (druh == u"bod") {
            if (!teren || c.size() != 3) return chyba("a terrain point needs a terrain and x y z");
            auto *b = new tBodTerenu(p.get());
            b->X = c[0];
            b->Y = c[1];
            b->Z = c[2];
            b->SetIdPrvku(teren->Prvky.DejVolneIdPrvku());
            teren->Prvky.Add(b);
            body.push_back(b);
            continue;
        }
        if (druh == u"hrana") {
            if (!teren || c.size() != 2 || c[0] < 1 || c[1] < 1 || c[0] > double(body.size()) || c[1] > double(body.size()) ||
                c[0] == c[1])
                return chyba("an edge joins two points of the terrain");
            // As the terrain window's tool makes it: inserted, then its triangles completed.
            auto *u = new tUseckaTerenu(p.get());
            u->b1 = body[size_t(c[0]) - 1]->IdPrvku();
            u->b2 = body[size_t(c[1]) - 1]->IdPrvku();
            u->SetIdPrvku(teren->Prvky.DejVolneIdPrvku());
            teren->Prvky.Add(u);
            u->Changed(chVlozil, 0, 0);
            u->DoplnTrojuhelniky();
            continue;
        }
        double sirka = 0;
        const bool sKodem = druh == QLatin1String("cesta") || druh == QLatin1String("prvek");
        if (sKodem && !c.empty()) {
            sirka = c.front();
            c.erase(c.begin());
        }
        const size_t min = druh == QLatin1String("prvek") ? 2 : druh == QLatin1String("cesta") ? 4 : 6;
        if (c.size() < min || c.size() % 2) return chyba("bad line");
        if (druh == QLatin1String("prvek")) {
            if (!KodyPrvku::NajdiKonstruktor(int16_t(sirka))) {
                std::fprintf(stderr, "%s:%d: no element of kind %g\n", qPrintable(a[1]), cislo, sirka);
                return 1;
            }
            std::unique_ptr<tObjektHT> e(VytvorPrvekPodleKodu(int16_t(sirka), p.get()));
            auto *pp = dynamic_cast<tPrvekPudorysu *>(e.get());
            if (!pp) {
                std::fprintf(stderr, "%s:%d: kind %g is no plan element\n", qPrintable(a[1]), cislo, sirka);
                return 1;
            }
            pp->X = c[0];
            pp->Y = c[1];
            if (auto *l = dynamic_cast<tLomenice *>(pp); l && PoCare(pp) && c.size() >= 4) {
                std::vector<tVrchol> v;
                for (size_t i = 0; i + 1 < c.size(); i += 2) v.push_back({c[i] - c[0], c[i + 1] - c[1], 0});
                const bool uzavrena = v.size() > 3 && v.back().xx == 0 && v.back().yy == 0;
                if (uzavrena) v.pop_back();
                l->OdstranCary();
                l->VytvorCaru(int32_t(v.size()), v.data(), uzavrena ? 0xF00B : 0xF003);
            }
            if (c.size() >= 4 && !BereDalsiBody(pp)) {
                std::fprintf(stderr, "%s:%d: kind %g takes one point\n", qPrintable(a[1]), cislo, sirka);
                return 1;
            }
            if (!Nastav(p.get(), pp, c, text, data)) {
                std::fprintf(stderr, "%s:%d: kind %g cannot take \"%s\"\n", qPrintable(a[1]), cislo, sirka, qPrintable(text));
                return 1;
            }
            if (auto *shp = dynamic_cast<tVlozenyPodkladShp *>(pp)) podkladyShp << shp->Soubor;
            tPrvky &seznam = rozvrzeni ? rozvrzeni->Prvky : p->VsechnyPrvky;
            e->SetIdPrvku(rozvrzeni ? seznam.DejVolneIdPrvku() : p->VsechnyPrvky.Count() + 1);
            posledni = pp;
            seznam.Add(e.release());
            // As after the user draws it: the element works out what follows from its shape
            // and values (a row's plants along its length, a group's area).
            pp->Changed(chPresunBodu, 0, 0);
        } else if (druh == QLatin1String("cesta")) {
            auto *cesta = Prvek<tCesta>(p.get(), c, 0xF003);
            cesta->Sirka = sirka;
            cesta->Changed(chPresunBodu, 0, 0);
            posledni = cesta;
        } else if (druh == QLatin1String("plocha")) posledni = Prvek<tZpevnenaPlocha>(p.get(), c, 0xF00B);
        else if (druh == QLatin1String("jezirko")) posledni = Prvek<tJezirko>(p.get(), c, 0xF00B);
        else {
            std::fprintf(stderr, "%s:%d: unknown kind %s\n", qPrintable(a[1]), cislo, qPrintable(druh));
            return 1;
        }
    }
    try {
        for (const auto &[soubor, shp] : site) {
            QDir().mkpath(QFileInfo(data + soubor).path());
            shp->ZapisDoSouboru(data + soubor, {QStringLiteral("DRUH")});
        }
        // Every shapefile underlay reads as the program reads it.
        for (const QString &soubor : podkladyShp) {
            tEsriShp zkouska;
            zkouska.NactiZeSouboru(data + soubor);
            if (zkouska.Count() == 0 || !zkouska.Neuplnost().isEmpty()) {
                std::fprintf(stderr, "%s: no whole shapefile\n", qPrintable(soubor));
                return 1;
            }
        }
        p->NazevSouboru = QFileInfo(a[2]).absoluteFilePath();
        p->ZadalNazevSouboru = true;
        IFormularOkna *okno = p->VytvorNoveOkno_Pudorys();
        if (!okno) return 2;
        // The plan opens on the garden: the window at the size a plan window has on a common
        // screen, the last print frame (else the plot's boundary) shown whole in its middle.
        if (auto *w = dynamic_cast<QWidget *>(okno)) {
            w->resize(1200, 760);
            // Shown once (on no screen) so that its drawing area takes its size.
            w->show();
            QCoreApplication::processEvents();
        }
        tObjektHT *celek = Posledni<tRamec>(p->VsechnyPrvky);
        if (!celek) celek = Posledni<tHranice>(p->VsechnyPrvky);
        if (celek) {
            p->Select(celek, okno, true);
            PosliPrikaz(okno, pkUkazVybrane);
            // One step further out, for the smaller plan window of a smaller screen.
            PosliPrikaz(okno, pkZmensitZobrazeni);
            p->Deselect(okno);
        }
        // The plants carry their numbers as in every garden the program saves: made here
        // element by element, the numbers were never worked out, and the first redraw after
        // opening would change the project the user had not touched.
        p->PrepocitejCislaRostlin();
        p->AktualizovatSeznamRostlin();
        p->Uloz(false);
        p->Zavri();
        p.reset();
        // Read back as the program opens a project and written again: what ships is what the
        // program itself writes once it has opened the sample (its elements initialised and
        // repaired as after every reading), so opening and saving it changes no byte.
        QFile f(QFileInfo(a[2]).absoluteFilePath());
        if (!f.open(QIODevice::ReadOnly)) return 2;
        TMemoryStream s(f.readAll());
        f.close();
        auto q = std::make_unique<tProjekt>();
        q->NazevSouboru = QFileInfo(a[2]).absoluteFilePath();
        q->ZadalNazevSouboru = true;
        q->Get(s, false);
        q->Uloz(false);
        q->Zavri();
    } catch (const ExHortana &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Zprava()));
        return 2;
    } catch (...) {
        std::fputs("a file of the sample could not be written or read back\n", stderr);
        return 2;
    }
    if (DrevinyGlobalne::Databanka()) DrevinyGlobalne::Zavri();
    return 0;
}
