#include "shell/ui/Start.h"
#include "shell/ZaznamHlaseni.h"
#include "shell/ui/IkonyOken.h"

#include <QBitmap>
#include <QDateTime>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

#include "core/Stream.h"
#include "canvas/textury/TexturyDat.h"
#include "canvas/textury/TexturyVyrobcu.h"
#include "canvas/textury/VlastniTextury.h"
#include "canvas/patterns/DruhyCarDat.h"
#include "canvas/patterns/SrafovaniDat.h"
#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/Slozky.h"
#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"
#include "core/ui/Kurzory.h"
#include "elements/structures/ObjektyNaZdi.h"
#include "elements/landscape/UzivatelskeZnacky.h"
#include "elements/landscape/VlozeneObrazkyDat.h"
#include "exchange/dxf/DxfKatalog.h"
#include "plantdb/Ceniky.h"
#include "exchange/webcache/HttpCache.h"
#include "exchange/webcache/WmsServery.h"
#include "exchange/webcache/WmsPodklady.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/KresbyRostlin.h"
#include "printing/reports/PripojeneFotky.h"
#include "printing/reports/Sestava.h"
#include "shell/Udrzba.h"
#include "shell/ui/CisticeCache.h"
#include "shell/UzivatelskeSoubory.h"
#include "shell/VestaveneTextury.h"
#include "survey/ZavlahyDb.h"

using namespace Qt::StringLiterals;

namespace {
std::unique_ptr<tUdrzba> gUdrzba;

// One pointer: a 32-pixel picture with its hot spot, drawn black on a white halo.
QCursor Kurzor(int cislo) {
    QPixmap pix(32, 32);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    auto cara = [&p](QLineF l) {
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(l);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(l);
    };
    const QPointF s(15.5, 15.5);
    auto kriz = [&] {
        cara({s.x(), 2, s.x(), 29});
        cara({2, s.y(), 29, s.y()});
    };
    auto plus = [&](QPointF c) {
        cara({c.x() - 4, c.y(), c.x() + 4, c.y()});
        cara({c.x(), c.y() - 4, c.x(), c.y() + 4});
    };
    auto sipkyPresunu = [&](QPointF c, double r) {
        for (int i = 0; i < 4; ++i) {
            const QPointF d = i == 0 ? QPointF(r, 0) : i == 1 ? QPointF(-r, 0) : i == 2 ? QPointF(0, r) : QPointF(0, -r);
            cara({c, c + d});
            const QPointF k(d.y() / r * 3, d.x() / r * 3);
            cara({c + d, c + d * 0.7 + k});
            cara({c + d, c + d * 0.7 - k});
        }
    };
    QPoint hot(15, 15);
    switch (cislo) {
    case 1: kriz(); break;
    case 2: kriz(); plus({25, 25}); break;
    case 3: kriz(); sipkyPresunu({25, 25}, 5); break;
    case 4: sipkyPresunu(s, 13); break;
    case 5:
        p.setPen(QPen(Qt::white, 3));
        p.drawArc(QRectF(5, 5, 21, 21), 30 * 16, 300 * 16);
        p.setPen(QPen(Qt::black, 1));
        p.drawArc(QRectF(5, 5, 21, 21), 30 * 16, 300 * 16);
        cara({24, 6, 25, 12});
        cara({25, 12, 19, 11});
        break;
    case 6: {
        // A hand: palm and four fingers, its hot spot at the index finger's tip.
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(8, 14, 16, 14), 4, 4);
        for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(8 + i * 4, i == 0 ? 3 : 7, 4, 12), 2, 2);
        hot = QPoint(10, 3);
        break;
    }
    case 7:
        kriz();
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(QRectF(19, 19, 10, 10));
        plus({24, 24});
        break;
    }
    p.end();
    return QCursor(pix, hot.x(), hot.y());
}
} // namespace

namespace Start {

void NactiKurzory() {
    for (int i = 1; i <= 7; ++i) Kurzory::Nastav(i, Kurzor(i));
}

std::vector<tKrok> KrokyNacitani() {
    return {
        {u"Databanka rostlin"_s,
         [] {
             // The drawings the databank adds while it opens go into the event log; a log
             // that cannot be written must not stop the databank from opening.
             tDreviny::NastavVychoziZapisDoLogu([](const QString &t) {
                 try {
                     AppendReportLog(t);
                 } catch (const ExHortana &) {
                 }
             });
             DrevinyGlobalne::Otevri(SlozkaDat, SlozkaProgramu);
         }},
        // The notes are read with the databank; a damaged file is reported by their reader.
        {u"Poznámky k rostlinám"_s, {}},
        // The sort keys of the databank, so that its first browsing does not wait for them.
        {u"Tabulka databanky"_s,
         [] {
             if (tDreviny *db = DrevinyGlobalne::Databanka()) db->Serad();
         }},
        // A damaged symbol library is reported by its reader; the start goes on.
        {u"Uživatelské značky"_s, [] { UzivatelskeZnackyDat::NactiPriStartu(SlozkaDat); }},
        {u"Specifikace"_s, [] { Ceniky::NactiSpecifikace(SlozkaDat); }},
        // A damaged price list file is reported; the start goes on with the lists before the
        // damage and the file stays as it is.
        {u"Ceníky"_s, [] { Ceniky::NactiCeniky(SlozkaDat); }},
        // The main window's open dialog starts in the projects folder at its first use, and
        // its save dialog in the project's own folder; nothing is set ahead of the window.
        {u"Složky dialogů otevření a uložení"_s, {}},
        {u"Tvary korun"_s, [] { KresbyRostlin::NactiTvaryKorun(SlozkaTextur); }},
        {u"Kresby dřevin VD2"_s, [] { KresbyRostlin::NastavSlozkuVd2(SlozkaTextur); }},
        {u"Fotoalba"_s,
         [] {
             // Each album reports its own damaged file and is written anew at exit.
             PripojeneFotky::VytvorFotoAlba(SlozkaProgramu);
             PripojeneFotky::NactiFotoAlba(SlozkaDat, SlozkaProgramu);
         }},
        {u"Textury"_s, [] { VestaveneTextury::Registruj(TexturyDat::Textury()); }},
        // The catalogue of the 3D pictures: the elements keep only a picture's id, so the list is
        // the program's own; a picture missing on disk draws nothing and shows an empty frame.
        {u"Obrázky"_s, [] { VlozeneObrazkyDat::NaplnVestavene(SlozkaDat); }},
        {u"Vlastní textury"_s,
         [] {
             // A damaged definitions file is reported and the program starts without the
             // user's textures; the file itself is left as it is.
             try {
                 VlastniTextury::GlobalniDefinice().Nacti(u"Textury2.dat"_s);
                 VlastniTextury::GlobalniDefinice().DoplnDoTextur();
             } catch (const ExHortana &e) {
                 VlastniTextury::GlobalniDefinice().Clear();
                 UNI::ZobrazUpozorneni(e.Zprava());
             }
         }},
        {u"Katalog postřikovačů"_s,
         [] {
             // A damaged catalogue is reported and the program starts with the models read
             // before the damage; the file stays as it is until the user changes a model.
             tZavlahyDbPostrikovace::SlozkaDat() = SlozkaDat;
             try {
                 ZavlahyDb().Nacti(tZavlahyDbPostrikovace::NazevSouboru());
             } catch (const ExAbort &) {
                 throw;
             } catch (const ExHortana &e) {
                 UNI::ZobrazUpozorneni(e.Zprava());
             }
         }},
        // A damaged archive is reported by its reader and the program starts with the objects
        // read before the damage.
        {u"Archiv objektů na zdi"_s,
         [] { ArchivObjektuNaZdi().NactiZeSouboru(QDir(SlozkaDat).filePath(u"Onz1.dat"_s)); }},
        // The settings dialog sets the load size again when the user changes it
        // (NoveKresbyCache().SetNacitatVelikost).
        {u"Nové kresby rostlin"_s,
         [] { KresbyRostlin::DefinujNoveKresby(SlozkaTextur, ConfigDat::Config().NoveKresbyVelikostPx()); }},
        {u"Kurzory"_s, [] { NactiKurzory(); }},
        // The pattern and line-kind lists are filled once per process.
        {u"Šrafy"_s,
         [] {
             if (SrafovaniSeznam().Count() == 0) SrafovaniDat::NactiVsechnySrafy(SrafovaniSeznam());
         }},
        {u"Druhy čar"_s,
         [] {
             if (SeznamDruhuCar().Count() == 0) DruhyCarDat::NactiDruhyCarPriStartu(SeznamDruhuCar());
         }},
        {u"Katalogy DXF výrobců"_s,
         [] {
             DxfHotoveObjekty().Clear();
             DxfKatalogPriStartu(SlozkaDat);
         }},
        {u"Naposledy použité"_s, [] { UzivatelskeSoubory::NactiPouzite(SlozkaDat); }},
        {u"HTTP cache"_s,
         [] {
             HttpCacheGlobalne::Vytvor(SlozkaDat);
             // What web map servers tell of their maps comes through the cache too.
             tWmsPodklad::NastavStahovani([](const QString &server, const QString &pozadavek, double offline,
                                             double online, QByteArray &odpoved) {
                 tHttpCache *cache = HttpCacheGlobalne::Cache();
                 TMemoryStream m;
                 if (!cache || !cache->StahniSoubor(server, pozadavek, offline, online, HttpcAutomaticky, &m))
                     return false;
                 odpoved = m.Data();
                 return true;
             });
         }},
        {u"Údržba"_s,
         [] {
             gUdrzba = std::make_unique<tUdrzba>(
                 SlozkaDat, []() -> const tConfig & { return ConfigDat::Config(); }, [] { return QDateTime::currentDateTime(); },
                 [] { return UNI::NapajeniZBaterie(); }, CisticeCache::Tvurce());
         }},
        // A damaged list is kept as it was read and is not written back at the end.
        {u"WMS servery"_s, [] { WmsServeryGlobalne::Otevri(SlozkaDat); }},
        {u"Ikony oken"_s, [] { IkonyOken::Nacti(); }},
        // The report tool speaks the report language; the settings dialog sets it again
        // when the user changes it.
        {u"Jazyk sestav"_s, [] { FastreportUtil::NastavJazykSestavPodleNastaveni(); }},
    };
}

bool NactiData(QStringList *provedene) {
    for (const tKrok &k : KrokyNacitani()) {
        if (!k.Proved) continue;
        try {
            k.Proved();
        } catch (const ExAbort &) {
            return false;
        } catch (const ExHortana &e) {
            // The databank has shown its own message; anything else is shown here.
            if (k.Nazev != u"Databanka rostlin"_s) UNI::ZobrazUpozorneni(e.Zprava());
            return false;
        }
        if (provedene) *provedene << k.Nazev;
    }
    return true;
}

tUdrzba *Udrzba() { return gUdrzba.get(); }

void Uvolni() {
    gUdrzba.reset();
    HttpCacheGlobalne::Uvolni();
    WmsServeryGlobalne::Zavri();
    // The plants stop looking for user symbols before the library goes.
    Prvky1::NastavHledaniZnacek({});
    UzivatelskeZnacky().Polozky.clear();
    UzivatelskeZnacky().NejvyssiDaneID = 0;
    UzivatelskeZnacky().Zmenen = false;
    PripojeneFotky::ZrusFotoAlba();
    VlozeneObrazkyDat::Katalog().Clear();
    KresbyRostlin::Uvolni();
    DrevinyGlobalne::Zavri();
}

} // namespace Start
