#include "plantdb/ui/DatabankaRostlin.h"
#include "core/ui/SirkySloupcu.h"

#include <utility>

#include <QPointer>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <cstring>
#include <numeric>

#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/Dialogy.h"
#include "core/UNIDatum.h"
#include "core/UNIZpravy.h"
#include "core/ui/BunkyMrizky.h"
#include "core/ui/OznaceniRadku.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/ModelyStromuCache.h"
#include "plantdb/Vdf2.h"
#include "plantdb/VlastniUdaje.h"
#include "plantdb/ui/DrevinyEditor.h"
#include "plantdb/ui/DrevinyFiltrForm.h"
#include "plantdb/ui/FotografieRostliny.h"
#include "project/Projekt.h"

using namespace Qt::StringLiterals;

namespace {

// The plant list's columns: the two names share what the window gives them; the others are as
// wide as their heading or the widest text they hold, whichever is wider.
constexpr int kSirkaNazvuDb = 236;
const char *const kVzorySloupcuDb[tModelDatabanky::kSloupcu] = {"99999", nullptr, nullptr, "", "99,9", "99,99", ""};
// A mark drawn in a column (a photo, a note, a kind).
constexpr int kSirkaZnakuDb = 16;

enum class tZnakDb { Fotka, Poznamka, NovaKresba, Drevina, Trvalka, Model3D, Model3DStary };
constexpr int kZnakuDb = int(tZnakDb::Model3DStary) + 1;

// The list's small marks, drawn once: a photo, a note, a new drawing, a woody plant, a
// perennial and a generated 3D tree model (grey when made by an older version).
const QPixmap &ZnakDb(tZnakDb z) {
    static QPixmap znaky[kZnakuDb];
    QPixmap &p = znaky[int(z)];
    if (!p.isNull()) return p;
    p = QPixmap(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    switch (z) {
    case tZnakDb::Fotka:
        g.setPen(QPen(QColor(40, 40, 40), 1));
        g.setBrush(QColor(120, 160, 220));
        g.drawRoundedRect(QRectF(1.5, 4.5, 13, 9), 1.5, 1.5);
        g.setBrush(Qt::white);
        g.drawEllipse(QPointF(8, 9), 2.5, 2.5);
        g.drawRect(QRectF(5.5, 2.5, 4, 2));
        break;
    case tZnakDb::Poznamka:
        g.setPen(QPen(QColor(90, 80, 30), 1));
        g.setBrush(QColor(255, 240, 150));
        g.drawRect(QRectF(2.5, 1.5, 11, 13));
        for (int y = 5; y <= 11; y += 3) g.drawLine(QPointF(4.5, y + 0.5), QPointF(11.5, y + 0.5));
        break;
    case tZnakDb::NovaKresba:
        g.setPen(QPen(QColor(20, 90, 20), 1));
        g.setBrush(QColor(90, 180, 70));
        g.drawEllipse(QPointF(8, 8), 6, 6);
        g.setBrush(QColor(170, 230, 140));
        g.drawEllipse(QPointF(6, 6), 2.5, 2.5);
        break;
    case tZnakDb::Drevina:
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(120, 80, 40));
        g.drawRect(QRectF(7, 9, 2, 6));
        g.setBrush(QColor(50, 140, 50));
        g.drawEllipse(QPointF(8, 6), 5.5, 5);
        break;
    case tZnakDb::Model3D:
    case tZnakDb::Model3DStary: {
        // A cube seen from above a corner.
        const bool stary = z == tZnakDb::Model3DStary;
        g.setPen(QPen(stary ? QColor(90, 90, 90) : QColor(20, 50, 120), 1));
        const QPointF horni[4] = {{8, 1.5}, {14.5, 4.5}, {8, 7.5}, {1.5, 4.5}};
        const QPointF leva[4] = {{1.5, 4.5}, {8, 7.5}, {8, 14.5}, {1.5, 11.5}};
        const QPointF prava[4] = {{8, 7.5}, {14.5, 4.5}, {14.5, 11.5}, {8, 14.5}};
        g.setBrush(stary ? QColor(215, 215, 215) : QColor(150, 190, 245));
        g.drawPolygon(horni, 4);
        g.setBrush(stary ? QColor(175, 175, 175) : QColor(80, 130, 210));
        g.drawPolygon(leva, 4);
        g.setBrush(stary ? QColor(140, 140, 140) : QColor(50, 95, 180));
        g.drawPolygon(prava, 4);
        break;
    }
    case tZnakDb::Trvalka:
        g.setPen(QPen(QColor(40, 130, 40), 1.2));
        g.drawLine(QPointF(8, 15), QPointF(8, 8));
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(220, 60, 120));
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * 3.14159265 / 5;
            g.drawEllipse(QPointF(8 + 3.2 * std::cos(a), 5.5 + 3.2 * std::sin(a)), 2.2, 2.2);
        }
        g.setBrush(QColor(250, 210, 40));
        g.drawEllipse(QPointF(8, 5.5), 1.8, 1.8);
        break;
    }
    return p;
}

// The marks as the image list the shared cell helpers take, in the order of tZnakDb.
const UNI::tObrazkyBunek &ZnakyDb() {
    static const UNI::tObrazkyBunek obrazky = [] {
        UNI::tObrazkyBunek o;
        for (int i = 0; i < kZnakuDb; ++i) o.push_back(ZnakDb(tZnakDb(i)).toImage());
        return o;
    }();
    return obrazky;
}

// Paints the marks of the "Poznámky" column on four slots around the cell's centre and the
// kind mark of the "Typ" column centred.
class tDelegatDatabanky : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &volby, const QModelIndex &index) const override {
        QStyledItemDelegate::paint(p, volby, index);
        const auto *m = qobject_cast<const tModelDatabanky *>(index.model());
        if (!m || m->Rostlina(index.row()) < 0) return;
        const QRect r = volby.rect;
        if (index.column() == 3) {
            const int z = m->Znacky(index.row());
            const int w = 16;
            // Slots at -1.5, -0.5, +0.5 and +1.5 times (width + 3) from the centre.
            const tZnakDb znaky[4] = {tZnakDb::Fotka, tZnakDb::Poznamka,
                                      (z & 32) ? tZnakDb::Model3DStary : tZnakDb::Model3D, tZnakDb::NovaKresba};
            const bool ukazat[4] = {(z & 1) != 0, (z & 2) != 0, (z & 48) != 0, (z & 4) != 0};
            for (int i = 0; i < 4; ++i)
                UNI::KresliIkonuVeStredu(*p, r, &ZnakyDb(), int(znaky[i]), ukazat[i], int((i - 1.5) * (w + 3)));
        } else if (index.column() == 6) {
            const tZnakDb z = (m->Znacky(index.row()) & 8) ? tZnakDb::Trvalka : tZnakDb::Drevina;
            UNI::KresliIkonuVeStredu(*p, r, &ZnakyDb(), int(z), true, 0);
        }
    }
};

} // namespace

// --- the list ---------------------------------------------------------------------------------

quint32 tModelDatabanky::Klic(int skupina, int cislo, int zadal) {
    return (skupina == 10 ? 0x80000000u : 0u) | (quint32(zadal & 0x7FFF) << 16) | quint32(cislo & 0x7FFF);
}

std::function<void(QSet<quint32> &)> &tModelDatabanky::SberFotek() {
    static std::function<void(QSet<quint32> &)> f;
    return f;
}

void tModelDatabanky::Nastav(tDreviny *db, tVlastniUdajeORostlinach *poznamky) {
    fDb = db;
    fPoznamky = poznamky;
    fSestaven = false;
    Obnov(true);
}

void tModelDatabanky::Obnov(bool znacky) {
    std::vector<int> rostliny;
    const int pocet = fDb ? fDb->PocetPolozekAkt() : 0;
    rostliny.reserve(size_t(pocet));
    for (int i = 0; i < pocet; ++i) rostliny.push_back(fDb->Polozka(i));
    bool stejne = fSestaven && rostliny == fRostliny;
    QSet<quint32> sPoznamkou, sFotkami;
    if (znacky) {
        if (fPoznamky) {
            sPoznamkou.reserve(fPoznamky->Pocet());
            for (int i = 0; i < fPoznamky->Pocet(); ++i) {
                const tVlastniUdajORostline &u = fPoznamky->Polozka(i);
                sPoznamkou.insert(Klic(u.Skupina, u.Cislo, u.Zadal));
            }
        }
        if (SberFotek()) SberFotek()(sFotkami);
        stejne = stejne && sPoznamkou == fSPoznamkou && sFotkami == fSFotkami;
    }
    if (stejne) {
        // The same rows: the texts are read from the records anyway, a repaint shows them.
        emit headerDataChanged(Qt::Horizontal, 0, kSloupcu - 1);
        emit dataChanged(index(0, 0), index(fRadku - 1, kSloupcu - 1));
        return;
    }
    beginResetModel();
    fRadku = std::max(1, pocet);
    fRostliny = std::move(rostliny);
    fSestaven = true;
    if (znacky) {
        fSPoznamkou = std::move(sPoznamkou);
        fSFotkami = std::move(sFotkami);
    }
    endResetModel();
}

int tModelDatabanky::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : fRadku; }
int tModelDatabanky::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : kSloupcu; }

int tModelDatabanky::Rostlina(int radek) const {
    if (!fDb || radek < 0 || radek >= fDb->PocetPolozekAkt()) return -1;
    return fDb->Polozka(radek);
}

int tModelDatabanky::Znacky(int radek) const {
    const int r = Rostlina(radek);
    const tDrevina *d = r >= 0 ? fDb->RStrom_P(r) : nullptr;
    if (!d) return 0;
    const int skupina = DrevinyDat::DejSkupinu(*d);
    const quint32 k = Klic(skupina, d->Cislo, d->Zadal);
    int z = 0;
    if (fSFotkami.contains(k)) z |= 1;
    if (fSPoznamkou.contains(k)) z |= 2;
    if (d->TypPolozky < 10 && d->Tva.NovyLetni3D != 0) z |= 4;
    if (d->TypPolozky == 10) z |= 8;
    // Tree models are made for woody plants only. The cache reads a plant's definition once
    // and answers from memory afterwards.
    if (d->TypPolozky < 10) {
        const tModelyStromuDefiniceCachePolozka *m = ModelyStromu::DefiniceCache().DejPolozku(
            uint16_t(d->Zadal & 0x7FFF), uint16_t(d->Cislo & 0x7FFF), true, fProjekt);
        if (m && m->ModelExistuje()) z |= m->AktualniVerze() ? 16 : 32;
    }
    return z;
}

QVariant tModelDatabanky::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    const bool ces = fDb && fDb->RaditCes();
    if (role == Qt::DisplayRole) {
        const QString narodni = fDb && fDb->AktJazyk() == htwSlovenstina ? u"Slovenský název"_s : u"Český název"_s;
        switch (section) {
        case 0: return u"Záznam"_s;
        case 1: return ces ? narodni : u"Vědecký název"_s;
        case 2: return ces ? u"Vědecký název"_s : narodni;
        case 3: return u"Poznámky"_s;
        case 4: return u"Šířka"_s;
        case 5: return u"Výška"_s;
        case 6: return u"Typ"_s;
        default: return {};
        }
    }
    if (role == Qt::TextAlignmentRole) {
        if (section == 0 || section == 4 || section == 5) return int(Qt::AlignRight | Qt::AlignVCenter);
        if (section == 3 || section == 6) return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

QVariant tModelDatabanky::data(const QModelIndex &index, int role) const {
    const int r = Rostlina(index.row());
    if (r < 0) return {};
    if (role == Qt::TextAlignmentRole) return headerData(index.column(), Qt::Horizontal, role);
    if (role == Qt::ForegroundRole) {
        // The record numbers show that the list is filtered.
        if (index.column() == 0 && fDb->FiltrZapnuty()) return QApplication::palette().brush(QPalette::Highlight);
        return {};
    }
    if (role != Qt::DisplayRole) return {};
    const tDrevina *d = fDb->RStrom_P(r);
    if (!d) return {};
    const bool ces = fDb->RaditCes();
    const QLocale l;
    switch (index.column()) {
    case 0: return QString::number(index.row() + 1);
    case 1: return ces ? DrevinyDat::DejNarodniNazev(*d) : DrevinyDat::DejLatinskyNazev(*d);
    case 2: return ces ? DrevinyDat::DejLatinskyNazev(*d) : DrevinyDat::DejNarodniNazev(*d);
    case 4: return d->TypPolozky == 10 ? QString() : l.toString(d->Cha.Sirka / 100.0, 'f', 1);
    case 5:
        return l.toString(d->TypPolozky == 10 ? (int(d->TrvCha.VyskaOd) + int(d->TrvCha.VyskaDo)) / 200.0
                                              : d->Cha.Vyska / 100.0,
                          'f', 2);
    default: return {};
    }
}

// --- the window -------------------------------------------------------------------------------

std::function<void(int, tFotka *)> &TDbfDrevinyForm::UkazObrazky() {
    static std::function<void(int, tFotka *)> f;
    return f;
}

TDbfDrevinyForm::TDbfDrevinyForm(QWidget *parent, tDreviny *db, tVlastniUdajeORostlinach *poznamky)
    : TVzorBezPaneluOkForm(parent), fDb(db), fPoznamky(poznamky) {
    setObjectName(u"DbfDrevinyForm"_s);
    setWindowTitle(u"Databanka rostlin"_s);
    setMinimumSize(584, 250);
    if (!fDb) fPoznamky = DrevinyGlobalne::Poznamky();

    auto *horni = new QGridLayout;
    auto *lHledat = new QLabel(u"&Hledat:"_s, pHlavni);
    eHledat = new QLineEdit(pHlavni);
    eHledat->setObjectName(u"eHledat"_s);
    // The search edit's light yellow through its palette: a style sheet would route every
    // paint of the edit through the slower style sheet style.
    {
        QPalette p = eHledat->palette();
        p.setColor(QPalette::Base, QColor(0xff, 0xff, 0xc0));
        eHledat->setPalette(p);
    }
    eHledat->setToolTip(
        u"Hledání rostliny dle části názvu (F4). Napište část rodového a druhového jména oddělené mezerou, případně apostrof a kultivar.\rPokud jste databanku otevřeli z projektu, můžete rovněž napsat číslo rostliny (tak, jak jsou čísla přidělena v půdoryse)."_s);
    lHledat->setBuddy(eHledat);
    lNenalezeno = new QLabel(u"Název nenalezen"_s, pHlavni);
    lNenalezeno->setObjectName(u"lNenalezeno"_s);
    lNenalezeno->setToolTip(u"Žádná rostlina seznamu nemá název začínající hledaným textem; vybraný řádek zůstal na předchozí shodě."_s);
    {
        QPalette p = lNenalezeno->palette();
        p.setColor(QPalette::WindowText, QColor(0xc0, 0, 0));
        lNenalezeno->setPalette(p);
    }
    lNenalezeno->hide();
    auto *hledani = new QHBoxLayout;
    hledani->setContentsMargins(0, 0, 0, 0);
    hledani->addWidget(eHledat, 1);
    hledani->addWidget(lNenalezeno);
    auto *lNazvoslovi = new QLabel(u"Názvosloví:"_s, pHlavni);
    eNazvoslovi = new QComboBox(pHlavni);
    eNazvoslovi->setObjectName(u"eNazvoslovi"_s);
    eNazvoslovi->addItems({u"vědecké"_s, u"národní"_s});
    lNazvoslovi->setBuddy(eNazvoslovi);
    horni->addWidget(lHledat, 0, 0);
    horni->addLayout(hledani, 0, 1);
    horni->addWidget(lNazvoslovi, 0, 2);
    horni->addWidget(eNazvoslovi, 0, 3);

    auto *skupina = new QGroupBox(u"Položky:"_s, pHlavni);
    auto *gs = new QGridLayout(skupina);
    auto box = [](QWidget *rodic, const QString &text, const char *jmeno) {
        auto *c = new QCheckBox(text, rodic);
        c->setObjectName(QString::fromLatin1(jmeno));
        return c;
    };
    auto tlacitko = [](QWidget *rodic, const QString &text, const char *jmeno) {
        auto *b = new QPushButton(text, rodic);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setAutoDefault(false);
        return b;
    };
    eZobrDreviny = box(skupina, u"&Dřeviny"_s, "eZobrDreviny");
    eZobrDreviny->setIcon(QIcon(ZnakDb(tZnakDb::Drevina)));
    eZobrTrvalky = box(skupina, u"&Trvalky"_s, "eZobrTrvalky");
    eZobrTrvalky->setIcon(QIcon(ZnakDb(tZnakDb::Trvalka)));
    eFiltrovatDr = box(skupina, u"F&iltr"_s, "eFiltrovatDr");
    eFiltrovatTr = box(skupina, u"Fi&ltr"_s, "eFiltrovatTr");
    aFiltrDreviny = tlacitko(skupina, u"N&astavit..."_s, "aFiltrDreviny");
    aFiltrTrvalky = tlacitko(skupina, u"Na&stavit..."_s, "aFiltrTrvalky");
    eFiltrVlastni = box(skupina, u"&Vlastní r."_s, "eFiltrVlastni");
    eFiltrPuvodni = box(skupina, u"Původní &r."_s, "eFiltrPuvodni");
    gs->addWidget(eZobrDreviny, 0, 0);
    gs->addWidget(eFiltrovatDr, 0, 1);
    gs->addWidget(aFiltrDreviny, 0, 2);
    gs->addWidget(eFiltrVlastni, 0, 3);
    gs->addWidget(eZobrTrvalky, 1, 0);
    gs->addWidget(eFiltrovatTr, 1, 1);
    gs->addWidget(aFiltrTrvalky, 1, 2);
    gs->addWidget(eFiltrPuvodni, 1, 3);
    for (QCheckBox *c : {eZobrDreviny, eZobrTrvalky, eFiltrVlastni, eFiltrPuvodni}) c->setChecked(true);
    for (QCheckBox *c : {eFiltrovatDr, eFiltrovatTr}) c->setEnabled(false);

    auto *prikazy = new QVBoxLayout;
    aUpravit = tlacitko(pHlavni, u"&Upravit..."_s, "aUpravit");
    aPridat = tlacitko(pHlavni, u"&Přidat..."_s, "aPridat");
    aObrazky = tlacitko(pHlavni, u"O&brázky"_s, "aObrazky");
    ePoznamky = box(pHlavni, u"Poz&námky"_s, "ePoznamky");
    eFoto = box(pHlavni, u"&Fotografie"_s, "eFoto");
    for (QWidget *w : std::initializer_list<QWidget *>{aUpravit, aPridat, aObrazky, ePoznamky, eFoto}) prikazy->addWidget(w);
    prikazy->addStretch();
    // The settings choose the panels of the first showing; later ones keep the user's choice.
    eFoto->setChecked(ConfigDat::Config().DatabankaStdSFotkami);
    ePoznamky->setChecked(ConfigDat::Config().DatabankaStdSPoznamkami);

    DrGrid = new QTableView(pHlavni);
    DrGrid->setObjectName(u"DrGrid"_s);
    Model = new tModelDatabanky(this);
    DrGrid->setModel(Model);
    DrGrid->setItemDelegate(new tDelegatDatabanky(DrGrid));
    DrGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DrGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The buttons and OK take the current plant: the list shows it marked.
    UNI::OznaceniNaAktualnimRadku(DrGrid);
    DrGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrGrid->verticalHeader()->hide();
    DrGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DrGrid->verticalHeader()->setDefaultSectionSize(18);
    DrGrid->setWordWrap(false);
    int sirkaSloupcu = 0;
    std::vector<int> sloupceNazvu;
    {
        QHeaderView *h = DrGrid->horizontalHeader();
        const QFontMetrics fh(h->font()), fb(DrGrid->font());
        const int okraj = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 8;
        for (int i = 0; i < tModelDatabanky::kSloupcu; ++i) {
            if (!kVzorySloupcuDb[i]) {
                sloupceNazvu.push_back(i);
                sirkaSloupcu += kSirkaNazvuDb;
                continue;
            }
            const int text = std::max({fh.horizontalAdvance(Model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString()),
                                       fb.horizontalAdvance(QString::fromLatin1(kVzorySloupcuDb[i])), kSirkaZnakuDb});
            h->setSectionResizeMode(i, QHeaderView::Fixed);
            DrGrid->setColumnWidth(i, text + okraj);
            sirkaSloupcu += text + okraj;
        }
    }
    // The names share the room the other columns leave; a long one (a cultivar's, the user's
    // own plant's) is not cut: the list scrolls sideways to it.
    UNI::SloupceNazvuNaMisto(DrGrid, sloupceNazvu, std::vector<int>(sloupceNazvu.size(), kSirkaNazvuDb));

    pPoznamky = new QWidget(pHlavni);
    auto *lp = new QVBoxLayout(pPoznamky);
    lp->setContentsMargins(0, 0, 0, 0);
    ePoznamka = new QPlainTextEdit(pPoznamky);
    ePoznamka->setObjectName(u"ePoznamka"_s);
    ePoznamka->setReadOnly(true);
    lp->addWidget(ePoznamka);
    pPoznamky->hide();
    // The photo strip's place below the list.
    pFoto = new QWidget(pHlavni);
    pFoto->setObjectName(u"pFoto"_s);
    pFoto->setMinimumHeight(90);
    auto *lf = new QVBoxLayout(pFoto);
    lf->setContentsMargins(0, 0, 0, 0);
    frFotky = new TfrFotografieRostlinyFrame(pFoto);
    lf->addWidget(frFotky);
    frFotky->Nastav([this](tFotka *f) {
        const int r = AktTaxon();
        if (f && r >= 0 && UkazObrazky()) UkazObrazky()(r, f);
    });
    pFoto->hide();

    auto *stred = new QHBoxLayout;
    // The list, the note and the photo strip share the window's height, their borders dragged
    // by the user: a taller window gives the list most of the new room. No panel can be
    // dragged away to nothing; a panel switched off takes its border with it.
    splSeznam = new QSplitter(Qt::Vertical, pHlavni);
    splSeznam->setObjectName(u"splSeznam"_s);
    splSeznam->setChildrenCollapsible(false);
    splSeznam->addWidget(DrGrid);
    splSeznam->addWidget(pPoznamky);
    splSeznam->addWidget(pFoto);
    splSeznam->setStretchFactor(0, 3);
    splSeznam->setStretchFactor(1, 1);
    splSeznam->setStretchFactor(2, 1);
    pPoznamky->setMinimumHeight(3 * fontMetrics().height());
    DrGrid->setMinimumHeight(5 * DrGrid->verticalHeader()->defaultSectionSize());
    connect(splSeznam, &QSplitter::splitterMoved, this, [this] { ZapamatujRozdeleni(); });
    stred->addWidget(splSeznam, 1);
    stred->addLayout(prikazy);
    fHlavniLayout->addLayout(horni);
    fHlavniLayout->addWidget(skupina);
    fHlavniLayout->addLayout(stred, 1);
    // Enter in the list and in the search edit acts on the list, not on a default button.
    btnOk->setAutoDefault(false);
    btnStorno->setAutoDefault(false);

    tmObnovitFotkyDb = new QTimer(this);
    tmObnovitFotkyDb->setSingleShot(true);
    tmObnovitFotkyDb->setInterval(20);
    connect(tmObnovitFotkyDb, &QTimer::timeout, this, [this] {
        UkazPoznamku();
        // The photos of the current row, once the selection has come to rest.
        const int r = isVisible() && pFoto->isVisible() ? AktTaxon() : -1;
        const bool znovu = std::exchange(fFotkyZnovu, false);
        if (eFoto->isChecked()) frFotky->NechNacistFotky(r, Db(), nullptr, znovu, true, true, true);
    });

    Model->Nastav(Db(), fPoznamky);
    resize(sirkaSloupcu + 180, 520);

    connect(eHledat, &QLineEdit::textEdited, this, [this] { Hledej(); });
    connect(eHledat, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t.trimmed().isEmpty()) OznacShodu(false);
    });
    connect(eNazvoslovi, &QComboBox::activated, this, [this] { ZmenaNazvoslovi(); });
    for (QCheckBox *c : {eZobrDreviny, eZobrTrvalky, eFiltrovatDr, eFiltrovatTr, eFiltrVlastni, eFiltrPuvodni})
        connect(c, &QCheckBox::clicked, this, [this] { PrepnutiZobrazeni(); });
    connect(aFiltrDreviny, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { NastavFiltr(true); }); });
    connect(aFiltrTrvalky, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { NastavFiltr(false); }); });
    connect(aUpravit, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { Upravit(); }); });
    connect(aPridat, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { Pridat(); }); });
    connect(aObrazky, &QPushButton::clicked, this, [this] {
        const int r = AktTaxon();
        if (r >= 0 && UkazObrazky()) UkazObrazky()(r, nullptr);
    });
    connect(ePoznamky, &QCheckBox::clicked, this, [this] {
        pPoznamky->setVisible(ePoznamky->isChecked());
        RozdelSeznam();
        UkazPoznamku();
    });
    connect(eFoto, &QCheckBox::clicked, this, [this] {
        pFoto->setVisible(eFoto->isChecked());
        RozdelSeznam();
        tmObnovitFotkyDb->start();
    });
    connect(DrGrid, &QTableView::doubleClicked, this, [this] { DvojKlik(); });
    connect(DrGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        tmObnovitFotkyDb->start();
        PovolAkce();
    });
    // The list's context menu: the commands of the buttons and who entered the record.
    DrGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DrGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        QMenu m(this);
        // The buttons' words, each item with a letter of its own in the menu.
        m.addAction(u"&Upravit..."_s, this, [this] { aUpravit->click(); })->setEnabled(aUpravit->isEnabled());
        m.addAction(u"&Přidat..."_s, this, [this] { aPridat->click(); })->setEnabled(aPridat->isEnabled());
        m.addAction(u"O&brázky"_s, this, [this] { aObrazky->click(); })->setEnabled(aObrazky->isEnabled());
        m.addAction(u"&Informace"_s, this, [this] { Informace(); })->setEnabled(AktTaxon() >= 0);
        m.addSeparator();
        m.addAction(u"&Kopírovat rostliny do schránky"_s)->setEnabled(false);
        m.addAction(u"I&mport českých (národních) názvů"_s)->setEnabled(false);
        m.exec(DrGrid->viewport()->mapToGlobal(p));
    });
    auto *f4 = new QShortcut(QKeySequence(Qt::Key_F4), this);
    connect(f4, &QShortcut::activated, this, [this] {
        eHledat->setFocus();
        eHledat->selectAll();
    });
    // Every control that can hold the focus: a letter typed over any of them starts a search.
    for (QWidget *w : findChildren<QWidget *>())
        if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);
    VzorForm::VycentrujNaHlavnimOkne(this);
}

TDbfDrevinyForm::~TDbfDrevinyForm() = default;

tDreviny *TDbfDrevinyForm::Db() const { return fDb ? fDb : DrevinyGlobalne::Databanka(); }

int TDbfDrevinyForm::AktRadek() const {
    const QModelIndex i = DrGrid->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void TDbfDrevinyForm::NastavAktRadek(int r) {
    if (r < 1 || r > Model->rowCount()) return;
    const QModelIndex i = Model->index(r - 1, 0);
    DrGrid->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    DrGrid->scrollTo(i);
}

int TDbfDrevinyForm::AktTaxon() const { return Model->Rostlina(AktRadek() - 1); }

void TDbfDrevinyForm::NastavGrid(bool znacky) {
    const int radek = AktRadek();
    Model->Obnov(znacky);
    NastavAktRadek(std::clamp(radek, 1, Model->rowCount()));
    tmObnovitFotkyDb->start();
    PovolAkce();
}

void TDbfDrevinyForm::PovolAkce() {
    const bool data = AktTaxon() >= 0;
    if (!vyber) SmiDreviny = SmiTrvalky = true;
    btnOk->setText(vyber ? u"&OK"_s : u"&Zavřít"_s);
    btnOk->setEnabled(!vyber || data);
    btnStorno->setVisible(vyber);
    btnStorno->setEnabled(vyber);
    aUpravit->setEnabled(data);
    aObrazky->setEnabled(data && bool(UkazObrazky()));
    aPridat->setEnabled(Db() != nullptr);
}

void TDbfDrevinyForm::PovolFiltry() {
    tDreviny *db = Db();
    const bool nastaven = db && db->FiltrNastaven();
    eFiltrovatDr->setEnabled(nastaven && eZobrDreviny->isChecked());
    aFiltrDreviny->setEnabled(eZobrDreviny->isChecked());
    eFiltrovatTr->setEnabled(nastaven && eZobrTrvalky->isChecked());
    aFiltrTrvalky->setEnabled(eZobrTrvalky->isChecked());
}

void TDbfDrevinyForm::PrepniFiltryDb() {
    if (tDreviny *db = Db())
        db->PrepniFiltry(eFiltrovatDr->isChecked(), eFiltrovatTr->isChecked(), eZobrDreviny->isChecked(),
                         eZobrTrvalky->isChecked(), eFiltrVlastni->isChecked(), eFiltrPuvodni->isChecked());
}

void TDbfDrevinyForm::showEvent(QShowEvent *e) {
    Model->NastavProjekt(pr);
    TVzorBezPaneluOkForm::showEvent(e);
    pFoto->setVisible(eFoto->isChecked());
    pPoznamky->setVisible(ePoznamky->isChecked());
    // The panels laid out at once (the splitter would wait for its next layout request), and
    // their heights once the window has its own: the splitter only learns its height from the
    // first layout of the shown window.
    splSeznam->refresh();
    QTimer::singleShot(0, this, [this] { RozdelSeznam(); });
    PovolAkce();
    eHledat->setFocus();
    eHledat->selectAll();
    {
        const QSignalBlocker b1(eZobrDreviny), b2(eZobrTrvalky);
        eZobrDreviny->setChecked(SmiDreviny);
        eZobrTrvalky->setChecked(SmiTrvalky);
        eZobrDreviny->setEnabled(SmiDreviny && SmiTrvalky);
        eZobrTrvalky->setEnabled(SmiDreviny && SmiTrvalky);
    }
    tDreviny *db = Db();
    if (db) {
        PrepniFiltryDb();
    }
    PovolFiltry();
    // One reset of the list with its marks gathered afresh: photos and notes may have changed
    // while the window was closed.
    NastavGrid(true);
    eNazvoslovi->setCurrentIndex(db && db->RaditCes() ? 1 : 0);
    if (IhnedNajit >= 0) {
        NajdiTaxon(IhnedNajit, true);
        IhnedNajit = -1;
    }
}

namespace {
// Where the browser's panel heights are kept between showings and runs, beside the main
// window's place.
const QString kKlicRozdeleni = u"SOFTWARE/HTW/DatabankaRostlin"_s;
} // namespace

void TDbfDrevinyForm::RozdelSeznam() {
    if (!isVisible()) return;
    splSeznam->refresh();
    const QList<int> ted = splSeznam->sizes();
    const int celkem = std::accumulate(ted.begin(), ted.end(), 0);
    if (celkem <= 0) return;
    QSettings s;
    s.beginGroup(kKlicRozdeleni);
    // A panel gets the height it had when the user last left it (a quarter of the room the
    // first time), never less than it needs and never more than leaves the list and the other
    // panel their own.
    const auto vyska = [&](QWidget *panel, QWidget *druhy, const QString &klic) {
        if (panel->isHidden()) return 0;
        const int zbyva = celkem - DrGrid->minimumHeight() - (druhy->isHidden() ? 0 : druhy->minimumHeight());
        return std::clamp(s.value(klic, celkem / 4).toInt(), panel->minimumHeight(), std::max(panel->minimumHeight(), zbyva));
    };
    const int poznamky = vyska(pPoznamky, pFoto, u"Poznamky"_s);
    const int foto = vyska(pFoto, pPoznamky, u"Fotografie"_s);
    splSeznam->setSizes({std::max(DrGrid->minimumHeight(), celkem - poznamky - foto), poznamky, foto});
}

void TDbfDrevinyForm::ZapamatujRozdeleni() {
    const QList<int> v = splSeznam->sizes();
    QSettings s;
    s.beginGroup(kKlicRozdeleni);
    if (!pPoznamky->isHidden() && v.value(1) > 0) s.setValue(u"Poznamky"_s, v.value(1));
    if (!pFoto->isHidden() && v.value(2) > 0) s.setValue(u"Fotografie"_s, v.value(2));
}

void TDbfDrevinyForm::done(int r) {
    vyber = false;
    delete FiltrForm;
    FiltrForm = nullptr;
    TVzorBezPaneluOkForm::done(r);
}

void TDbfDrevinyForm::OKClick() {
    if (vyber && !btnOk->isEnabled()) return;
    done(ModalniVysledek::mrOk);
}

int TDbfDrevinyForm::VyberRostlinu(tProjekt *aPr, int aVychozi, bool aSmiDreviny, bool aSmiTrvalky) {
    vyber = true;
    pr = aPr;
    SmiDreviny = aSmiDreviny;
    SmiTrvalky = aSmiTrvalky;
    IhnedNajit = aVychozi;
    // Read before the close clears the picker mode.
    int vysledek = -1;
    connect(this, &QDialog::finished, this, [this, &vysledek](int r) {
        if (r == ModalniVysledek::mrOk) vysledek = AktTaxon();
    }, Qt::SingleShotConnection);
    exec();
    pr = nullptr;
    return vysledek;
}

void TDbfDrevinyForm::Prochazej() {
    vyber = false;
    pr = nullptr;
    SmiDreviny = SmiTrvalky = true;
    exec();
}

void TDbfDrevinyForm::NajdiTaxon(int r, bool smiVypnoutFiltr) {
    tDreviny *db = Db();
    if (r < 0 || !db) return;
    const int i = db->NajdiRostlinu(r);
    if (i >= 0) {
        NastavAktRadek(i + 1);
        // The found plant in the middle of the visible rows.
        const int viditelnych = std::max(1, DrGrid->viewport()->height() / DrGrid->verticalHeader()->defaultSectionSize());
        DrGrid->scrollTo(Model->index(std::max(0, i - viditelnych / 2), 0), QAbstractItemView::PositionAtTop);
        return;
    }
    if (smiVypnoutFiltr && (eFiltrovatDr->isChecked() || eFiltrovatTr->isChecked())) {
        Programove = true;
        eFiltrovatDr->setChecked(false);
        eFiltrovatTr->setChecked(false);
        PrepniFiltryDb();
        NastavGrid();
        Programove = false;
        NajdiTaxon(r, false);
    }
}

void TDbfDrevinyForm::PrepnutiZobrazeni() {
    // A switch set by the code itself only shows which filters may be used; that code lays the
    // list out once it has set all of them.
    if (Programove) {
        PovolFiltry();
        return;
    }
    ObnovSeznam(AktTaxon(), false);
}

void TDbfDrevinyForm::ZmenaNazvoslovi() {
    tDreviny *db = Db();
    if (!db) return;
    const bool ces = eNazvoslovi->currentIndex() == 1;
    if (ces == db->RaditCes()) return;
    const int r = AktTaxon();
    db->SetRaditCes(ces);
    Model->Obnov();
    NajdiTaxon(r, false);
    // The search text is read in the other naming now: the note follows it, the row stays.
    if (!eHledat->text().trimmed().isEmpty())
        OznacShodu(NajdiText(eHledat->text()) < 0 && !DrevinyDat::UpravHledanyNazev(eHledat->text(), ces).isEmpty());
    DrGrid->viewport()->update();
}

int TDbfDrevinyForm::NajdiText(const QString &vstup) {
    tDreviny *db = Db();
    if (!db) return -1;
    const bool ces = db->RaditCes();
    const QString t = DrevinyDat::UpravHledanyNazev(vstup, ces);
    if (t.isEmpty()) return -1;
    if (t.front().isDigit() && pr) {
        bool ok = false;
        const int cislo = t.toInt(&ok);
        if (ok) {
            int p = pr->Cisla.DejRostlinuCislo(cislo);
            const tCislovaniRostlinZaklad *c = pr->DejCislovani();
            if (p < 0 && c && c->Nastaveni().VlastniCislovani) p = pr->CislaVlastni.DejRostlinuCislo(cislo);
            if (p >= 0) return db->NajdiRostlinu(p);
        }
    }
    const qsizetype apostrof = t.indexOf(u'\'');
    // A cultivar alone is looked for from the top of the list, the first row included.
    if (apostrof == 0) return db->NajdiKultivar(t.left(255), 0, true, false);
    if (!t.contains(u' ')) return db->NajdiPrvni(t, ces);
    if (apostrof < 0) return db->NajdiObecny(t, ces);
    const int s = db->NajdiObecny(t.left(apostrof).trimmed(), ces);
    if (s < 0) return -1;
    return db->NajdiKultivar(t.mid(apostrof).left(255), s, true, false);
}

void TDbfDrevinyForm::Hledej() {
    const int q = NajdiText(eHledat->text());
    if (q >= 0) NastavAktRadek(q + 1);
    // A text no name begins with leaves the row where it was: the box says so, so that the
    // row is not taken for the plant searched for.
    OznacShodu(q < 0 && !DrevinyDat::UpravHledanyNazev(eHledat->text(), Db() && Db()->RaditCes()).isEmpty());
}

void TDbfDrevinyForm::OznacShodu(bool bezShody) {
    if (bezShody == fBezShody) return;
    fBezShody = bezShody;
    QPalette p = eHledat->palette();
    p.setColor(QPalette::Base, bezShody ? QColor(0xff, 0xc8, 0xc8) : QColor(0xff, 0xff, 0xc0));
    eHledat->setPalette(p);
    lNenalezeno->setVisible(bezShody);
}

void TDbfDrevinyForm::PosunRadek(int o) {
    eHledat->clear();
    DrGrid->setFocus();
    NastavAktRadek(std::clamp(AktRadek() + o, 1, Model->rowCount()));
}

void TDbfDrevinyForm::DvojKlik() {
    if (vyber)
        OKClick();
    else
        VzorForm::SpustSOsetrenim([this] { Upravit(); });
}

bool TDbfDrevinyForm::eventFilter(QObject *o, QEvent *e) {
    if (e->type() != QEvent::KeyPress) return TVzorBezPaneluOkForm::eventFilter(o, e);
    auto *k = static_cast<QKeyEvent *>(e);
    const int klavesa = k->key();
    const bool enter = klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter;
    if (enter && (o == eHledat || o == DrGrid)) {
        // Enter on a search that found nothing takes no plant: the row is not the one typed.
        if (o == eHledat && fBezShody) {
            QApplication::beep();
            return true;
        }
        DvojKlik();
        return true;
    }
    // Enter on the naming box or a check box keeps the choice made there and goes on to the
    // list of plants; the browser stays open (its default button would close it).
    if (enter && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        (o == eNazvoslovi || qobject_cast<QCheckBox *>(o))) {
        DrGrid->setFocus(Qt::TabFocusReason);
        return true;
    }
    // Home and End reach the first and the last plant, as in any list of rows (the table's own
    // keys go to its first and last column, which a list of whole rows never shows).
    if (o == DrGrid && (klavesa == Qt::Key_Home || klavesa == Qt::Key_End) &&
        !(k->modifiers() & (Qt::AltModifier | Qt::ShiftModifier))) {
        NastavAktRadek(klavesa == Qt::Key_Home ? 1 : Model->rowCount());
        return true;
    }
    if (o == eHledat) {
        switch (klavesa) {
        case Qt::Key_Up:
        case Qt::Key_PageUp: PosunRadek(-1); return true;
        case Qt::Key_Down:
        case Qt::Key_PageDown: PosunRadek(1); return true;
        default: break;
        }
    } else if (o->isWidgetType() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Typing over the list, a check box or a button starts a new search.
        const QString text = k->text();
        // The space bar keeps ticking a box and pressing a button.
        const bool mezernik = text == u" "_s && qobject_cast<QAbstractButton *>(o);
        if (!text.isEmpty() && text.front().unicode() > 31 && text.front().isPrint() && !mezernik) {
            eHledat->setText(text);
            eHledat->setFocus();
            eHledat->setCursorPosition(int(eHledat->text().size()));
            Hledej();
            return true;
        }
    }
    return TVzorBezPaneluOkForm::eventFilter(o, e);
}

void TDbfDrevinyForm::UkazPoznamku() {
    tmObnovitFotkyDb->stop();
    tDreviny *db = Db();
    const int r = AktTaxon();
    const tDrevina *d = db && r >= 0 ? db->RStrom_P(r) : nullptr;
    const tVlastniUdajORostline *u = nullptr;
    if (d && fPoznamky) {
        const tVlastniUdajORostline k = tVlastniUdajORostline::KlicRostliny(*d);
        u = fPoznamky->GetItem(k.Skupina, k.Cislo, k.Zadal);
    }
    ePoznamka->setPlainText(u ? u->Popis : QString());
}

void TDbfDrevinyForm::Informace() {
    tDreviny *db = Db();
    const int r = AktTaxon();
    if (!db || r < 0) return;
    const tDrevina *d = db->RStrom_P(r);
    if (!d) return;
    UNI::ZobrazUpozorneni(u"Zadal uživatel č. %1\rdne %2\r\rZměnil uživatel č. %3\rdne %4\r\rInterní číslo: %5"_s
                              .arg(d->Zadal & 0x7FFF)
                              .arg(UNI::DosDatumText(d->ZadalDne))
                              .arg(d->Zmenil & 0x7FFF)
                              .arg(UNI::DosDatumText(d->ZmenilDne))
                              .arg(d->Cislo));
}

void TDbfDrevinyForm::NastavFiltr(bool dreviny) {
    tDreviny *db = Db();
    if (!db) return;
    if (!FiltrForm) FiltrForm = new TDrevinyFiltrForm(this);
    tDrevinaFiltr f;
    db->DejFiltr(f);
    FiltrForm->Nastav(&f, eNazvoslovi->currentIndex() == 1, dreviny);
    if (FiltrForm->exec() != ModalniVysledek::mrOk) return;
    const int r = AktTaxon();
    Programove = true;
    const bool nekteryZapnut = eFiltrovatDr->isChecked() || eFiltrovatTr->isChecked();
    const bool nastaven = tDreviny::FiltrNastaven(f);
    if (!nastaven) {
        f.AktivniDr = f.AktivniTr = 0;
    } else if (nekteryZapnut) {
        f.AktivniDr = eFiltrovatDr->isChecked();
        f.AktivniTr = eFiltrovatTr->isChecked();
    } else {
        f.AktivniDr = f.AktivniTr = 1;
        eFiltrovatDr->setChecked(true);
        eFiltrovatTr->setChecked(true);
    }
    try {
        db->ZapniFiltr(f);
        // The kind and source switches stay as the boxes show them.
        PrepniFiltryDb();
        PovolFiltry();
        NastavGrid();
    } catch (...) {
        Programove = false;
        NajdiTaxon(r, false);
        throw;
    }
    DrGrid->setFocus();
    Programove = false;
    NajdiTaxon(r, false);
}

void TDbfDrevinyForm::ObnovSeznam(int rostlina, bool znacky) {
    PovolFiltry();
    try {
        // Switching sorts first when a write left the keys out of date, so an editor closed
        // without saving costs no sort.
        PrepniFiltryDb();
        NastavGrid(znacky);
    } catch (...) {
        NajdiTaxon(rostlina, false);
        DrGrid->viewport()->update();
        throw;
    }
    NajdiTaxon(rostlina, false);
    DrGrid->viewport()->update();
}

void TDbfDrevinyForm::Upravit() {
    tDreviny *db = Db();
    if (!db || AktTaxon() < 0) return;
    if (!fDr) fDr = new TDreviny1Form(this, db, fPoznamky);
    int posun = 0;
    do {
        const int radek = AktRadek();
        const int p = Model->Rostlina(radek - 1);
        if (p < 0) break;
        tDrevina d;
        db->RStrom(p, d);
        fDr->Nastav(&d, p, -1, false);
        fDr->exec();
        // The record may name another perennial drawing now (its id or its scientific name):
        // the plan's 3D views load the plant's drawing afresh on their next use.
        Vdf2Cache().OdstranPolozkyProRostlinu(p);
        fFotkyZnovu = true;
        tmObnovitFotkyDb->start();
        posun = fDr->PosunVDatabance;
        // A step goes to the neighbour the user saw in the list, wherever the saved record
        // lands once the list is sorted and filtered again; past either end it stops on the
        // edited plant.
        const int cil = radek + posun;
        const bool dalsi = posun != 0 && cil >= 1 && cil <= Model->rowCount();
        ObnovSeznam(dalsi ? Model->Rostlina(cil - 1) : p, true);
        PovolAkce();
        if (!dalsi) break;
    } while (posun != 0);
    eHledat->selectAll();
    eHledat->setFocus();
}

void TDbfDrevinyForm::Pridat() {
    tDreviny *db = Db();
    if (!db) return;
    if (db->PocetPolozekCelkem() >= kMaxDrevin)
        UNI::UpozorneniAPrerus(
            u"Databanka rostlin již obsahuje %1 položek a v této verzi programu není možné žádné další položky přidat."_s
                .arg(db->PocetPolozekCelkem()));
    if (!fDr) fDr = new TDreviny1Form(this, db, fPoznamky);
    const int zdroj = AktTaxon();
    tDrevina zdrojovy;
    std::memset(&zdrojovy, 0, sizeof zdrojovy);
    if (zdroj >= 0) db->RStrom(zdroj, zdrojovy);
    if (!fVyberTypu) fVyberTypu = new TDrevinyVyberTypuPolozkyForm(this);
    const int typ = fVyberTypu->Vyber(zdroj >= 0 ? DrevinyDat::DejLatinskyNazev(zdrojovy) : QString());
    if (typ < 0) return;
    tDrevina novy;
    int zkopirovano = -1;
    if (typ == 0) {
        tDrevina cerstvy;
        db->PripravNovyZaznam(cerstvy, 0);
        novy = zdrojovy;
        novy.Cislo = cerstvy.Cislo;
        novy.Zadal = cerstvy.Zadal;
        novy.ZadalDne = cerstvy.ZadalDne;
        // A perennial copy without a drawing of its own shows the source's drawing: the id
        // names the file that the source's stable id names, whose two words have bit 15
        // cleared (a source number carrying that bit would otherwise name a file that is not there).
        if (novy.TypPolozky == 10 && novy.TrvKresba.IdKresby == 0)
            novy.TrvKresba.IdKresby = (uint32_t(zdrojovy.Zadal & 0x7FFF) << 16) | (zdrojovy.Cislo & 0x7FFFu);
        zkopirovano = zdroj;
    } else {
        db->PripravNovyZaznam(novy, typ == 2 ? 10 : 0);
    }
    const int pocetPred = db->PocetPolozekCelkem();
    fDr->Nastav(&novy, pocetPred, zkopirovano, true);
    fDr->exec();
    fFotkyZnovu = true;
    tmObnovitFotkyDb->start();
    // The new plant becomes the current row when it was saved and the list shows it; else the
    // plant the user started from stays current.
    const bool ulozeno = db->PocetPolozekCelkem() > pocetPred;
    ObnovSeznam(ulozeno ? pocetPred : zdroj, true);
    PovolAkce();
    eHledat->selectAll();
    eHledat->setFocus();
}

// --- the one window of the program ---------------------------------------------------------------

namespace DatabankaRostlin {
namespace {
// The browser is a child of the main window: when that window goes first, the pointer turns
// null by itself instead of dangling for the next call or the final clean-up.
QPointer<TDbfDrevinyForm> &OknoDb() {
    static QPointer<TDbfDrevinyForm> okno;
    return okno;
}
} // namespace

TDbfDrevinyForm *Okno() {
    if (!OknoDb()) OknoDb() = new TDbfDrevinyForm(VzorForm::HlavniOkno());
    return OknoDb();
}

void Zrus() {
    delete OknoDb().data();
    OknoDb() = nullptr;
}

void Prochazej(QWidget *rodic) {
    (void)rodic;
    Okno()->Prochazej();
}
} // namespace DatabankaRostlin
