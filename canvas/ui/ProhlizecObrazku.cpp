/*
 * Shows one picture in a window sized to it, with zoom by keys or wheel and panning by mouse drag.
 * Nastav stores the file name; NactiObrazek reads the file at once in a visible window, otherwise
 * on show, and ends in NastavObrazek, which chooses the first zoom. Later zoom changes go through
 * NastavMeritko, which clamps the value and calls Rozloz to compute the layout and apply it to the
 * widgets. The zoom is a whole number of hundredths of a percent, so 10000 is the original size.
 */
#include "canvas/ui/ProhlizecObrazku.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QLocale>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "canvas/obrazky/ImgSupp.h"
#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/UNIZpravy.h"

namespace {
// The picture drawn scaled to the widget's size: a very large photo is never copied into a
// second full-size pixmap just to be shown smaller.
class tPlochaObrazku : public QWidget {
public:
    // Keeps a reference to the form's fObrazek, not a copy: the form must outlive this widget, and
    // after a new picture is assigned an update() is enough.
    tPlochaObrazku(const QImage &obrazek, QWidget *parent) : QWidget(parent), fObrazek(obrazek) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        // Smoothing is on only when the picture is shrunk; enlarged, it shows its pixels with
        // sharp edges.
        p.setRenderHint(QPainter::SmoothPixmapTransform, width() < fObrazek.width());
        p.drawImage(rect(), fObrazek);
    }

private:
    const QImage &fObrazek;
};
} // namespace

TProhlizecObrazkuForm::TProhlizecObrazkuForm(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ProhlizecObrazku"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    fScroll = new QScrollArea(this);
    fScroll->setObjectName(QStringLiteral("fScroll"));
    fScroll->setFrameShape(QFrame::NoFrame);
    fScroll->setAlignment(Qt::AlignCenter);
    Image = new tPlochaObrazku(fObrazek, nullptr);
    Image->setObjectName(QStringLiteral("Image"));
    fScroll->setWidget(Image);
    // Rozloz alone sets the picture widget's size; the scroll area must not stretch it.
    fScroll->setWidgetResizable(false);
    l->addWidget(fScroll);
    // Both are watched because the pointer may be over the picture or over the empty viewport
    // around it.
    fScroll->viewport()->installEventFilter(this);
    Image->installEventFilter(this);
    // The opener (the photo strip) closes with its viewer, however the viewer was closed.
    connect(this, &QDialog::finished, this, [this] {
        // The QPointer turns null if the opener is gone already. The close is queued so that it
        // runs after this dialog has finished its own closing.
        if (fZavritS && fZavritS != this) QMetaObject::invokeMethod(fZavritS, "close", Qt::QueuedConnection);
    });
}

tRozlozeniProhlizece TProhlizecObrazkuForm::SpocitejRozlozeni(QSize obrazek, int meritko, const QRect &plocha,
                                                              int horni, QSize ramecek) {
    tRozlozeniProhlizece r;
    // Example: 3000 x 800 at 10000 on a 1920 x 1080 area with horni 0. The width limit is 1824,
    // under 3016, so a horizontal bar is needed; the height 816 is under 1026, so no vertical one.
    // The client becomes 1808 x 816, and without a frame the left edge is 56.
    r.obrazek = QSize(int(std::lround(double(obrazek.width()) * meritko / 10000)),
                      int(std::lround(double(obrazek.height()) * meritko / 10000)));
    const int iw = r.obrazek.width(), ih = r.obrazek.height();
    // Room for a scroll bar is added first, and the window may take at most 95 % of the work area.
    int W = std::min(iw + kOkraj, plocha.width() * 19 / 20);
    int H = std::min(ih + kOkraj, (plocha.height() - horni) * 19 / 20);
    r.scrollbarX = W < iw + kOkraj;
    r.scrollbarY = H < ih + kOkraj;
    // A bar that is not needed gives its reserved strip back: no vertical bar narrows the window,
    // no horizontal bar lowers it.
    if (!r.scrollbarY) W = std::min(iw, W - kOkraj);
    if (!r.scrollbarX) H = std::min(ih, H - kOkraj);
    r.klient = QSize(std::max(W, 1), std::max(H, 1));
    r.horni = horni;
    // The frame counts in the centring because move() places the framed window, not the client
    // area.
    r.levy = plocha.left() + (plocha.width() - (r.klient.width() + ramecek.width())) / 2;
    return r;
}

int TProhlizecObrazkuForm::UvodniMeritko(QSize obrazek, const QRect &plocha, int horni) {
    // An empty picture would divide by zero below.
    if (obrazek.width() <= 0 || obrazek.height() <= 0) return 10000;
    const tRozlozeniProhlizece r = SpocitejRozlozeni(obrazek, 10000, plocha, horni);
    // The smaller ratio wins, so the whole picture fits. For 3000 x 800 on 1920 x 1080 with horni
    // 0, sx is 1792 / 3000 and sy 816 / 800, which gives 5973. A picture that needs no bars gets
    // exactly 10000.
    const double sx = double(r.klient.width() - (r.scrollbarX ? kOkraj : 0)) / obrazek.width();
    const double sy = double(r.klient.height() - (r.scrollbarY ? kOkraj : 0)) / obrazek.height();
    return std::clamp(int(std::trunc(10000 * std::min(sx, sy))), kMinMeritko, kMaxMeritko);
}

QRect TProhlizecObrazkuForm::PracovniPlocha() const {
    // An area set by the caller wins over the screen's; the fixed rectangle serves when there is
    // no screen at all.
    if (fPracovniPlocha.isValid()) return fPracovniPlocha;
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void TProhlizecObrazkuForm::Nastav(int aHorni, const QString &aObrazekVSouboru, QWidget *aZavritS,
                                   const QString &aNadpis) {
    fHorni = aHorni;
    fSoubor = aObrazekVSouboru;
    fZavritS = aZavritS;
    fNadpis = aNadpis;
    if (isVisible()) NactiObrazek();
}

void TProhlizecObrazkuForm::NastavObrazek(const QImage &obrazek) {
    // Without a file name, a later show does not load an old file over this picture.
    fSoubor.clear();
    fObrazek = obrazek;
    Image->update();
    fMeritko = 10000;
    Rozloz();
    NastavMeritko(UvodniMeritko(fObrazek.size(), PracovniPlocha(), fHorni));
}

void TProhlizecObrazkuForm::NactiObrazek() {
    if (fSoubor.isEmpty()) return;
    QImage b;
    {
        tPresypaciHodiny hodiny;
        try {
            QString format;
            int sirka = 0, vyska = 0;
            // Very large JPEG files decode at a reduced scale: the viewer never needs more.
            b = ImgSupp::NactiObrazek(fSoubor, 4000, 4000, format, sirka, vyska);
            // When ImgSupp returns nothing, Qt's own image readers get a try.
            if (b.isNull()) b.load(fSoubor);
        } catch (const ExAbort &) {
            // An abort goes on to the caller; an ExHortana is shown as a warning and the
            // placeholder below steps in.
            throw;
        } catch (const ExHortana &e) {
            b = QImage();
            UNI::ZobrazUpozorneni(e.Zprava());
        }
    }
    if (b.isNull()) {
        // The placeholder: the application's icon, so that the window still shows something.
        b = QApplication::windowIcon().pixmap(64, 64).toImage();
        if (b.isNull()) {
            b = QImage(64, 64, QImage::Format_RGB32);
            b.fill(Qt::lightGray);
        }
    }
    // NastavObrazek clears fSoubor, so the name is put back afterwards; the next show then reads
    // the file again.
    const QString soubor = fSoubor;
    NastavObrazek(b);
    fSoubor = soubor;
}

void TProhlizecObrazkuForm::Rozloz() {
    // The difference is the window frame; it can be zero until the window has been shown.
    const QSize ramecek = frameGeometry().size() - geometry().size();
    fRozlozeni = SpocitejRozlozeni(fObrazek.size(), fMeritko, PracovniPlocha(), fHorni, ramecek);
    Image->resize(fRozlozeni.obrazek);
    // The bars are forced on or off to match the computed layout. A bar that appeared by itself
    // would take space from the client area and could bring up the other one.
    fScroll->setHorizontalScrollBarPolicy(fRozlozeni.scrollbarX ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    fScroll->setVerticalScrollBarPolicy(fRozlozeni.scrollbarY ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setFixedSize(fRozlozeni.klient);
    move(fRozlozeni.levy, PracovniPlocha().top() + fRozlozeni.horni);
    AktualizujTitulek();
}

void TProhlizecObrazkuForm::AktualizujTitulek() {
    setWindowTitle(QStringLiteral("%1 (%2 x %3, %4 %)")
                       .arg(fNadpis)
                       .arg(fObrazek.width())
                       .arg(fObrazek.height())
                       .arg(QLocale().toString(fMeritko / 100.0, 'f', 1)));
}

void TProhlizecObrazkuForm::NastavMeritko(int meritko) {
    fMeritko = std::clamp(meritko, kMinMeritko, kMaxMeritko);
    Rozloz();
}

// One step up from 10000 gives 11765, and one step down from there returns to 10000.
void TProhlizecObrazkuForm::Zvetsit() { NastavMeritko(int(std::lround(fMeritko / 0.85))); }

void TProhlizecObrazkuForm::Zmensit() { NastavMeritko(int(std::lround(fMeritko * 0.85))); }

void TProhlizecObrazkuForm::ZoomKoleckem(int delta) {
    // A usual wheel notch of 120 gives 0.965 cubed, about 0.899: 10000 becomes 11128 zooming in
    // and 8986 zooming out. A delta of 0 changes nothing.
    const double f = std::pow(0.965, std::abs(delta) / 40.0);
    NastavMeritko(int(std::lround(delta > 0 ? fMeritko / f : fMeritko * f)));
}

void TProhlizecObrazkuForm::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    if (!fSoubor.isEmpty()) NactiObrazek();
}

void TProhlizecObrazkuForm::keyPressEvent(QKeyEvent *e) {
    // The scroll bars limit the values themselves, so the steps below need no range checks.
    QScrollBar *h = fScroll->horizontalScrollBar(), *v = fScroll->verticalScrollBar();
    switch (e->key()) {
    case Qt::Key_Plus: Zvetsit(); return;
    case Qt::Key_Minus: Zmensit(); return;
    case Qt::Key_Up: v->setValue(v->value() - 20); return;
    case Qt::Key_Down: v->setValue(v->value() + 20); return;
    case Qt::Key_Left: h->setValue(h->value() - 20); return;
    case Qt::Key_Right: h->setValue(h->value() + 20); return;
    case Qt::Key_PageUp: v->setValue(v->value() - 100); return;
    case Qt::Key_PageDown: v->setValue(v->value() + 100); return;
    case Qt::Key_Home: v->setValue(v->minimum()); return;
    case Qt::Key_End: v->setValue(v->maximum()); return;
    case Qt::Key_Escape: close(); return;
    default: QDialog::keyPressEvent(e);
    }
}

// Returning true keeps the event from the scroll area, which would otherwise also scroll on the
// wheel.
bool TProhlizecObrazkuForm::eventFilter(QObject *o, QEvent *e) {
    switch (e->type()) {
    case QEvent::Wheel: {
        auto *w = static_cast<QWheelEvent *>(e);
        const int delta = w->angleDelta().y();
        if (w->modifiers() & Qt::ControlModifier) {
            QScrollBar *v = fScroll->verticalScrollBar();
            // A notch of 120 scrolls by 30 pixels.
            v->setValue(v->value() - delta / 4);
        } else {
            ZoomKoleckem(delta);
        }
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::LeftButton || m->button() == Qt::MiddleButton) {
            fPresouva = true;
            // Global coordinates are needed because the picture widget moves under the pointer
            // while it scrolls.
            fPresunStart = m->globalPosition().toPoint();
            fScroll->viewport()->setCursor(Qt::SizeAllCursor);
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        if (fPresouva) {
            auto *m = static_cast<QMouseEvent *>(e);
            const QPoint p = m->globalPosition().toPoint(), d = p - fPresunStart;
            // The start moves along, so each event scrolls just by the latest step; subtracting it
            // makes the picture follow the pointer.
            fPresunStart = p;
            fScroll->horizontalScrollBar()->setValue(fScroll->horizontalScrollBar()->value() - d.x());
            fScroll->verticalScrollBar()->setValue(fScroll->verticalScrollBar()->value() - d.y());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::RightButton) {
            close();
            return true;
        }
        if (fPresouva) {
            fPresouva = false;
            fScroll->viewport()->unsetCursor();
            return true;
        }
        break;
    }
    default: break;
    }
    return QDialog::eventFilter(o, e);
}

