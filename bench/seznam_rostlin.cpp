// A plant list of 10,000 rows written as a workbook through tExcelExport against libxlsxwriter
// writing the same cells directly, and printed to PDF through the plant list report against
// QPainter on QPdfWriter drawing the same texts at the same places. The last workbook and PDF
// stay in the working folder (seznam_rostlin.xlsx, seznam_rostlin.pdf, and the two *_primo).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <xlsxwriter.h>

#include "printing/reports/Legenda.h"
#include "printing/reports/SeznamRostlinRep.h"
#include "printing/reports/UniExcelExport.h"

namespace {

constexpr int kRadku = 10000;

// The rows are built at the first call and kept for the whole run, so the four benchmarks work on
// the same 10,000 rows through one reference.
tLegenda &Seznam() {
    static std::unique_ptr<tLegenda> leg = [] {
        auto l = std::make_unique<tLegenda>();
        l->Popisy = false;
        for (int i = 0; i < kRadku; ++i) {
            auto r = std::make_unique<tRadekLegendyObj>();
            r->Cislo = i + 1;
            r->Rost = int16_t(i % 3000);
            r->Lat = QStringLiteral("Planta specifica %1 'Kultivar'").arg(i);
            r->Ces = QStringLiteral("rostlina čeština %1").arg(i);
            // The two amounts cycle with periods 7 and 5, so a pair repeats every 35 rows. Row i =
            // 12 gets 5 and 2, whose total must come out as 7.
            r->Nove = i % 7;
            r->Stavajici = i % 5;
            l->Radky.push_back(std::move(r));
        }
        return l;
    }();
    return *leg;
}

// The name is resolved in the current folder at the time of the call. Each iteration writes to the
// same path again, so only the last result stays.
QString Soubor(const char *jmeno) { return QDir::current().filePath(QString::fromLatin1(jmeno)); }

void BM_XlsxPresExport(benchmark::State &state) {
    for (auto _ : state) Seznam().ExportXls(nullptr, Soubor("seznam_rostlin.xlsx"));
    state.counters["rows"] = kRadku;
}
BENCHMARK(BM_XlsxPresExport)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_XlsxPrimo(benchmark::State &state) {
    // libxlsxwriter takes a plain char path, so the name is encoded for the file system once,
    // ahead of the timed loop.
    const QByteArray jmeno = QFile::encodeName(Soubor("seznam_rostlin_primo.xlsx"));
    const char *titulky[] = {"Číslo", "Vědecký název rostliny", "Národní název rostliny", "Nové", "Stávající", "Celkem"};
    for (auto _ : state) {
        lxw_workbook *wb = workbook_new(jmeno.constData());
        lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
        lxw_format *text = workbook_add_format(wb);
        format_set_num_format(text, "@");
        lxw_format *zluta = workbook_add_format(wb);
        format_set_pattern(zluta, LXW_PATTERN_SOLID);
        format_set_bg_color(zluta, 0xFFFF00);
        for (int c = 0; c < 6; ++c) worksheet_write_string(ws, 0, lxw_col_t(c), titulky[c], zluta);
        // Row 0 holds the titles, so the data starts at row 1.
        lxw_row_t row = 1;
        for (const auto &r : Seznam().Radky) {
            worksheet_write_number(ws, row, 0, r->Cislo, nullptr);
            // The UTF-8 bytes are a temporary that lives only to the end of this call. That
            // suffices because libxlsxwriter keeps its own copy of the string.
            worksheet_write_string(ws, row, 1, r->Lat.toUtf8().constData(), text);
            worksheet_write_string(ws, row, 2, r->Ces.toUtf8().constData(), text);
            worksheet_write_number(ws, row, 3, double(r->Nove), nullptr);
            worksheet_write_number(ws, row, 4, double(r->Stavajici), nullptr);
            // The library counts rows from 0 but cell references count from 1, hence the + 1. For
            // i = 12 the row is 13 and the formula is =D14+E14; the one argument fills both places
            // of %1.
            const QByteArray f = QStringLiteral("=D%1+E%1").arg(row + 1).toUtf8();
            // libxlsxwriter does not evaluate formulas, so the sum is passed along as the stored
            // result for readers that do not recalculate. It must match what the formula adds up.
            worksheet_write_formula_num(ws, row, 5, f.constData(), nullptr, double(r->Nove) + double(r->Stavajici));
            ++row;
        }
        worksheet_set_column(ws, 1, 2, 40, text);
        worksheet_freeze_panes(ws, 1, 0);
        worksheet_repeat_rows(ws, 0, 0);
        // Cells are held in memory until here; closing assembles and writes the file and frees the
        // workbook with its formats, so this belongs inside the timing.
        workbook_close(wb);
    }
    state.counters["rows"] = kRadku;
}
BENCHMARK(BM_XlsxPrimo)->Unit(benchmark::kMillisecond)->Iterations(3);

// The report is made anew in each iteration, so the time covers both the layout in Priprav and the
// export. The page count is copied out because the report ends with the iteration.
void BM_PdfPresSestavu(benchmark::State &state) {
    int stran = 0;
    for (auto _ : state) {
        TSeznamRostlinRep rep;
        rep.Priprav(&Seznam(), nullptr);
        rep.frxSeznamRostlin.ExportPdf(Soubor("seznam_rostlin.pdf"));
        stran = rep.frxSeznamRostlin.PocetStran();
    }
    state.counters["pages"] = stran;
}
BENCHMARK(BM_PdfPresSestavu)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PdfPrimo(benchmark::State &state) {
    // The same texts at the same places, laid out once beforehand.
    TSeznamRostlinRep rep;
    rep.Priprav(&Seznam(), nullptr);
    // A reference into rep, which therefore has to outlive the loop.
    const tSestava &s = rep.frxSeznamRostlin;
    for (auto _ : state) {
        QPdfWriter w(Soubor("seznam_rostlin_primo.pdf"));
        w.setResolution(300);
        w.setPageSize(s.Stranka);
        // Without margins the painter's origin is the corner of the paper.
        w.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Declared after the writer, so it is destroyed first and finishes the document while the
        // writer still exists.
        QPainter p(&w);
        // Dots per millimetre at the 300 dpi set above, about 11.81, so 25 mm becomes about 295
        // dots. The font size needs no such factor, being given in points.
        const double k = 300 / 25.4;
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(10);
        p.setFont(f);
        for (int i = 0; i < s.PocetStran(); ++i) {
            // The writer already starts on its first page. A call for page 0 as well would leave a
            // blank sheet in front.
            if (i > 0) w.newPage();
            for (const auto &u : s.Strany()[size_t(i)].Pasy)
                for (const auto &pol : u.Polozky) {
                    const QRectF r(pol.Obdelnik.x() * k, pol.Obdelnik.y() * k, pol.Obdelnik.width() * k, pol.Obdelnik.height() * k);
                    p.drawText(r, int(pol.Polozka->Zarovnani), pol.Text);
                }
            // The page number is not taken from the bands but drawn here, right-aligned to 190 mm
            // (25 + 165).
            p.drawText(QRectF(25 * k, 270 * k, 165 * k, 6 * k), Qt::AlignRight, QStringLiteral("Strana %1 z %2").arg(i + 1).arg(s.PocetStran()));
        }
    }
    state.counters["pages"] = s.PocetStran();
}
BENCHMARK(BM_PdfPrimo)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv) {
    // Has to be set before the application object, which picks its platform plugin while being
    // constructed. Offscreen lets the run do without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
