/*
 * Runs the dialog that previews and prints a layout spread over a grid of paper sheets. Nastav
 * takes the layout and must come before the dialog is shown; ObnovStranku then reads the printer,
 * settles the resolution and works out the sheet counts in fStranka, which the labels, both
 * previews and the print all use. The preview stays empty until aNahledExecute sets fNahledPlny,
 * and a change of the layout empties it again. One drawing function serves Qt's preview widget and
 * the grid of all sheets, while AktualizujAkce decides which of the two is visible. Printing goes
 * through aTiskExecute, and the dialog closes only when that returns true.
 */
#include "printing/ui/TiskPudorysuForm.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPicture>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "core/NavrhSouboru.h"
#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/TiskarnaQt.h"
#include "printing/ui/RozvrzeniTiskuForm.h"
#include "project/Projekt.h"

namespace {
QString Jedno(double v) { return UNI::CisloMistne(v, 1); }

// All sheets at once as they join when laid side by side: the layout's columns and rows of
// sheets (Qt's own all-pages view picks its column count from the number of pages, so a 3 x 2
// layout would show 4 + 2). Each sheet is recorded once as a picture, drawn as the preview
// draws it, and scaled into its cell.
class tMrizkaNahledu : public QWidget {
public:
    using tKresli = std::function<void(QPainter &, int32_t cislo, const QRectF &list, double dpiX, double dpiY)>;
    // The drawing function is kept as long as the widget lives and is called from inside
    // paintEvent, so whatever it captures must live that long too.
    tMrizkaNahledu(QWidget *rodic, tKresli kresli) : QWidget(rodic), fKresli(std::move(kresli)) {
        setObjectName(QStringLiteral("MrizkaNahledu"));
    }
    // The sheets to show (none while the preview is empty); the pictures are made again.
    void Nastav(int32_t sloupcu, int32_t radku, const QSizeF &listMm, bool plny) {
        fSloupcu = sloupcu;
        fRadku = radku;
        fListMm = listMm;
        fPlny = plny;
        // Dropping the pictures is enough to have them made again: paintEvent records them when it
        // finds none. While the grid is hidden nothing is painted, so nothing is recorded either.
        fStranky.clear();
        update();
    }

protected:
    // Finds the largest cell that fits by trying the full width first and falling back to the
    // height. In 455 x 476 pixels, 3 x 2 portrait A4 sheets get w = (455 - 32) / 3 = 141 and h =
    // 199.4, and two rows with their gaps take 423, which fits. One column of two sheets would get
    // w = 439 and h = 621, too tall, so h becomes (476 - 24) / 2 = 226 and w about 160.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Dark));
        if (!fPlny || fSloupcu <= 0 || fRadku <= 0 || fListMm.isEmpty()) return;
        constexpr double kMezera = 8;
        const double pomer = fListMm.height() / fListMm.width();
        double w = (width() - kMezera * (fSloupcu + 1)) / fSloupcu, h = w * pomer;
        if (h * fRadku + kMezera * (fRadku + 1) > height()) {
            h = (height() - kMezera * (fRadku + 1)) / fRadku;
            w = h / pomer;
        }
        // With many sheets in a small widget the gaps alone can use up the space and make the cell
        // size negative; such a grid is not drawn at all.
        if (w < 2 || h < 2) return;
        // Recorded once and replayed at any size, so resizing the window only scales the pictures
        // and does not draw the layout again.
        if (fStranky.empty()) Priprav();
        // Only the gaps between the sheets are counted here, so what is left over is split evenly
        // on both sides. In the 3 x 2 example it is (455 - 439) / 2 = 8, the same as one gap.
        const double x0 = (width() - (w * fSloupcu + kMezera * (fSloupcu - 1))) / 2;
        const double y0 = (height() - (h * fRadku + kMezera * (fRadku - 1))) / 2;
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int32_t r = 0; r < fRadku; ++r)
            for (int32_t s = 0; s < fSloupcu; ++s) {
                const QRectF bunka(x0 + s * (w + kMezera), y0 + r * (h + kMezera), w, h);
                p.fillRect(bunka, Qt::white);
                // Sheets run along a row first and then down, the order the page range uses. With
                // three columns, row 1 and column 1 give index 4, which is sheet number 5.
                const size_t i = size_t(r) * size_t(fSloupcu) + size_t(s);
                if (i < fStranky.size()) {
                    p.save();
                    // The clip is set before the move and the scaling, so it is the cell in widget
                    // coordinates; a sheet's drawing cannot run into its neighbours.
                    p.setClipRect(bunka);
                    p.translate(bunka.topLeft());
                    p.scale(w / fListPx.width(), h / fListPx.height());
                    p.drawPicture(0, 0, fStranky[i]);
                    p.restore();
                }
                // The frame comes after the picture, so the sheet's content does not cover it.
                p.setPen(palette().color(QPalette::Shadow));
                p.setBrush(Qt::NoBrush);
                p.drawRect(bunka);
            }
    }

private:
    // Needs at least one column and one row, because the resolution is read from the first
    // picture; paintEvent has checked that before it calls this.
    void Priprav() {
        const size_t n = size_t(fSloupcu) * size_t(fRadku);
        // Each its own picture: copies of one picture share what is painted into them.
        fStranky.clear();
        fStranky.reserve(n);
        for (size_t i = 0; i < n; ++i) fStranky.emplace_back();
        const double dpiX = fStranky[0].logicalDpiX(), dpiY = fStranky[0].logicalDpiY();
        // Millimetres become picture units through inches: at 96 dpi a 210 mm side is 210 / 25.4 *
        // 96 = 793.7 units. paintEvent divides the cell size by this to get its scale, so both
        // must use the same value.
        fListPx = QSizeF(fListMm.width() / 25.4 * dpiX, fListMm.height() / 25.4 * dpiY);
        for (size_t i = 0; i < n; ++i) {
            QPainter q(&fStranky[i]);
            q.setClipRect(QRectF(QPointF(0, 0), fListPx));
            // Sheet numbers start at 1, while the pictures are indexed from 0.
            fKresli(q, int32_t(i + 1), QRectF(QPointF(0, 0), fListPx), dpiX, dpiY);
        }
    }

    tKresli fKresli;
    int32_t fSloupcu = 0, fRadku = 0;
    // fListPx is the same sheet as fListMm in the units of the recorded pictures; it holds a valid
    // size only once Priprav has run.
    QSizeF fListMm, fListPx;
    bool fPlny = false;
    // Empty means that the pictures have to be recorded before the next painting.
    std::vector<QPicture> fStranky;
};
}  // namespace

namespace TiskPudorysu {
// Returns the resolution to put in the field, or -1 to leave the field alone. d is the printer's
// resolution now, minule the one it had at the last refresh, and v what the field holds. A value
// above the printer's is lowered: d = 300 and v = 600 give 300. Zero or negative input, or the
// adjusting turned off, changes nothing.
int32_t UpravRozliseni(int32_t d, int32_t v, int32_t minule, int32_t preferovane, bool zmensovat) {
    if (!zmensovat || d <= 0 || v <= 0) return -1;
    if (d < v) return d;
    // A field equal to the previous printer's resolution is treated as lowered for that printer,
    // so a finer one raises it again, up to the preferred value. With minule = 300, v = 300, d =
    // 1200 and preferovane = 600 the result is 600; a v of 200 would stay, as it does not match
    // minule.
    if (minule == v) {
        const int32_t t = std::min(preferovane, d);
        if (v < t) return t;
    }
    return -1;
}
}  // namespace TiskPudorysu

// Builds the controls and connects them, but reads nothing from a layout: rt and projekt come
// later through Nastav. The order matters in places, as the preview's printer copies its settings
// from fTiskarna and the preview widget needs that printer when it is made.
TTiskPudorysuForm::TTiskPudorysuForm(QWidget *parent, QPrinter *tiskarna) : TVzorBezPaneluForm(parent, false) {
    setWindowTitle(QStringLiteral("Tisk rozvržení tisku"));
    setSizeGripEnabled(true);
    // The preview is worth the whole screen: the window can be maximised.
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // A printer passed in is only borrowed and must outlive the dialog; what the user sets in the
    // printer dialog is written straight into it. Without one the form makes and owns its own.
    if (!tiskarna) {
        fVlastniTiskarna = std::make_unique<QPrinter>(QPrinter::HighResolution);
        tiskarna = fVlastniTiskarna.get();
    }
    fTiskarna = tiskarna;
    auto *radek = new QHBoxLayout;
    auto *vlevo = new QVBoxLayout;
    radek->addLayout(vlevo);
    fHlavniLayout->addLayout(radek, 1);
    auto tucny = [](QLabel *l) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };

    auto *gRozvrzeni = new QGroupBox(QStringLiteral("Vybrané rozvržení tisku:"), pHlavni);
    auto *f1 = new QFormLayout(gRozvrzeni);
    f1->addRow(QStringLiteral("Název:"), xRozvrzeni = tucny(new QLabel(gRozvrzeni)));
    // The layout's name is the user's own and may be long: it breaks into lines rather than
    // widening the dialog past the screen.
    xRozvrzeni->setWordWrap(true);
    f1->addRow(QStringLiteral("Velikost čistého formátu:"), xVelikost = new QLabel(gRozvrzeni));
    f1->addRow(QStringLiteral("Minimální okraje:"), xMinOkrajeX = new QLabel(gRozvrzeni));
    f1->addRow(QString(), xMinOkrajeY = new QLabel(gRozvrzeni));
    btnParametry = new QPushButton(QStringLiteral("&Upravit parametry..."), gRozvrzeni);
    f1->addRow(btnParametry);
    connect(btnParametry, &QPushButton::clicked, this, [this] {
        TRozvrzeniTiskuForm d(this);
        d.Nastav2(rt, projekt, false);
        // Cancelling the parameters leaves the sheet counts and the preview as they were.
        if (d.exec() != ModalniVysledek::mrOk) return;
        if (projekt) {
            // The dialog also works without a project; then there is nothing to mark as changed or
            // to repaint.
            projekt->SetZmeneno(true);
            projekt->EndOp();
            projekt->PrekresliVsechny(false);
        }
        // Nothing in this form takes the accepted change back when the dialog closes, so the
        // button now reads as closing rather than cancelling.
        btnStorno->setText(QStringLiteral("Zavřít"));
        // Cleared before updatePreview, so that the repaint it starts leaves both previews empty
        // instead of drawing the changed layout with the old sheet counts.
        fNahledPlny = false;
        JvNahled->updatePreview();
        ZobrazRozvrzeni();
        VzorForm::SpustSOsetrenim([this] { ObnovStranku(); });
        // A dialog opened straight into the preview fills it again by itself, once this handler
        // has returned and the new counts are in place.
        if (RovnouNahled) QTimer::singleShot(50, this, [this] { aNahledExecute(); });
    });
    vlevo->addWidget(gRozvrzeni);

    auto *gVystup = new QGroupBox(QStringLiteral("Výstupní zařízení:"), pHlavni);
    auto *f2 = new QFormLayout(gVystup);
    f2->addRow(QStringLiteral("Výstupní zařízení:"), xVystup = tucny(new QLabel(gVystup)));
    f2->addRow(QStringLiteral("Potisknutelná plocha:"), xPlocha = new QLabel(gVystup));
    f2->addRow(QStringLiteral("Nepotisknutelné okraje:"), xMinOkrajeTiskarnaX = new QLabel(gVystup));
    f2->addRow(QString(), xMinOkrajeTiskarnaY = new QLabel(gVystup));
    f2->addRow(QStringLiteral("Rozměry papíru:"), xPapir = new QLabel(gVystup));
    f2->addRow(QStringLiteral("Rozlišení:"), xRozliseni = new QLabel(gVystup));
    f2->addRow(QStringLiteral("Barevná hloubka:"), xBitsPerPixel = new QLabel(gVystup));
    btnTiskarna = new QPushButton(QStringLiteral("&Nastavení tiskárny..."), gVystup);
    btnTiskarna->setToolTip(QStringLiteral("Výběr tiskárny, nastavení orientace papíru a dalších parametrů tiskárny"));
    f2->addRow(btnTiskarna);
    vlevo->addWidget(gVystup);

    auto *gTisk = new QGroupBox(QStringLiteral("Tisk:"), pHlavni);
    auto *f3 = new QFormLayout(gTisk);
    f3->addRow(QStringLiteral("Počet stránek vodorovně:"), xVodorovne = tucny(new QLabel(gTisk)));
    f3->addRow(QStringLiteral("Počet stránek svisle:"), xSvisle = tucny(new QLabel(gTisk)));
    f3->addRow(QStringLiteral("Celkový počet stránek:"), xCelkem = tucny(new QLabel(gTisk)));
    eStranky = new QLineEdit(gTisk);
    eStranky->setToolTip(QStringLiteral("Zadejte rozsah stránek, např. 1-3, 6, 9. Stránky jsou číslovány z levého "
                                        "horního rohu, nejprve vodorovně, pak svisle."));
    f3->addRow(QStringLiteral("Tisknout &stránky:"), eStranky);
    pPouzitRozliseni = new QWidget(gTisk);
    // Without its own background the panel would not show the yellow that the timer puts in its
    // palette.
    pPouzitRozliseni->setAutoFillBackground(true);
    auto *hr = new QHBoxLayout(pPouzitRozliseni);
    hr->setContentsMargins(0, 0, 0, 0);
    hr->addWidget(new QLabel(QStringLiteral("Použít rozlišení [dpi]:"), pPouzitRozliseni));
    ePouzitRozliseni = new QComboBox(pPouzitRozliseni);
    ePouzitRozliseni->setEditable(true);
    ePouzitRozliseni->setMaxVisibleItems(20);
    for (int d : {50, 72, 96, 100, 150, 200, 300, 400, 600, 900, 1200, 2400}) ePouzitRozliseni->addItem(QString::number(d));
    const int preferovane = ConfigDat::Config().TiskRozliseni;
    // Set before editTextChanged is connected, so it does not start the memory calculation, which
    // needs the label and the sheet size. A preferred value of zero or less falls back to 600.
    ePouzitRozliseni->setEditText(QString::number(preferovane > 0 ? preferovane : 600));
    hr->addWidget(ePouzitRozliseni);
    hr->addWidget(new QLabel(QStringLiteral("10 - 10000 dpi"), pPouzitRozliseni));
    f3->addRow(pPouzitRozliseni);
    f3->addRow(QStringLiteral("Paměť potřebná pro přípravu stránky [MB]:"), ePametMB = tucny(new QLabel(gTisk)));
    vlevo->addWidget(gTisk);

    auto *pNahled = new QWidget(pHlavni);
    auto *vNahled = new QVBoxLayout(pNahled);
    vNahled->setContentsMargins(0, 0, 0, 0);
    // The preview's commands as words, in two rows (how it shows the pages; what it shows
    // and the zoom), so that none waits behind the toolbar's "»" at the preview's width.
    auto *lista = new QToolBar(pNahled);
    lista->setObjectName(QStringLiteral("tbNahledPohled"));
    vNahled->addWidget(lista);
    auto *lista2 = new QToolBar(pNahled);
    lista2->setObjectName(QStringLiteral("tbNahledZobrazit"));
    vNahled->addWidget(lista2);
    // The preview paints to a printer of its own that copies the real one's settings, so making
    // pages for the screen does not touch the printer used for the job.
    fTiskarnaNahledu = std::make_unique<QPrinter>(QPrinter::HighResolution);
    NastavTiskarnuNahledu();
    JvNahled = new QPrintPreviewWidget(fTiskarnaNahledu.get(), pNahled);
    JvNahled->setMinimumSize(455, 476);
    JvNahled->setZoomMode(QPrintPreviewWidget::FitToWidth);
    vNahled->addWidget(JvNahled, 1);
    radek->addWidget(pNahled, 1);
    // One sheet of the preview with the printable area and the sheet's number when asked for.
    const auto kresliList = [this](QPainter &painter, int32_t i, const tInfoOStrance &stranka, const QRectF &list,
                                   double dpiX, double dpiY) {
        // The sheet's content goes first and the margins and number are drawn over it. The save
        // and restore around them keep their pens and font from reaching the next sheet.
        rt->VytiskniJednuStrankuNaPainter(painter, i, stranka, projekt, true);
        painter.save();
        if (aZobrazitOkraje->isChecked()) {
            // The printer's printable area: what lies outside is lost on paper.
            const double k = dpiX / 25.4, ky = dpiY / 25.4;
            // Margins in millimetres become device units separately for each axis, as the two
            // resolutions may differ. At 600 dpi a 5 mm left margin is 118.1 units, and with 5 mm
            // on the right as well, a 210 mm sheet of 4960.6 units leaves a width of 4724.4.
            const QRectF plocha(fStranka.OkrajLevyMm.Double() * k, fStranka.OkrajHorniMm.Double() * ky,
                                list.width() - (fStranka.OkrajLevyMm + fStranka.OkrajPravyMm).Double() * k,
                                list.height() - (fStranka.OkrajHorniMm + fStranka.OkrajDolniMm).Double() * ky);
            QPen pero(QColor(0, 0, 255));
            pero.setStyle(Qt::DashLine);
            // A cosmetic pen keeps its width whatever the scale, so the dashed line does not fade
            // away when a sheet is shrunk into a small cell.
            pero.setCosmetic(true);
            painter.setPen(pero);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(plocha);
        }
        if (aZobrazitCisla->isChecked()) {
            QFont f(QStringLiteral("Arial"));
            // The size follows the shorter side, so the number takes the same share of the sheet
            // at any resolution: 4961 x 7016 units give 620. The lower bound is there because a
            // font's pixel size must be above zero.
            f.setPixelSize(std::max(1, int(std::min(list.width(), list.height()) / 8)));
            painter.setFont(f);
            painter.setPen(Qt::red);
            painter.setBrush(Qt::NoBrush);
            painter.drawText(list, Qt::AlignCenter, QString::number(i));
        }
        painter.restore();
    };
    connect(JvNahled, &QPrintPreviewWidget::paintRequested, this, [this, kresliList](QPrinter *p) {
        // Until the preview is asked for (and after the layout changed) it stays empty.
        if (!fNahledPlny || !rt) return;
        QPainter painter(p);
        const int32_t n = fStranka.PocetX * fStranka.PocetY;
        const QRectF list(0, 0, p->width(), p->height());
        for (int32_t i = 1; i <= n; ++i) {
            // The first page is there as soon as the painter begins, so a new one is asked for
            // only between sheets; otherwise the preview would open with a blank page.
            if (i > 1) p->newPage();
            kresliList(painter, i, fStranka, list, p->logicalDpiX(), p->logicalDpiY());
        }
    });
    // The sheets of the all-sheets view are small: they are drawn at no more than 150 dpi, not
    // at the printer's resolution, which would only cost memory.
    auto *mrizka = new tMrizkaNahledu(pNahled, [this, kresliList](QPainter &painter, int32_t i, const QRectF &list,
                                                                  double dpiX, double dpiY) {
        if (!fNahledPlny || !rt) return;
        // A copy, so that the lowered resolution stays in this view and does not reach the print
        // or the other preview.
        tInfoOStrance stranka = fStranka;
        // A chosen 600 becomes 150 here and 96 stays 96; a value not set yet also gets 150.
        if (stranka.PouzitRozliseni <= 0 || stranka.PouzitRozliseni > 150) stranka.PouzitRozliseni = 150;
        kresliList(painter, i, stranka, list, dpiX, dpiY);
    });
    // Equal least sizes let the two previews change places without changing how small the window
    // can be.
    mrizka->setMinimumSize(JvNahled->minimumSize());
    mrizka->hide();
    vNahled->addWidget(mrizka, 1);
    MrizkaNahledu = mrizka;
    // Whatever makes the preview again (asked for, the layout changed, margins or numbers
    // turned on or off) makes the sheets of the all-sheets view again.
    connect(JvNahled, &QPrintPreviewWidget::previewChanged, this, [this, mrizka] {
        // The sheet is the whole paper in its current orientation, not only its printable part. An
        // empty preview passes false, which leaves just the dark background.
        mrizka->Nastav(fStranka.PocetX, fStranka.PocetY,
                       fTiskarna->pageLayout().fullRect(QPageLayout::Millimeter).size(), fNahledPlny && rt);
    });
    // Each with a short caption on the button and its whole name as the hint.
    auto akceNahledu = [&](QToolBar *kam, const QString &text, const QString &kratky, bool zaskrtavaci) {
        auto *a = new QAction(text, this);
        a->setIconText(kratky);
        a->setToolTip(text);
        a->setCheckable(zaskrtavaci);
        kam->addAction(a);
        return a;
    };
    aNahledViceStranek = akceNahledu(lista, QStringLiteral("Zobrazit všechny stránky najednou"), QStringLiteral("Všechny stránky"), true);
    aNahledCelaStranka = akceNahledu(lista, QStringLiteral("Zobrazit celou stránku"), QStringLiteral("Celá stránka"), true);
    aNahledSirkaStranky = akceNahledu(lista, QStringLiteral("Zobrazit celou šířku stránky"), QStringLiteral("Šířka stránky"), true);
    aNahledSkalovani = akceNahledu(lista, QStringLiteral("Zobrazit zvětšenou stránku"), QStringLiteral("Zvětšená"), true);
    aZobrazitOkraje = akceNahledu(lista2, QStringLiteral("Zobrazit okraje potisknutelné plochy"), QStringLiteral("Okraje"), true);
    aZobrazitCisla = akceNahledu(lista2, QStringLiteral("Zobrazit v náhledu pořadová čísla stránek"), QStringLiteral("Čísla stránek"), true);
    lista2->addSeparator();
    aZvetsit = akceNahledu(lista2, QStringLiteral("Zvětšit"), QStringLiteral("Zvětšit"), false);
    aZmensit = akceNahledu(lista2, QStringLiteral("Zmenšit"), QStringLiteral("Zmenšit"), false);
    // The views share no exclusive group: a click flips the action's own check mark, and
    // NastavPohled then ends in AktualizujAkce, which sets all four from the widget's real state.
    // The signal has to be triggered, which setChecked does not send; with toggled that update
    // would call back in here.
    connect(aNahledViceStranek, &QAction::triggered, this, [this] { NastavPohled(tPohled::ViceStranek); });
    connect(aNahledCelaStranka, &QAction::triggered, this, [this] { NastavPohled(tPohled::CelaStranka); });
    connect(aNahledSirkaStranky, &QAction::triggered, this, [this] { NastavPohled(tPohled::SirkaStranky); });
    connect(aNahledSkalovani, &QAction::triggered, this, [this] { NastavPohled(tPohled::Skalovani); });
    connect(aZvetsit, &QAction::triggered, this, [this] { ZmenMeritko(1); });
    connect(aZmensit, &QAction::triggered, this, [this] { ZmenMeritko(-1); });
    for (QAction *a : {aZobrazitOkraje, aZobrazitCisla})
        connect(a, &QAction::triggered, this, [this] {
            // Drawing the margins or numbers is part of painting a sheet, so switching them means
            // painting all the sheets again, not just refreshing the screen.
            JvNahled->updatePreview();
            AktualizujAkce();
        });

    btnNahled = new QPushButton(QStringLiteral("Ná&hled"), pPravyDolni);
    btnTisk = new QPushButton(QStringLiteral("&Tisk!"), pPravyDolni);
    // Taken out and added back last, so that the buttons run preview, print, cancel.
    pPravyDolni->layout()->removeWidget(btnStorno);
    pPravyDolni->layout()->addWidget(btnNahled);
    pPravyDolni->layout()->addWidget(btnTisk);
    pPravyDolni->layout()->addWidget(btnStorno);
    connect(btnTisk, &QPushButton::clicked, this, [this] {
        // A print that failed or was called off leaves the dialog open with its settings, so the
        // user can try again.
        if (aTiskExecute()) done(ModalniVysledek::mrOk);
    });
    connect(btnNahled, &QPushButton::clicked, this, [this] { aNahledExecute(); });
    // The keys go through the buttons' click, which does nothing on a disabled button, so they
    // obey the same conditions as the mouse.
    new QShortcut(QKeySequence(Qt::Key_F9), this, [this] { btnTisk->click(); });
    new QShortcut(QKeySequence(Qt::Key_F8), this, [this] { btnNahled->click(); });
    connect(btnTiskarna, &QPushButton::clicked, this, [this] {
        QPrintDialog d(fTiskarna, this);
        // The dialog has already changed fTiskarna by now; the paper, margins, resolution and
        // sheet counts all have to be worked out again from it.
        if (d.exec() == QDialog::Accepted) VzorForm::SpustSOsetrenim([this] { ObnovStranku(); });
    });
    connect(ePouzitRozliseni, &QComboBox::editTextChanged, this, [this] { SpocitejPamet(); });

    tmZmenaRozliseni = new QTimer(this);
    tmZmenaRozliseni->setInterval(250);
    connect(tmZmenaRozliseni, &QTimer::timeout, this, [this] {
        // NastavRozliseni sets the count to 10, so the ticks see 9, 8 and so on down to 0: odd
        // ones are yellow, even ones plain. The tick that reaches 0 stops the timer but still runs
        // to the end, which puts the plain colour back.
        --fBliknuti;
        if (fBliknuti <= 0) tmZmenaRozliseni->stop();
        const bool zluta = fBliknuti % 2 == 1;
        // Starting from the parent's palette rather than the panel's own is what removes the
        // yellow on even ticks.
        QPalette p = pPouzitRozliseni->parentWidget()->palette();
        if (zluta) p.setColor(QPalette::Window, Qt::yellow);
        pPouzitRozliseni->setPalette(p);
    });
}

// The preview goes before the printer its sheets belong to.
TTiskPudorysuForm::~TTiskPudorysuForm() { delete std::exchange(JvNahled, nullptr); }

// Called before the preview widget is made and again at each ObnovStranku, so the preview follows
// the paper and orientation chosen last. A native printer is copied by its name; other outputs
// have no such device, so their format is copied instead.
void TTiskPudorysuForm::NastavTiskarnuNahledu() {
    QPrinter &n = *fTiskarnaNahledu;
    if (fTiskarna->outputFormat() == QPrinter::NativeFormat) {
        n.setPrinterName(fTiskarna->printerName());
    } else {
        n.setOutputFormat(fTiskarna->outputFormat());
    }
    n.setResolution(fTiskarna->resolution());
    n.setFullPage(fTiskarna->fullPage());
    n.setColorMode(fTiskarna->colorMode());
    n.setPageLayout(fTiskarna->pageLayout());
}

// The layout must not be null, as its fields are read at once; the project may be. Both are only
// borrowed and must stay alive until the dialog is done. The preview asked for here is filled from
// the event loop, after the caller has gone on to show the dialog.
void TTiskPudorysuForm::Nastav(tRozvrzeniTisku *aRT, tProjekt *aProjekt, bool aRovnouNahled) {
    rt = aRT;
    projekt = aProjekt;
    RovnouNahled = aRovnouNahled;
    ZobrazRozvrzeni();
    ObnovStranku();
    if (RovnouNahled) QTimer::singleShot(50, this, [this] { aNahledExecute(); });
}

void TTiskPudorysuForm::ZobrazRozvrzeni() {
    xRozvrzeni->setText(rt->Nazev);
    xVelikost->setText(QStringLiteral("%1 x %2 mm").arg(Jedno(rt->Sirka.Double()), Jedno(rt->Vyska.Double())));
    if (rt->AzKeKrajum) {
        xMinOkrajeX->setText(QStringLiteral("tisk až k hraně papíru"));
        // The second line is emptied because this runs again after the parameters change, and it
        // may still hold margins from before.
        xMinOkrajeY->clear();
    } else {
        xMinOkrajeX->setText(QStringLiteral("levý = %1 mm; pravý = %2 mm")
                                 .arg(Jedno(rt->MinLevy.Double()), Jedno(rt->MinPravy.Double())));
        xMinOkrajeY->setText(QStringLiteral("horní = %1 mm; dolní = %2 mm")
                                 .arg(Jedno(rt->MinHorni.Double()), Jedno(rt->MinDolni.Double())));
    }
}

// Turns whatever is typed into a usable number: text that is not a whole number counts as 600, 5
// becomes 10 and 20000 becomes 10000. The field itself is not corrected.
int32_t TTiskPudorysuForm::CtiRozliseni() const {
    bool ok = false;
    const int v = ePouzitRozliseni->currentText().trimmed().toInt(&ok);
    return std::clamp(ok ? v : 600, 10, 10000);
}

void TTiskPudorysuForm::NastavRozliseni(int32_t hodnota) {
    // Changing the text sends editTextChanged, so the memory estimate follows without a call here.
    ePouzitRozliseni->setEditText(QString::number(hodnota));
    // The panel flashes five times to show that the value changed by itself.
    fBliknuti = 10;
    // Starting a running timer begins its interval again, so a second change during the flashing
    // just gives a full new round.
    tmZmenaRozliseni->start();
}

// Brings everything that depends on the printer or the layout up to date. It has to run after a
// change of either, since the preview and the print take their sheet counts from fStranka and do
// not work them out themselves.
void TTiskPudorysuForm::ObnovStranku() {
    NastavTiskarnuNahledu();
    fStranka.PouzitRozliseni = CtiRozliseni();
    xVystup->setText(PopisVystupu(*fTiskarna));
    Tisk::NactiInfoOStranceZTiskarny(fStranka, tTiskarnaQt(*fTiskarna));
    const tInfoOStrance &s = fStranka;
    xPlocha->setText(
        QStringLiteral("%1 x %2 mm").arg(Jedno(s.PotisknutelnaSirkaMm.Double()), Jedno(s.PotisknutelnaVyskaMm.Double())));
    xMinOkrajeTiskarnaX->setText(QStringLiteral("levý = %1 mm; pravý = %2 mm")
                                     .arg(Jedno(s.OkrajLevyMm.Double()), Jedno(s.OkrajPravyMm.Double())));
    xMinOkrajeTiskarnaY->setText(QStringLiteral("horní = %1 mm; dolní = %2 mm")
                                     .arg(Jedno(s.OkrajHorniMm.Double()), Jedno(s.OkrajDolniMm.Double())));
    xPapir->setText(QStringLiteral("%1 x %2 mm").arg(Jedno(s.StrSirkaMm.Double()), Jedno(s.StrVyskaMm.Double())));
    xRozliseni->setText(QStringLiteral("%1 x %2 dpi").arg(s.DpiX).arg(s.DpiY));
    xBitsPerPixel->setText(QStringLiteral("%1 bpp").arg(s.BitsPerPixel));

    const int32_t d = std::max(s.DpiX, s.DpiY);
    bool ok = false;
    int32_t v = ePouzitRozliseni->currentText().trimmed().toInt(&ok);
    // The raw text is read here instead of CtiRozliseni, which would turn an unreadable entry into
    // 600. As -1 it makes UpravRozliseni leave the field as it is.
    if (!ok) v = -1;
    const int32_t nove = TiskPudorysu::UpravRozliseni(d, v, MinuleRozliseniTiskarny, ConfigDat::Config().TiskRozliseni,
                                                      ConfigDat::Config().TiskRozliseniZmensovat);
    if (nove > 0) NastavRozliseni(nove);
    // Stored only after UpravRozliseni has compared against the old value; set earlier, every
    // refresh would look as if the printer had not changed.
    MinuleRozliseniTiskarny = d;
    // Read a second time because NastavRozliseni may just have rewritten the field.
    fStranka.PouzitRozliseni = CtiRozliseni();

    int64_t celkem = 0;
    const bool vejde = RozvrzeniTisku::NastavOkrajeAPocty(fStranka, *rt, &celkem);
    xVodorovne->setText(QString::number(fStranka.PocetX));
    xSvisle->setText(QString::number(fStranka.PocetY));
    xCelkem->setText(QString::number(fStranka.PocetX * fStranka.PocetY));
    // Each refresh puts the whole range back, since a range typed for the old paper or layout may
    // no longer match the sheets. With 3 x 2 sheets it reads 1-6.
    eStranky->setText(QStringLiteral("1-%1").arg(fStranka.PocetX * fStranka.PocetY));
    SpocitejPamet();
    AktualizujAkce();
    if (!vejde)
        UNI::ZobrazUpozorneni(QStringLiteral("Rozvržení tisku by na tomto papíře zabralo příliš mnoho stránek (%1). "
                                             "Lze tisknout nejvýše %2 stránek.")
                                  .arg(celkem)
                                  .arg(RozvrzeniTisku::kMaxPocetStranek));
}

void TTiskPudorysuForm::SpocitejPamet() {
    // Uses the resolution as it stands in the field, not the one in fStranka, so the estimate
    // moves while the user is still typing.
    const int64_t bajty = RozvrzeniTisku::PametStranky(fStranka.StrSirkaMmPresne.Double(),
                                                       fStranka.StrVyskaMmPresne.Double(), CtiRozliseni());
    ePametMB->setText(RozvrzeniTisku::PametMBText(bajty));
    QPalette pal = ePametMB->palette();
    // Above a thousand million bytes the figure turns red; otherwise the form's own text colour is
    // put back, which also undoes an earlier red.
    pal.setColor(QPalette::WindowText, bajty > 1000000000 ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    ePametMB->setPalette(pal);
}

// Sets the buttons, the check marks and the visible preview from the actual state, so it has to be
// called after every change of view, zoom, sheet counts or preview content.
void TTiskPudorysuForm::AktualizujAkce() {
    const bool stranky = fStranka.PocetX * fStranka.PocetY > 0;
    btnTisk->setEnabled(stranky);
    btnNahled->setEnabled(stranky);
    const bool jedna = JvNahled->viewMode() == QPrintPreviewWidget::SinglePageView;
    aNahledViceStranek->setChecked(!jedna);
    aNahledCelaStranka->setChecked(jedna && JvNahled->zoomMode() == QPrintPreviewWidget::FitInView);
    aNahledSirkaStranky->setChecked(jedna && JvNahled->zoomMode() == QPrintPreviewWidget::FitToWidth);
    aNahledSkalovani->setChecked(jedna && JvNahled->zoomMode() == QPrintPreviewWidget::CustomZoom);
    // The all-sheets view is our own grid of the layout's columns and rows in place of Qt's.
    const bool mrizka = JvNahled->viewMode() == QPrintPreviewWidget::AllPagesView;
    if (MrizkaNahledu) {
        // The outgoing preview goes first: showing a pane lays its window out at once, and with
        // both previews in the layout for that moment the window's least height would be
        // theirs added, which grows the dialog past the screen and never shrinks it again.
        QWidget *ven = mrizka ? static_cast<QWidget *>(JvNahled) : MrizkaNahledu;
        QWidget *dovnitr = mrizka ? MrizkaNahledu : static_cast<QWidget *>(JvNahled);
        ven->setVisible(false);
        dovnitr->setVisible(true);
    }
    // The view commands wait for a preview with pages, while the print and preview buttons above
    // need only sheets to print.
    const bool nahled = JvNahled->pageCount() > 0;
    for (QAction *a : {aNahledViceStranek, aNahledCelaStranka, aNahledSirkaStranky, aNahledSkalovani, aZobrazitOkraje,
                       aZobrazitCisla, aZvetsit, aZmensit})
        a->setEnabled(nahled);
}

int TTiskPudorysuForm::MeritkoNahledu() const { return int(std::lround(JvNahled->zoomFactor() * 100)); }

void TTiskPudorysuForm::NastavPohled(tPohled pohled) {
    // Qt's all-pages view arranges the sheets in columns of its own choosing; the other
    // views show one sheet at a time.
    JvNahled->setUpdatesEnabled(false);
    switch (pohled) {
    case tPohled::ViceStranek:
        // Qt's all-pages mode serves here as the mark that the grid is wanted: AktualizujAkce sees
        // it and shows the grid in place of this widget.
        JvNahled->setViewMode(QPrintPreviewWidget::AllPagesView);
        JvNahled->setZoomMode(QPrintPreviewWidget::FitInView);
        break;
    case tPohled::CelaStranka:
        JvNahled->setViewMode(QPrintPreviewWidget::SinglePageView);
        JvNahled->setZoomMode(QPrintPreviewWidget::FitInView);
        break;
    case tPohled::SirkaStranky:
        JvNahled->setViewMode(QPrintPreviewWidget::SinglePageView);
        JvNahled->setZoomMode(QPrintPreviewWidget::FitToWidth);
        break;
    case tPohled::Skalovani:
        JvNahled->setViewMode(QPrintPreviewWidget::SinglePageView);
        // Setting a factor also switches the widget to its custom zoom mode, which is how
        // AktualizujAkce recognises this view; 1.0 is 100 percent.
        JvNahled->setZoomFactor(1.0);
        break;
    }
    JvNahled->setUpdatesEnabled(true);
    AktualizujAkce();
}

void TTiskPudorysuForm::ZmenMeritko(int smer) {
    // Steps are counted in whole percent from the scale on screen, so zooming from a fitted view
    // goes on from the size the user sees.
    const int meritko = MeritkoNahledu();
    if (JvNahled->viewMode() != QPrintPreviewWidget::SinglePageView ||
        JvNahled->zoomMode() != QPrintPreviewWidget::CustomZoom)
        JvNahled->setViewMode(QPrintPreviewWidget::SinglePageView);
    // A tenth up or down, and at least one percent, so small scales do not stick.
    long nove = smer > 0 ? std::lround(meritko * 1.1) : std::lround(meritko / 1.1);
    // At 4 percent a step up gives 4.4, which rounds back to 4, so it is pushed to 5; a step down
    // gives 3.6, also 4, and is pushed to 3.
    if (nove == meritko) nove += smer;
    // At 1 percent a step down would reach 0, which the lower bound turns back into 1; the upper
    // bound is a factor of 100.
    JvNahled->setZoomFactor(double(std::clamp(nove, 1L, 10000L)) / 100.0);
    AktualizujAkce();
}

// The work runs inside SpustSOsetrenim, so the exceptions thrown below for a wrong range or a
// cancelled file name end up there, and its result tells the print button whether to close the
// dialog.
bool TTiskPudorysuForm::aTiskExecute() {
    return VzorForm::SpustSOsetrenim([this] {
        // Typing in the field updates only the memory estimate, so the value has to be taken over
        // right before printing.
        fStranka.PouzitRozliseni = CtiRozliseni();
        tSeznamStranek stranky;
        const int32_t pocet = fStranka.PocetX * fStranka.PocetY;
        // One existing sheet in the list is enough to go on: with 6 sheets, 6 and 7 pass while 7
        // and 9 are refused. An empty list is refused too, as it holds no valid number either.
        stranky.NastavStranky(eStranky->text(), pocet);
        // A range that names no existing sheet would send the printer an empty job (a blank
        // sheet) and close as if it had printed.
        if (std::none_of(stranky.begin(), stranky.end(), [pocet](int32_t c) { return c >= 1 && c <= pocet; }))
            throw ExHortana(QStringLiteral("Zadaný rozsah stránek neobsahuje žádnou stránku výkresu (výkres má %1 %2).")
                                .arg(pocet)
                                .arg(pocet == 1 ? QStringLiteral("stránku")
                                     : pocet >= 2 && pocet <= 4 ? QStringLiteral("stránky")
                                                                : QStringLiteral("stránek")));
        // With no printer installed the output is a PDF file, which the user names at each print.
        const bool doPdf = fTiskarna->outputFormat() == QPrinter::PdfFormat && fTiskarna->outputFileName().isEmpty();
        if (doPdf) {
            QString nazev = rt->Nazev.trimmed();
            // A slash in the layout's name would be read as a folder in the path, so a name like
            // 1/2 is offered as 1-2.
            nazev.replace(QLatin1Char('/'), QLatin1Char('-'));
            if (nazev.isEmpty()) nazev = QStringLiteral("Tisk");
            // The file is offered next to the project, but only when the project has a full path;
            // a project without one gets the fallback folder.
            const QString slozka = projekt && QFileInfo(projekt->NazevSouboru).isAbsolute()
                                       ? QFileInfo(projekt->NazevSouboru).absolutePath()
                                       : SlozkaBezProjektu();
            QString soubor = QDir(slozka).filePath(nazev + QStringLiteral(".pdf"));
            if (!Dialogy::Aktualni().UlozitJako(QStringLiteral("Tisk do souboru PDF"),
                                                QStringLiteral("Soubory Adobe PDF (*.PDF)"), soubor) ||
                soubor.isEmpty())
                throw ExAbort();
            // The ending is added only to a name without any suffix; other names stay as the user
            // gave them.
            if (QFileInfo(soubor).suffix().isEmpty()) soubor += QStringLiteral(".pdf");
            fTiskarna->setOutputFileName(soubor);
        }
        // The next print asks for its file again.
        struct tZpet {
            QPrinter *t;
            bool zpet;
            // Runs on leaving the block whether the print succeeded or threw, so the chosen file
            // name does not stay in a printer that may outlive the dialog.
            ~tZpet() {
                if (!zpet) return;
                t->setOutputFileName(QString());
                // Must follow the emptied file name, because clearing the name makes Qt switch the
                // printer back to native output.
                t->setOutputFormat(QPrinter::PdfFormat);
            }
        } zpet{fTiskarna, doPdf};
        rt->VytiskniNove(fStranka, projekt, stranky, *fTiskarna);
    });
}

QString TTiskPudorysuForm::PopisVystupu(const QPrinter &tiskarna) {
    if (tiskarna.outputFormat() == QPrinter::PdfFormat) {
        if (!tiskarna.outputFileName().isEmpty()) return QDir::toNativeSeparators(tiskarna.outputFileName());
        return QStringLiteral("soubor PDF (tiskárna není nainstalována)");
    }
    return tiskarna.printerName().isEmpty() ? QStringLiteral("výchozí tiskárna systému") : tiskarna.printerName();
}

void TTiskPudorysuForm::aNahledExecute() {
    fStranka.PouzitRozliseni = CtiRozliseni();
    // Set before updatePreview, whose paint handlers draw nothing while it is false; with no
    // sheets to show, the preview stays empty.
    fNahledPlny = fStranka.PocetX * fStranka.PocetY > 0;
    JvNahled->updatePreview();
    // Comes after the update, because the view commands are enabled by the number of pages the
    // preview has just made.
    AktualizujAkce();
}
