#include "plantdb/ModelyStromuDavka.h"

#include <QDir>
#include <QReadLocker>
#include <QStorageInfo>
#include <QThread>
#include <QWriteLocker>
#include <algorithm>
#include <cstdlib>
#include <mutex>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/Slozky.h"

namespace {

// A worker grows a tree, writes it and frees it, again and again. The allocator would hand
// each freed heap top back to the system and fault fresh pages in for the next tree; every
// such shrink and growth of a thread's heap holds the address-space lock against the other
// threads' page faults and flushes their TLBs, which with eight workers cost more than half
// again in processor time per model. Freed memory is kept for reuse instead (up to a bound),
// set once for the process.
void PodrzUvolnenouPametProVlakna() {
#if defined(__GLIBC__)
    static std::once_flag jednou;
    std::call_once(jednou, [] {
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
    });
#endif
}

// A worker's heap grown once to about what a tree needs. Grown as the tree's nodes are
// allocated, it would be extended a page or a few at a time, and every extension changes
// the protection of the thread's heap mapping under the process-wide address-space lock,
// which stops every other worker's page faults meanwhile: with eight workers, tens of such
// stops per tree. Freed at once, the block stays with the thread's heap (the trim threshold
// above), and its pages are only faulted in as the trees use them.
void RozsirHaldyVlakna() {
#if defined(__GLIBC__)
    // Below the mmap threshold set above, so that it comes from the thread's own heap.
    constexpr size_t kRezerva = size_t(24) << 20;
    // Through a volatile pointer: the compiler may drop an allocation nobody uses.
    void *volatile blok = std::malloc(kRezerva);
    std::free(blok);
#endif
}

} // namespace

tDavkaModeluStromu::tDavkaModeluStromu(std::vector<tDrevina> rostliny, int32_t seminko)
    : fRostliny(std::move(rostliny)), fSeminko(seminko) {
    PocetJader = [] { return QThread::idealThreadCount(); };
    VolneMisto = [](const QString &slozka) { return int64_t(QStorageInfo(slozka).bytesAvailable()); };
    // The batch's own definitions: the program's cache belongs to the main thread.
    fDefinice.Hlaseni = [this](const QString &t) { fHlaseni << t; };
}

tDavkaModeluStromu::~tDavkaModeluStromu() {
    Prerusit();
    Pockej();
}

QString tDavkaModeluStromu::TextMaloMista(const QString &slozka, int64_t volno) {
    return QStringLiteral("Na disku, kde jsou uložená data (%1), zbývá málo volného místa [%2 MB], příprava proto byla přerušena.")
        .arg(slozka)
        .arg(volno / 1000000);
}

int tDavkaModeluStromu::VlaknaMaxPocet() const {
    const int n = PocetJader ? PocetJader() : 1;
    return n <= 0 ? 1 : std::min(n, kMaxVlaken);
}

bool tDavkaModeluStromu::MaloMista() {
    const QString slozka = SlozkaDat.isEmpty() ? ::SlozkaDat : SlozkaDat;
    const int64_t volno = VolneMisto ? VolneMisto(slozka) : kMinVolneMisto;
    if (volno >= kMinVolneMisto) return false;
    fPreruseno = true;
    if (!fMistoHlaseno) {
        fMistoHlaseno = true;
        fHlaseni << TextMaloMista(slozka, volno);
    }
    return true;
}

void tDavkaModeluStromu::Start() {
    if (Bezi()) return;
    Pockej();
    {
        QWriteLocker z(&fZamek);
        fIndex = 0;
        fVMladi = false;
        fPreruseno = false;
        fMistoHlaseno = false;
        fZapisHlasen = false;
        fPocetNovych = 0;
        fDokonceno.clear();
        for (auto &p : fPrubeh) p = 0;
        fDefinice.Slozky = SlozkyDefinic;
        if (MaloMista()) return;
    }
    const int n = VlaknaMaxPocet();
    PodrzUvolnenouPametProVlakna();
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<QThread> t(QThread::create([this, i] { Pracuj(i); }));
        t->start(QThread::LowPriority);
        fVlakna.push_back(std::move(t));
    }
}

void tDavkaModeluStromu::Prerusit() {
    QWriteLocker z(&fZamek);
    fPreruseno = true;
}

bool tDavkaModeluStromu::Bezi() const {
    for (const auto &t : fVlakna)
        if (t->isRunning()) return true;
    return false;
}

void tDavkaModeluStromu::Pockej() {
    for (auto &t : fVlakna) t->wait();
    fVlakna.clear();
}

int tDavkaModeluStromu::PocetNovych() const {
    QReadLocker z(&fZamek);
    return fPocetNovych;
}

int tDavkaModeluStromu::AktualniPolozka() const {
    QReadLocker z(&fZamek);
    return int(fIndex);
}

QStringList tDavkaModeluStromu::Dokonceno() const {
    QReadLocker z(&fZamek);
    return fDokonceno;
}

QStringList tDavkaModeluStromu::VezmiHlaseni() {
    QWriteLocker z(&fZamek);
    QStringList h;
    h.swap(fHlaseni);
    return h;
}

float tDavkaModeluStromu::Prubeh(int slot) const {
    return slot >= 0 && slot < kMaxVlaken ? fPrubeh[size_t(slot)].load() : 0.0f;
}

// Under the write lock: the next plant (and age) that has a model, advancing the index past
// perennials and plants without a definition.
bool tDavkaModeluStromu::DalsiUloha(tUloha &u) {
    while (!fPreruseno && fIndex < fRostliny.size()) {
        const tDrevina &d = fRostliny[fIndex];
        if (d.TypPolozky < 10 && (!fVMladi || d.Cha.KorunaZlom > 0)) {
            tModelyStromuDefiniceCachePolozka *p = fDefinice.DejPolozku(d.Zadal, d.Cislo, true);
            if (p->Definice()) {
                if (MaloMista()) return false;
                u.Drevina = d;
                u.VMladi = fVMladi;
                u.Definice = *p->Definice();
                u.Hash = p->DefiniceHash();
                if (fVMladi) ++fIndex;
                fVMladi = !fVMladi;
                return true;
            }
        }
        fVMladi = false;
        ++fIndex;
    }
    return false;
}

void tDavkaModeluStromu::Pracuj(int slot) {
    const QString slozka = SlozkaModelu.isEmpty() ? ModelyStromu::SlozkaVypoctenychModelu() : SlozkaModelu;
    RozsirHaldyVlakna();
    for (;;) {
        tUloha u;
        {
            QWriteLocker z(&fZamek);
            if (!DalsiUloha(u)) return;
            fPrubeh[size_t(slot)] = 0;
        }
        const tDrevina &d = u.Drevina;
        const int32_t pomer = ModelyStromu::SpocitejPomerStran(d.Cha.Sirka / 100.0f, d.Cha.Vyska / 100.0f);
        const tTvar tvar = u.VMladi ? d.Cha.Koruna0 : d.Cha.Koruna;
        auto zruseni = [this] { return fPreruseno.load(); };
        auto postup = [this, slot](float procent) { fPrubeh[size_t(slot)] = procent; };
        auto hlaseni = [this](const QString &t) {
            QWriteLocker z(&fZamek);
            fHlaseni << t;
        };
        std::unique_ptr<tModelStromuJedinec> j;
        bool ulozen = false;
        try {
            j = ModelyStromu::NactiNeboSpocitejJedince(u.Definice, u.Hash, tvar, pomer, fSeminko, slozka, zruseni,
                                                       postup, hlaseni, &ulozen);
        } catch (...) {
            // A plant that cannot be grown is skipped; the others go on.
        }
        QWriteLocker z(&fZamek);
        if (j && !ulozen) {
            // Prepared means saved for later runs: a model whose file could not be written is
            // not counted, and the user hears of it once a run of the batch.
            if (!fZapisHlasen) {
                fZapisHlasen = true;
                fHlaseni << QStringLiteral("Vypočtené modely se nepodařilo uložit do složky %1, nezapočítávají se "
                                           "proto mezi připravené.")
                                .arg(QDir::toNativeSeparators(slozka));
            }
        } else if (j) {
            ++fPocetNovych;
            fDokonceno << QStringLiteral("%1 (%2)").arg(DrevinyDat::DejLatinskyNazev(d),
                                                        u.VMladi ? QStringLiteral("mladý jedinec") : QStringLiteral("dospělý jedinec"));
        }
    }
}
