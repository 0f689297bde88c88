#include "core/ui/SouboroveDialogy.h"

#include "core/UNIZpravy.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>

namespace {

// The dialog moved to the place given, pushed back wholly onto the screen it stands on.
void NaObrazovku(QFileDialog *d, QRect r) {
    if (const QScreen *s = d->screen()) {
        const QRect o = s->availableGeometry();
        r.moveLeft(std::max(o.left(), std::min(r.left(), o.right() + 1 - r.width())));
        r.moveTop(std::max(o.top(), std::min(r.top(), o.bottom() + 1 - r.height())));
    }
    d->move(r.topLeft());
}

// The dialog centred on the window it belongs to (the screen, without one), placed before
// its window reaches the screen: a window manager then takes the place as given. Left to the
// window manager, a dialog whose size changed on its way to the screen was put in the
// screen's corner now and then, its title bar above the screen's edge.
void Vycentruj(QFileDialog *d) {
    QRect oblast;
    if (QWidget *rodic = d->parentWidget(); rodic && rodic->window()->isVisible()) oblast = rodic->window()->frameGeometry();
    if (oblast.isEmpty())
        if (const QScreen *s = d->screen()) oblast = s->availableGeometry();
    if (oblast.isEmpty()) return;
    QRect r = d->frameGeometry();
    r.moveCenter(oblast.center());
    NaObrazovku(d, r);
}

// The dialog as wide as its columns need, never wider than the screen it stands on.
void Rozsir(QFileDialog *d) {
    auto *strom = d->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!strom || !strom->isVisibleTo(d)) return;
    QHeaderView *h = strom->header();
    const QAbstractItemView *pohled = strom;
    int potreba = 0;
    for (int s = 0; s < h->count(); ++s)
        if (!h->isSectionHidden(s)) potreba += std::max(h->sectionSizeHint(s), pohled->sizeHintForColumn(s));
    const int chybi = potreba - strom->viewport()->width();
    if (chybi <= 0) return;
    int sirka = d->width() + chybi;
    if (const QScreen *s = d->screen()) sirka = std::min(sirka, s->availableGeometry().width());
    if (sirka <= d->width()) return;
    // A dialog on the screen widens about its centre and stays wholly on its screen.
    const int posun = (sirka - d->width()) / 2;
    d->resize(sirka, d->height());
    if (d->isVisible()) NaObrazovku(d, d->frameGeometry().translated(-posun, 0));
}

class tUpravaDialogu : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        // Seen before the dialog's own show, which places a dialog not yet moved.
        if (e->type() == QEvent::Show)
            if (auto *d = qobject_cast<QFileDialog *>(o)) {
                SouboroveDialogy::Uprav(d);
                if (!e->spontaneous() && d->isWindow()) Vycentruj(d);
            }
        return QObject::eventFilter(o, e);
    }
};

// The places on the left (the home folder, the computer) as wide as their names: Qt gives
// them a fixed share that cuts a longer folder name.
void RozsirMista(QFileDialog *d) {
    auto *mista = d->findChild<QListView *>(QStringLiteral("sidebar"));
    auto *delic = d->findChild<QSplitter *>(QStringLiteral("splitter"));
    if (!mista || !delic || delic->count() < 2 || delic->indexOf(mista) != 0) return;
    const QAbstractItemView *pohled = mista;
    const int potreba = pohled->sizeHintForColumn(0) + 2 * mista->frameWidth() + 8 +
                        (mista->verticalScrollBar()->isVisibleTo(mista) ? mista->verticalScrollBar()->width() : 0);
    QList<int> sirky = delic->sizes();
    if (sirky.size() < 2 || sirky[0] >= potreba) return;
    sirky[1] = std::max(0, sirky[1] - (potreba - sirky[0]));
    sirky[0] = potreba;
    delic->setSizes(sirky);
}

} // namespace

// The chosen file type read whole: the list is as wide as its longest type (the dialog widens
// for it within its screen); types whose patterns no screen could show give only their names.
void CelyTypSouboru(QFileDialog *d) {
    auto *typ = d->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    if (!typ || d->property("hortanaTyp").toBool()) return;
    d->setProperty("hortanaTyp", true);
    const int obrazovka = d->screen() ? d->screen()->availableGeometry().width() : 1280;
    const auto nejdelsi = [typ] {
        int w = 0;
        for (int i = 0; i < typ->count(); ++i) w = std::max(w, typ->fontMetrics().horizontalAdvance(typ->itemText(i)));
        return w;
    };
    if (nejdelsi() > obrazovka / 2 && !d->testOption(QFileDialog::HideNameFilterDetails)) {
        const QString vybrany = d->selectedNameFilter();
        d->setOption(QFileDialog::HideNameFilterDetails, true);
        d->selectNameFilter(vybrany);
    }
    // The list as wide as its longest type, as the style draws a list of that width.
    QStyleOptionComboBox o;
    o.initFrom(typ);
    const QSize s = typ->style()->sizeFromContents(QStyle::CT_ComboBox, &o,
                                                   QSize(nejdelsi() + 6, typ->fontMetrics().height()), typ);
    typ->setMinimumWidth(std::min(s.width(), obrazovka - 200));
}

void SouboroveDialogy::Uprav(QFileDialog *d) {
    CelyTypSouboru(d);
    RozsirMista(d);
    auto *strom = d->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!strom) return;
    QHeaderView *h = strom->header();
    if (h->count() == 0) return;
    // A former session's widths (Qt keeps them in its settings) give way too.
    h->setStretchLastSection(false);
    h->setSectionResizeMode(QHeaderView::ResizeToContents);
    h->setSectionResizeMode(0, QHeaderView::Stretch);
    if (!d->property("hortanaSloupce").toBool()) {
        d->setProperty("hortanaSloupce", true);
        // The rows come from a thread after the dialog is shown, folder by folder.
        if (auto *m = qobject_cast<QFileSystemModel *>(strom->model()))
            QObject::connect(m, &QFileSystemModel::directoryLoaded, d, [d = QPointer<QFileDialog>(d)] {
                // The header takes the new rows' widths on its next turn.
                QTimer::singleShot(0, d, [d] {
                    if (d && d->isVisible()) Rozsir(d);
                    if (d && d->isVisible()) RozsirMista(d);
                });
            });
    }
    Rozsir(d);
}

void SouboroveDialogy::UpravujVsechny(QApplication *a) { a->installEventFilter(new tUpravaDialogu(a)); }

QString tSouborovyDialog::Soubor() const { return fSoubor.isEmpty() ? selectedFiles().value(0) : fSoubor; }

bool tSouborovyDialog::NahrazenaCesta(const QString &text) const {
    return fNapsano.startsWith(u'/') && !text.isEmpty() && text != fNapsano && text == QFileInfo(fNapsano).fileName();
}

void tSouborovyDialog::showEvent(QShowEvent *e) {
    QFileDialog::showEvent(e);
    auto *pole = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (fSleduje || !pole) return;
    fSleduje = true;
    connect(pole, &QLineEdit::textEdited, this, [this](const QString &t) { fNapsano = t; });
    // A folder gone into leaves the path typed behind.
    connect(this, &QFileDialog::directoryEntered, this, [this] { fNapsano.clear(); });
    // Qt replaces the text while the key's own change is still going on: the path typed is put
    // back once it is done, unseen by Qt's completion.
    connect(pole, &QLineEdit::textChanged, this, [this, pole] {
        QMetaObject::invokeMethod(
            pole,
            [this, pole] {
                if (!NahrazenaCesta(pole->text())) return;
                const QSignalBlocker ticho(pole);
                pole->setText(fNapsano);
            },
            Qt::QueuedConnection);
    });
}

void tSouborovyDialog::accept() {
    fSoubor.clear();
    auto *e = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QString text = e ? e->text() : QString();
    // Enter before the path typed was put back.
    const bool nahrazena = NahrazenaCesta(text);
    if (nahrazena) text = fNapsano;
    // A name that ends with "/" names a folder: the dialog goes into it, as into a folder
    // picked in the list; a folder that is not there is said, and the name stays to be mended.
    if (fileMode() != Directory && text.endsWith(u'/')) {
        const QString slozka = QDir::cleanPath(text.startsWith(u'/') ? text : directory().absoluteFilePath(text));
        if (QFileInfo(slozka).isDir()) {
            setDirectory(slozka);
            if (e) e->clear();
        } else {
            UNI::ZobrazUpozorneni(QStringLiteral("Složka %1 neexistuje.").arg(slozka));
        }
        return;
    }
    // The names Qt would take apart, and whole paths: Qt takes a path from a row its completion
    // marked on the way (the root folder of the "/" typed first) rather than from the text, and
    // goes into that folder. A list of quoted names, a folder or a plain name go its own way
    // (Qt's dialog on a desktop that gives its own never comes here).
    const bool jinak = fileMode() != Directory &&
                       (nahrazena || text.startsWith(u'/') || text.contains(u'"') || text.contains(u'*'));
    if (!jinak) {
        QFileDialog::accept();
        return;
    }
    const QString cesta = text.startsWith(u'/') ? text : directory().absoluteFilePath(text);
    const QFileInfo fi(cesta);
    // A folder of such a name is gone into, as Qt does for any other folder's name.
    if (fi.isDir()) {
        setDirectory(cesta);
        if (e) e->clear();
        return;
    }
    if (acceptMode() == AcceptOpen) {
        // A whole path to nothing: said, the path left to be mended.
        if (text.startsWith(u'/') && !fi.exists()) {
            UNI::ZobrazUpozorneni(QStringLiteral("Soubor %1 neexistuje.").arg(QDir::cleanPath(cesta)));
            return;
        }
        // Quoted names of several files picked at once: Qt's own reading.
        if (!fi.isFile()) {
            QFileDialog::accept();
            return;
        }
        fSoubor = cesta;
        QDialog::accept();
        return;
    }
    QString soubor = cesta;
    if (fi.suffix().isEmpty() && !defaultSuffix().isEmpty()) soubor += u'.' + defaultSuffix();
    const QFileInfo cil(soubor);
    if (cil.isDir()) {
        setDirectory(soubor);
        if (e) e->clear();
        return;
    }
    if (cil.exists() && !testOption(DontConfirmOverwrite) &&
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Soubor %1 již existuje.\nChcete jej nahradit?").arg(cil.fileName()),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    fSoubor = soubor;
    QDialog::accept();
}

QString tSouborovyDialog::Otevrit(QWidget *rodic, const QString &titulek, const QString &start, const QString &filtr,
                                  QString *vybranyFiltr, Options volby) {
    tSouborovyDialog d(rodic, titulek, start, filtr);
    d.setOptions(volby);
    d.setFileMode(ExistingFile);
    if (vybranyFiltr && !vybranyFiltr->isEmpty()) d.selectNameFilter(*vybranyFiltr);
    if (d.exec() != QDialog::Accepted) return {};
    if (vybranyFiltr) *vybranyFiltr = d.selectedNameFilter();
    return d.Soubor();
}

QString tSouborovyDialog::Ulozit(QWidget *rodic, const QString &titulek, const QString &start, const QString &filtr,
                                 QString *vybranyFiltr, Options volby) {
    tSouborovyDialog d(rodic, titulek, start, filtr);
    d.setOptions(volby);
    d.setAcceptMode(AcceptSave);
    d.setFileMode(AnyFile);
    if (vybranyFiltr && !vybranyFiltr->isEmpty()) d.selectNameFilter(*vybranyFiltr);
    if (d.exec() != QDialog::Accepted) return {};
    if (vybranyFiltr) *vybranyFiltr = d.selectedNameFilter();
    return d.Soubor();
}
