// Plan points in the coordinate systems the user works in: the status text of a point, the
// numbers written for exports and lists, GPS positions and element coordinates for the
// clipboard. The conversions come from the geodata subsystem through its service.
#include <QStringList>
#include <cmath>

#include "core/ConfigDat.h"
#include "core/UNIZpravy.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"
#include "project/SouradniceProjektu.h"
#include "project/VyskaTerenu.h"

namespace {

// Degrees as the status bar writes them: whole degrees and minutes, seconds to five places,
// without spaces ("49°12'3,45678\"").
QString TextStupnu(double a) {
    double stupne = std::floor(a);
    double minuty = std::floor((a - stupne) * 60);
    double sekundy = ((a - stupne) * 60 - minuty) * 60;
    // Seconds that would be written as 60 carry into the minutes.
    if (sekundy >= 59.999995) {
        sekundy = 0;
        if (++minuty >= 60) {
            minuty = 0;
            ++stupne;
        }
    }
    return UNI::FormatCisla(QStringLiteral("%.0f° %.0f' %.5f\""), {stupne, minuty, sekundy}).remove(QLatin1Char(' '));
}

const IPrevodBoduSouradnic *PrevodBodu() {
    return dynamic_cast<const IPrevodBoduSouradnic *>(SluzbyProjektu::PrevodSouradnic());
}

double ZaokrouhliSouradnici(double v, int des) {
    const double k = std::pow(10.0, des);
    const double r = std::round(v * k) / k;
    return std::isfinite(r) ? r : v;
}

} // namespace

namespace SouradniceProjektu {

tFormatSouradnic UcinnyFormat(const tProjekt &p, tFormatSouradnic f) {
    // Another system than the plan's own needs the plot's position on the globe.
    return p.Vykres.JeGpsPoziceZadana() ? f : souLokalni;
}

QString PrevedSouradniceNaText(const tProjekt &p, double ax, double ay) {
    const tVykres &Vykres = p.Vykres;
    const int des = ConfigDat::Config().DesMistaSouradnic;
    const QString cislo = QStringLiteral("%.%1n").arg(des);
    const tFormatSouradnic format = UcinnyFormat(p, Vykres.FormatSouradnic);
    if (format == souLokalni)
        return QStringLiteral("X=") + UNI::FormatCisla(cislo, {ax}) + QStringLiteral(" Y=") +
               UNI::FormatCisla(cislo, {ay});
    const IPrevodBoduSouradnic *prevod = PrevodBodu();
    double sirka = 0, delka = 0;
    // The plan's x runs east and y north from the plot's position.
    if (!prevod || !prevod->PlanNaWgs84(ax, ay, Vykres.GpsPoziceSirka, Vykres.GpsPoziceDelka, sirka, delka))
        return QStringLiteral("?");
    switch (format) {
    case souWgs84:
        return QString(sirka < 0 ? u'S' : u'N') + u' ' + TextStupnu(std::fabs(sirka)) + u' ' +
               QString(delka < 0 ? u'W' : u'E') + u' ' + TextStupnu(std::fabs(delka));
    case souJtsk: {
        tBod jtsk{};
        if (!prevod->Wgs84NaJtskBod(sirka, delka, jtsk)) return QStringLiteral("?");
        // The national grid with its signs turned, Y first, as the settings dialog, the
        // dimensions, the shapefile shift and export and every table write it.
        return QStringLiteral("Y=") + UNI::FormatCisla(cislo, {-jtsk.xx}) + QStringLiteral(" X=") +
               UNI::FormatCisla(cislo, {-jtsk.yy});
    }
    case souUtm: {
        double vychod = 0, sever = 0;
        if (!prevod->Wgs84NaUtm(sirka, delka, vychod, sever)) return QStringLiteral("?");
        return QStringLiteral("X=") + UNI::FormatCisla(cislo, {vychod}) + QStringLiteral(" Y=") +
               UNI::FormatCisla(cislo, {sever});
    }
    default:
        return QStringLiteral("?");
    }
}

void PrevedSouradniceProVystupSTerenem(const tProjekt &p, const tObjektHT *teren, tFormatSouradnic f, double ax,
                                       double ay, double &a, double &b, double &c) {
    const tVykres &Vykres = p.Vykres;
    a = b = c = 0;
    const int des = ConfigDat::Config().DesMistaSouradnic;
    if (const auto *t = dynamic_cast<const IVyskaTerenu *>(teren)) {
        bool chyba = true;
        const double z = t->ZjistiVyskuVBode(nullptr, chyba, ax, ay);
        if (!chyba && std::isfinite(z)) c = ZaokrouhliSouradnici(z, des);
    }
    const tFormatSouradnic format = UcinnyFormat(p, f);
    if (format == souLokalni) {
        a = ZaokrouhliSouradnici(ax, des);
        b = ZaokrouhliSouradnici(ay, des);
        return;
    }
    const IPrevodBoduSouradnic *prevod = PrevodBodu();
    double sirka = 0, delka = 0;
    if (!prevod || !prevod->PlanNaWgs84(ax, ay, Vykres.GpsPoziceSirka, Vykres.GpsPoziceDelka, sirka, delka)) return;
    if (format == souWgs84) {
        a = sirka;
        b = delka;
    } else if (format == souJtsk) {
        tBod jtsk{};
        if (!prevod->Wgs84NaJtskBod(sirka, delka, jtsk)) return;
        // Signs turned, as everywhere the user sees the national grid.
        a = ZaokrouhliSouradnici(-jtsk.xx, des);
        b = ZaokrouhliSouradnici(-jtsk.yy, des);
    } else if (format == souUtm) {
        double vychod = 0, sever = 0;
        if (!prevod->Wgs84NaUtm(sirka, delka, vychod, sever)) return;
        a = ZaokrouhliSouradnici(vychod, des);
        b = ZaokrouhliSouradnici(sever, des);
    }
}

bool DejGpsSouradnice(const tProjekt &p, double ax, double ay, double &sirka, double &delka) {
    const tVykres &Vykres = p.Vykres;
    sirka = delka = 0;
    const IPrevodBoduSouradnic *prevod = PrevodBodu();
    if (!Vykres.JeGpsPoziceZadana() || !prevod) return false;
    if (prevod->PlanNaWgs84(ax, ay, Vykres.GpsPoziceSirka, Vykres.GpsPoziceDelka, sirka, delka)) return true;
    sirka = delka = 0;
    return false;
}

QString SouradniceVybranychPrvku(const tProjekt &p, bool hranice, const IVystupSouradnic *okno) {
    const tVyber &Vyber = p.Vyber;
    if (!okno || Vyber.Count() == 0) return {};
    QStringList radky;
    for (int i = 0; i < Vyber.Count(); ++i) {
        tObjektHT *o = Vyber.GetItem(i);
        if (!o) continue;
        if (!hranice) {
            o->DejSouradnicePrvku(okno, &radky);
            continue;
        }
        if (i > 0) radky.append(QString());
        o->DejSouradniceHranicPrvku(okno, &radky);
    }
    QString text;
    for (const QString &r : radky) text += r + QStringLiteral("\r\n");
    return text;
}

} // namespace SouradniceProjektu
