/*
 * Shows the photos of one plant element in a two-column tree and lets the user add, remove and
 * enlarge them. A row carries nothing but its index into the bound list; the delegate and the
 * viewer look the photo up there, so the rows have to be rebuilt by NactiFotky whenever the list
 * changes. Button clicks pass through a wrapper that shows errors and marks the project as changed
 * when the number of photos differs afterwards. Nastav supplies the project, the list and two
 * callbacks; the frame does not own the project or the list, and its buttons stay off until both
 * are bound.
 */
#include "dialogs/features/ui/frFotografieKPrvku.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "canvas/ui/ProhlizecObrazku.h"
#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/Slozky.h"
#include "core/UNIZpravy.h"
#include "core/ui/PoriditFotku.h"
#include "core/ui/SouboroveDialogy.h"
#include "plantdb/FotografieKPrvkuSoubory.h"
#include "plantdb/FotografieKPrvkuUtil.h"
#include "project/Projekt.h"
#include "core/UNIDatum.h"

namespace {

// Day zero of the photo dates: the whole part of a date counts days from here and the fraction is
// the time of day, so 2.25 is 1 January 1900, 6:00.
const QDate kNulteDatum(1899, 12, 30);

// Local time, not UTC. The milliseconds since midnight are divided by the 86400000 in a day, so
// noon adds 0.5.
double TedJakoDatum() {
    const QDateTime t = QDateTime::currentDateTime();
    return double(kNulteDatum.daysTo(t.date())) + t.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime DatumNaCas(double d) {
    const double dny = std::floor(d);
    const int ms = int(std::lround((d - dny) * 86400000.0));
    // A fraction just under 1 can round up to 86400000 ms, which is not a valid QTime; the cap
    // turns it into 23:59:59.999 of the same day.
    return QDateTime(kNulteDatum.addDays(qint64(dny)), QTime::fromMSecsSinceStartOfDay(std::min(ms, 86399999)));
}

// Holds the file dialog in one static shared by all frames. It is handed out by reference so that
// NastavVyberSouboru can replace it.
TfrFotografieKPrvkuFrame::tVyberSouboru &VyberSouboruFotky() {
    static TfrFotografieKPrvkuFrame::tVyberSouboru vyber = [](QWidget *rodic, const QString &start) {
        return tSouborovyDialog::Otevrit(rodic, QString(), start,
                                         QStringLiteral("Soubory JPG (*.jpg *.jpeg)"));
    };
    return vyber;
}

// Runs a command of the frame: its error is shown and the frame stays as it was.
template <class F> void ProvedPrikazFotek(F &&f) {
    // ExAbort ends the command without a message and ExHortana is shown as a warning. Exceptions
    // of other types go on to the caller.
    try {
        f();
    } catch (const ExAbort &) {
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(e.Zprava());
    }
}

// Has to be installed on the tree's viewport: that is where an item view receives its mouse
// events, and indexAt expects viewport coordinates. The tree is its parent and deletes it.
class tKurzorNadFotkou : public QObject {
public:
    explicit tKurzorNadFotkou(QTreeWidget *strom) : QObject(strom), fStrom(strom) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Leave) {
            // A Leave event is not a QMouseEvent, so it must not reach the cast; it gets an
            // invalid index, which resets the cursor below.
            const QModelIndex i = e->type() == QEvent::MouseMove
                                      ? fStrom->indexAt(static_cast<QMouseEvent *>(e)->position().toPoint())
                                      : QModelIndex();
            if (i.isValid() && i.column() == 0) fStrom->viewport()->setCursor(Qt::PointingHandCursor);
            else fStrom->viewport()->unsetCursor();
        }
        // The event is only observed. The base filter returns false, so the tree still handles the
        // move itself.
        return QObject::eventFilter(o, e);
    }

private:
    QTreeWidget *fStrom;
};

} // namespace

// Draws both cells of a photo row: the thumbnail (or "Soubor chybí") and the file name, date
// and description centred vertically.
class TfrFotografieKPrvkuFrame::tKresleni : public QStyledItemDelegate {
public:
    explicit tKresleni(TfrFotografieKPrvkuFrame *frame) : QStyledItemDelegate(frame), fFrame(frame) {}

    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &i) const override {
        // Only the width comes from the base class. The height matches the 120 set on the items in
        // NactiFotky, and uniform row heights rely on all rows agreeing.
        return QSize(QStyledItemDelegate::sizeHint(o, i).width(), 120);
    }

    // Reads the photo from the frame's list at every paint and keeps no copy, so a row depends on
    // its stored index being current.
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override {
        const tFotografieKPrvkuSeznam *s = fFrame->fFotografieKPrvkuSeznam;
        const int index = i.data(Qt::UserRole).toInt();
        const bool vybrany = o.state & QStyle::State_Selected;
        if (vybrany) p->fillRect(o.rect, o.palette.highlight());
        // An index that no longer fits the list, as between a removal and the reload, leaves the
        // cell with just its background. The return comes before the painter is saved, so no
        // restore is missed.
        if (!s || index < 0 || index >= s->Count()) return;
        const tFotografieKPrvku &f = (*s)[index];
        constexpr int kOkraj = 6;
        // Leaves a margin at the sides and one pixel at the bottom: a cell of 200 by 120 gives 187
        // by 119 for the content.
        const QRect r = o.rect.adjusted(kOkraj, 0, -kOkraj - 1, -1);
        p->save();
        p->setPen(vybrany ? o.palette.highlightedText().color() : o.palette.text().color());
        p->setFont(o.font);
        if (i.column() == 0) {
            // The size is passed before every lookup because the user can drag the column to
            // another width between two paints.
            fFrame->fFotoCache.PozadovaneRozmery(r.width(), r.height(), true);
            const QImage *n = fFrame->fFotoCache.DejNactenouFotku(QDir(fFrame->SlozkaFotografii()).filePath(f.NazevSouboru));
            if (n) {
                p->drawImage(QPoint(r.left() + (r.width() - n->width()) / 2, r.top() + (r.height() - n->height()) / 2),
                             *n);
            } else {
                QFont tucne = o.font;
                tucne.setBold(true);
                p->setFont(tucne);
                // On a selected row the text keeps the highlighted-text colour set above instead
                // of red on the highlight.
                if (!vybrany) p->setPen(Qt::red);
                p->drawText(r, Qt::AlignCenter, QStringLiteral("Soubor chybí"));
            }
        } else {
            // Line pitch of one and a quarter font heights: a 16 pixel font gives 20.
            const int radek = p->fontMetrics().height() * 5 / 4;
            QStringList radky = {f.NazevSouboru, UNI::DatumACasText(DatumNaCas(f.Datum))};
            if (!f.Popis.isEmpty()) radky << f.Popis;
            // Centres the whole block of two or three lines. With r from 0 to 118 and three lines
            // of 20 pixels the first one starts at (118 - 60) / 2 = 29.
            const int horni = (r.top() + r.bottom() - int(radky.size()) * radek) / 2;
            for (int k = 0; k < radky.size(); ++k)
                p->drawText(QRect(r.left(), horni + k * radek, r.width(), radek), Qt::AlignLeft | Qt::AlignVCenter,
                            radky[k]);
        }
        p->restore();
    }

private:
    TfrFotografieKPrvkuFrame *fFrame;
};

TfrFotografieKPrvkuFrame::TfrFotografieKPrvkuFrame(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frFotografieKPrvku"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    eFotky = new QTreeWidget(this);
    eFotky->setObjectName(QStringLiteral("eFotky"));
    eFotky->setColumnCount(2);
    eFotky->setHeaderLabels({QStringLiteral("Fotografie"), QStringLiteral("Vlastnosti")});
    eFotky->setRootIsDecorated(false);
    eFotky->setUniformRowHeights(true);
    eFotky->setSelectionBehavior(QAbstractItemView::SelectRows);
    eFotky->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The view does not take ownership of a delegate; this one is deleted through its parent, the
    // frame.
    eFotky->setItemDelegate(new tKresleni(this));
    eFotky->header()->resizeSection(0, 200);
    eFotky->header()->resizeSection(1, 400);
    eFotky->setMouseTracking(true);
    l->addWidget(eFotky);
    auto *tl = new QHBoxLayout;
    auto tlacitko = [&](const QString &text, const QString &napoveda, const char *jmeno) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(jmeno));
        if (!napoveda.isEmpty()) b->setToolTip(napoveda);
        tl->addWidget(b);
        return b;
    };
    aPridatZFotoaparatu = tlacitko(QStringLiteral("&Vyfotit..."),
                                   QStringLiteral("Vyfotit (máte-li v počítači k dispozici kameru / fotoaparát)"),
                                   "aPridatZFotoaparatu");
    aPridatZeSouboru = tlacitko(QStringLiteral("&Ze souboru..."), QStringLiteral("Přidat fotografii ze souboru"),
                                "aPridatZeSouboru");
    aOdstranit = tlacitko(QStringLiteral("O&dstranit"), QString(), "aOdstranit");
    tl->addStretch(1);
    l->addLayout(tl);
    // The list is the element's own and a photo's file is written or deleted at once, so a
    // command that changed the list has changed the project even when the dialog then ends with
    // Storno: the project is marked, or closing it would not offer to save the new reference.
    const auto prikaz = [this](auto &&f) {
        // The count is compared after the command even when it ended with a shown error, so a
        // photo that got into the list before the failure still marks the project. A cancelled
        // command leaves the count equal and marks nothing.
        const int pred = fFotografieKPrvkuSeznam ? fFotografieKPrvkuSeznam->Count() : -1;
        ProvedPrikazFotek(f);
        if (fProjekt && fFotografieKPrvkuSeznam && fFotografieKPrvkuSeznam->Count() != pred) fProjekt->SetZmeneno(true);
    };
    // The wrapper is captured by value because it is a local of the constructor and the click
    // comes long after that has returned.
    connect(aPridatZFotoaparatu, &QPushButton::clicked, this, [this, prikaz] { prikaz([this] { PridatZFotoaparatu(); }); });
    connect(aPridatZeSouboru, &QPushButton::clicked, this, [this, prikaz] { prikaz([this] { PridatZeSouboru(); }); });
    connect(aOdstranit, &QPushButton::clicked, this, [this, prikaz] { prikaz([this] { Odstranit(); }); });
    connect(eFotky, &QTreeWidget::itemSelectionChanged, this, [this] { NastavAkce(); });
    connect(eFotky, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item, int sloupec) {
        // Viewing changes no photo, so this needs the error handling but not the check of the
        // count.
        if (item && sloupec == 0) ProvedPrikazFotek([&] { UkazFotku(item->data(0, Qt::UserRole).toInt()); });
    });
    // Over a thumbnail the cursor says it can be clicked; anywhere else (the texts, the empty
    // space below the last photo) it is the usual one. Decided at every move, since entering
    // an item is not told when the pointer leaves the items altogether.
    eFotky->viewport()->installEventFilter(new tKurzorNadFotkou(eFotky));
    // Nothing is bound yet, so this turns all three buttons off.
    NastavAkce();
}

TfrFotografieKPrvkuFrame::~TfrFotografieKPrvkuFrame() = default;

// Takes effect for all frames at once. The function passed must not be empty, since
// PridatZeSouboru calls it without a test; the returned one lets the caller put the previous
// dialog back.
TfrFotografieKPrvkuFrame::tVyberSouboru TfrFotografieKPrvkuFrame::NastavVyberSouboru(tVyberSouboru vyber) {
    tVyberSouboru stary = VyberSouboruFotky();
    VyberSouboruFotky() = std::move(vyber);
    return stary;
}

// A missing project or list unbinds both, so the other methods never see a half-bound frame. The
// pointers are only borrowed: they must stay valid until the next Nastav or the end of the frame.
void TfrFotografieKPrvkuFrame::Nastav(tProjekt *aProjekt, tFotografieKPrvkuSeznam *aSeznam,
                                      tPovolAkceRodice aPovolAkceRodice, tDejPrefix aFunkceZiskaniPrefixu) {
    const bool oba = aProjekt && aSeznam;
    fProjekt = oba ? aProjekt : nullptr;
    fFotografieKPrvkuSeznam = oba ? aSeznam : nullptr;
    fPovolAkceRodice = std::move(aPovolAkceRodice);
    fFunkceZiskaniPrefixu = std::move(aFunkceZiskaniPrefixu);
    // Must come last, because it ends in NastavAkce, which already calls the new parent callback.
    NactiFotky();
}

// Rebuilds all rows in list order. The selection is lost, so Odstranit is off until the user picks
// a row again.
void TfrFotografieKPrvkuFrame::NactiFotky() {
    eFotky->clear();
    const int n = fFotografieKPrvkuSeznam ? fFotografieKPrvkuSeznam->Count() : 0;
    for (int i = 0; i < n; ++i) {
        auto *item = new QTreeWidgetItem(eFotky);
        // The index is stored in both columns because the delegate asks each cell for its own.
        item->setData(0, Qt::UserRole, i);
        item->setData(1, Qt::UserRole, i);
        item->setSizeHint(0, QSize(200, 120));
    }
    NastavAkce();
}

// Ends by calling the parent's callback, so the parent's buttons follow each change of selection
// or content. That callback must not call NastavAkce or NactiFotky unconditionally, or the calls
// would never end.
void TfrFotografieKPrvkuFrame::NastavAkce() {
    const bool vazany = fProjekt && fFotografieKPrvkuSeznam;
    // PoriditFotku yields a replaceable function; while it is empty there is nothing to take a
    // picture with and the button stays off.
    aPridatZFotoaparatu->setEnabled(vazany && bool(PoriditFotku()));
    aPridatZeSouboru->setEnabled(vazany);
    aOdstranit->setEnabled(vazany && VybranyIndex() >= 0);
    if (fPovolAkceRodice) fPovolAkceRodice();
}

// Returns an index into the photo list, or -1 when no row is selected.
int TfrFotografieKPrvkuFrame::VybranyIndex() const {
    const QList<QTreeWidgetItem *> vybrane = eFotky->selectedItems();
    if (vybrane.isEmpty()) return -1;
    // The first selected row in the list's order.
    int nejmensi = -1;
    // The order of selectedItems is not relied on; the smallest position is searched for, so rows
    // 3 and 1 give 1.
    for (const QTreeWidgetItem *i : vybrane) {
        const int k = eFotky->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(i));
        if (k >= 0 && (nejmensi < 0 || k < nejmensi)) nejmensi = k;
    }
    return nejmensi < 0 ? -1 : eFotky->topLevelItem(nejmensi)->data(0, Qt::UserRole).toInt();
}

// Worked out anew at each call, so it follows a project saved elsewhere. A blank folder name falls
// back to "Fotografie": a project file in /data/a gives /data/a/Fotografie. An absolute name is
// used as it is, because QDir::filePath leaves absolute paths alone.
QString TfrFotografieKPrvkuFrame::SlozkaFotografii() const {
    if (!fProjekt || fProjekt->NazevSouboru.isEmpty()) return {};
    const QString nazev = fProjekt->SlozkaFotografieKPrvku.trimmed().isEmpty()
                              ? QStringLiteral("Fotografie")
                              : fProjekt->SlozkaFotografieKPrvku.trimmed();
    return QDir(QFileInfo(fProjekt->NazevSouboru).absolutePath()).filePath(nazev);
}

// Meant for display, as in the question of Odstranit. The folder default must stay the same as in
// SlozkaFotografii, or the user would be shown another place than the one used.
QString TfrFotografieKPrvkuFrame::RelativniNazev(int index) const {
    if (!fProjekt || !fFotografieKPrvkuSeznam || index < 0 || index >= fFotografieKPrvkuSeznam->Count()) return {};
    const QString slozka = fProjekt->SlozkaFotografieKPrvku.trimmed().isEmpty()
                               ? QStringLiteral("Fotografie")
                               : fProjekt->SlozkaFotografieKPrvku.trimmed();
    return QDir::toNativeSeparators(slozka + QLatin1Char('/') + (*fFotografieKPrvkuSeznam)[index].NazevSouboru);
}

// The common gate of both ways of adding. An unbound frame gives a quiet false, while a missing
// prefix or an unsaved project raises; the prefix is asked for first, so its message wins when
// both are missing.
bool TfrFotografieKPrvkuFrame::Pripravit(QString &prefix) {
    if (!fProjekt || !fFotografieKPrvkuSeznam || !fFunkceZiskaniPrefixu) return false;
    prefix = tFotografieKPrvkuSeznam::ProcistiPrefix(fFunkceZiskaniPrefixu(true));
    if (!fProjekt->ZadalNazevSouboru || fProjekt->NazevSouboru.isEmpty())
        throw ExHortana(QStringLiteral("Než budete tuto funkci používat, projekt prosím uložte (aby byla k dispozici "
                                       "informace o složce, ve které je projekt uložený)."));
    return true;
}

// Also runs after a failed add, when the last photo may be an old one; its thumbnail is then
// dropped without need. The thumbnail has to go before the rows are rebuilt and painted.
void TfrFotografieKPrvkuFrame::PoPridani() {
    // A new photo takes the lowest free number, which may be that of a photo removed while the
    // dialog was open: the thumbnail kept for that name belongs to the old picture.
    if (fFotografieKPrvkuSeznam && fFotografieKPrvkuSeznam->Count() > 0)
        fFotoCache.Zapomen(QDir(SlozkaFotografii())
                               .filePath((*fFotografieKPrvkuSeznam)[fFotografieKPrvkuSeznam->Count() - 1].NazevSouboru));
    NactiFotky();
    if (eFotky->topLevelItemCount() > 0) eFotky->scrollToItem(eFotky->topLevelItem(eFotky->topLevelItemCount() - 1));
}

void TfrFotografieKPrvkuFrame::PridatZeSouboru() {
    QString prefix;
    if (!Pripravit(prefix)) return;
    QString start = fProjekt->Slozky.SlozkaNacistFotografieKPrvku;
    // The starting folder is the one last used, then the project's own, then the general project
    // folder; a folder that no longer exists is passed over like an empty one.
    if (start.isEmpty() || !QFileInfo(start).isDir()) start = QFileInfo(fProjekt->NazevSouboru).absolutePath();
    if (start.isEmpty() || !QFileInfo(start).isDir()) start = SlozkaProjektu;
    const QString soubor = VyberSouboruFotky()(this, start);
    if (soubor.isEmpty()) return;
    tPresypaciHodiny hodiny;
    // Remembered before the photo is added, so the next dialog opens here even if the adding
    // fails.
    fProjekt->Slozky.SlozkaNacistFotografieKPrvku = QFileInfo(soubor).absolutePath();
    // The adding function receives the list but no prefix, so the prefix has to be on the list
    // before the call.
    fFotografieKPrvkuSeznam->PrefixNazvu = prefix;
    try {
        FotografieKPrvku::PridejAUlozFotku(*fFotografieKPrvkuSeznam, SlozkaFotografii(), soubor, QString(), TedJakoDatum());
    } catch (...) {
        // The list may have changed before the error, so the rows are rebuilt before the exception
        // goes on to be shown.
        PoPridani();
        throw;
    }
    PoPridani();
}

void TfrFotografieKPrvkuFrame::PridatZFotoaparatu() {
    QString prefix;
    // Checked before the camera opens, so nobody takes a picture that cannot be stored. The
    // function is tested again because this method can be called without the button.
    if (!Pripravit(prefix) || !PoriditFotku()) return;
    const QImage foto = PoriditFotku()(this);
    // A null image means no picture was taken; the list and its prefix stay untouched.
    if (foto.isNull()) return;
    tPresypaciHodiny hodiny;
    fFotografieKPrvkuSeznam->PrefixNazvu = prefix;
    try {
        FotografieKPrvku::PridejAUlozFotku(*fFotografieKPrvkuSeznam, SlozkaFotografii(), foto, QString(), TedJakoDatum());
    } catch (...) {
        PoPridani();
        throw;
    }
    PoPridani();
}

// Removes the photo from this element and deletes the file only when no other reference to it is
// counted in the project.
void TfrFotografieKPrvkuFrame::Odstranit() {
    const int index = VybranyIndex();
    if (!fProjekt || !fFotografieKPrvkuSeznam || index < 0 || index >= fFotografieKPrvkuSeznam->Count()) return;
    const QString nazev = (*fFotografieKPrvkuSeznam)[index].NazevSouboru;
    const QString relativni = RelativniNazev(index);
    // The count includes this element's own reference. With 3 the question speaks of 2 others and
    // the file stays; with 1 the file is deleted. The test for deleting below must stay the
    // opposite of the one that picks the question.
    const int32_t odkazu = fProjekt->VsechnyPrvky.DejPocetOdkazuNaFotografiiKPrvku(nazev, true);
    const QString otazka =
        odkazu > 1 ? QStringLiteral("Opravdu chcete odstranit fotografii \"%1\" od vybraného prvku?\r\n\r\nSoubor "
                                    "nebude odstraněn z disku, protože na něj odkazují další prvky (celkem %2).")
                         .arg(relativni)
                         .arg(odkazu - 1)
                   : QStringLiteral("Opravdu chcete odstranit fotografii od vybraného prvku a zároveň smazat soubor "
                                    "\"%1\", ve kterém je fotografie uložena?\r\n\r\nSmazání souboru s fotografií z "
                                    "disku není možné vrátit funkcí Zpět.")
                         .arg(relativni);
    if (Dialogy::Aktualni().AnoNeStorno(otazka) != 1) return;
    // Forgotten while the name is still at hand; a later photo may get the same file name and must
    // not show this picture.
    fFotoCache.Zapomen(QDir(SlozkaFotografii()).filePath(nazev));
    try {
        FotografieKPrvku::OdstranAVymazFotku(*fFotografieKPrvkuSeznam, index, SlozkaFotografii(), odkazu < 2);
    } catch (...) {
        NactiFotky();
        throw;
    }
    NactiFotky();
}

// Opens the viewer modally with the date and description as text. An index outside the list is
// ignored.
void TfrFotografieKPrvkuFrame::UkazFotku(int index) {
    if (!fFotografieKPrvkuSeznam || index < 0 || index >= fFotografieKPrvkuSeznam->Count()) return;
    const tFotografieKPrvku &f = (*fFotografieKPrvkuSeznam)[index];
    TProhlizecObrazkuForm prohlizec(this);
    prohlizec.Nastav(0, QDir(SlozkaFotografii()).filePath(f.NazevSouboru), nullptr,
                     UNI::DatumACasText(DatumNaCas(f.Datum)) + QLatin1Char(' ') + f.Popis);
    prohlizec.exec();
}
