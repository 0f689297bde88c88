#include "printing/reports/PrehledKveteniXlsx.h"

#include <QStringList>
#include <algorithm>

#include "core/TvarCisla.h"
#include "plantdb/PrehledKveteniDat.h"
#include "printing/reports/UniExcelExport.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"

namespace PrehledKveteniXlsx {

namespace {

// The height in metres, a number the spreadsheet can sort and count with (its unit in the
// heading); a perennial's range of heights stays the text of its two ends in metres.
QVariant VyskaVMetrech(const tPrehledKveteniZaznam &z) {
    const auto metry = [](int cm) { return cm / 100.0; };
    if (z.JeTrvalka()) {
        if (z.VyskaOdCm != 0 && z.VyskaDoCm != 0 && z.VyskaOdCm != z.VyskaDoCm)
            return QStringLiteral("%1-%2").arg(UNI::KratkyTvarCisla(metry(z.VyskaOdCm), 2),
                                               UNI::KratkyTvarCisla(metry(z.VyskaDoCm), 2));
        const int v = z.VyskaOdCm != 0 ? z.VyskaOdCm : z.VyskaDoCm;
        return v != 0 ? QVariant(metry(v)) : QVariant();
    }
    if (z.JeDrevina()) return metry(z.VyskaOdCm);
    return {};
}

} // namespace

QStringList Hlavicky(const tPrehledKveteni_Nastaveni &n, bool zkratky) {
    QStringList h;
    if (n.UvadetCislo) h << (zkratky ? QStringLiteral("Zkratka") : QStringLiteral("Číslo"));
    h << QStringLiteral("Název");
    if (n.UvadetVysku) h << QStringLiteral("Výška [m]");
    if (n.UvadetStanovistniOkruhy) h << QStringLiteral("Stanovištní okruhy");
    for (int m = 1; m <= 12; ++m) h << QStringLiteral("%1.").arg(m);
    return h;
}

void ExportDoExcelu(const tPrehledKveteni &prehled, const tPrehledKveteni_Nastaveni &n, bool zkratky,
                    const QString &soubor) {
    const QStringList hlavicky = Hlavicky(n, zkratky);
    const int pocet = int(hlavicky.size());
    const int prvniMesic = pocet - 11;  // column of January, from 1
    tRadekBunek zahlavi(hlavicky.begin(), hlavicky.end());
    tExcelExport x(soubor, pocet, QString(pocet, u'T'), zahlavi);
    if (prehled.Projekt()) x.SouborProjektu = prehled.Projekt()->NazevSouboru;
    x.fPriZavreniAutoSirkySloupcu = false;
    x.Pripoj();
    const TAlphaColor ramecek = n.BarvaOhraniceniBgra, tabulka = n.BarvaTabulkyBgra;
    for (int i = 0; i < prehled.Count(); ++i) {
        const tPrehledKveteniZaznam &z = prehled[i];
        const tPrehledKveteniZaznam *nad = i > 0 ? &prehled[i - 1] : nullptr;
        tRadekBunek radek;
        if (n.UvadetCislo) radek.push_back(zkratky ? QVariant(z.Zkratka) : z.Cislo > 0 ? QVariant(z.Cislo) : QVariant());
        radek.push_back(z.Lat);
        if (n.UvadetVysku) radek.push_back(VyskaVMetrech(z));
        if (n.UvadetStanovistniOkruhy) radek.push_back(z.StanovistniOkruhy());
        const int32_t y = x.AktY();
        x.ZapisRadek(std::move(radek));
        if (!z.MaZaznamRostliny) continue;
        for (int m = 1; m <= 12; ++m) {
            const int32_t sloupec = prvniMesic + m - 1;
            const bool kvete = z.MesicKveteVPohledu(m);
            const bool predtim = m > 1 && z.MesicKveteVPohledu(m - 1);
            if (kvete) {
                // A month without a colour of its own (code 255) keeps the mark and the frame
                // and stays unfilled, as in the window and the report.
                x.ZapisBunku(sloupec, y, n.ZnakKveteni, z.HlavniBarvaKvetuBgra(m));
                x.OhranicBunku(sloupec, y, ramecek, true, true, !predtim, true, tExcelExport::kStredni);
                if (predtim) x.OhranicBunku(sloupec, y, ramecek, false, false, true, false, tExcelExport::kTenka);
            } else {
                const bool nadKvete = nad && nad->MesicKveteVPohledu(m);
                x.OhranicBunku(sloupec, y, tabulka, !nadKvete, true, !predtim, true, tExcelExport::kTenka);
            }
        }
    }
    x.AutoSirkySloupcu(1, prvniMesic - 1);
    x.NastavZarovnaniSloupcu(prvniMesic, pocet, tExcelExport::kNaStred);
    // The months share one width, wide enough for "12." and the mark.
    const double sirkaMesice = std::max<double>(3, double(n.ZnakKveteni.size())) + 1.5;
    x.NastavSirkuSloupcu(prvniMesic, pocet, sirkaMesice);
    if (n.UvadetCislo && !zkratky) x.NastavZarovnaniSloupcu(1, 1, tExcelExport::kVpravo);
    x.Odpoj();
}

}  // namespace PrehledKveteniXlsx
