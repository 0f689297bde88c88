/*
 * Lets the user pick a sky picture from a scrolling grid of thumbnails that worker threads fill
 * while the dialog is open. The first showing builds a queue of picture numbers, and each showing
 * starts workers on it; a worker takes a number, loads the picture, stores it in the cache and
 * posts a repaint of its cell, which the grid paints from the cache. One read-write lock guards
 * both the queue and the cache. Closing, finishing and destroying the dialog each stop the workers
 * and wait for them first, because they use its members.
 */
#include "terrain3d/ui/OblohaVyberForm.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

#include "canvas/obrazky/JpgSupp.h"
#include "core/Chyby.h"
#include "core/Slozky.h"
#include "terrain3d/Obloha.h"

namespace {
// Division rounded up, so that a part-filled last row still counts: 30 pictures give 29 / 3 + 1 =
// 10 rows, 31 would give 11.
constexpr int kRadku = (tObloha::PocetSnimkuOblohy - 1) / tMrizkaOblohy::kSloupcu + 1;
// Room for a window manager's title bar and frame.
constexpr int kRamOkna = 40;
}

tMrizkaOblohy::tMrizkaOblohy(TOblohaVyberForm *form) : QWidget(form), fForm(form) {
    setFocusPolicy(Qt::StrongFocus);
}

QSize tMrizkaOblohy::sizeHint() const { return {kSloupcu * kSirkaBunky, kRadku * kVyskaBunky}; }

// Cells run row by row: index 7 is column 1 of row 2, so its corner is at x = 268, y = 152. It
// uses constants only, which lets the loading tasks call it too.
QRect tMrizkaOblohy::Bunka(int index) const {
    return {(index % kSloupcu) * kSirkaBunky, (index / kSloupcu) * kVyskaBunky, kSirkaBunky, kVyskaBunky};
}

// Callers pass positions past the edge freely: the clamp keeps an arrow key at the border and does
// not wrap to the next row.
void tMrizkaOblohy::Vyber(int radek, int sloupec) {
    fRadek = std::clamp(radek, 0, kRadku - 1);
    fSloupec = std::clamp(sloupec, 0, kSloupcu - 1);
    // The grid scrolls on a low screen: the selected cell is brought into view, as the keys
    // and the preferred picture move it.
    if (auto *posuv = qobject_cast<QScrollArea *>(parentWidget() ? parentWidget()->parentWidget() : nullptr)) {
        const QRect b = Bunka(Vybrana());
        // The margins are half a cell plus one around the centre, so the whole cell comes into
        // view and not just its middle.
        posuv->ensureVisible(b.center().x(), b.center().y(), b.width() / 2 + 1, b.height() / 2 + 1);
    }
    update();
}

void tMrizkaOblohy::paintEvent(QPaintEvent *) {
    QPainter p(this);
    for (int i = 0; i < kRadku * kSloupcu; ++i) {
        const QRect b = Bunka(i);
        p.fillRect(b, i == Vybrana() ? QColor(0xFF, 0xA5, 0x00) : palette().base().color());
        if (i >= tObloha::PocetSnimkuOblohy) continue;
        const QImage n = fForm->Nahled(i);
        if (n.isNull()) continue;
        // The 268 x 76 cell less 5 on each side leaves 258 x 66; the one-pixel frame takes the
        // rim, and the inside is exactly the 256 x 64 of a thumbnail.
        const QRect r = b.adjusted(5, 5, -5, -5);
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawImage(r.adjusted(1, 1, -1, -1), n);
    }
}

void tMrizkaOblohy::mousePressEvent(QMouseEvent *e) {
    Vyber(int(e->position().y()) / kVyskaBunky, int(e->position().x()) / kSirkaBunky);
}

void tMrizkaOblohy::mouseDoubleClickEvent(QMouseEvent *e) {
    // The press selects the cell under the mouse first, so that aOK takes that one.
    mousePressEvent(e);
    fForm->aOK();
}

void tMrizkaOblohy::keyPressEvent(QKeyEvent *e) {
    switch (e->key()) {
    case Qt::Key_Left: Vyber(fRadek, fSloupec - 1); break;
    case Qt::Key_Right: Vyber(fRadek, fSloupec + 1); break;
    case Qt::Key_Up: Vyber(fRadek - 1, fSloupec); break;
    case Qt::Key_Down: Vyber(fRadek + 1, fSloupec); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: fForm->aOK(); break;
    // Returning before accept lets the other keys travel on to the dialog, Escape among them.
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

TOblohaVyberForm::TOblohaVyberForm(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Obloha v prostorovém zobrazení"));
    auto *l = new QVBoxLayout(this);
    grObloha = new tMrizkaOblohy(this);
    auto *posuv = new QScrollArea(this);
    posuv->setWidget(grObloha);
    // The scroll area does not resize its widget by default, so the grid must get its full size
    // here to have something to scroll.
    grObloha->resize(grObloha->sizeHint());
    l->addWidget(posuv, 1);
    auto *tl = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    auto *storno = new QPushButton(QStringLiteral("Storno"), this);
    tl->addStretch();
    tl->addWidget(ok);
    tl->addWidget(storno);
    l->addLayout(tl);
    connect(ok, &QPushButton::clicked, this, [this] { aOK(); });
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    new QShortcut(QKeySequence(Qt::Key_F9), this, [this] { aOK(); });
    // Tall enough for every row, but no taller than the screen's work area less the window's
    // title bar and frame (resize sets the inside only): ten rows of cells do not fit an
    // 800-pixel screen, and the grid scrolls instead. Wide enough for the three columns and a
    // vertical scroll bar, so that no column is ever cut.
    int vyska = grObloha->sizeHint().height() + 80;
    if (const QScreen *s = QGuiApplication::primaryScreen())
        vyska = std::min(vyska, s->availableGeometry().height() - kRamOkna);
    const int sirka = grObloha->sizeHint().width() + 2 * posuv->frameWidth() +
                      posuv->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + l->contentsMargins().left() +
                      l->contentsMargins().right();
    resize(sirka, vyska);
}

TOblohaVyberForm::~TOblohaVyberForm() { ZrusNacitani(); }

void TOblohaVyberForm::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    {
        QWriteLocker z(&OblohyCacheZamek);
        // The queue is built on the first showing only. A later one goes on with what is left of
        // it and keeps the thumbnails already loaded.
        if (!PodkladyPripraveny) {
            OblohyCache.clear();
            OblohyKNacteni.clear();
            for (int i = 0; i < tObloha::PocetSnimkuOblohy; ++i) OblohyKNacteni.push_back(i);
            if (VychoziCisloOblohy >= 0 && VychoziCisloOblohy < tObloha::PocetSnimkuOblohy) {
                // The preferred picture moves to the front: with 7 the queue is 7, 0, 1 and so on,
                // without a second 7. The find cannot miss, as the loop above has just put in
                // every valid number.
                OblohyKNacteni.erase(std::find(OblohyKNacteni.begin(), OblohyKNacteni.end(), VychoziCisloOblohy));
                OblohyKNacteni.push_front(VychoziCisloOblohy);
                grObloha->Vyber(VychoziCisloOblohy / tMrizkaOblohy::kSloupcu,
                                VychoziCisloOblohy % tMrizkaOblohy::kSloupcu);
            }
            PodkladyPripraveny = true;
        }
    }
    // An earlier closing leaves the flag set; unless it is cleared before the tasks start, they
    // would end at once.
    fZrusit = false;
    // idealThreadCount may fail to tell the number of cores, hence the lower bound of one. The
    // pool's limit equals the number of tasks, so that none has to wait for another to end.
    const int uloh = 2 * std::max(1, QThread::idealThreadCount());
    NacitaniTasks.setMaxThreadCount(uloh);
    for (int i = 0; i < uloh; ++i) NacitaniTasks.start([this] { Nacitej(); });
}

// A loading task: takes pictures from the queue until it is empty or the picker closes. It
// opens no message: a picture that cannot be read simply shows no thumbnail.
void TOblohaVyberForm::Nacitej() {
    const QString slozka = SlozkaDat;
    // The flag is tested only before a number is taken, so a number off the queue is always worked
    // through and a stopped loading loses no picture.
    while (!fZrusit) {
        int index = -1;
        {
            // Taking the number under the write lock gives each picture to one task only. The lock
            // ends with this block, so that the slow reading holds up neither the other tasks nor
            // the painting.
            QWriteLocker z(&OblohyCacheZamek);
            if (OblohyKNacteni.empty()) return;
            index = OblohyKNacteni.front();
            OblohyKNacteni.pop_front();
        }
        QImage obraz;
        try {
            int w = 0, h = 0;
            obraz = JpgSupp::NactiJpg(slozka + tObloha::DejJmenoSouboru(index), kSirkaNahledu, kVyskaNahledu, w, h);
        } catch (const ExHortana &) {
            continue;
        }
        if (obraz.isNull()) continue;
        if (obraz.width() > kSirkaNahledu || obraz.height() > kVyskaNahledu)
            obraz = obraz.scaled(kSirkaNahledu, kVyskaNahledu, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        {
            QWriteLocker z(&OblohyCacheZamek);
            OblohyCache[index] = obraz;
        }
        const QRect bunka = grObloha->Bunka(index);
        // Widgets may be touched only on the GUI thread, so the repaint is queued there and not
        // called from the task.
        QMetaObject::invokeMethod(grObloha, [g = grObloha, bunka] { g->update(bunka); }, Qt::QueuedConnection);
    }
}

// Gives a null image for a picture not loaded yet, and the grid then leaves its cell empty.
QImage TOblohaVyberForm::Nahled(int index) const {
    QReadLocker z(&OblohyCacheZamek);
    const auto it = OblohyCache.find(index);
    return it == OblohyCache.end() ? QImage() : it->second;
}

int TOblohaVyberForm::PocetNactenych() const {
    QReadLocker z(&OblohyCacheZamek);
    return int(OblohyCache.size());
}

void TOblohaVyberForm::PockejNaNacteni() { NacitaniTasks.waitForDone(); }

void TOblohaVyberForm::ZrusNacitani() {
    // The tasks use the queue and the cache: they end (each after the picture in hand)
    // before anything of them is freed.
    fZrusit = true;
    // The flag has to be set before this wait, or the wait would last until the whole queue is
    // loaded.
    NacitaniTasks.waitForDone();
}

void TOblohaVyberForm::aOK() {
    const int i = grObloha->Vybrana();
    if (i < 0 || i >= tObloha::PocetSnimkuOblohy) return;
    // The result is stored before accept, which goes through done and so stops the loading.
    vyb_CisloOblohy = i;
    accept();
}

void TOblohaVyberForm::closeEvent(QCloseEvent *e) {
    ZrusNacitani();
    QDialog::closeEvent(e);
}

// Both accept and reject end here. Stopping the loading a second time does no harm, as the wait
// then returns at once.
void TOblohaVyberForm::done(int r) {
    ZrusNacitani();
    QDialog::done(r);
}

QImage OblohaVyberForm::Nahled(int cislo, QSize velikost) {
    const QString jmeno = tObloha::DejJmenoSouboru(cislo);
    if (jmeno.isEmpty() || velikost.isEmpty()) return {};
    try {
        int w = 0, h = 0;
        const QImage o = JpgSupp::NactiJpg(SlozkaDat + jmeno, velikost.width(), velikost.height(), w, h);
        if (o.isNull()) return {};
        // Stretched to exactly the size asked for, whatever the picture's own proportions.
        return o.scaled(velikost, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } catch (const ExHortana &) {
        return {};
    }
}

bool OblohaVyberForm::Vyber(QWidget *rodic, int &cislo) {
    TOblohaVyberForm f(rodic);
    f.VychoziCisloOblohy = cislo;
    // On cancel cislo keeps its value. A starting number outside the pictures leaves the first
    // cell selected and the loading in plain order.
    if (f.exec() != QDialog::Accepted) return false;
    cislo = f.vyb_CisloOblohy;
    return true;
}
