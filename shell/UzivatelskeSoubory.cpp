#include "shell/UzivatelskeSoubory.h"

#include <QFileInfo>
#include <functional>

#include "canvas/textury/Material.h"
#include "core/Chyby.h"
#include "core/PouziteBarvyUtil.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "core/HlavickaDat.h"
#include "core/Verze.h"
#include "elements/landscape/UzivatelskeZnacky.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/VlastniUdaje.h"
#include "project/SrafovaniVPudorysu.h"

using namespace Qt::StringLiterals;

namespace {
// One list: its header tag and its record, written whole to memory first so that a failing
// record never reaches the file.
void Uloz(const QString &soubor, const char tag[3], const std::function<void(TStream &)> &put) {
    TMemoryStream m;
    ZapisHlavicku(m, tag, kPodverzeDat);
    put(m);
    UNI::NahradSouborBezpecne(soubor, [&m](TStream &f) { f.WriteBuffer(m.Memory(), m.Size()); });
}

QString Chyba(const QString &soubor, const QString &duvod) {
    return u"Soubor %1 se nepodařilo uložit: %2"_s.arg(soubor, duvod);
}
} // namespace

namespace UzivatelskeSoubory {

void NactiPouzite(const QString &slozkaDat) {
    // The colours and hatches only when their file exists. A damaged file leaves its list
    // empty; closing writes the list anew and the damaged file is kept beside it as its .bak.
    const auto zkus = [&](const QString &nazev, const std::function<void(const QString &)> &cti) {
        const QString soubor = slozkaDat + nazev;
        if (!QFileInfo::exists(soubor)) return;
        try {
            cti(soubor);
        } catch (...) {
        }
    };
    // The materials always: without their file (a new data folder) the list starts with the
    // 60 palette colours, so that the chooser's recent grid offers them from the first start.
    try {
        Material::PouziteMaterialy().TryToRead(slozkaDat + u"Materialy.dat"_s);
    } catch (...) {
    }
    zkus(u"Barvy.dat"_s, [](const QString &s) { PouziteBarvy().TryToRead(s); });
    zkus(u"Srafy.dat"_s, [](const QString &s) { PouziteSrafy().TryToRead(s); });
}

QStringList UlozVse(const QString &slozkaDat) {
    QStringList chyby;
    if (slozkaDat.isEmpty()) return chyby;
    const auto zkus = [&](const QString &soubor, const std::function<void()> &f) {
        try {
            f();
        } catch (const ExHortana &e) {
            chyby << Chyba(soubor, e.Zprava());
        } catch (const std::exception &e) {
            chyby << Chyba(soubor, QString::fromLocal8Bit(e.what()));
        }
    };
    if (tVlastniUdajeORostlinach *p = DrevinyGlobalne::Poznamky(); p && p->Zmeneno()) {
        const QString soubor = slozkaDat + tVlastniUdajeORostlinach::NazevSouboru();
        zkus(soubor, [&] { p->Zapis(soubor); });
    }
    if (UzivatelskeZnacky().Zmenen) {
        const QString znacky = slozkaDat + u"Znacky.dat"_s;
        zkus(znacky, [&] { UzivatelskeZnacky().Zapis(znacky); });
    }
    const QString materialy = slozkaDat + u"Materialy.dat"_s;
    zkus(materialy, [&] { Uloz(materialy, "SMt", [](TStream &s) { Material::PouziteMaterialy().Put(s); }); });
    const QString barvy = slozkaDat + u"Barvy.dat"_s;
    zkus(barvy, [&] { Uloz(barvy, "SBa", [](TStream &s) { PouziteBarvy().Put(s); }); });
    const QString srafy = slozkaDat + u"Srafy.dat"_s;
    zkus(srafy, [&] { Uloz(srafy, "SSr", [](TStream &s) { PouziteSrafy().Put(s); }); });
    return chyby;
}

} // namespace UzivatelskeSoubory
