// The project file and undo on a project of 100,000 polylines of 10 vertices:
// - saving through the safe replace (backup copy, flush to disk, rename) against writing the
//   same bytes plainly with one fsync, and opening against reading the same bytes plainly;
// - undo and redo of a one-element move, of a move of everything and of a deletion of every
//   second element, per step, against writing the element list once; and the heap a record
//   of everything holds against the element-list stream of the same elements;
// - one element moved as an undo step of its own, then undone and redone, among 100,000
//   plants (with the landscape elements registered as the program registers them) against
//   the same among 100,000 polylines: a step that changes one element costs no pass over
//   the plan's other elements, nor does the plants' numbering each step keeps (400 species).
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "core/Stream.h"
#include "elements/landscape/IngSite.h"
#include "elements/landscape/PrvekRostlina.h"
#include "plantdb/ZaznamyRostlinProjektu.h"
#include "project/KodyPrvku.h"
#include "project/Lomenice.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "tests/common/TicheOkno.h"
#include "tests/common/Registrovano.h"

namespace {

constexpr int kPocet = 100000;
constexpr int kVrcholu = 10;

class tBenchLomenice : public tLomenice {
public:
    using tLomenice::tLomenice;
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpKresleniKrivka; }

protected:
    // Adds nothing to how a polyline finishes after reading.
    const std::type_info &TridaSBeznymDokoncenim() const override { return typeid(tBenchLomenice); }
};

// The records of subsystems that are not part of this measurement: an empty list each.
class tPrazdnyZaznam : public tZaznamProjektu {
public:
    void Put(TStream &s) const override { WriteValue<int32_t>(s, 0); }
    void Get(TStream &s) override { ReadValueStrict<int32_t>(s); }
};

void Registruj() {
    static const bool hotovo = [] {
        // The project file writes the plant records of the plant databank's subsystem.
        static const tRegistrovano<tKrokRegistrace::RostlinyProjektu> registrace;
        for (const auto druh : {tDruhZaznamuProjektu::Legenda, tDruhZaznamuProjektu::VodiciCary,
                                tDruhZaznamuProjektu::PripojeneDxf, tDruhZaznamuProjektu::PripojeneWms})
            SluzbyProjektu::RegistrujZaznam(druh, [](tProjekt *) { return std::make_unique<tPrazdnyZaznam>(); });
        KodyPrvku::RegistrujKonstruktor(kpKresleniKrivka, [](tProjekt *p) { return new tBenchLomenice(p); });
        return true;
    }();
    (void)hotovo;
}

std::unique_ptr<tProjekt> NovyProjekt() {
    Registruj();
    auto p = std::make_unique<tProjekt>();
    std::vector<tVrchol> v(kVrcholu);
    for (int i = 0; i < kPocet; ++i) {
        auto *e = new tBenchLomenice(p.get());
        e->X = i * 0.5;
        e->Y = -i * 0.25;
        for (int k = 0; k < kVrcholu; ++k) v[size_t(k)] = {k * 1.0 + i, k * 0.5, uint8_t(k % 3 == 0)};
        e->VytvorCaru(kVrcholu, v.data(), 0xF003);
        e->SetIdPrvku(i + 1);
        p->VsechnyPrvky.Add(e);
    }
    return p;
}

QTemporaryDir &Slozka() {
    static QTemporaryDir dir;
    return dir;
}

// The project saved once, for the opening benchmarks.
const QString &UlozenySoubor() {
    static const QString soubor = [] {
        auto p = NovyProjekt();
        p->NazevSouboru = Slozka().filePath(QStringLiteral("Otevreni.prj"));
        p->ZadalNazevSouboru = true;
        p->Uloz(false);
        return p->NazevSouboru;
    }();
    return soubor;
}

QByteArray Obsah(const QString &soubor) {
    QFile f(soubor);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void BM_UlozeniProjektu(benchmark::State &state) {
    auto p = NovyProjekt();
    p->NazevSouboru = Slozka().filePath(QStringLiteral("Ulozeni.prj"));
    p->ZadalNazevSouboru = true;
    p->Uloz(false);  // from the second save on there is an old file to back up and replace
    for (auto _ : state) p->Uloz(false);
    state.counters["bajtu"] = double(QFile(p->NazevSouboru).size());
}

// The same bytes written to a new file with one fsync: no serialising, no backup, no rename.
void BM_PrimyZapis(benchmark::State &state) {
    const QByteArray data = Obsah(UlozenySoubor());
    const QString cil = Slozka().filePath(QStringLiteral("Primo.bin"));
    for (auto _ : state) {
        QFile f(cil);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(data);
        f.flush();
        ::fsync(f.handle());
        f.close();
    }
    state.counters["bajtu"] = double(data.size());
}

// Opens the saved project again and again from the stream that proud() makes, timing the
// stream and the parse; the project is freed outside the timing.
template <class F>
void Otevirej(benchmark::State &state, const QString &soubor, F &&proud) {
    for (auto _ : state) {
        auto p = std::make_unique<tProjekt>();
        p->NazevSouboru = soubor;
        const std::unique_ptr<TStream> s = proud();
        p->Get(*s, false);
        benchmark::DoNotOptimize(p->VsechnyPrvky.Count());
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
}

// Opening as the main window does it: the file parsed through a window that moves along it.
void BM_OtevreniProjektu(benchmark::State &state) {
    Registruj();
    const QString soubor = UlozenySoubor();
    Otevirej(state, soubor, [&] { return std::make_unique<TOknoSouboru>(soubor); });
}

// The file read whole first, then parsed from memory, for comparison: what the window saves.
void BM_OtevreniCelehoSouboru(benchmark::State &state) {
    Registruj();
    const QString soubor = UlozenySoubor();
    Otevirej(state, soubor, [&] { return std::make_unique<TMemoryStream>(Obsah(soubor)); });
}

// Parsing straight from a file stream, field by field, for comparison: what reading the
// file whole first saves.
void BM_OtevreniPresSouborovyProud(benchmark::State &state) {
    Registruj();
    const QString soubor = UlozenySoubor();
    Otevirej(state, soubor, [&] { return std::make_unique<TFileStream>(soubor, tFileMode::fmOpenRead); });
}

// The same opening with the freed heap kept by the process, as the plain read's buffer is
// kept between its runs (its size raises the allocator's mapping threshold): without it every
// run first faults the fifty-odd megabytes of the elements into fresh pages, which on a
// virtual machine costs more than all the parsing. Registered last, since the allocator
// settings stay for the rest of the process.
void BM_OtevreniProjektuSeZachovanouHaldou(benchmark::State &state) {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    BM_OtevreniProjektu(state);
}

void BM_OtevreniCelehoSouboruSeZachovanouHaldou(benchmark::State &state) {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    BM_OtevreniCelehoSouboru(state);
}

void BM_PrimeCteni(benchmark::State &state) {
    const QString soubor = UlozenySoubor();
    for (auto _ : state) {
        QByteArray data = Obsah(soubor);
        benchmark::DoNotOptimize(data.data());
    }
}

// The plain read under the allocator settings of the opening with the freed heap kept, and so
// what that opening is held against: how much of the plain read's buffer the allocator finds
// already mapped otherwise depends on what the runs before left in the heap (the elements no
// longer come from it).
void BM_PrimeCteniSeZachovanouHaldou(benchmark::State &state) {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    BM_PrimeCteni(state);
}

// The plain read at its fastest and steadiest: into one buffer whose pages are mapped before
// the first run, so that neither the allocator nor the heap left by the runs before changes
// what it costs. The openings are held against this one.
void BM_PrimeCteniDoStalehoBufferu(benchmark::State &state) {
    const QString soubor = UlozenySoubor();
    QFile f(soubor);
    f.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QByteArray data(f.size(), '\0');
    for (auto _ : state) {
        f.seek(0);
        if (f.read(data.data(), data.size()) != data.size()) {
            state.SkipWithError("the saved project could not be read whole");
            break;
        }
        benchmark::DoNotOptimize(data.data());
    }
}

// The parsing alone, from bytes read once before the runs: what the opening adds to the read,
// without the read's own variation from run to run.
void BM_CteniZPameti(benchmark::State &state) {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    Registruj();
    const QString soubor = UlozenySoubor();
    const QByteArray data = Obsah(soubor);
    Otevirej(state, soubor, [&] { return std::make_unique<TMemoryStream>(data); });
}
// What a one-element undo step is held against: writing the whole element list once.
void BM_ZapisSeznamuPrvku(benchmark::State &state) {
    auto p = NovyProjekt();
    TMemoryStream s;
    for (auto _ : state) {
        s.SetPosition(0);
        p->VsechnyPrvky.Put(s);
        benchmark::DoNotOptimize(s.Data().data());
    }
}

// Large blocks are mapped on their own and counted apart from the arena.
size_t Halda() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Undo and redo alternate; each counts as one step.
void BM_UndoRedoJednoho(benchmark::State &state) {
    auto p = NovyProjekt();
    tTicheOkno okno(*p);
    tObjektHT *e = p->VsechnyPrvky[kPocet / 2];
    p->Backup1(&okno, e);
    e->Move(e->GetX() + 3, e->GetY() - 2);
    for (auto _ : state) {
        p->Undo(&okno);
        p->Redo(&okno);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

void BM_UndoRedoVsech(benchmark::State &state) {
    auto p = NovyProjekt();
    tTicheOkno okno(*p);
    TMemoryStream proud;
    p->VsechnyPrvky.Put(proud);
    const size_t pred = Halda();
    p->Backup(&okno, &p->VsechnyPrvky, true);
    const size_t zaznam = Halda() - pred;
    for (int i = 0; i < p->VsechnyPrvky.Count(); ++i) {
        tObjektHT *e = p->VsechnyPrvky[i];
        e->Move(e->GetX() + 3, e->GetY() - 2);
    }
    for (auto _ : state) {
        p->Undo(&okno);
        p->Redo(&okno);
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["bajtu_zaznamu"] = double(zaznam);
    state.counters["bajtu_proudu"] = double(proud.Size());
}

// A deletion of every second element: the places of the restored elements interleave with
// those that stayed, so each step rebuilds the order of the whole list.
void BM_UndoRedoSmazaniKazdehoDruheho(benchmark::State &state) {
    auto p = NovyProjekt();
    tTicheOkno okno(*p);
    tPrvky smazat(p.get());
    for (int i = 0; i < p->VsechnyPrvky.Count(); i += 2) smazat.Add(p->VsechnyPrvky[i], false);
    p->Backup(&okno, &smazat, false);
    for (int i = 0; i < p->VsechnyPrvky.Count(); i += 2) {
        tObjektHT *e = p->VsechnyPrvky[i];
        p->VsechnyPrvky.SetItem(i, nullptr);
        delete e;
    }
    p->VsechnyPrvky.OdeberPrazdne();
    for (auto _ : state) {
        p->Undo(&okno);
        p->Redo(&okno);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

// One element moved, as a command moves it, and the step undone and redone.
void KrokJednoho(benchmark::State &state, tProjekt &p) {
    tTicheOkno okno(p);
    tObjektHT *e = p.VsechnyPrvky[kPocet / 2];
    for (auto _ : state) {
        {
            tTransakceUpravy uprava(p, &okno, e);
            e->Move(e->GetX() + 1, e->GetY());
            e->Changed(chPresun, 0, 0);
            uprava.Potvrd();
        }
        p.Undo(&okno);
        p.Redo(&okno);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_KrokMeziLomenicemi(benchmark::State &state) {
    auto p = NovyProjekt();
    KrokJednoho(state, *p);
}

void BM_KrokMeziRostlinami(benchmark::State &state) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny> krajina;
    Registruj();
    auto p = std::make_unique<tProjekt>();
    for (int i = 0; i < kPocet; ++i) {
        auto *r = new tRostlina(p.get());
        r->X = i * 0.5;
        r->Y = -i * 0.25;
        r->r.Par = rpKontrolovat;
        // Argument 3: the plants are of 400 species, numbered: every step keeps the numbering
        // of before it.
        if (state.range(0) == 3) r->r.Rost = int16_t(i % 400);
        r->SetIdPrvku(i + 1);
        p->VsechnyPrvky.Add(r);
    }
    if (state.range(0) == 3) {
        p->PrepocitejCislaRostlin();
        state.counters["cisel"] = p->Cisla.Count();
    }
    // Argument 0: misplaced plants not marked, so that the step alone is measured; 1: marked, in
    // a plan without networks; 2: marked, with one water main among the plants (the moved plant's
    // own zone check then has a network to look at).
    p->Vykres.OdlisitChybne = state.range(0) == 1 || state.range(0) == 2;
    if (state.range(0) == 2) {
        auto *sit = new tIngSite(p.get());
        p->VsechnyPrvky.Add(sit);
        sit->SetIdPrvku(kPocet + 1);
    }
    KrokJednoho(state, *p);
}

} // namespace

BENCHMARK(BM_KrokMeziLomenicemi)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KrokMeziRostlinami)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UlozeniProjektu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrimyZapis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OtevreniProjektu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OtevreniCelehoSouboru)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OtevreniPresSouborovyProud)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrimeCteni)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZapisSeznamuPrvku)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedoJednoho)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoRedoVsech)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedoSmazaniKazdehoDruheho)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OtevreniProjektuSeZachovanouHaldou)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OtevreniCelehoSouboruSeZachovanouHaldou)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrimeCteniSeZachovanouHaldou)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrimeCteniDoStalehoBufferu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CteniZPameti)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
