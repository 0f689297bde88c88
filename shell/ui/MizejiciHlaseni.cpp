/*
 * Shows a short message that fades and closes by itself. ZobrazHlaseni builds the window, sizes it
 * to the text, places it and shows it; showEvent then fixes the start, the fade and the end, and a
 * timer calls Krok, which sets the opacity from KrytiV until the time is up. Every time is taken
 * from TedHlaseni, so a clock set by NastavHodiny drives the whole course.
 */
#include "shell/ui/MizejiciHlaseni.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
std::function<QDateTime()> &HodinyHlaseni() {
    static std::function<QDateTime()> f;
    return f;
}
// An empty function means the system clock. It is read in UTC, so a change to or from daylight
// saving time does not shift the end of a note.
QDateTime TedHlaseni() { return HodinyHlaseni() ? HodinyHlaseni()() : QDateTime::currentDateTimeUtc(); }
} // namespace

void TMizejiciHlaseniForm::NastavHodiny(std::function<QDateTime()> hodiny) { HodinyHlaseni() = std::move(hodiny); }

TMizejiciHlaseniForm::TMizejiciHlaseniForm(QWidget *vlastnik)
    : QWidget(vlastnik, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput |
                            Qt::WindowDoesNotAcceptFocus) {
    setObjectName(u"MizejiciHlaseni"_s);
    setWindowTitle(u"Hlášení"_s);
    // Closing frees the object, so a pointer from ZobrazHlaseni must not be used after the note
    // ends.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The mouse goes through to the window below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(8, 6, 8, 6);
    eText = new QLabel(this);
    eText->setObjectName(u"eText"_s);
    eText->setWordWrap(true);
    // Keeps characters such as < in a message from being read as markup.
    eText->setTextFormat(Qt::PlainText);
    eText->setAlignment(Qt::AlignCenter);
    eText->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->addWidget(eText);
    tmCasovac = new QTimer(this);
    tmCasovac->setInterval(20);
    connect(tmCasovac, &QTimer::timeout, this, &TMizejiciHlaseniForm::Krok);
}

TMizejiciHlaseniForm *TMizejiciHlaseniForm::ZobrazHlaseni(QWidget *vlastnik, QWidget *zarovnat, const QString &text,
                                                          bool vlevoNahore, int sirka96, const QColor &barva, int kryti,
                                                          int dobaMs) {
    auto *f = new TMizejiciHlaseniForm(vlastnik);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, barva);
    p.setColor(QPalette::WindowText, Qt::black);
    f->setPalette(p);
    const QPoint kde = zarovnat ? zarovnat->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    if (sirka96 > 0) {
        const double dpi = zarovnat ? zarovnat->logicalDpiX() : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInch() : 96);
        const QMargins m = f->layout()->contentsMargins();
        // A width of 300 at 120 dpi gives 375 pixels for the text, and the side margins of 8 and 8
        // make the window 391 wide.
        f->setFixedWidth(int(std::lround(sirka96 * dpi / 96.0)) + m.left() + m.right());
    }
    f->eText->setText(text);
    if (vlevoNahore) f->eText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text's height, at most two thirds of the aligned window (150 px without one).
    const QMargins m = f->layout()->contentsMargins();
    const int sirkaTextu = f->width() - m.left() - m.right();
    const int vyskaMax = zarovnat ? zarovnat->height() * 2 / 3 : 150;
    // The text is measured at the width left between the margins, so the window's width must be
    // set before. The lower bounds of 1 keep a tiny window from giving a zero or negative size.
    const int vyskaTextu = std::min(f->eText->heightForWidth(std::max(1, sirkaTextu)), std::max(1, vyskaMax));
    f->eText->setFixedHeight(std::max(1, vyskaTextu));
    f->setFixedHeight(f->eText->height() + m.top() + m.bottom());
    f->move(kde);
    // The duration and the base opacity must be set before show, because showEvent computes the
    // times and the first opacity from them.
    f->DobaZobrazeniMs = dobaMs > 0 ? dobaMs : 5000;
    f->ZakladniKryti = std::clamp(kryti, 1, 255);
    QWidget *predtim = QApplication::activeWindow();
    f->show();
    f->tmCasovac->start();
    // The focus stays where the user works.
    if (predtim && predtim != f) predtim->activateWindow();
    return f;
}

// With 5000 ms of display the fade takes 1000 ms and begins 4000 ms after the start. Another
// showing starts the times anew.
void TMizejiciHlaseniForm::showEvent(QShowEvent *e) {
    QWidget::showEvent(e);
    DobaBlednutiMs = DobaBlednuti(DobaZobrazeniMs);
    ZobrazeniZacatek = TedHlaseni();
    ZobrazeniKonec = ZobrazeniZacatek.addMSecs(DobaZobrazeniMs);
    BlednutiZacatek = ZobrazeniKonec.addMSecs(-DobaBlednutiMs);
    setWindowOpacity(KrytiV(ZobrazeniZacatek) / 255.0);
}

// With a base of 200, a fade of 1000 ms and 250 ms left the result is 50. A display time under 5
// ms gives a fade of 0, which the second test keeps out of the division.
int TMizejiciHlaseniForm::KrytiV(const QDateTime &cas) const {
    if (cas < BlednutiZacatek) return ZakladniKryti;
    const qint64 zbyva = cas.msecsTo(ZobrazeniKonec);
    if (zbyva <= 0 || DobaBlednutiMs <= 0) return 0;
    return int(std::lround(double(ZakladniKryti) * double(zbyva) / double(DobaBlednutiMs)));
}

void TMizejiciHlaseniForm::Krok() {
    const QDateTime ted = TedHlaseni();
    if (ted >= ZobrazeniKonec) {
        // Stopped first, so that no further tick asks for a second close while the first one waits
        // in the event loop.
        tmCasovac->stop();
        // Closed from the event loop: the step may run inside a paint of the window below.
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    setWindowOpacity(KrytiV(ted) / 255.0);
}
