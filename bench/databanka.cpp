// The databank browser on a full databank (2,000 records) with 2,000 notes and 20,000 own
// photo links, against a plain QTableView over a QAbstractTableModel whose strings and icons
// are computed beforehand, at the same size in the same run: opening to the first complete
// paint, scrolling page by page, "platanoides" typed key by key, and the woody filter toggled.
#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <cstring>

#include "plantdb/Dreviny.h"
#include "plantdb/VlastniUdaje.h"
#include "plantdb/ui/DatabankaRostlin.h"
#include "plantdb/ui/RegistraceDatabankyRostlin.h"
#include "printing/reports/PripojeneFotky.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kZaznamu = kMaxDrevin;
constexpr int kFotek = 20000;
const QSize kVelikost(980, 620);

// Record i takes genus i % 8 and species (i / 8) % 8, so both arrays must keep at least eight
// entries. Record 9, for example, becomes Betula pendula.
const char *const kRody[] = {"Acer", "Betula", "Carpinus", "Fagus", "Quercus", "Tilia", "Pinus", "Picea"};
const char *const kDruhy[] = {"platanoides", "pendula", "betulus", "sylvatica", "robur", "cordata", "nigra", "abies"};

// The data shared by all benchmarks. The folder is declared before the databank opened in it, so
// it is removed only after the databank is destroyed. The photos keep a pointer to album, as does
// PripojeneFotky, so this object has to stay in place while either is used.
struct tData {
    QTemporaryDir slozka;
    std::unique_ptr<tDreviny> db;
    tVlastniUdajeORostlinach poznamky;
    tFotkyVlastni album{u"Vlastní fotografie"_s, QString(), u"FotkyBench"_s};

    tData() {
        // Ten header bytes: the signature at 0, the version at 5 and the record size at 7. The
        // rest stay zero, and the first record starts at offset 10.
        QByteArray b(10, '\0');
        std::memcpy(b.data(), "D1\x1A", 3);
        const uint16_t verze = kVerzeDatabanky, velikost = kVelikostDreviny;
        std::memcpy(b.data() + 5, &verze, 2);
        std::memcpy(b.data() + 7, &velikost, 2);
        for (int i = 0; i < kZaznamu; ++i) {
            tDrevina d;
            // The struct goes to the file as raw bytes, so fields not set below must hold zero
            // instead of stack contents.
            std::memset(&d, 0, sizeof d);
            d.Cislo = uint16_t(i + 1);
            d.Zadal = uint16_t(i % 2);
            // Srovnani_Filtr repeats the test i % 5 == 0 to pick out these records; change both
            // together.
            d.TypPolozky = i % 5 == 0 ? 10 : 0;
            DrevinyDat::NastavLatinskyNazev(
                d, u"%1 %2 'Kultivar %3'"_s.arg(QString::fromLatin1(kRody[i % 8]), QString::fromLatin1(kDruhy[(i / 8) % 8])).arg(i));
            DrevinyDat::NastavNarodniNazev(d, u"rostlina číslo %1"_s.arg(i));
            // With 2,000 records the heights run from 100 to 2099, in hundredths of the unit
            // shown. The height filter benchmarks depend on this spread.
            d.Cha.Vyska = int16_t(100 + i % 3000);
            d.Cha.Sirka = int16_t(50 + i % 1000);
            d.Tva.NovyLetni3D = uint8_t(i % 3);
            b.append(reinterpret_cast<const char *>(&d), sizeof d);
            // The key is taken from the record, so the record's number and Zadal must already be
            // filled in.
            auto u = std::make_unique<tVlastniUdajORostline>(tVlastniUdajORostline::KlicRostliny(d));
            u->Popis = u"poznámka %1"_s.arg(i);
            poznamky.WriteItem(std::move(u));
        }
        QFile f(slozka.filePath(u"Dreviny.dat"_s));
        f.open(QIODevice::WriteOnly);
        f.write(b);
        // Closing flushes what QFile still buffers, so the databank gets a folder with the
        // complete file.
        f.close();
        db = std::make_unique<tDreviny>(slozka.path() + u'/', slozka.path() + u'/');
        for (int i = 0; i < kFotek; ++i) {
            auto p = std::make_unique<tFotkaVlastni>(&album);
            p->NastavVlastnosti(u"/nikde/foto%1.jpg"_s.arg(i), QString(), uint8_t(i % 9));
            // Number and Zadal follow the same formulas as the records, which ties each photo to
            // an existing plant. Photo 2003 gives 2003 % 2000 = 3, hence number 4 and Zadal 1, the
            // same as record 3. Each plant gets ten photos.
            p->fRostlinaCislo = uint16_t(i % kZaznamu + 1);
            p->fRostlinaZadal = int16_t((i % kZaznamu) % 2);
            album.AddItem(std::move(p));
        }
        PripojeneFotky::FotkyVlastni = &album;
        RegistrujDatabankuRostlin();
    }
};

// Built on the first call, which comes from a benchmark's setup and so after main has created the
// application and outside the timed loop.
tData &Data() {
    static tData d;
    return d;
}

// The comparison: every cell's text and icon ready before the view asks.
class tHotovyModel : public QAbstractTableModel {
public:
    std::vector<std::array<QString, 6>> texty;
    std::vector<QPixmap> ikony;
    std::vector<int> radky;  // the visible records
    int rowCount(const QModelIndex & = {}) const override { return int(radky.size()); }
    int columnCount(const QModelIndex & = {}) const override { return 7; }
    QVariant data(const QModelIndex &i, int role) const override {
        // A view row is first translated to a record index, since a filtered list skips records.
        // Texts and icons are stored by record and need no rebuilding when the filter changes.
        const int r = radky[size_t(i.row())];
        // There are seven columns but six texts: column 6 is clamped to 5 and shows the height
        // again beside its icon. Column 3 has an icon only.
        if (role == Qt::DisplayRole && i.column() != 3) return texty[size_t(r)][size_t(std::min(i.column(), 5))];
        if (role == Qt::DecorationRole && (i.column() == 3 || i.column() == 6)) return ikony[size_t(r % 4)];
        return {};
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && role == Qt::DisplayRole) return u"Sloupec %1"_s.arg(s);
        return {};
    }
    // The reset makes the view drop its old indexes and row count; without it, a shorter list
    // would leave indexes past the end of radky. The list is taken by value, so callers keep
    // theirs for the next toggle.
    void Nastav(std::vector<int> r) {
        beginResetModel();
        radky = std::move(r);
        endResetModel();
    }
};

// The view does not own the model. Declared second, it is destroyed first and never points to a
// dead model.
struct tSrovnani {
    tHotovyModel model;
    QTableView view;
    tSrovnani() {
        tDreviny &db = *Data().db;
        for (int i = 0; i < kZaznamu; ++i) {
            const tDrevina &d = *db.RStrom_P(i);
            // Text i belongs to record i. QLocale() uses the default set in main, so a width of 50
            // becomes "0,5" and a height of 100 becomes "1,00".
            model.texty.push_back({QString::number(i + 1), DrevinyDat::DejLatinskyNazev(d), DrevinyDat::DejNarodniNazev(d),
                                   QString(), QLocale().toString(d.Cha.Sirka / 100.0, 'f', 1),
                                   QLocale().toString(d.Cha.Vyska / 100.0, 'f', 2)});
        }
        for (int i = 0; i < 4; ++i) {
            QPixmap p(64, 16);
            p.fill(QColor(40 * i, 120, 90));
            model.ikony.push_back(p);
        }
        std::vector<int> vse(kZaznamu);
        for (int i = 0; i < kZaznamu; ++i) vse[size_t(i)] = i;
        model.Nastav(vse);
        view.setModel(&model);
        view.verticalHeader()->hide();
        // The hidden header still determines the row height.
        view.verticalHeader()->setDefaultSectionSize(18);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
    }
};

// One window serves all browser benchmarks, so each hides it again when done. Held by a plain
// pointer, it is not destroyed at exit, when the QApplication is already gone.
TDbfDrevinyForm &Okno() {
    static TDbfDrevinyForm *o = [] {
        auto *f = new TDbfDrevinyForm(nullptr, Data().db.get(), &Data().poznamky);
        f->resize(kVelikost);
        return f;
    }();
    return *o;
}

void Prohlizec_Otevreni(benchmark::State &state) {
    TDbfDrevinyForm &o = Okno();
    for (auto _ : state) {
        o.show();
        // grab() paints synchronously, so the full paint falls inside the measured time without an
        // event loop. Hiding is excluded from it.
        benchmark::DoNotOptimize(o.grab());
        state.PauseTiming();
        o.hide();
        state.ResumeTiming();
    }
}

// The comparison view as large as the browser's list.
QSize VelikostSeznamu() {
    TDbfDrevinyForm &o = Okno();
    o.show();
    // The list gets its final size from the layout, which is applied when the window is shown.
    const QSize v = o.DrGrid->size();
    o.hide();
    return v;
}

void Srovnani_Otevreni(benchmark::State &state) {
    tSrovnani s;
    s.view.resize(VelikostSeznamu());
    for (auto _ : state) {
        s.view.show();
        benchmark::DoNotOptimize(s.view.grab());
        state.PauseTiming();
        s.view.hide();
        state.ResumeTiming();
    }
}

// One page down per iteration, painted; back to the top when the end is reached.
void StrankaDolu(QTableView *v, benchmark::State &state) {
    QScrollBar *b = v->verticalScrollBar();
    for (auto _ : state) {
        // The scroll bar clamps the value, so a last partial page is still shown before the wrap.
        // With a maximum of 1970 and a page of 30, 1950 goes to 1970 and then to 0.
        b->setValue(b->value() >= b->maximum() ? 0 : b->value() + b->pageStep());
        benchmark::DoNotOptimize(v->viewport()->grab());
    }
}

void Prohlizec_Stranka(benchmark::State &state) {
    TDbfDrevinyForm &o = Okno();
    o.show();
    StrankaDolu(o.DrGrid, state);
    o.hide();
}

void Srovnani_Stranka(benchmark::State &state) {
    tSrovnani s;
    s.view.resize(VelikostSeznamu());
    s.view.show();
    StrankaDolu(&s.view, state);
}

const QString kHledany = u"platanoides"_s;

void Prohlizec_Psani(benchmark::State &state) {
    TDbfDrevinyForm &o = Okno();
    o.show();
    int k = 0;
    for (auto _ : state) {
        // k runs from 1 to 11, the length of the word, then starts again at 1. No key events are
        // sent: the text is replaced and the search called directly.
        k = k % int(kHledany.size()) + 1;
        o.eHledat->setText(kHledany.left(k));
        o.Hledej();
        o.DrGrid->viewport()->grab();
    }
    o.hide();
}

void Srovnani_Psani(benchmark::State &state) {
    tSrovnani s;
    s.view.resize(VelikostSeznamu());
    s.view.show();
    int k = 0;
    for (auto _ : state) {
        k = k % int(kHledany.size()) + 1;
        const QString t = kHledany.left(k);
        // A linear scan of the Latin names that stops at the first match. If no name starts with
        // the prefix, it visits all rows and the current index stays put.
        for (int r = 0; r < s.model.rowCount(); ++r)
            if (s.model.texty[size_t(s.model.radky[size_t(r)])][1].startsWith(t, Qt::CaseInsensitive)) {
                s.view.setCurrentIndex(s.model.index(r, 0));
                break;
            }
        s.view.viewport()->grab();
    }
}

void Prohlizec_Filtr(benchmark::State &state) {
    TDbfDrevinyForm &o = Okno();
    tDrevinaFiltr f{};
    f.Cha.VyskaOd = 1500;
    // The databank is shared and nothing here removes this filter, so it remains set for
    // benchmarks that run later.
    Data().db->ZapniFiltr(f);
    o.show();
    o.PovolAkce();
    // click() does nothing on a disabled button. This follows PovolAkce so that it has the last
    // word.
    o.eFiltrovatDr->setEnabled(true);
    for (auto _ : state) {
        o.eFiltrovatDr->click();
        o.DrGrid->viewport()->grab();
    }
    o.hide();
}

void Srovnani_Filtr(benchmark::State &state) {
    tSrovnani s;
    s.view.resize(VelikostSeznamu());
    s.view.show();
    std::vector<int> vse, filtr;
    for (int i = 0; i < kZaznamu; ++i) {
        vse.push_back(i);
        // Heights from 1500 up cover records 1400 to 1999, which is 600; the multiples of five
        // below them add 280, so 880 rows remain.
        if (i % 5 == 0 || Data().db->RStrom_P(i)->Cha.Vyska >= 1500) filtr.push_back(i);
    }
    bool zapnuto = false;
    for (auto _ : state) {
        zapnuto = !zapnuto;
        s.model.Nastav(zapnuto ? filtr : vse);
        s.view.viewport()->grab();
    }
}

} // namespace

// Opening runs a fixed 20 times. For the others the library picks the count and may call the
// function again with a larger one, so each must cope with being re-entered on the shared window.
BENCHMARK(Prohlizec_Otevreni)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(Srovnani_Otevreni)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(Prohlizec_Stranka)->Unit(benchmark::kMillisecond);
BENCHMARK(Srovnani_Stranka)->Unit(benchmark::kMillisecond);
BENCHMARK(Prohlizec_Psani)->Unit(benchmark::kMillisecond);
BENCHMARK(Srovnani_Psani)->Unit(benchmark::kMillisecond);
BENCHMARK(Prohlizec_Filtr)->Unit(benchmark::kMillisecond);
BENCHMARK(Srovnani_Filtr)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    // Qt picks its platform plugin in the QApplication constructor, so this must be set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Must precede the first tSrovnani, whose number texts are formatted once and kept.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
