#include "plantdb/ModelyStromuCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QMutexLocker>
#include <QTemporaryFile>
#include <cstdio>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <atomic>
#include <tuple>

#include "core/Chyby.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "core/UNIBajty.h"
#include "core/UNIZpravy.h"

namespace {

const char kZnackaVypoctenehoModelu[4] = {'M', 'C', '0', 0x1A};

void HlasModelStromu(const tHlaseniModelu &hlaseni, const QString &text) {
    if (hlaseni) hlaseni(text);
    else UNI::ZobrazUpozorneni(text);
}

QByteArray KlicJedince(const QByteArray &hash, int32_t seminko, int32_t pomer, const tTvar &tvar) {
    QByteArray k = hash;
    k.append(reinterpret_cast<const char *>(&seminko), 4);
    k.append(reinterpret_cast<const char *>(&pomer), 4);
    k.append(reinterpret_cast<const char *>(&tvar), sizeof tvar);
    return k;
}

// The paths whose damaged cached model has been reported in this run: a 3D view asks for
// every tree on every frame, and a box per tree and frame would make the program unusable.
QSet<QString> &HlaseneVypocteneModely() {
    static QSet<QString> s;
    return s;
}

QMutex &ZamekHlasenychModelu() {
    static QMutex m;
    return m;
}

} // namespace

QString ModelyStromu::TextNeniVypoctenyModel(const QString &cesta) {
    return QStringLiteral("Soubor %1 neobsahuje vypočítaný model rostliny, nebo je soubor poškozený.").arg(cesta);
}

QString ModelyStromu::SlozkaUzivatelskychModelu() { return SlozkaDat + QStringLiteral("Modely01/"); }

QStringList ModelyStromu::SlozkyDefinic() {
    QStringList l{SlozkaUzivatelskychModelu(), SlozkaDat + QStringLiteral("Modely00/")};
    if (!SlozkaProgramu.isEmpty() && SlozkaProgramu != SlozkaDat) l << SlozkaProgramu + QStringLiteral("Modely00/");
    return l;
}

QString ModelyStromu::SlozkaVypoctenychModelu() { return SlozkaDat + QStringLiteral("Modely-c/"); }

int32_t ModelyStromu::SpocitejPomerStran(float sirka, float vyska) {
    if (!(vyska > 0)) return 100;
    const double p = std::round(double(sirka) * 100 / vyska);
    // A width thousands of times the height is no tree; keep the ratio a sane number.
    return int32_t(std::clamp(p, 0.0, 1e6));
}

QByteArray ModelyStromu::HashJedince(int32_t seminko, int32_t pomer, const tTvar &tvar) {
    return UNI::Sha1Bajtu(KlicJedince(QByteArray(), seminko, pomer, tvar));
}

QString ModelyStromu::CestaVypoctenehoModelu(const QString &slozka, const QByteArray &hashDefinice, int32_t seminko,
                                             int32_t pomer, const tTvar &tvar) {
    return slozka + UNI::BajtyNaHexSkupiny(hashDefinice) + QLatin1Char('/') +
           UNI::BajtyNaHexSkupiny(HashJedince(seminko, pomer, tvar)) + QStringLiteral(".dat");
}

QByteArray ModelyStromu::BajtyVypoctenehoModelu(const tModelStromuJedinec &j) {
    TMemoryStream m;
    m.WriteBuffer(kZnackaVypoctenehoModelu, 4);
    const char nuly[6] = {};
    m.WriteBuffer(nuly, 6);
    j.Put(m);
    return m.Data();
}

std::unique_ptr<tModelStromuJedinec> ModelyStromu::JedinecZBajtu(const QByteArray &bajty, const QString &cesta) {
    if (bajty.size() < 10 || std::memcmp(bajty.constData(), kZnackaVypoctenehoModelu, 4) != 0)
        throw ExHortana(TextNeniVypoctenyModel(cesta));
    TReadOnlyMemoryStream m(bajty.constData() + 10, bajty.size() - 10);
    auto j = std::make_unique<tModelStromuJedinec>();
    try {
        j->Get(m);
    } catch (const ExStream &) {
        throw ExHortana(TextNeniVypoctenyModel(cesta));
    }
    return j;
}

std::unique_ptr<tModelStromuJedinec> ModelyStromu::NactiNeboSpocitejJedince(
    const tModelStromuDefinice &d, const QByteArray &hashDefinice, const tTvar &tvar, int32_t pomer, int32_t seminko,
    const QString &slozka, const tModelStromuPripravaJedince::tZruseni &zruseni,
    const tModelStromuPripravaJedince::tPostup &postup, const tHlaseniModelu &hlaseni, bool *ulozen) {
    if (ulozen) *ulozen = false;
    const QString cesta = CestaVypoctenehoModelu(slozka, hashDefinice, seminko, pomer, tvar);
    QFile f(cesta);
    const bool drivejsi = f.exists();
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray bajty = f.readAll();
        f.close();
        try {
            auto j = JedinecZBajtu(bajty, cesta);
            if (ulozen) *ulozen = true;
            return j;
        } catch (const ExHortana &e) {
            // Reported once per file and run; the model is grown again and replaces the file.
            bool poprve;
            {
                QMutexLocker zamek(&ZamekHlasenychModelu());
                poprve = !HlaseneVypocteneModely().contains(cesta);
                HlaseneVypocteneModely().insert(cesta);
            }
            if (poprve) HlasModelStromu(hlaseni, e.Zprava());
        }
    }
    auto j = std::make_unique<tModelStromuJedinec>();
    tModelStromuPripravaJedince g;
    g.PripravCelyModel(d, *j, zruseni, postup, seminko, 1, float(pomer) / 100, tvar);
    if (g.ByloPreruseno || !j->JeZadany()) return nullptr;
    // Through the record, as a later run will read it: what is drawn now is what the file holds.
    const QByteArray bajty = BajtyVypoctenehoModelu(*j);
    auto cisty = JedinecZBajtu(bajty, cesta);
    QDir().mkpath(QFileInfo(cesta).absolutePath());
    // The model drawn now is sound; only the next run must grow it again. Said once a run for
    // each file, so that a view redrawn many times does not repeat it.
    const bool zapsan = ZapisSouborCache(cesta, bajty);
    if (ulozen) {
        *ulozen = zapsan;
    } else if (!zapsan) {
        bool poprve;
        {
            QMutexLocker zamek(&ZamekHlasenychModelu());
            // Apart from a damaged file's message: that one says the file is bad, this one that
            // it stays so.
            const QString klic = cesta + QStringLiteral("|zapis");
            poprve = !HlaseneVypocteneModely().contains(klic);
            HlaseneVypocteneModely().insert(klic);
        }
        if (poprve) HlasModelStromu(hlaseni, TextNeulozenyModel(cesta, drivejsi));
    }
    return cisty;
}

QString ModelyStromu::TextNeulozenyModel(const QString &cesta, bool drivejsiSoubor) {
    QString t = QStringLiteral("Vypočtený model stromu se nepodařilo uložit do souboru %1")
                    .arg(QDir::toNativeSeparators(cesta));
    // Only a file that was there can have stayed as it was.
    t += drivejsiSoubor ? QStringLiteral(", dříve uložený soubor zůstal beze změny.")
                        : QStringLiteral(", model se proto bude při příštím spuštění programu počítat znovu.");
    return t;
}

bool ModelyStromu::ZapisSouborCache(const QString &cesta, const QByteArray &bajty) {
    // A unique temporary name renamed into place only once every byte is written: two writers
    // of one file (threads, or two running programs) never leave half a file, a disk that takes
    // only part of it leaves the file written before whole, and either's complete file is the
    // same. No flush to the disk: the file can always be made again, and a damaged one is,
    // while a flush per file makes a batch of workers wait on the disk one after another.
    QTemporaryFile t(QFileInfo(cesta).absolutePath() + QStringLiteral("/XXXXXX.tmp"));
    t.setAutoRemove(true);
    if (!t.open() || t.write(bajty) != bajty.size() || !t.flush()) return false;
    t.close();
    if (std::rename(QFile::encodeName(t.fileName()).constData(), QFile::encodeName(cesta).constData()) != 0) return false;
    t.setAutoRemove(false);
    return true;
}

// ---- definitions ----

bool tModelyStromuDefiniceCachePolozka::NactiZeSouboru(bool vynutit, const QStringList &slozky) {
    if (!vynutit && (fStav == msExistujeNacten || fStav == msNeexistuje)) return false;
    fDefinice.reset();
    fDefiniceHash.clear();
    const QString nazev = tModelStromuDefinice::NazevSouboruSModelem(fZadal, fCislo);
    QString cesta;
    for (const QString &s : slozky)
        if (QFileInfo::exists(s + nazev)) {
            cesta = s + nazev;
            break;
        }
    if (cesta.isEmpty()) {
        fStav = msNeexistuje;
        return false;
    }
    fStav = msExistujeNenacten;
    auto d = std::make_unique<tModelStromuDefinice>();
    d->NactiZeSouboru(cesta);
    fDefiniceHash = d->Hash();
    fDefinice = std::move(d);
    fStav = msExistujeNacten;
    fChybaHlasena = false;
    return true;
}

tModelyStromuDefiniceCachePolozka *tModelyStromuDefiniceCache::DejPolozku(uint16_t zadal, uint16_t cislo, bool nacist,
                                                                          const void *projekt) {
    using tKlic = std::tuple<uint16_t, uint16_t, uintptr_t>;
    auto mensi = [](const std::unique_ptr<tModelyStromuDefiniceCachePolozka> &p, const tKlic &k) {
        return tKlic(p->fZadal, p->fCislo, reinterpret_cast<uintptr_t>(p->fProjekt)) < k;
    };
    const tKlic klic(zadal, cislo, reinterpret_cast<uintptr_t>(projekt));
    auto it = std::lower_bound(fPolozky.begin(), fPolozky.end(), klic, mensi);
    if (it == fPolozky.end() || (*it)->fZadal != zadal || (*it)->fCislo != cislo || (*it)->fProjekt != projekt)
        it = fPolozky.insert(it, std::make_unique<tModelyStromuDefiniceCachePolozka>(zadal, cislo, projekt));
    tModelyStromuDefiniceCachePolozka *p = it->get();
    // A file that failed once is not read again on every request: its message was shown.
    if (nacist && !p->fChybaHlasena) {
        try {
            p->NactiZeSouboru(false, Slozky.isEmpty() ? ModelyStromu::SlozkyDefinic() : Slozky);
        } catch (const ExHortana &e) {
            p->fChybaHlasena = true;
            HlasModelStromu(Hlaseni, e.Zprava());
        }
    }
    return p;
}

void tModelyStromuDefiniceCache::ObnovPoUlozeni(uint16_t zadal, uint16_t cislo) {
    for (auto &p : fPolozky)
        if (p->fZadal == zadal && p->fCislo == cislo) {
            p->fChybaHlasena = false;
            try {
                p->NactiZeSouboru(true, Slozky.isEmpty() ? ModelyStromu::SlozkyDefinic() : Slozky);
            } catch (const ExHortana &e) {
                p->fChybaHlasena = true;
                HlasModelStromu(Hlaseni, e.Zprava());
            }
        }
}

// ---- made away from the frame ----

// The state of the frames that must not wait and of the jobs they started (main thread only,
// but for the pool, which takes jobs from any thread).
struct ModelyStromu::tPripravaModelu {
    struct tCekatel {
        QPointer<QObject> Prijemce;
        std::function<void()> Hotovo;
    };
    // The main thread's context of the finished jobs; it lives as long as the application and
    // waits for the workers before it goes, so a worker never posts to a dead object.
    class tKontext : public QObject {
    public:
        explicit tKontext(QObject *rodic) : QObject(rodic) {
            // A tree's growth asks this at every step: the end of the program stops it soon.
            const int jader = std::max(1, QThread::idealThreadCount());
            Pool.setMaxThreadCount(jader);
        }
        ~tKontext() override {
            Konec = true;
            Zrusena() = true;
            Pool.clear();
            Pool.waitForDone();
        }
        QThreadPool Pool;
        std::atomic<bool> Konec{false};
    };

    // Asked by the workers at every growth step (from any thread).
    static std::atomic<bool> &Zrusena() {
        static std::atomic<bool> z{false};
        return z;
    }
    static tPripravaModelu &Stav() {
        static tPripravaModelu s;
        return s;
    }
    // Made at the first job, with the running application as its parent; none without one.
    tKontext *Kontext() {
        if (!fKontext && QCoreApplication::instance()) fKontext = new tKontext(QCoreApplication::instance());
        return fKontext.data();
    }

    tKresleniBezCekani *Aktualni = nullptr;
    std::vector<tCekatel> Cekatele;
    int Bezi = 0;  // jobs started and not yet finished on the main thread

private:
    QPointer<tKontext> fKontext;
};

ModelyStromu::tKresleniBezCekani::tKresleniBezCekani(QObject *prijemce, std::function<void()> hotovo)
    : fPredchozi(tPripravaModelu::Stav().Aktualni), fPrijemce(prijemce), fHotovo(std::move(hotovo)) {
    tPripravaModelu::Stav().Aktualni = this;
}

ModelyStromu::tKresleniBezCekani::~tKresleniBezCekani() { tPripravaModelu::Stav().Aktualni = fPredchozi; }

bool ModelyStromu::KresliBezCekani() {
    tPripravaModelu &s = tPripravaModelu::Stav();
    return s.Aktualni && s.Kontext();
}

void ModelyStromu::CekejNaPripravu() {
    tPripravaModelu &s = tPripravaModelu::Stav();
    const tKresleniBezCekani *a = s.Aktualni;
    if (!a || !a->Hotovo()) return;
    for (const auto &c : s.Cekatele)
        if (c.Prijemce == a->Prijemce()) return;
    s.Cekatele.push_back({QPointer<QObject>(a->Prijemce()), a->Hotovo()});
}

void ModelyStromu::OznamPripraveno() {
    // Taken first: a surface told repaints later, and its frame asks again for what it still lacks.
    std::vector<tPripravaModelu::tCekatel> cekatele;
    cekatele.swap(tPripravaModelu::Stav().Cekatele);
    for (const auto &c : cekatele)
        if (c.Prijemce && c.Hotovo) c.Hotovo();
}

void ModelyStromu::PoKresleni(std::function<void()> prace) {
    tPripravaModelu &s = tPripravaModelu::Stav();
    tPripravaModelu::tKontext *k = s.Kontext();
    if (!k) {
        prace();
        return;
    }
    ++s.Bezi;
    QMetaObject::invokeMethod(
        k,
        [prace = std::move(prace)] {
            --tPripravaModelu::Stav().Bezi;
            prace();
        },
        Qt::QueuedConnection);
}

void ModelyStromu::NaPozadi(std::function<std::function<void()>()> prace) {
    tPripravaModelu &s = tPripravaModelu::Stav();
    tPripravaModelu::tKontext *k = s.Kontext();
    if (!k) {
        if (auto hotovo = prace()) hotovo();
        return;
    }
    ++s.Bezi;
    k->Pool.start([k, prace = std::move(prace)] {
        std::function<void()> hotovo;
        if (!k->Konec) hotovo = prace();
        // The context waits for this job before it goes, so it is still there.
        QMetaObject::invokeMethod(
            k,
            [hotovo = std::move(hotovo)] {
                --tPripravaModelu::Stav().Bezi;
                if (hotovo) hotovo();
            },
            Qt::QueuedConnection);
    });
}

int ModelyStromu::PocetPripravovanych() { return tPripravaModelu::Stav().Bezi; }

bool ModelyStromu::PripravaZrusena() { return tPripravaModelu::Zrusena(); }

bool ModelyStromu::PockejNaPripravu(int ms) {
    QElapsedTimer cas;
    cas.start();
    while (tPripravaModelu::Stav().Bezi > 0) {
        if (cas.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (tPripravaModelu::Stav().Bezi > 0) QThread::msleep(2);
    }
    return true;
}

// ---- individuals ----

const tModelStromuJedinec *tModelyStromuJedinecCache::DejPolozku(const tModelStromuDefinice &d, const QByteArray &hashDefinice,
                                                                 bool vytvorit, const tTvar &tvar, int32_t pomer, int32_t seminko) {
    const QByteArray klic = KlicJedince(hashDefinice, seminko, pomer, tvar);
    auto it = fPolozky.find(klic);
    if (it != fPolozky.end()) return it->second.get();
    if (!vytvorit) return nullptr;
    std::unique_ptr<tModelStromuJedinec> j;
    try {
        j = ModelyStromu::NactiNeboSpocitejJedince(d, hashDefinice, tvar, pomer, seminko,
                                                   Slozka.isEmpty() ? ModelyStromu::SlozkaVypoctenychModelu() : Slozka, nullptr,
                                                   nullptr, Hlaseni);
    } catch (const ExHortana &) {
        return nullptr;
    }
    if (!j) return nullptr;
    return fPolozky.emplace(klic, std::move(j)).first->second.get();
}

const tModelStromuJedinec *tModelyStromuJedinecCache::DejPolozkuBezCekani(const tModelStromuDefinice &d,
                                                                          const QByteArray &hashDefinice, const tTvar &tvar,
                                                                          int32_t pomer, int32_t seminko, bool &pripravuje) {
    pripravuje = false;
    if (!ModelyStromu::KresliBezCekani()) return DejPolozku(d, hashDefinice, true, tvar, pomer, seminko);
    const QByteArray klic = KlicJedince(hashDefinice, seminko, pomer, tvar);
    if (auto it = fPolozky.find(klic); it != fPolozky.end()) return it->second.get();
    if (fNezdarene.contains(klic)) return nullptr;
    pripravuje = true;
    ModelyStromu::CekejNaPripravu();
    if (fRostou.contains(klic)) return nullptr;
    fRostou.insert(klic);
    // The worker has its own copy of the definition: the editor may load a new one meanwhile.
    auto definice = std::make_shared<const tModelStromuDefinice>(d);
    const QString slozka = Slozka.isEmpty() ? ModelyStromu::SlozkaVypoctenychModelu() : Slozka;
    const uint64_t generace = fGenerace;
    ModelyStromu::NaPozadi([this, definice, hashDefinice, tvar, pomer, seminko, slozka, klic, generace]() -> std::function<void()> {
        QStringList hlaseni;
        std::shared_ptr<tModelStromuJedinec> j;
        try {
            j = ModelyStromu::NactiNeboSpocitejJedince(*definice, hashDefinice, tvar, pomer, seminko, slozka,
                                                       [] { return ModelyStromu::PripravaZrusena(); }, nullptr,
                                                       [&hlaseni](const QString &t) { hlaseni << t; });
        } catch (const ExHortana &) {
            j.reset();
        } catch (const std::bad_alloc &) {
            j.reset();
        }
        return [this, klic, generace, j, hlaseni] { Prijmi(klic, generace, j, hlaseni); };
    });
    return nullptr;
}

void tModelyStromuJedinecCache::Prijmi(const QByteArray &klic, uint64_t generace, std::shared_ptr<tModelStromuJedinec> j,
                                       const QStringList &hlaseni) {
    if (generace != fGenerace) {
        ModelyStromu::OznamPripraveno();
        return;
    }
    fRostou.remove(klic);
    for (const QString &t : hlaseni) HlasModelStromu(Hlaseni, t);
    if (j) fPolozky.emplace(klic, std::make_unique<tModelStromuJedinec>(std::move(*j)));
    else fNezdarene.insert(klic);
    ModelyStromu::OznamPripraveno();
}

void tModelyStromuJedinecCache::Vyprazdni() {
    fPolozky.clear();
    fRostou.clear();
    fNezdarene.clear();
    ++fGenerace;
}

tModelyStromuDefiniceCache &ModelyStromu::DefiniceCache() {
    static tModelyStromuDefiniceCache c;
    return c;
}

tModelyStromuJedinecCache &ModelyStromu::JedinecCache() {
    static tModelyStromuJedinecCache c;
    return c;
}

ModelyStromu::tModelRostliny ModelyStromu::DejModelRostliny(uint16_t zadal, uint16_t cislo, const void *projekt,
                                                            int32_t seminko, float sirka, float vyska, const tTvar &tvar) {
    tModelRostliny m;
    tModelyStromuDefiniceCachePolozka *p = DefiniceCache().DejPolozku(zadal, cislo, true, projekt);
    if (!p || !p->Definice()) return m;
    m.Jedinec = JedinecCache().DejPolozku(*p->Definice(), p->DefiniceHash(), true, tvar, SpocitejPomerStran(sirka, vyska), seminko);
    if (m.Jedinec) m.Definice = p->Definice();
    return m;
}
