/*
 * Plans and starts the periodic clean-up of the three caches, which are numbered 0 to 2 in every
 * table and method here. The constructor plans all of them, and ProvedUdrzbu, called repeatedly,
 * starts a cleaner for each one that is due and idle. When a cleaner reports its end, the time
 * goes into the ini file and the next date is worked out from it.
 */
#include "shell/Udrzba.h"

#include <QDir>
#include <QFileInfo>

#include "core/ConfigDat.h"
#include "core/IniSoubor.h"

using namespace Qt::StringLiterals;

namespace {
const char *const kSekce[tUdrzba::kPocet] = {"Http", "ObrazkyCache", "ModelStromuSnimkyCache"};
const char *const kSlozky[tUdrzba::kPocet] = {"Http-c", "Img-c", "Snimky-c"};
} // namespace

QString tUdrzba::Sekce(int cache) { return QString::fromLatin1(kSekce[cache]); }
QString tUdrzba::Slozka(int cache) { return QString::fromLatin1(kSlozky[cache]); }

tUdrzba::tUdrzba(QString slozkaDat, std::function<const tConfig &()> config, std::function<QDateTime()> hodiny,
                 std::function<bool()> naBaterii, tTvurceCisticu tvurce)
    : fSlozkaDat(std::move(slozkaDat)), fConfig(std::move(config)), fHodiny(std::move(hodiny)),
      fNaBaterii(std::move(naBaterii)), fTvurce(std::move(tvurce)) {
    Init();
}

// The flag goes up before the waiting, so that a cleaner stopped half-way and reporting its end is
// not recorded as a finished clean-up.
tUdrzba::~tUdrzba() {
    fUkoncujeSe = true;
    for (auto &c : fCistice) {
        if (!c) continue;
        try {
            c->Ukonci();
            c->Cekej();
        } catch (...) {
            // Shutting down: a cleaner that fails to stop is not worth a message.
        }
        c.reset();
    }
}

void tUdrzba::Init() {
    for (int i = 0; i < kPocet; ++i) Preplanuj(i);
}

QDateTime tUdrzba::MinulyUklid(int cache) const {
    tIniSoubor ini;
    if (fSlozkaDat.isEmpty() || !ini.Nacti(fSlozkaDat + NazevSouboru())) return {};
    QDateTime t = QDateTime::fromString(ini.ReadString(Sekce(cache), u"MinulyUklid"_s).trimmed(), Qt::ISODate);
    if (!t.isValid()) return {};
    // A time in the future (a clock set back, a file from another machine) counts as now;
    // otherwise the cache would never be cleaned again until that day came.
    const QDateTime ted = fHodiny();
    return t > ted ? ted : t;
}

// Takes the later of two times: the last clean-up plus the interval, and the program start plus a
// short delay. With a 24 h interval, a clean-up at 10:00 yesterday and a start at 9:00 today, the
// plan is 10:00; with a start at 11:00 it is 11:05. With no recorded clean-up only the start
// counts.
void tUdrzba::Preplanuj(int cache) {
    const tConfig &c = fConfig();
    const QDateTime minuly = MinulyUklid(cache);
    const qint64 interval = cache == 0 ? qint64(c.HttpCacheIntervalUkliduHodiny) * 3600 : qint64(14) * 24 * 3600;
    const qint64 odklad = cache == 2 ? 6 * 60 : 5 * 60;
    const QDateTime spusten = c.ProgramSpusten.isValid() ? c.ProgramSpusten : fHodiny();
    const QDateTime poStartu = spusten.addSecs(odklad);
    const QDateTime poUklidu = minuly.isValid() ? minuly.addSecs(interval) : QDateTime();
    fPristi[size_t(cache)] = poUklidu.isValid() && poUklidu > poStartu ? poUklidu : poStartu;
}

void tUdrzba::ZaznamenejUklid(int cache) {
    const QString soubor = fSlozkaDat + NazevSouboru();
    try {
        tIniSoubor ini;
        // Loaded before the change so that the times of the other caches survive the saving.
        ini.Nacti(soubor);
        ini.WriteString(Sekce(cache), u"MinulyUklid"_s, fHodiny().toString(Qt::ISODate));
        ini.Uloz(soubor);
    } catch (...) {
        // Not recorded: the cache is simply cleaned again after the next start delay.
    }
    Preplanuj(cache);
}

void tUdrzba::ProvedUdrzbu(bool ted) {
    if (fSlozkaDat.isEmpty() || fUkoncujeSe) return;
    const tConfig &c = fConfig();
    const QDateTime nyni = fHodiny();
    for (int i = 0; i < kPocet; ++i) {
        auto &cistic = fCistice[size_t(i)];
        // An ended cleaner is released here, not in its own callback, which would destroy it while
        // it is still running code; until then Bezi stays true.
        if (cistic && cistic->Ukonceno()) cistic.reset();
        if (cistic) continue;  // still running: this cache waits
        bool spustit = ted;
        if (!spustit && nyni > fPristi[size_t(i)]) {
            // Without a power source function the computer counts as plugged in. On battery only
            // cache 0 may start, and only when the settings allow it.
            const bool baterie = fNaBaterii && fNaBaterii();
            spustit = !baterie || (i == 0 && c.HttpCacheUklidPriPraciNaBaterii);
        }
        if (!spustit) continue;
        const QString slozka = fSlozkaDat + Slozka(i);
        if (!QFileInfo(slozka).isDir()) {
            // Nothing to clean counts as a clean-up done.
            ZaznamenejUklid(i);
            continue;
        }
        if (!fTvurce) continue;
        tParametryUklidu p;
        p.Cache = i;
        p.Slozka = slozka + u'/';
        p.Rekurzivne = i == 2;
        p.MaxStariDni = i == 0 ? c.HttpCacheMaxStariDni : 730;
        p.VelikostMB = i == 0 ? c.HttpCacheVelikostMB : 0;
        cistic = fTvurce(p, [this, i] {
            if (!fUkoncujeSe) ZaznamenejUklid(i);
        });
        if (cistic) cistic->Spust();
    }
}
