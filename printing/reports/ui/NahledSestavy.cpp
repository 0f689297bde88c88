#include "printing/reports/ui/NahledSestavy.h"

#include <QDir>

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/NavrhSouboru.h"
#include "core/Slozky.h"
#include "core/UNISoubory.h"
#include "core/ui/VzorForm.h"
#include "core/ui/SouboroveDialogy.h"
#include "printing/reports/Sestava.h"

namespace {
TNahledSestavyForm::tDialogSouboru &DialogSouboru() {
    static TNahledSestavyForm::tDialogSouboru d;
    return d;
}

TNahledSestavyForm::tOtevirac &Otevirac() {
    static TNahledSestavyForm::tOtevirac o;
    return o;
}

struct tPopisExportu {
    const char *cesky, *slovensky, *anglicky, *filtr;
    void (tSestava::*f)(const QString &) const;
};
const tPopisExportu kExporty[TNahledSestavyForm::kPocetExportu] = {
    {"Export do PDF...", "Export do PDF...", "Export to PDF...", "PDF (*.pdf)", &tSestava::ExportPdf},
    {"Export do CSV...", "Export do CSV...", "Export to CSV...", "CSV (*.csv)", &tSestava::ExportCsv},
    {"Export do HTML...", "Export do HTML...", "Export to HTML...", "HTML (*.html *.htm)", &tSestava::ExportHtml},
    {"Export do textu...", "Export do textu...", "Export to text...", "Text (*.txt)", &tSestava::ExportText},
    {"Export do Excelu...", "Export do Excelu...", "Export to Excel...", "Excel (*.xlsx)", &tSestava::ExportXlsx},
    {"Export do ODT...", "Export do ODT...", "Export to ODT...", "OpenDocument Text (*.odt)", &tSestava::ExportOdt},
    {"Export do ODS...", "Export do ODS...", "Export to ODS...", "OpenDocument Spreadsheet (*.ods)", &tSestava::ExportOds},
    {"Export do RTF...", "Export do RTF...", "Export to RTF...", "Rich Text (*.rtf)", &tSestava::ExportRtf}};

QString Popis(const tPopisExportu &e) { return FastreportUtil::TextNastroje(e.cesky, e.slovensky, e.anglicky); }
using FastreportUtil::TextNastroje;
} // namespace

TNahledSestavyForm::tDialogSouboru TNahledSestavyForm::NastavDialogSouboru(tDialogSouboru dialog) {
    tDialogSouboru stary = std::move(DialogSouboru());
    DialogSouboru() = std::move(dialog);
    return stary;
}

// The preview goes before the printer its pages belong to.
TNahledSestavyForm::~TNahledSestavyForm() { delete std::exchange(Nahled, nullptr); }

TNahledSestavyForm::TNahledSestavyForm(tSestava &sestava, bool podleDpi, double zvetseni, QWidget *parent)
    : QDialog(parent ? parent : VzorForm::HlavniOkno()), fSestava(sestava), fTiskarna(QPrinter::HighResolution) {
    setWindowTitle(TextNastroje("Náhled", "Náhľad", "Preview"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    fTiskarna.setPageSize(fSestava.Stranka);
    fTiskarna.setFullPage(true);
    fTiskarna.setPageMargins(QMarginsF(0, 0, 0, 0));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto *lista = new QToolBar(this);
    l->addWidget(lista);
    Nahled = new QPrintPreviewWidget(&fTiskarna, this);
    l->addWidget(Nahled, 1);
    connect(Nahled, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *p) {
        // No error may leave a slot; a preview that cannot be drawn stays empty.
        VzorForm::SpustSOsetrenim([&] { fSestava.Vykresli(*p); });
    });
    connect(Nahled, &QPrintPreviewWidget::previewChanged, this, [this] { AktualizujStranu(); });

    aTisk = lista->addAction(TextNastroje("Tisk...", "Tlač...", "Print..."), this, [this] {
        QPrintDialog d(&fTiskarna, this);
        if (d.exec() == QDialog::Accepted) VzorForm::SpustSOsetrenim([this] { fSestava.Vykresli(fTiskarna); });
    });
    for (int i = 0; i < kPocetExportu; ++i)
        aExport[i] = lista->addAction(Popis(kExporty[i]), this, [this, i] { Exportuj(tExport(i)); });
    // Paging and zoom on a row of their own: on one row with the exports they would not fit
    // a 1280 pixel wide screen and the last buttons would hide behind the overflow arrow.
    lista = new QToolBar(this);
    l->insertWidget(1, lista);
    aPrvni = lista->addAction(TextNastroje("První stránka", "Prvá strana", "First page"), this, [this] { PrejdiNaStranu(1); });
    aPredchozi = lista->addAction(TextNastroje("Předchozí stránka", "Predchádzajúca strana", "Previous page"), this, [this] { PrejdiNaStranu(AktualniStrana() - 1); });
    xStrana = new QLabel(this);
    lista->addWidget(xStrana);
    aDalsi = lista->addAction(TextNastroje("Další stránka", "Ďalšia strana", "Next page"), this, [this] { PrejdiNaStranu(AktualniStrana() + 1); });
    aPosledni = lista->addAction(TextNastroje("Poslední stránka", "Posledná strana", "Last page"), this, [this] { PrejdiNaStranu(PocetStran()); });
    aPredchozi->setShortcut(QKeySequence(Qt::Key_PageUp));
    aDalsi->setShortcut(QKeySequence(Qt::Key_PageDown));
    lista->addSeparator();
    aZvetsit = lista->addAction(TextNastroje("Zvětšit", "Zväčšiť", "Zoom in"), this, [this] { ZmenZvetseni(1); });
    aZmensit = lista->addAction(TextNastroje("Zmenšit", "Zmenšiť", "Zoom out"), this, [this] { ZmenZvetseni(-1); });
    aZvetsit->setShortcut(QKeySequence::ZoomIn);
    aZmensit->setShortcut(QKeySequence::ZoomOut);
    aCelaStranka = lista->addAction(TextNastroje("Celá stránka", "Celá strana", "Whole page"), this, [this] { Nahled->fitInView(); });
    aSirkaStranky = lista->addAction(TextNastroje("Šířka stránky", "Šírka strany", "Page width"), this, [this] { Nahled->fitToWidth(); });

    // The zoom asked for, but never wider than the screen's work area can show.
    const QScreen *obr = parent ? parent->screen() : screen();
    const double z = FastreportUtil::SpocitejZvetseni(
        fSestava.SirkaStrankyMm(), obr != nullptr, obr ? obr->availableGeometry().width() : 0,
        obr ? int(obr->logicalDotsPerInchX()) : 96, 0, style()->pixelMetric(QStyle::PM_ScrollBarExtent), podleDpi,
        zvetseni);
    Nahled->setZoomMode(QPrintPreviewWidget::CustomZoom);
    NastavZvetseni(z);
    // Maximized; where no window manager maximizes, the preview still covers the work area, so
    // that its toolbars show every command.
    if (const QScreen *s = obr ? obr : screen()) setGeometry(s->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    Nahled->updatePreview();
    AktualizujStranu();
}

TNahledSestavyForm::tOtevirac TNahledSestavyForm::NastavOtevirac(tOtevirac otevirac) {
    tOtevirac stary = std::move(Otevirac());
    Otevirac() = std::move(otevirac);
    return stary;
}

int TNahledSestavyForm::PocetStran() const { return Nahled->pageCount(); }

int TNahledSestavyForm::AktualniStrana() const { return Nahled->currentPage(); }

// The report's zoom counts 96 screen pixels to the inch, so that "podle DPI" can ask for the
// monitor's own scale. The preview widget already draws its zoom 1 at the screen's logical
// dpi; without the conversion a 144 dpi screen would get the dpi twice and a page wider than
// the work area the fit was computed for.
double TNahledSestavyForm::Zvetseni() const { return Nahled->zoomFactor() * Nahled->logicalDpiY() / 96.0; }

void TNahledSestavyForm::NastavZvetseni(double z) {
    const int dpi = Nahled->logicalDpiY();
    Nahled->setZoomFactor(dpi > 0 ? z * 96.0 / dpi : z);
}

void TNahledSestavyForm::PrejdiNaStranu(int n) {
    if (n < 1 || n > PocetStran()) return;
    Nahled->setCurrentPage(n);
    AktualizujStranu();
}

void TNahledSestavyForm::ZmenZvetseni(int smer) {
    // A tenth up or down within the limits the report's zoom keeps.
    const double z = std::clamp(smer > 0 ? Zvetseni() * 1.1 : Zvetseni() / 1.1, 0.25, 4.0);
    NastavZvetseni(z);
    AktualizujStranu();
}

void TNahledSestavyForm::AktualizujStranu() {
    const int n = PocetStran(), i = n > 0 ? AktualniStrana() : 0;
    xStrana->setText(TextNastroje(" Strana %1 z %2 ", " Strana %1 z %2 ", " Page %1 of %2 ").arg(i).arg(n));
    aPrvni->setEnabled(i > 1);
    aPredchozi->setEnabled(i > 1);
    aDalsi->setEnabled(i < n);
    aPosledni->setEnabled(i < n);
    aTisk->setEnabled(n > 0);
    for (QAction *a : aExport) a->setEnabled(n > 0);
    aZvetsit->setEnabled(n > 0 && Zvetseni() < 4.0 - 1e-9);
    aZmensit->setEnabled(n > 0 && Zvetseni() > 0.25 + 1e-9);
}

QString TNahledSestavyForm::ZeptejSeNaSoubor(const QString &titulek, const QString &filtr) {
    // It starts beside the project under the project's name with the format's extension (a
    // project never saved: among the projects, not in whatever folder the program was started
    // from), and a name typed without extension gets the format's own.
    static const QRegularExpression pripona(QStringLiteral("\\*\\.(\\w+)"));
    const QString navrh = NavrhSouboru(fSestava.SouborProjektu, pripona.match(filtr).captured(1));
    tSouborovyDialog d(this, titulek, QFileInfo(navrh).absolutePath(), filtr);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(pripona.match(filtr).captured(1));
    d.selectFile(QFileInfo(navrh).fileName());
    if (d.exec() != QDialog::Accepted || d.Soubor().isEmpty()) return QString();
    return d.Soubor();
}

bool TNahledSestavyForm::Exportuj(tExport druh) {
    const tPopisExportu &e = kExporty[int(druh)];
    const QString titulek = Popis(e).remove(QStringLiteral("..."));
    const QString filtr = QString::fromUtf8(e.filtr);
    const QString soubor = DialogSouboru() ? DialogSouboru()(titulek, filtr) : ZeptejSeNaSoubor(titulek, filtr);
    if (soubor.isEmpty()) return false;
    if (!VzorForm::SpustSOsetrenim([&] { (fSestava.*e.f)(soubor); })) return false;
    // The PDF is what the user will look at or send on: it opens at once in the viewer.
    if (druh == tExport::Pdf) {
        if (Otevirac()) Otevirac()(soubor);
        // The file is written; a desktop without a PDF viewer is told so instead of nothing
        // happening (as the layouts' PDF export does).
        else if (!UNI::OtevriDokument(soubor))
            UNI::ZobrazUpozorneni(QStringLiteral("Soubor %1 byl vytvořen, ale nepodařilo se jej otevřít: v systému není "
                                                 "nastaven program pro soubory PDF.")
                                      .arg(QDir::toNativeSeparators(soubor)));
    }
    return true;
}
