#include "dialogs/features/ui/frZasahy.h"

#include <algorithm>

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "core/ui/BunkyMrizky.h"
#include "core/ui/DrawGrid.h"
#include "core/ui/OznaceniRadku.h"
#include "dialogs/features/ui/InventarizaceZasahDet.h"
#include "survey/Inventarizace.h"

namespace {
const int kSirkySloupcuZasahu[4] = {64, 31, 168, 159};

QToolButton *TlacitkoZasahu(QWidget *rodic, QAction *a) {
    auto *b = new QToolButton(rodic);
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}
} // namespace

TfrZasahyFrame::TfrZasahyFrame(QWidget *AOwner) : QWidget(AOwner) {
    ZobrazModalne = [](QDialog *d) { return d->exec(); };
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Navrhované zásahy a ošetření:"), this));
    grZasahy = new tDrawGrid(this);
    grZasahy->setObjectName(QStringLiteral("grZasahy"));
    grZasahy->setSelectionBehavior(QAbstractItemView::SelectRows);
    grZasahy->setSelectionMode(QAbstractItemView::SingleSelection);
    // The heading row stays where it is.
    grZasahy->setMuzeVybrat([](int, int radek) { return radek > 0; });
    grZasahy->KresliBunku = [this](QPainter *p, const QRect &r, int s, int rd, bool vybrana, bool) {
        KresliBunku(p, r, s, rd, vybrana);
    };
    l->addWidget(grZasahy, 1);

    aPridat = new QAction(QStringLiteral("&Přidat"), this);
    aPridat->setToolTip(QStringLiteral("Přidat položku"));
    aPridat->setShortcut(QKeySequence(Qt::Key_Insert));
    aUpravit = new QAction(QStringLiteral("&Upravit"), this);
    aUpravit->setToolTip(QStringLiteral("Upravit položku"));
    // Both Enter keys: the keypad one reaches Qt as a key of its own.
    aUpravit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    aOdstranit = new QAction(QStringLiteral("O&dstranit"), this);
    aOdstranit->setToolTip(QStringLiteral("Odstranit položku"));
    aOdstranit->setShortcut(QKeySequence(Qt::Key_Delete));
    for (QAction *a : {aPridat, aUpravit, aOdstranit}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    auto *upravy = new QHBoxLayout();
    upravy->addWidget(TlacitkoZasahu(this, aPridat));
    upravy->addWidget(TlacitkoZasahu(this, aUpravit));
    upravy->addWidget(TlacitkoZasahu(this, aOdstranit));
    upravy->addStretch(1);
    l->addLayout(upravy);
    grZasahy->setContextMenuPolicy(Qt::ActionsContextMenu);
    grZasahy->addActions({aPridat, aUpravit, aOdstranit});

    connect(aPridat, &QAction::triggered, this, [this] { Pridat(); });
    connect(aUpravit, &QAction::triggered, this, [this] { Upravit(); });
    connect(aOdstranit, &QAction::triggered, this, [this] { Odstranit(); });
    // Marking a row, or taking its mark off (Ctrl+click, Ctrl+Space), changes what the commands may act on.
    connect(grZasahy->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { AktualizujAkce(); });
    connect(grZasahy, &tDrawGrid::BunkaPoklepana, this, [this] {
        if (aUpravit->isEnabled()) Upravit();
    });
    grZasahy->viewport()->installEventFilter(this);
    AktualizujMrizku();
    AktualizujAkce();
}

TfrZasahyFrame::~TfrZasahyFrame() = default;

TInventarizaceZasahDetForm *TfrZasahyFrame::Det() {
    if (!fDet) fDet = new TInventarizaceZasahDetForm(this);
    return fDet;
}

void TfrZasahyFrame::Nastav(const tRostlinaInventarizaceZasahy &aZdroj) {
    ZasahyPracovni.Assign(aZdroj);
    AktualizujMrizku();
    AktualizujAkce();
}

void TfrZasahyFrame::DejData(tRostlinaInventarizaceZasahy &aCil) const { aCil.Assign(ZasahyPracovni); }

QString TfrZasahyFrame::TextBunky(int aSloupec, int aRadek) const {
    if (aRadek == 0) {
        static const char *const nadpisy[4] = {"Kód", "Naléhavost", "Název technologie", "Poznámka"};
        return aSloupec >= 0 && aSloupec < 4 ? QString::fromUtf8(nadpisy[aSloupec]) : QString();
    }
    const int i = aRadek - 1;
    if (i < 0 || i >= ZasahyPracovni.Count()) return {};
    const tRostlinaInventarizaceZasah &z = ZasahyPracovni[i];
    QString zkratka, nazev, poznamka;
    dmInventarizace().PodrobnostiOZasahu(z.ZasahKod, zkratka, nazev, poznamka);
    switch (aSloupec) {
    case 0: return zkratka;
    case 1: return dmInventarizace().DejNalehavostZasahu_Zkratka(z.NalehavostZasahuKod);
    case 2: return nazev;
    case 3: return z.Poznamka;
    default: return {};
    }
}

void TfrZasahyFrame::KresliBunku(QPainter *p, const QRect &r, int sloupec, int radek, bool vybrana) {
    UNI::NastavBarvyBunky(*p, grZasahy, vybrana, radek == 0);
    p->fillRect(r, p->brush());
    const QString text = TextBunky(sloupec, radek);
    const int vyskaTextu = p->fontMetrics().height();
    const int posun = (r.height() - vyskaTextu) / 2;
    if (sloupec == 1 && radek > 0) {
        p->drawText(r, Qt::AlignHCenter | Qt::AlignVCenter, text);
    } else {
        const QRect t(r.left() + std::max(2, posun), r.top() + posun, r.width() - std::max(2, posun), vyskaTextu);
        p->drawText(t, Qt::AlignLeft | Qt::AlignTop, text);
    }
}

void TfrZasahyFrame::AktualizujMrizku() {
    // Resizing the grid resets it and forgets the current row; Edit and Delete act on that row,
    // so a row near the one that was current (the first when there was none) is made current again.
    const int drive = grZasahy->Row();
    // An empty list still shows one empty row under the heading.
    grZasahy->NastavRozmer(4, std::max(2, ZasahyPracovni.Count() + 1));
    grZasahy->NastavVelikostBunky(64, std::max(20, grZasahy->fontMetrics().height() + 4));
    RozvrhniSloupce();
    const int pocet = ZasahyPracovni.Count();
    if (pocet > 0 && (grZasahy->Row() < 1 || grZasahy->Row() > pocet)) grZasahy->Vyber(0, std::clamp(drive, 1, pocet));
    grZasahy->viewport()->update();
}

void TfrZasahyFrame::RozvrhniSloupce() {
    // Each column as wide as its longest text (the heading's too) with the margins the cells
    // draw it with, never narrower than its usual width; the note takes the room the others
    // leave in the grid.
    const QFontMetrics fm = grZasahy->fontMetrics();
    const int g = grZasahy->GridLineWidth();
    const int okraj = 2 * std::max(2, (grZasahy->DefaultRowHeight() - fm.height()) / 2) + 4;
    int sirky[4];
    int soucet = 0;
    for (int s = 0; s < 4; ++s) {
        int w = kSirkySloupcuZasahu[s];
        for (int r = 0; r < grZasahy->RowCount(); ++r) w = std::max(w, fm.horizontalAdvance(TextBunky(s, r)) + okraj);
        sirky[s] = w + g;
        soucet += sirky[s];
    }
    sirky[3] += std::max(0, grZasahy->viewport()->width() - soucet);
    for (int s = 0; s < 4; ++s)
        if (grZasahy->columnWidth(s) != sirky[s]) grZasahy->setColumnWidth(s, sirky[s]);
}

bool TfrZasahyFrame::eventFilter(QObject *o, QEvent *e) {
    if (o == grZasahy->viewport() && e->type() == QEvent::Resize) RozvrhniSloupce();
    return QWidget::eventFilter(o, e);
}

int TfrZasahyFrame::OznacenyRadek() const {
    // A row the user unmarked stays current, but it is no intervention the user chose.
    const int radek = UNI::OznacenyRadek(grZasahy);
    return radek >= 1 && radek <= ZasahyPracovni.Count() ? radek : -1;
}

void TfrZasahyFrame::AktualizujAkce() {
    const int radek = OznacenyRadek();
    const bool neprazdny = radek >= 1 && radek <= ZasahyPracovni.Count();
    aUpravit->setEnabled(neprazdny);
    aOdstranit->setEnabled(neprazdny);
}

void TfrZasahyFrame::Pridat() {
    {
        tPresypaciHodiny hodiny;
        Det()->Nastav(-1, -1, QString());
    }
    if (ZobrazModalne(Det()) == QDialog::Accepted) {
        tRostlinaInventarizaceZasah z;
        // The dialog's "none" (-1) is stored as 255, its low byte.
        z.ZasahKod = int16_t(Det()->vyb_Zasah & 0xffff);
        z.NalehavostZasahuKod = uint8_t(Det()->vyb_NalehavostZasahu & 0xff);
        z.Poznamka = Det()->vyb_PoznamkaKZasahu;
        ZasahyPracovni.Add(z);
        AktualizujMrizku();
        grZasahy->Vyber(0, ZasahyPracovni.Count());
    }
    AktualizujAkce();
}

void TfrZasahyFrame::Upravit() {
    const int radek = OznacenyRadek();
    const int i = radek - 1;
    if (radek < 1 || i >= ZasahyPracovni.Count()) return;
    tRostlinaInventarizaceZasah &z = ZasahyPracovni[i];
    Det()->Nastav(z.ZasahKod, z.NalehavostZasahuKod, z.Poznamka);
    if (ZobrazModalne(Det()) == QDialog::Accepted) {
        z.ZasahKod = int16_t(Det()->vyb_Zasah & 0xffff);
        z.NalehavostZasahuKod = uint8_t(Det()->vyb_NalehavostZasahu & 0xff);
        z.Poznamka = Det()->vyb_PoznamkaKZasahu;
        AktualizujMrizku();
        grZasahy->Vyber(0, radek);
    }
    AktualizujAkce();
}

void TfrZasahyFrame::Odstranit() {
    const int i = OznacenyRadek() - 1;
    if (i < 0 || i >= ZasahyPracovni.Count()) return;
    if (UNI::DotazAnoNeStorno(QStringLiteral("Opravdu chcete odstranit označený zásah?")) == 1) {
        tRostlinaInventarizaceZasahy zbytek;
        for (int j = 0; j < ZasahyPracovni.Count(); ++j)
            if (j != i) zbytek.Add(ZasahyPracovni[j]);
        ZasahyPracovni.Assign(zbytek);
        AktualizujMrizku();
    }
    AktualizujAkce();
}
